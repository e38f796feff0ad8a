#include "screens/rewards/PresentItemSlotUI.h"

#include "core/data/Table.h"
#include "core/display/LinkObjects.h"
#include "core/tables/HeroRows.h"
#include "core/tables/RewardRows.h"
#include "core/text/Texts.h"

namespace ff {

REGISTER_COMPONENT(PresentItemSlotUI);

void PresentItemSlotUI::SetInfo(int presentItemID, int presentCount) {
    const RowPtr<PresentItemData> reward = Table<PresentItemData>::GetProperty(presentItemID);
    if (!reward) {
        return;
    }
    const std::string amount = Thousands(presentCount);

    switch (reward->Type) {
        using enum PresentItemType;
        case ePresent_Ruby:
            return Show(*reward, GameText("FirstClearItemGetUI_Ruby", amount));
        case ePresent_Topaz:
            return Show(*reward, GameText("FirstClearItemGetUI_Topaz", amount));
        case ePresent_Gold:
            return Show(*reward, GameText("FirstClearItemGetUI_Gold", amount));
        case ePresent_Soulstone:
            return Show(*reward, GameText("FirstClearItemGetUI_SoulStone", amount));
        case ePresent_RandomCard:
        case ePresent_Item:
        case ePresent_RandomItem:
            return Show(*reward, reward->Name);
        case ePresent_Hero:
            if (const RowPtr<Hero> hero = Table<Hero>::GetProperty(presentCount)) {
                _icon->SetSprite(LinkObjects::Instance->CardIconAtlas, hero->Icon);
                _label_Reward->SetText(GameText("FirstClearItemGetUI_Item", hero->Grade, hero->Title, hero->Name));
            }
            return;
        default:
            return;
    }
}

void PresentItemSlotUI::Show(const PresentItemData& reward, const std::string& text) {
    _icon->SetSprite(LinkObjects::Instance->ShareUIAtlas, reward.Icon);
    _label_Reward->SetText(text);
}

}  // namespace ff
