// A guild's daily check-in, and the reward that the members who checked in collect once a day.
#include "core/tables/RewardRows.h"
#include "net/protocol/messages/Guild.h"
#include "server/game/Guilds.h"
#include "server/game/Rewards.h"

namespace ff::server {

// Days are kept as numbers from DayOf, and comparing a member's attendedDay and rewardDay with
// today limits each action to once a day, with nothing to reset at midnight. Checking in stamps
// the first and collecting stamps the second, each on a copy that is saved only on success. The
// guild's count of today's check-ins picks the reward.
HANDLER(C2S_GuildAttendance) {
    const std::optional<GuildPlace> own = OwnPlace(request);
    if (!own) {
        throw BadRequest("the player is in no guild");
    }
    GuildMember member = own->member;
    const int64_t today = DayOf(request.now);
    GuildAttendanceResult result = kGuildAttendance_Success;
    if (member.attendedDay == today) {
        result = kGUildAttendance_AlreadyToday;
    } else if (DayOf(member.joinedAt) == today) {
        // Someone who joined today has to wait until tomorrow for a first check-in.
        result = kGUildAttendance_FirstDay;
    } else {
        // The old day has to be copied before the next line overwrites it.
        member.previousAttendedDay = member.attendedDay;
        member.attendedDay = today;
        SaveMember(request, own->guildUid, request.account.uid, member);
    }
    // The count is taken after the save, so that this check-in can be part of it.
    const Guild guild = *FindGuild(request, own->guildUid);
    request.Reply(S2C_GuildAttendance{result, GuildInfoOf(request, own->guildUid, guild).todayAttendanceCount});
}

// The reward is that of the most check-ins that the guild has reached today, once a day, for one who checked in.
HANDLER(C2S_GuildAttendanceGetReward) {
    const std::optional<GuildPlace> own = OwnPlace(request);
    if (!own) {
        throw BadRequest("the player is in no guild");
    }
    const int64_t today = DayOf(request.now);
    const Guild guild = *FindGuild(request, own->guildUid);
    const int checkedIn = GuildInfoOf(request, own->guildUid, guild).todayAttendanceCount;
    const GuildAttendanceRewardData* earned = nullptr;
    // The rows may come in any order. With IDs 5, 10 and 20 and 12 members checked in, row 10
    // wins; with 3 checked in, earned stays null and the request fails.
    for (const RowPtr<GuildAttendanceRewardData>& row : request.tables.Rows<GuildAttendanceRewardData>()) {
        if (row->ID <= checkedIn && (!earned || row->ID > earned->ID)) {
            earned = row.get();
        }
    }
    GuildMember member = own->member;
    if (member.attendedDay != today || member.rewardDay == today || !earned) {
        request.Reply(S2C_GuildAttendanceGetReward{kGuildAttendanceGetReward_Fail});
        return;
    }
    // The day is stamped and saved along with the claim, so a second request today meets the check
    // above and mails nothing.
    member.rewardDay = today;
    SaveMember(request, own->guildUid, request.account.uid, member);
    SendMail(request, ePresent_GuildAttendanceReward, {earned->PresentItemID_1, earned->PresentItemCount_1});
    SendMail(request, ePresent_GuildAttendanceReward, {earned->PresentItemID_2, earned->PresentItemCount_2});
    request.Reply(S2C_GuildAttendanceGetReward{kGuildAttendanceGetReward_Success});
}

}  // namespace ff::server
