// The mark of a guild as the creation form and the master page choose it: a preview, and a picker whose buttons are
// named "<anything>_<mark>".
#pragma once

#include "engine/scene/Members.h"
#include "engine/ui/Sprite.h"

namespace ff {

class GuildMarkPicker : public Component {
public:
    uint8_t Mark() const { return _guildMark; }
    // Shows it in the preview and closes the picker.
    void SetMark(uint8_t mark);

    CALLBACK(OnSelectGuildMarkButtonClick);
    CALLBACK(OnGuildMarkClick, Object& pressed);
    void ClosePicker() { Obj_SelectGuildMark->SetActive(false); }

private:
    FIELD(Sprite, SPrite_GuildMark);
    FIELD(Object, Obj_SelectGuildMark);
    uint8_t _guildMark = 0;
};

}  // namespace ff
