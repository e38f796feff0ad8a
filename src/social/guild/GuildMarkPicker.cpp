/*
 * Keeps the chosen mark, its preview and the picker's open state in step.
 */
#include "social/guild/GuildMarkPicker.h"

#include "social/guild/GuildRules.h"

namespace ff {

REGISTER_COMPONENT(GuildMarkPicker);

void GuildMarkPicker::SetMark(uint8_t mark) {
    _guildMark = mark;
    SPrite_GuildMark->SetSpriteName(GuildMarkSprite(mark));
    ClosePicker();
}

void GuildMarkPicker::OnSelectGuildMarkButtonClick() {
    Obj_SelectGuildMark->SetActive(true);
}

void GuildMarkPicker::OnGuildMarkClick(Object& pressed) {
    // A name that yields no mark keeps the old one; the picker closes either way.
    if (const std::optional<uint8_t> mark = MarkOfButton(pressed.Name())) {
        SetMark(*mark);
    }
    ClosePicker();
}

}  // namespace ff
