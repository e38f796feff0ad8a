/*
 * Opens over a finished guild boss fight when the battle signal fires, shows the total damage with
 * one picture, and on closing restores normal time and hides the battle HUD.
 */
#include "social/guild/GuildBossBattleResultUI.h"

#include "battle/hud/BattleUI.h"
#include "battle/manager/BattleManager.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Services.h"
#include "engine/text/Format.h"
#include "modes/ModeSignals.h"

namespace ff {

REGISTER_COMPONENT(GuildBossBattleResultUI);

void GuildBossBattleResultUI::OnCreated() {
    Hide();
    // The form's number is used directly as an index into Obj_Result, so the enum and the picture
    // order must agree.
    Service<BattleSignals>().showGuildBossResult.Connect(
        *this, [this](GuildBossResultForm form) { Show(static_cast<int>(form)); });
}

void GuildBossBattleResultUI::Show(int showType) {
    Service<ModeSignals>().resultOpening.Emit();
    Screen::Show();
    const int damage = BattleManager::Instance ? BattleManager::Instance->GetTotalBossDamage() : 0;
    Label_TotalDamage->SetText(FormatNumber(damage, "#,##0"));
    for (size_t i = 0; i < Obj_Result.size(); ++i) {
        Obj_Result[i]->SetActive(static_cast<int>(i) == showType);
    }
}

void GuildBossBattleResultUI::OnCloseButtonClick() {
    Hide();
    // Both scales go back to 1, so a speed set during the fight does not carry on after it.
    TimeManager::SetAnimationTimeScale(1.0f);
    TimeManager::SetDefaultTimeScale(1.0f);
    if (BattleUI::Instance) {
        BattleUI::Instance->Hide();
    }
}

}  // namespace ff
