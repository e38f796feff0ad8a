// The boosts on the battle screen: two timers, and the blessing and the team's bonus, which explain themselves while
// they are held down.
#include "battle/hud/BattleUI.h"
#include "battle/manager/BattleManager.h"
#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/tables/Rows.h"
#include "core/text/Texts.h"
#include "core/util/SystemUtil.h"
#include "engine/anim/Tween.h"

namespace ff {
namespace {

constexpr float kBoxMargin = 10.0f;
constexpr Color kBlessedTint{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kUnblessedTint{0.8f, 0.8f, 0.8f, 1.0f};

std::string TimerText(int64_t seconds) {
    return seconds > 0 ? SystemUtil::TimeString(seconds) : "Off";
}

std::string BlessingText(int64_t seconds) {
    const std::string title = GameText("LuminesBless");
    const std::string effect = GameText("LuminesBless_Effect");
    const std::string tip = GameText("LuminesBless_BuyTip");
    if (seconds > 0) {
        return Format("[00ff00]{0}[-]\n[ffff00]{1} : {2}\n\n[ffffff]{3}\n\n[ffff00]{4}", title,
                      GameText("LuminesBless_TimeRemaining"), SystemUtil::GetSecondsToString(seconds), effect, tip);
    }
    return Format("[00ff00]{0}[-]\n[999999]{1}\n\n{2}\n\n[ffff00]{3}[-]", title, GameText("LuminesBless_End"), effect,
                  tip);
}

std::string TeamBuffText(int appliedLevel) {
    std::string text = GameText("TeamLevelBuffText") + "\n";
    for (const RowPtr<TeamLevelBuffData>& row : Table<TeamLevelBuffData>::TableList()) {
        text += row->Level == appliedLevel ? "[ffffff]" : "[999999]";
        text += Format(" - {0}.{1} : {2} {3}%[-]\n", GameText("TeamLevel"), row->Level, GameText("AttackPoint"),
                       row->Attack);
    }
    return text + Format("\n[ffff00]{0}", GameText("TeamLevelTip"));
}

}  // namespace

void BattleUI::ShowBoosts() {
    Obj_GoldBuff->SetActive(isMission());
    Obj_ExpBuff->SetActive(isMission());
    UpdateLabelGoldBuffEndTime();
    UpdateLabelExpBuffEndTime();

    Obj_BuffInfo->SetActive(false);
    UpdateLuminsBlessText();
    Sprite_TeamBuff->Owner().SetActive(BattleManager::Instance->_battleType != eBattle_GuildBoss);
}

void BattleUI::UpdateLabelGoldBuffEndTime() {
    Label_GoldBuffTime->SetText(TimerText(UserInfo::Instance->_goldBuffEndTime));
}

void BattleUI::UpdateLabelExpBuffEndTime() {
    Label_ExpBuffTime->SetText(TimerText(UserInfo::Instance->_expBuffEndTime));
}

void BattleUI::UpdateLuminsBlessText() {
    const int64_t seconds = UserInfo::Instance->_luminsBlessTime;
    Sprite_LuminsBless->SetColor(seconds > 0 ? kBlessedTint : kUnblessedTint);
    Sprite_LuminsBless->Owner().GetOrAdd<ColorTween>().SetEnabled(seconds <= 0);
    SetBuffInfo(BlessingText(seconds));
}

void BattleUI::SetBuffInfo(std::string_view text) {
    Label_BuffInfo->SetText(text);
    Obj_BuffInfoBG->SetSize({Obj_BuffInfoBG->Width(), Label_BuffInfo->Height() + kBoxMargin});
}

void BattleUI::OnPressPlayerLuminsBless() {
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
