#include "modes/result/ResultRewardView.h"

#include "core/display/LinkObjects.h"
#include "core/util/CardLook.h"

namespace ff {

REGISTER_COMPONENT(ResultRewardView);

void ResultRewardView::Show(const ResultReward& reward) {
    Owner().SetActive(!reward.name.empty());
    if (reward.name.empty()) {
        return;
    }
    const LinkObjects& links = *LinkObjects::Instance;
    const bool isHero = reward.atlas == ResultReward::Atlas::kCards;
    const bool isShared = reward.atlas == ResultReward::Atlas::kShared;
    _cardIconSprite->SetSprite(links.CardIconAtlas, isHero ? reward.icon : "");
    _itemIconSprite->SetSprite(isShared ? links.ShareUIAtlas : links.ItemIconAtlas, isHero ? "" : reward.icon);
    _iconBG->SetSpriteName(reward.grade > 0 ? CardString::GetCardBG(reward.grade) : "glow");
    _itemNameLabel->SetText(reward.name);
    Obj_Grade->Show(reward.grade);
}

}  // namespace ff
