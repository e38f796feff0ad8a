#include "lobby/adventure/AdvDropInfoSlot.h"

#include "core/display/LinkObjects.h"
#include "engine/text/Format.h"

namespace ff {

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
    const int starCount = static_cast<int>(Obj_GradeStars.size());
    const int look = std::clamp(grade, 0, starCount);
    Sprite_Card->SetSpriteName(Format("card_{0}", look));
    Sprite_Frame->SetSpriteName(Format("frame_{0}", look));
    Sprite_Icon->SetSprite(atlas, icon);
    Label_Name->SetText(name);
    for (int i = 0; i < starCount; ++i) {
        Obj_GradeStars[i]->SetActive(i < grade);
    }
    Table_Grade->Reposition();
}

}  // namespace ff
