/*
 * Draws a hero row or an item row as the same kind of card. Both setters hand their atlas, icon,
 * name and grade to Fill, then record which kind the slot now holds.
 */
#include "lobby/adventure/AdvDropInfoSlot.h"

#include "core/display/LinkObjects.h"
#include "engine/text/Format.h"

namespace ff {
namespace {

constexpr int kHighestGrade = 6;

}  // namespace

REGISTER_COMPONENT(AdvDropInfoSlot);

void AdvDropInfoSlot::SetHeroInfo(const Hero& hero) {
    Fill(LinkObjects::Instance->CardIconAtlas, hero.Icon, hero.Name, hero.Grade);
    _slotType = SlotType::kHero;
}

void AdvDropInfoSlot::SetItemInfo(const ItemData& data) {
    Fill(LinkObjects::Instance->ItemIconAtlas, data.Icon, data.Name, data.Grade);
    _slotType = SlotType::kItem;
}

void AdvDropInfoSlot::Fill(std::string_view atlas, std::string_view icon, std::string_view name, int grade) {
    // Clamped so that the sprite name stays between card_0 and card_6: grade 8 draws card_6. The
    // stars below get the grade as it is.
    const int look = std::clamp(grade, 0, kHighestGrade);
    Sprite_Card->SetSpriteName(Format("card_{0}", look));
    Sprite_Frame->SetSpriteName(Format("frame_{0}", look));
    Sprite_Icon->SetSprite(atlas, icon);
    Label_Name->SetText(name);
    Table_Grade->Show(grade);
}

}  // namespace ff
