// Short-lived messages that need no answer: the list of a guild boss fight (who hit the boss for how much, and its
// fall), and a single notice at the foot of the screen, such as a page that no browser could open.
#pragma once

#include "engine/scene/Members.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutTable.h"
#include "engine/ui/Sprite.h"

namespace ff {

class ToastMessageUI : public Single<ToastMessageUI> {
public:
    void AddGuildBossDamageUI(std::string_view nickname, int pfHeroTID, int damage);
    void AddGuildBossDead();
    void RemoveSlot(Object* toast);
    // Replaces the notice shown, if any, and hides it a few seconds later, also while the game's time stands still.
    void ShowNotice(std::string_view text);

private:
    void Keep(Object& toast, float seconds);
    Routine Expire(Handle<Object> toast, float seconds);
    Routine HideNotice();

    FIELD(LayoutTable, Table_Slots);
    FIELD(Object, Obj_Notice);
    FIELD(Label, Label_Notice);
    PROPERTY(std::string, Res_GuildBossAddDamageUI, "GuildBossAddDamageUI");
    PROPERTY(std::string, Res_GuildBossDeadToastMessage, "GuildBossDeadToastMessage");
    // Oldest first.
    std::vector<Handle<Object>> _slots;
};

// The toast that reports one hit.
class GuildBossAddDamageUI : public Component {
public:
    void SetInfo(std::string_view nickname, int pfHeroTID, int damage);

private:
    FIELD(Sprite, Sprite_HeroIcon);
    FIELD(Label, Label_Nickname);
    FIELD(Label, Label_Damage);
};

}  // namespace ff
