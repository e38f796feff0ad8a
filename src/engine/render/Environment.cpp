/*
 * Reads the lighting and sky colours and keeps the environment in the shown list while it is
 * enabled; Current takes the last entry there.
 */
#include "engine/render/Environment.h"

#include "engine/render/Shown.h"

namespace ff {

REGISTER_COMPONENT(Environment);

const Environment* Environment::Current() {
    const auto& shown = Shown<Environment>::All();
    return shown.empty() ? nullptr : shown.back();
}

void Environment::Configure(const Attributes& attributes) {
    attributes.Read("sun", lighting.sun);
    attributes.Read("light", lighting.light);
    attributes.Read("shade", lighting.shade);
    attributes.Read("rim", lighting.rim);
    attributes.Read("fogRange", lighting.fogRange);
    // With no fog of its own, the distance fades into the horizon colour; the lower sky follows
    // the horizon in the same way.
    lighting.fog = attributes.Get("fog", skyHorizon);
    if (!attributes.Has("skyBottom")) {
        skyBottom = skyHorizon;
    }
}

void Environment::CopyFrom(const Component& original, const CopyMap&) {
    lighting = static_cast<const Environment&>(original).lighting;
}

void Environment::OnEnabled() {
    Shown<Environment>::Enter(*this);
}

void Environment::OnDisabled() {
    Shown<Environment>::Leave(*this);
}

}  // namespace ff
