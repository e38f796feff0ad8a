// The hint bubble of a tutorial step: one line over the overlay, at the height its row gives, sized to the text.
#pragma once

#include "core/tables/GuideRows.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace ff {

class RequestMessageUI : public Screen<RequestMessageUI> {
public:
    // The background hugs the printed text with a margin of 5 on every side.
    void Show(const RequestMessageTableData& reqMsg);
    using Screen::Hide;

    static constexpr float kMargin = 10.0f;

private:
    FIELD(Label, _label_Text);
    FIELD(Sprite, _sprite_BG);
};

}  // namespace ff
