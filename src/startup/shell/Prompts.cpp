/*
 * Both hand the message box an owner object and the name of the callback to run on it, so renaming
 * either callback breaks its prompt.
 */
#include "startup/shell/Prompts.h"

#include "core/dialogs/MessageBoxUI.h"
#include "core/platform/PlatformHelper.h"
#include "core/text/Texts.h"
#include "net/Network.h"

namespace ff {

void ShowThenQuit(std::string_view text) {
    MessageBoxUI::Instance->PushMessageBox(text, &PlatformHelper::Instance->Owner(), "ApplicationQuit");
}

void OfferUpdate() {
    MessageBoxUI::Instance->PushMessageBox(SystemText("NewVersionMsg"), &Network::Instance->Owner(), "VersionError");
}

}  // namespace ff
