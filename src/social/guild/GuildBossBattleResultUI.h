// The end of a guild boss fight: the damage that the player's team dealt, one of three pictures (the result, the boss
// escaped, the boss fell) and the button back to the guild page.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "screens/battle/BattleSignals.h"

namespace ff {

class GuildBossBattleResultUI : public Screen<GuildBossBattleResultUI> {
public:
    enum GuildBossResultType { kResult, kBossEscape, kPlayerDead };

    // An index outside the pictures leaves them all hidden.
    void Show(int showType);

    CALLBACK(OnCloseButtonClick);

private:
    void OnCreated() override;

    FIELD(Label, Label_TotalDamage);
    FIELDS(Object, Obj_Result);
};

}  // namespace ff
