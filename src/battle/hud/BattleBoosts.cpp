// The boosts on the battle screen: two timers, and the blessing and the team's bonus, which explain themselves while
// they are held down.
#include "battle/hud/BattleUI.h"
#include "battle/manager/BattleManager.h"
#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/tables/Rows.h"
#include "core/text/Texts.h"
#include "engine/anim/Tween.h"
#include "screens/boosts/BoostTexts.h"

namespace ff {
namespace {

// Added once to the label's whole height, not once for each edge.
constexpr float kBoxMargin = 10.0f;

// Lists each row of the table, with the applied level in white and the others in grey. A level
// that matches no row leaves the whole list grey.
std::string TeamBuffText(int appliedLevel) {
    std::string text = GameText("TeamLevelBuffText") + "\n";
    for (const RowPtr<TeamLevelBuffData>& row : Table<TeamLevelBuffData>::TableList()) {
        text += row->Level == appliedLevel ? "[ffffff]" : "[999999]";
        text += Format(" - {0}.{1} : {2} {3}%[-]\n", GameText("TeamLevel"), row->Level, GameText("AttackPoint"),
                       row->Attack);
    }
    // The yellow tag needs no closing [-], because the tip is the last text in the box.
    return text + Format("\n[ffff00]{0}", GameText("TeamLevelTip"));
}

}  // namespace

void BattleUI::ShowBoosts() {
    // The two timers belong to adventure missions only. Their labels are still filled in other
    // battles, while their objects stay hidden.
    Obj_GoldBuff->SetActive(isMission());
    Obj_ExpBuff->SetActive(isMission());
    UpdateLabelGoldBuffEndTime();
    UpdateLabelExpBuffEndTime();

    Obj_BuffInfo->SetActive(false);
    UpdateLuminsBlessText();
    Sprite_TeamBuff->Owner().SetActive(BattleManager::Instance->_battleType != eBattle_GuildBoss);
}

void BattleUI::UpdateLabelGoldBuffEndTime() {
    Label_GoldBuffTime->SetText(BuffTimeText(UserInfo::Instance->_goldBuffEndTime));
}

void BattleUI::UpdateLabelExpBuffEndTime() {
    Label_ExpBuffTime->SetText(BuffTimeText(UserInfo::Instance->_expBuffEndTime));
}

void BattleUI::UpdateLuminsBlessText() {
    const int64_t seconds = UserInfo::Instance->_luminsBlessTime;
    Sprite_LuminsBless->SetColor(seconds > 0 ? kBlessedTint : kUnblessedTint);
    // The colour tween runs only without a blessing. With time left it is switched off, so that
    // the blessed tint set above stays.
    Sprite_LuminsBless->Owner().GetOrAdd<ColorTween>().SetEnabled(seconds <= 0);
    SetBuffInfo(BlessingTipText(seconds));
}

// The text goes in first, because the box takes its height from the label: a label 120 high gives
// a box of 130. The width is kept.
void BattleUI::SetBuffInfo(std::string_view text) {
    Label_BuffInfo->SetText(text);
    Obj_BuffInfoBG->SetSize({Obj_BuffInfoBG->Width(), Label_BuffInfo->Height() + kBoxMargin});
}

void BattleUI::OnPressPlayerLuminsBless() {
    // The blessing and the team's bonus share one box, so the text is written again on each press;
    // otherwise the box could still hold the team's list.
    UpdateLuminsBlessText();
    Obj_BuffInfo->SetActive(true);
}

void BattleUI::OnReleasePlayerLuminsBless() {
    Obj_BuffInfo->SetActive(false);
}

void BattleUI::OnPressPlayerTeamBuff() {
    SetBuffInfo(TeamBuffText(BattleManager::Instance->GetApplyPlayerTeamBuffLevel()));
    Obj_BuffInfo->SetActive(true);
}

void BattleUI::OnReleasePlayerTeamBuff() {
    Obj_BuffInfo->SetActive(false);
}

}  // namespace ff
