// The reward on the result screen: its icon on a card, its stars and its name.
#pragma once

#include "engine/scene/Members.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "modes/result/ResultReward.h"
#include "screens/cells/GradeStars.h"

namespace ff {

class ResultRewardView final : public Component {
public:
    // An empty reward hides the view.
    void Show(const ResultReward& reward);

private:
    FIELD(Sprite, _iconBG);
    FIELD(Sprite, _itemIconSprite);
    FIELD(Sprite, _cardIconSprite);
    FIELD(Label, _itemNameLabel);
    FIELD(GradeStars, Obj_Grade);
};

}  // namespace ff
