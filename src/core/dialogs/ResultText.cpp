/*
 * Turns finished texts and result codes into pushes on the common message box, which must exist by
 * then.
 */
#include "core/dialogs/ResultText.h"

#include "core/dialogs/MessageBoxUI.h"

#include <algorithm>

namespace ff {

void ShowMessage(std::string_view text) {
    MessageBoxUI::Instance->PushMessageBox(text);
}

bool ShowResultText(std::span<const ResultText> texts, int result) {
    // The first entry wins if a code is listed twice. The false for an unlisted code lets the
    // caller handle it.
    const auto found = std::ranges::find(texts, result, &ResultText::result);
    if (found == texts.end()) {
        return false;
    }
    ShowGameText(found->key);
    return true;
}

}  // namespace ff
