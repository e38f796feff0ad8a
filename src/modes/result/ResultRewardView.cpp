/*
 * Shows a reward through two icon sprites, one for heroes and one for everything else, of which
 * one is always given an empty name. An empty reward only hides the view and leaves the rest
 * untouched.
 */
#include "modes/result/ResultRewardView.h"

#include "core/display/LinkObjects.h"
#include "core/util/CardLook.h"

namespace ff {

namespace {

// Where a reward that is no hero has its icon.
const std::string& ItemAtlas(const LinkObjects& links, ResultReward::Atlas atlas) {
    switch (atlas) {
        case ResultReward::Atlas::kShared:
            return links.ShareUIAtlas;
        case ResultReward::Atlas::kShop:
            return links.ShopUIAtlas;
        default:
            // A hero reward ends up here as well, but its item icon is set to an empty name, so
            // the atlas does not matter.
            return links.ItemIconAtlas;
    }
}

}  // namespace

REGISTER_COMPONENT(ResultRewardView);

void ResultRewardView::Show(const ResultReward& reward) {
    Owner().SetActive(!reward.name.empty());
    if (reward.name.empty()) {
        return;
    }
    const LinkObjects& links = *LinkObjects::Instance;
    const bool isHero = reward.atlas == ResultReward::Atlas::kCards;
    // Both sprites are written each time, so a hero shown after an item leaves no item icon
    // behind.
    _cardIconSprite->SetSprite(links.CardIconAtlas, isHero ? reward.icon : "");
    _itemIconSprite->SetSprite(ItemAtlas(links, reward.atlas), isHero ? "" : reward.icon);
    // Grade 0, as gold or a box has, takes the plain "glow" background.
    _iconBG->SetSpriteName(reward.grade > 0 ? CardString::GetCardBG(reward.grade) : "glow");
    _itemNameLabel->SetText(reward.name);
    Obj_Grade->Show(reward.grade);
}

}  // namespace ff
