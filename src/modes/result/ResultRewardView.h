// The reward on the result screen: its icon on a card, its stars and its name.
#pragma once

#include "engine/scene/Members.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutTable.h"
#include "engine/ui/Sprite.h"
#include "modes/result/ResultReward.h"

namespace ff {

class ResultRewardView final : public Component {
public:
    // An empty reward hides the view.
    void Show(const ResultReward& reward);

private:
    FIELD(Sprite, _iconBG);
    FIELD(Sprite, _iconFrame);
    FIELD(Sprite, _itemIconSprite);
    FIELD(Sprite, _cardIconSprite);
    FIELD(Label, _itemNameLabel);
    FIELD(LayoutTable, Table_Grade);
    FIELDS(Object, Obj_GradeStars);
};

}  // namespace ff
