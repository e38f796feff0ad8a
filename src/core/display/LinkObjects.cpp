/*
 * The object that claims the shared instance outlives scene changes; any other destroys itself.
 */
#include "core/display/LinkObjects.h"

namespace ff {

REGISTER_COMPONENT(LinkObjects);

void LinkObjects::OnCreated() {
    if (ClaimInstance()) {
        Owner().KeepAcrossScenes();
    } else {
        Owner().Destroy();
    }
}

}  // namespace ff
