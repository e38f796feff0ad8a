/*
 * Runs the guild's main page: its summary, member list, check-in, buffs, level-up and point
 * booster. SetInfo brings the guild record, while the member list is asked for separately each
 * time the page is enabled, so the two can arrive in either order. Leaving, levelling up and
 * buying the booster first go through a confirm box that calls the matching Send method by name.
 * Replies then patch the stored record, reload the list or ask for the whole guild again. The
 * booster countdown runs locally between replies.
 */
#include "social/guild/GuildInfoUI.h"

#include <algorithm>

#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/tables/RewardRows.h"
#include "core/util/SystemUtil.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "net/Requests.h"
#include "net/protocol/messages/Guild.h"
#include "social/guild/GuildRules.h"
#include "social/guild/GuildUI.h"

namespace ff {
namespace {

// The countdown looks at the clock this often, and takes a second off once a whole real second has passed.
constexpr float kBoosterPollSeconds = 0.3f;
// Measured on the real clock, while the wait between polls is counted in game seconds.
constexpr double kBoosterStepSeconds = 1.0;

constexpr ResultText kWithdrawalRefusals[] = {
    {kGuildWithdrawal_GuildMaster, "GuildInfoUI_CanNotLeaveMaster_Message"},
    {kGuildWithdrawal_NotFoundGuild, "GuildInfoUI_NotFoundGuild_Message"},
    {kGuildWithdrawal_GuildBossTime, "GuildInfoUI_CanNotLeaveDoingRaid_Message"},
};

// Those that ask for the guild again at once, since the player's place in it has changed.
constexpr ResultText kBanRefusals[] = {
    {kGuildMemberBanResult_NotGuildMaster, "GuildInfoUI_ThrowOutOnlyMaster_Message"},
    {kGuildMemberBanResult_NotGuildMember, "GuildInfoUI_IsNotGuildMember_Message"},
    {kGuildMemberBanResult_NotFoundGuild, "GuildInfoUI_CanNotThrowOut_Message"},
    {kGuildMemberBanResult_NotNormalMember, "GuildInfoUI_CanNotMaster_Message"},
};

constexpr ResultText kAttendanceRefusals[] = {
    {kGUildAttendance_AlreadyToday, "GuildInfoUI_AlreadyAttendance_Message"},
    {kGUildAttendance_FirstDay, "GuildInfoUI_FirstDayCanNotAttendance_Message"},
};

// Success is listed here too, so the handler needs a single lookup for both outcomes.
constexpr ResultText kRewardResults[] = {
    {kGuildAttendanceGetReward_Success, "GuildInfoUI_RewardToGiftBox_Message"},
    {kGuildAttendanceGetReward_Fail, "GuildInfoUI_NowCanNotReceiveReward_Message"},
};

// These answers can still come after the checks made before the confirm box, above all the one
// about points, which the page does not check itself.
constexpr ResultText kLevelUpRefusals[] = {
    {kGuildLevelUp_NotFoundGuild, "GuildInfoUI_NotInGuild_Message"},
    {kGuildLevelUp_NotGuildMaster, "GuildInfoUI_LevelUpOnlyMaster_Message"},
    {kGuildLevelUp_NotEnoughGold, "GuildInfoUI_NotEnoughPoint_Message"},
    {kGUildLevelUp_MaxLevel, "GuildInfoUI_MaxLevel_Message"},
};

// Holds success as well, since the handler shows a message for either outcome after it has updated
// the time.
constexpr ResultText kBoosterResults[] = {
    {kBuyGuildPointBoosterResult_Success, "kBuyGuildPointBoosterResult_Success"},
    {kBuyGuildPointBoosterResult_NotEnoughRuby, "kBuyGuildPointBoosterResult_NotEnoughRuby"},
    {kBuyGuildPointBoosterResult_NotFoundGuild, "kBuyGuildPointBoosterResult_NotFoundGuild"},
};

// The order must match the buffs array in OnGuildBuffButtonPress, as the two are paired by index.
constexpr std::string_view kBuffKeys[] = {"GuildInfoUI_HeroEXPIncrease", "GuildInfoUI_HeroDropRateIncrease",
                                          "GuildInfoUI_GoldDropRateIncrease", "GuildInfoUI_EquipmentDropRateIncrease"};

// The guild window's object as a message box target, or null when there is no such window.
Object* Window() {
    return GuildUI::Instance ? &GuildUI::Instance->Owner() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(GuildAttendanceRewardSlotUI);
REGISTER_COMPONENT(GuildInfoUI);

void GuildAttendanceRewardSlotUI::SetInfo(const GuildAttendanceRewardData& data) {
    // The row's ID itself is the number of check-ins shown, so the table's IDs carry meaning and
    // cannot be renumbered freely.
    Label_AttendanceCount->SetText(GameText("Label_GuildAttendanceRewardSlotCount", data.ID));
    Label_Item1_Count->SetText(FormatNumber(data.PresentItemCount_1, "#,##0"));
    Label_Item2_Count->SetText(FormatNumber(data.PresentItemCount_2, "#,##0"));
}

void GuildInfoUI::OnCreated() {
    AddHandler(this, &GuildInfoUI::Recv_S2S_GuildMemberList);
    AddHandler(this, &GuildInfoUI::Recv_S2S_GuildAttendance);
    AddHandler(this, &GuildInfoUI::Recv_S2C_GuildAttendanceGetReward);
    AddHandler(this, &GuildInfoUI::Recv_S2C_GuildWithdrawal);
    AddHandler(this, &GuildInfoUI::Recv_S2C_GuildLevelUp);
    AddHandler(this, &GuildInfoUI::Recv_S2C_GuildMemberBan);
    AddHandler(this, &GuildInfoUI::Recv_S2C_BuyGuildPointBooster);
}

void GuildInfoUI::OnEnabled() {
    // Each enabling fetches the members afresh; until the reply comes, _members holds the earlier
    // list, or nothing the first time.
    Send_GuildMemberList();
}

void GuildInfoUI::Show() {
    // The screen must be shown before the countdown is restarted, because RestartBoosterCountdown
    // starts nothing while IsShown is false.
    Screen::Show();
    Obj_GuildBuff->SetActive(false);
    RestartBoosterCountdown();
}

void GuildInfoUI::Hide() {
    Screen::Hide();
    Obj_GuildBuff->SetActive(false);
}

void GuildInfoUI::SetInfo(const GuildInfo& info, bool attendance, bool getReward) {
    _attendance = attendance;
    _getReward = getReward;
    _guildInfo = info;
    _summary->SetInfo(info);
    Label_Notice->SetText(info.guildNotice);
    // The master is recognised by comparing nicknames, so this is known as soon as the guild
    // record arrives, without the member list.
    _isGuildMaster = UserInfo::Instance->_nickName == info.guildMasterNickname;
    // The master gets no leave button; the server has a refusal for that case as well.
    Button_GuildWithdrawal->SetActive(!_isGuildMaster);
    _guildPointBoosterTime = info.guildPointBossterTime;
    // While the page is hidden only the time is stored, and Show starts the countdown from it
    // later.
    if (IsShown()) {
        RestartBoosterCountdown();
    }
}

void GuildInfoUI::Send_GuildMemberList() {
    SendQueued<C2S_GuildMemberList>();
}

// Looks the player up by nickname in the last member list. Before that list arrives, or if the
// player is not in it, the answer is false for any role.
bool GuildInfoUI::OwnRoleIs(GuildMemberType type) const {
    const std::string& own = UserInfo::Instance->_nickName;
    const auto found = std::ranges::find(_members, own, &GuildMemberInfo::nickname);
    return found != _members.end() && found->memberType == type;
}

bool GuildInfoUI::IsSubMaster() const {
    return OwnRoleIs(kGuildSubMaster);
}

bool GuildInfoUI::IsMaster() const {
    return OwnRoleIs(kGuildMaster);
}

std::vector<GuildMemberSlotUI*> GuildInfoUI::MemberSlots() const {
    return _memberList->ShownSlots<GuildMemberSlotUI>();
}

// The list starts again at the top.
void GuildInfoUI::Recv_S2S_GuildMemberList(const S2C_GuildMemberList& reply) {
    _members = reply.guildMemberList;
    // _setupShown runs parallel to _members: entry i says whether row i gets its setup button.
    // Both must be complete before Rebuild, since the bind callback reads them by the same index.
    _setupShown.clear();
    const std::string& own = UserInfo::Instance->_nickName;
    for (const GuildMemberInfo& member : _members) {
        // Worked out once per reply, because reply.memberType is not kept and is gone when rows
        // are bound later.
        _setupShown.push_back(ShowsSetupButton(reply.memberType, member, own));
    }
    _memberList->Rebuild({.count = [this] { return static_cast<int>(_members.size()); },
                          .bind =
                              [this](Object& slot, int index) {
                                  slot.Get<GuildMemberSlotUI>()->SetInfo(_members[index], *_memberList->GetCamera(),
                                                                         _setupShown[index]);
                              }});
    Label_MemberCount->SetText(GameText("GuildInfoUI_GuildMemberCount", _members.size(), GuildEnum::kMaxGuildMember));
}

void GuildInfoUI::OnGuildWithdrawalButtonClick() {
    // The box calls the method back by this name on the page's own object, so renaming
    // Send_C2S_GuildWithdrawal means changing the string too.
    MessageBoxUI::Instance->PushMessageBox(GameText("GuildInfoUI_ReallyLeaveGuild_Message"), &Owner(),
                                           "Send_C2S_GuildWithdrawal", GameText("GuildInfoUI_Withdrawal_Button"));
}

void GuildInfoUI::Send_C2S_GuildWithdrawal() {
    SendQueued<C2S_GuildWithdrawal>();
}

void GuildInfoUI::Recv_S2C_GuildWithdrawal(const S2C_GuildWithdrawal& reply) {
    if (reply.result == kGuildWithdrawal_Success) {
        // Here the target is the guild window, not this page: the box's button makes it ask for
        // the guild again, now that the player has left.
        MessageBoxUI::Instance->PushMessageBox(GameText("GuildInfoUI_LeavedGuild_Message"), Window(),
                                               "Send_C2S_GuildInfo");
        return;
    }
    ShowResultText(kWithdrawalRefusals, reply.result);
}

void GuildInfoUI::Recv_S2C_GuildMemberBan(const S2C_GuildMemberBan& reply) {
    if (reply.result == kGuildMemberBanResult_Success) {
        ShowGameText("GuildInfoUI_ThrowOutComplete_Message");
        // A successful ban changes only the roster, so the member list is fetched again and the
        // rest of the page stays.
        Send_GuildMemberList();
    } else if (ShowResultText(kBanRefusals, reply.result)) {
        if (GuildUI::Instance) {
            GuildUI::Instance->Send_C2S_GuildInfo();
        }
    } else if (reply.result == kGuildMemberBanResult_GuildBossTime) {
        ShowGameText("GuildInfoUI_CanNotThrowOutDoingRaid_Message");
    }
}

// --- The check-in, the buffs, the levels and the booster

void GuildInfoUI::OnAttendanceButtonClick() {
    SendQueued<C2S_GuildAttendance>();
}

void GuildInfoUI::Recv_S2S_GuildAttendance(const S2C_GuildAttendance& reply) {
    if (reply.result != kGuildAttendance_Success) {
        // A refusal leaves the stored count and the label untouched.
        ShowResultText(kAttendanceRefusals, reply.result);
        return;
    }
    // The reply carries just the new count, so the record and its label are patched here without
    // asking for the guild again.
    _guildInfo.todayAttendanceCount = reply.attendanceCount;
    Label_TodayAttendance->SetText(GameText("GuildInfoUI_TodayAttendance", reply.attendanceCount));
    ShowGameText("GuildInfoUI_CompleateAttendance_Message");
}

void GuildInfoUI::OnGetAttendanceRewardButtonClick() {
    SendQueued<C2S_GuildAttendanceGetReward>();
}

void GuildInfoUI::Recv_S2C_GuildAttendanceGetReward(const S2C_GuildAttendanceGetReward& reply) {
    ShowResultText(kRewardResults, reply.result);
}

// A pop-up with more rows than the table is filled as far as the table goes; the rest stay hidden.
void GuildInfoUI::OnGuildAttendanceRewardListPress() {
    Obj_AttendanceRewardList->SetActive(true);
    const auto& rows = Table<GuildAttendanceRewardData>::TableList();
    for (size_t k = 0; k < AttendanceRewardSlots.size(); ++k) {
        GuildAttendanceRewardSlotUI& slot = *AttendanceRewardSlots[k];
        slot.Owner().SetActive(k < rows.size());
        if (k < rows.size()) {
            slot.SetInfo(*rows[k]);
        }
    }
    // Called after the loop, when each row has been switched on or off.
    Table_AttendanceRewards->Reposition();
}

void GuildInfoUI::OnGuildAttendanceRewardListRelease() {
    Obj_AttendanceRewardList->SetActive(false);
}

void GuildInfoUI::OnGuildBuffButtonPress() {
    // The buffs are those of the stored guild level. If the table has no row for it, the panel
    // stays closed.
    const RowPtr<GuildTableData> row = Table<GuildTableData>::GetProperty(_guildInfo.level);
    if (!row) {
        return;
    }
    Obj_GuildBuff->SetActive(true);
    // Same order as kBuffKeys: hero experience, hero drops, gold, equipment drops.
    const int32_t buffs[] = {row->HeroExpPlus, row->HeroGetPlus, row->GoldPlus, row->ItemGetPlus};
    // Bounded by both the keys and the labels, so a layout with fewer labels shows the first buffs
    // only.
    for (size_t i = 0; i < std::size(kBuffKeys) && i < Labels_GuildBuff.size(); ++i) {
        Labels_GuildBuff[i]->SetText(GameText(kBuffKeys[i], buffs[i]));
    }
}

void GuildInfoUI::OnGuildBuffButtonRelease() {
    Obj_GuildBuff->SetActive(false);
}

void GuildInfoUI::OnGuildLevelUpButtonClick() {
    // The two roles come from different replies: the master from the guild record, the sub-master
    // from the member list. A sub-master is therefore turned away here until that list has
    // arrived.
    if (!_isGuildMaster && !IsSubMaster()) {
        ShowGameText("GuildInfoUI_LevelUpOnlyMaster_Message");
        return;
    }
    // The price stands in the row of the level to be reached: a guild at level 3 reads
    // LevelUpPoint from row 4. No such row means that the guild is at the top level.
    const RowPtr<GuildTableData> next = Table<GuildTableData>::GetProperty(_guildInfo.level + 1);
    if (!next) {
        ShowGameText("GuildInfoUI_NoMoreLevelUp_Message");
        return;
    }
    MessageBoxUI::Instance->PushMessageBox(
        GameText("GuildInfoUI_GuildLevelUp_Message", FormatNumber(next->LevelUpPoint, "#,##0")), &Owner(),
        "Send_C2S_GuildLevelUp", GameText("GuildInfoUI_LevelUp_Button"));
}

void GuildInfoUI::Send_C2S_GuildLevelUp() {
    SendQueued<C2S_GuildLevelUp>();
}

// The header shows the new level with the next guild reply.
void GuildInfoUI::Recv_S2C_GuildLevelUp(const S2C_GuildLevelUp& reply) {
    if (reply.result != kGuildLevelUp_Success) {
        ShowResultText(kLevelUpRefusals, reply.result);
        return;
    }
    // Stored at once so that the buff panel and the next level-up price already use the new level.
    _guildInfo.level = reply.level;
    _guildInfo.guildPoint = reply.point;
    ShowGameText("GuildInfoUI_CompleteLevelUp_Message");
}

void GuildInfoUI::OnBuyGuildPointBoosterClick() {
    MessageBoxUI::Instance->PushMessageBox(GameText("QuestionBuyGuildPointBooster"), &Owner(),
                                           "Send_C2S_BuyGuildPointBooster", GameText("Label_Buy"));
}

void GuildInfoUI::Send_C2S_BuyGuildPointBooster() {
    SendQueued<C2S_BuyGuildPointBooster>();
}

void GuildInfoUI::Recv_S2C_BuyGuildPointBooster(const S2C_BuyGuildPointBooster& reply) {
    if (reply.result == kBuyGuildPointBoosterResult_Success) {
        // The reply's time replaces the local count instead of being added to it, and the restart
        // shows it at once if the page is open.
        _guildPointBoosterTime = reply.guildPointBoosterTime;
        RestartBoosterCountdown();
    }
    ShowResultText(kBoosterResults, reply.result);
}

void GuildInfoUI::RestartBoosterCountdown() {
    // Stopping first keeps a single countdown alive; two would each take seconds off the same
    // _guildPointBoosterTime. On a hidden page the call only stops.
    StopRoutine("UpdatePointBoosterTime");
    if (IsShown()) {
        StartRoutine("UpdatePointBoosterTime", UpdatePointBoosterTime());
    }
}

void GuildInfoUI::UpdatePointBoosterLabel() {
    // Zero and below both count as run out.
    if (_guildPointBoosterTime <= 0) {
        Label_GuildPointBooster->SetText(GameText("GuildPointBoosterEnd"));
        return;
    }
    const auto seconds = static_cast<int32_t>(_guildPointBoosterTime);
    Label_GuildPointBooster->SetText(GameText("GuildPointBoosterTime", SystemUtil::GetSecondsToString(seconds)));
}

// One second comes off per poll in which a whole real second has passed since the last, so the count runs up to a
// poll's length slow each second.
Routine GuildInfoUI::UpdatePointBoosterTime() {
    // The label is written before the check, so a booster that has already run out still gets its
    // end text before the routine finishes.
    UpdatePointBoosterLabel();
    // Counting starts now, so the first second comes off only after a full second, unlike the
    // present countdown of a friend row.
    double last = Time::RealNow();
    if (_guildPointBoosterTime <= 0) {
        co_return;
    }
    while (true) {
        // With polls 0.3 seconds apart, those at 0.3, 0.6 and 0.9 do nothing and the one at 1.2
        // takes a second off.
        if (Time::RealNow() - last >= kBoosterStepSeconds) {
            // The clock restarts from now, so the 0.2 seconds over are dropped. After a long gap
            // between polls, still just one second comes off; the next guild reply sets the time
            // right.
            last = Time::RealNow();
            --_guildPointBoosterTime;
            UpdatePointBoosterLabel();
            if (_guildPointBoosterTime <= 0) {
                co_return;
            }
        }
        co_await GameSeconds(kBoosterPollSeconds);
    }
}

}  // namespace ff
