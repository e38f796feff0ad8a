// The message boxes that end a start-up or a login.
#pragma once

#include <string_view>

namespace ff {

// OK ends the application at once.
void ShowThenQuit(std::string_view text);
// OK opens the store page.
void OfferUpdate();

}  // namespace ff
