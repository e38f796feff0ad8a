// The my-guild page of the guild window: the guild's header, its members, leaving, and the guild's daily check-in
// with its reward, its buffs, the purchase of the next level and the point booster, whose time left it counts down.
// Only the member rows in view have objects.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutTable.h"
#include "engine/ui/Sprite.h"
#include "net/protocol/SocialRecords.h"
#include "screens/lists/RecycledHeroList.h"
#include "social/guild/GuildMemberSlotUI.h"
#include "social/guild/GuildSummary.h"

namespace ff {

struct S2C_BuyGuildPointBooster;
struct S2C_GuildAttendance;
struct S2C_GuildAttendanceGetReward;
struct S2C_GuildLevelUp;
struct S2C_GuildMemberBan;
struct S2C_GuildMemberList;
struct S2C_GuildWithdrawal;
struct GuildAttendanceRewardData;

// One row of the attendance reward pop-up.
class GuildAttendanceRewardSlotUI : public Component {
public:
    void SetInfo(const GuildAttendanceRewardData& data);

private:
    FIELD(Label, Label_AttendanceCount);
    FIELD(Label, Label_Item1_Count);
    FIELD(Label, Label_Item2_Count);
};

class GuildInfoUI : public Screen<GuildInfoUI> {
public:
    // From every guild reply, also while the page is hidden.
    void SetInfo(const GuildInfo& info, bool attendance, bool getReward);
    void Show();
    void Hide();

    void Send_GuildMemberList();
    // By the player's own row of the last member list; false before the first.
    bool IsSubMaster() const;
    bool IsMaster() const;

    // The last member list, in the server's order.
    const std::vector<GuildMemberInfo>& Members() const { return _members; }
    // The rows in view, in list order.
    std::vector<GuildMemberSlotUI*> MemberSlots() const;
    int64_t BoosterSecondsLeft() const { return _guildPointBoosterTime; }

    CALLBACK(OnGuildWithdrawalButtonClick);
    CALLBACK(Send_C2S_GuildWithdrawal);
    CALLBACK(OnAttendanceButtonClick);
    CALLBACK(OnGetAttendanceRewardButtonClick);
    CALLBACK(OnGuildAttendanceRewardListPress);
    CALLBACK(OnGuildAttendanceRewardListRelease);
    CALLBACK(OnGuildBuffButtonPress);
    CALLBACK(OnGuildBuffButtonRelease);
    CALLBACK(OnGuildLevelUpButtonClick);
    CALLBACK(Send_C2S_GuildLevelUp);
    CALLBACK(OnBuyGuildPointBoosterClick);
    CALLBACK(Send_C2S_BuyGuildPointBooster);

private:
    void OnCreated() override;
    void OnEnabled() override;

    void Recv_S2S_GuildMemberList(const S2C_GuildMemberList& reply);
    void Recv_S2C_GuildWithdrawal(const S2C_GuildWithdrawal& reply);
    void Recv_S2C_GuildMemberBan(const S2C_GuildMemberBan& reply);
    void Recv_S2S_GuildAttendance(const S2C_GuildAttendance& reply);
    void Recv_S2C_GuildAttendanceGetReward(const S2C_GuildAttendanceGetReward& reply);
    void Recv_S2C_GuildLevelUp(const S2C_GuildLevelUp& reply);
    void Recv_S2C_BuyGuildPointBooster(const S2C_BuyGuildPointBooster& reply);

    bool OwnRoleIs(GuildMemberType type) const;
    void RestartBoosterCountdown();
    Routine UpdatePointBoosterTime();
    void UpdatePointBoosterLabel();

    FIELD(GuildSummary, _summary);
    FIELD(Label, Label_Notice);
    FIELD(Label, Label_TodayAttendance);
    FIELD(Label, Label_MemberCount);
    FIELD(Object, Button_GuildWithdrawal);
    FIELD(RecycledHeroList, _memberList);
    FIELD(Object, Obj_GuildBuff);
    FIELDS(Label, Labels_GuildBuff);
    FIELD(Object, Obj_AttendanceRewardList);
    FIELDS(GuildAttendanceRewardSlotUI, AttendanceRewardSlots);
    FIELD(LayoutTable, Table_AttendanceRewards);
    FIELD(Label, Label_GuildPointBooster);

    std::vector<GuildMemberInfo> _members;
    // Whether each member's row offers the setup button, by the viewer's role in the same list.
    std::vector<bool> _setupShown;
    GuildInfo _guildInfo{};
    bool _isGuildMaster = false;
    bool _attendance = true;
    bool _getReward = true;
    int64_t _guildPointBoosterTime = 0;
};

}  // namespace ff
