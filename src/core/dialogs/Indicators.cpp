/*
 * Registers both indicators and gives ConnectUI a Show that can be called by name, forwarding to
 * the screen's own.
 */
#include "core/dialogs/Indicators.h"

namespace ff {

REGISTER_COMPONENT(WaitUI);
REGISTER_COMPONENT(ConnectUI);

void ConnectUI::Show() {
    Screen::Show();
}

}  // namespace ff
