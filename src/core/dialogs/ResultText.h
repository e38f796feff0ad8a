// The short ways to tell the player something in the common message box.
#pragma once

#include "core/text/Texts.h"

#include <span>

namespace ff {

// Shows a finished text with an OK button that only closes the box.
void ShowMessage(std::string_view text);

template <class... Args>
void ShowGameText(std::string_view key, const Args&... arguments) {
    ShowMessage(GameText(key, arguments...));
}

// The game text that explains one result code of a reply.
struct ResultText {
    int result;
    std::string_view key;
};

// Shows nothing, and gives false, for a result that is not listed.
bool ShowResultText(std::span<const ResultText> texts, int result);

}  // namespace ff
