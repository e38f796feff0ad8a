// The hint bubble of a tutorial step: one line over the overlay, at the height its row gives, sized to the text.
#pragma once

#include "core/tables/GuideRows.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace ff {

class RequestMessageUI : public Screen<RequestMessageUI> {
public:
    // The background holds the printed text with room to spare: more at the ends, where the bubble rounds off.
    void Show(const RequestMessageTableData& reqMsg);
    using Screen::Hide;

    // What the background adds to the printed size, in UI units, across and up.
    static constexpr float kMarginAcross = 40.0f;
    static constexpr float kMarginUp = 16.0f;

private:
    FIELD(Label, _label_Text);
    FIELD(Sprite, _sprite_BG);
};

}  // namespace ff
