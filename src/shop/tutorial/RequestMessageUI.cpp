/*
 * Fills the label first, then fits the background to it and places it.
 */
#include "shop/tutorial/RequestMessageUI.h"

namespace ff {

REGISTER_COMPONENT(RequestMessageUI);

void RequestMessageUI::Show(const RequestMessageTableData& reqMsg) {
    Screen::Show();
    _label_Text->SetText(reqMsg.Text);
    // Measured after SetText, so that the size is the new text's: 200 by 24 gives a background of
    // 240 by 40.
    const Vec2 printed = _label_Text->PrintedSize();
    _sprite_BG->SetSize({printed.x + kMarginAcross, printed.y + kMarginUp});
    _sprite_BG->Owner().SetLocalPosition({0.0f, static_cast<float>(reqMsg.Position), 0.0f});
}

}  // namespace ff
