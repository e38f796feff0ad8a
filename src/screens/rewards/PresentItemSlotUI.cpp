/*
 * Fills a reward cell from a reward's ID and count. The ID finds the reward's row, the row's type
 * finds its RewardLook, and the look decides what the count means and which words are set. Heroes
 * are drawn from their own row; the other kinds go through Show.
 */
#include "screens/rewards/PresentItemSlotUI.h"

#include "core/data/Table.h"
#include "core/display/LinkObjects.h"
#include "core/tables/HeroRows.h"
#include "core/tables/RewardRows.h"
#include "core/text/Texts.h"
#include "screens/rewards/RewardLook.h"

namespace ff {

REGISTER_COMPONENT(PresentItemSlotUI);

void PresentItemSlotUI::SetInfo(int presentItemID, int presentCount) {
    const RowPtr<PresentItemData> reward = Table<PresentItemData>::GetProperty(presentItemID);
    const RewardLook* look = reward ? FindRewardLook(reward->Type) : nullptr;
    if (!look) {
        return;
    }
    switch (look->count) {
        case RewardCount::kAmount:
        case RewardCount::kDays:
            if (look->cell) {
                Show(*reward, GameText(look->cell, Thousands(presentCount)));
            }
            return;
        case RewardCount::kHeroRow:
            // The count is a row ID here, not an amount: 12 means the hero in row 12.
            if (const RowPtr<Hero> hero = Table<Hero>::GetProperty(presentCount)) {
                _icon->SetSprite(LinkObjects::Instance->CardIconAtlas, hero->Icon);
                const char* key = look->cell;
                _label_Reward->SetText(key ? GameText(key, hero->Grade, hero->Title, hero->Name)
                                           : reward->Name.String());
            }
            return;
        case RewardCount::kItemRow:
        case RewardCount::kNone:
            // The count goes unused, so an item appears with the reward row's icon.
            return Show(*reward, look->cell ? GameText(look->cell) : reward->Name.String());
    }
}

void PresentItemSlotUI::Show(const PresentItemData& reward, const std::string& text) {
    // Show can be called without SetInfo, so it finds the look itself and takes the shared atlas
    // when there is none.
    const RewardLook* look = FindRewardLook(reward.Type);
    _icon->SetSprite(AtlasName(look ? look->atlas : RewardAtlas::kShared), reward.Icon);
    _label_Reward->SetText(text);
}

}  // namespace ff
