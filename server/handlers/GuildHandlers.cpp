// A player's own guild: founding it, its page and members, changing and disbanding it, its level and point booster;
// another guild's page, and the ranking of guilds. Simulated players ask to join a guild that a player founds, and
// simulated masters let waiting players in after a while, so that a lone player sees both sides.
#include <algorithm>

#include "core/tables/RewardRows.h"
#include "engine/text/Strings.h"
#include "engine/text/Unicode.h"
#include "net/protocol/messages/Guild.h"
#include "server/game/Guilds.h"

namespace ff::server {
namespace {

// Guilds, memberships and join requests are separate rows in the shared store, tied by the guild's
// uid. The handlers find the player's own place first, check rank and price, then change a copy of
// the guild and save it whole. Prices come from two purses: founding and the booster are paid from
// the player's wallet, a level from the guild's points. Simulated players are not run in the
// background; their requests and approvals are settled while a real player's request is handled.
constexpr int kRankedGuilds = 50;
// How many of the players without a guild ask to join a new one.
constexpr int kSimulatedApplicants = 3;

// Length is counted in UTF-16 units, not bytes: a Hangul syllable counts 1, though it takes 3
// bytes in UTF-8, and most emoji count 2. A text of exactly the limit is allowed.
bool IsTooLong(const std::string& text, int most) {
    return Utf16Length(text) > static_cast<size_t>(most);
}

// Both names are lowered before comparing, so "Foxes" is taken once "foxes" exists. Every call
// goes through the list of guilds until it finds a match.
bool IsNameTaken(Request& request, const std::string& name) {
    const std::string wanted = ToLower(name);
    return std::ranges::any_of(request.shared.List(kGuilds, kNoScope),
                               [&](const Entry<Guild>& guild) { return ToLower(guild.value.name) == wanted; });
}

// This only checks and changes nothing; the handler pays and writes after it returns success. The
// order decides which reason the player sees when several apply, so a taken name is reported
// before a lack of gold.
GuildCreateResult CreateRefusal(Request& request, const C2S_GuildCreate& message) {
    if (OwnPlace(request)) {
        return kGuildCreate_AlreadyGuildMember;
    }
    if (request.account.level < kGuildFoundingLevel) {
        return kGuildCreate_LowLevel;
    }
    if (message.guildName.empty()) {
        return kGuildCreate_NameEmpty;
    }
    if (IsTooLong(message.guildName, GuildEnum::kMaxGuildName)) {
        return kGuildCreate_NameLengthOver;
    }
    // Invisible and direction-changing characters would let one guild pass for another.
    if (HasControlOrFormat(message.guildName)) {
        return kGuildCreate_NameInvisibleCharacter;
    }
    if (message.guildProfile.empty()) {
        return kGuildCreate_ProfileEmpty;
    }
    if (IsTooLong(message.guildProfile, GuildEnum::kMaxGuildProfile)) {
        return kGuildCreate_ProfileLengthOver;
    }
    if (IsNameTaken(request, message.guildName)) {
        return kGuildCreate_SameName;
    }
    if (request.account.wallet.gold < kGuildPrice) {
        return kGuildCreate_NotEnoughGold;
    }
    return kGuildCreate_Success;
}

// A few simulated players without a guild ask to join the new one.
void AttractApplicants(Request& request, int64_t guildUid) {
    int asked = 0;
    for (const Profile& profile : request.shared.SimulatedProfiles()) {
        if (asked == kSimulatedApplicants) {
            break;
        }
        // Only players without a guild count toward the limit, so the loop goes past the others.
        // If too few are free, the guild simply gets fewer requests.
        if (!PlaceOf(request, profile.uid)) {
            request.shared.Put(kGuildJoinRequests, guildUid, profile.uid, Relation{.since = request.now});
            ++asked;
        }
    }
}

// The guilds with a simulated master let in those who have waited long enough.
void SettleSimulatedApprovals(Request& request) {
    // A player has one guild at most, so requests still waiting elsewhere must not bring a second
    // membership.
    if (OwnPlace(request)) {
        return;
    }
    // Requests are filed by guild, so this looks from the other side: the asker's uid is the id,
    // and the scope of each match is the guild that was asked.
    for (const auto& asked : request.shared.WithId(kGuildJoinRequests, request.account.uid)) {
        const std::optional<Guild> guild = FindGuild(request, asked.scope);
        // A request to a guild that is gone finds no master and is passed over.
        const std::optional<Profile> master = guild ? request.shared.FindProfile(guild->masterUid) : std::nullopt;
        const bool waited = request.now - asked.value.since >= kSimulatedApprovalSeconds;
        if (master && master->simulated && waited &&
            MembersOf(request, asked.scope).size() < GuildEnum::kMaxGuildMember) {
            AddMember(request, asked.scope, request.account.uid);
            // The first guild that qualifies takes the player, and the search ends there, before
            // another could do the same.
            return;
        }
    }
}

// Everything filed under the guild's uid goes along with it. A membership left behind could still
// lead OwnPlace to a guild that FindGuild no longer has, and the handlers here dereference that
// result without a check.
void Disband(Request& request, int64_t guildUid) {
    for (const auto& member : MembersOf(request, guildUid)) {
        request.shared.Remove(kGuildMembers, guildUid, member.id);
    }
    for (const auto& asker : request.shared.List(kGuildJoinRequests, guildUid)) {
        request.shared.Remove(kGuildJoinRequests, guildUid, asker.id);
    }
    request.shared.Remove(kGuildBosses, kNoScope, guildUid);
    request.shared.Remove(kGuilds, kNoScope, guildUid);
}

}  // namespace

HANDLER(C2S_GuildInfo) {
    // This runs before the player's place is looked up, so a player let in just now sees the new
    // guild in this very reply.
    SettleSimulatedApprovals(request);
    const std::optional<GuildPlace> own = OwnPlace(request);
    if (!own) {
        // A uid of -1 stands for having no guild.
        request.Reply(S2C_GuildInfo{.memberType = kGuildNormalMember, .guildInfo = {.uid = -1}});
        return;
    }
    const Guild guild = *FindGuild(request, own->guildUid);
    const int64_t today = DayOf(request.now);
    request.Reply(S2C_GuildInfo{.memberType = own->member.type,
                                .guildInfo = GuildInfoOf(request, own->guildUid, guild),
                                .attendance = own->member.attendedDay == today,
                                .getReward = own->member.rewardDay == today});
}

HANDLER(C2S_GuildCreate) {
    const GuildCreateResult result = CreateRefusal(request, message);
    if (result == kGuildCreate_Success) {
        // CreateRefusal has already made sure the gold covers the price, so the wallet cannot go
        // below zero here.
        request.account.wallet.gold -= kGuildPrice;
        const int64_t guildUid = request.shared.NewId(kGuilds);
        SaveGuild(request, guildUid,
                  Guild{.name = message.guildName,
                        .masterUid = request.account.uid,
                        .profile = message.guildProfile,
                        .joinCheck = message.joinCheck,
                        .mark = message.guildMark});
        // The founder's waiting requests are withdrawn before the membership is written, as the
        // founder now has a guild.
        WithdrawRequests(request, request.account.uid);
        SaveMember(request, guildUid, request.account.uid, GuildMember{.type = kGuildMaster, .joinedAt = request.now});
        // The applicants are filed under the new guild's uid, so this has to follow NewId.
        AttractApplicants(request, guildUid);
    }
    request.Reply(S2C_GuildCreate{result});
}

HANDLER(C2S_GuildMemberList) {
    const std::optional<GuildPlace> own = OwnPlace(request);
    if (!own) {
        request.Reply(S2C_GuildMemberList{});
        return;
    }
    request.Reply(S2C_GuildMemberList{own->member.type, MemberListOf(request, own->guildUid)});
}

HANDLER(C2S_OtherGuildInfo) {
    const Guild guild = Require(FindGuild(request, message.uid));
    request.Reply(S2C_OtherGuildInfo{GuildInfoOf(request, message.uid, guild)});
}

HANDLER(C2S_OtherGuildMemberList) {
    request.Reply(S2C_OtherGuildMemberList{MemberListOf(request, message.guildUID)});
}

HANDLER(C2S_GuildInfoModify) {
    // The lengths are checked before anything else, and a text that is too long throws, because
    // the result codes used below only tell about membership and rank.
    if (IsTooLong(message.notice, GuildEnum::kMaxGuildNotice) ||
        IsTooLong(message.profile, GuildEnum::kMaxGuildProfile)) {
        throw BadRequest("the guild's texts are too long");
    }
    const std::optional<GuildPlace> own = OwnPlace(request);
    GuildInfoModifyResult result = kGuildInfoModify_Success;
    if (!own) {
        result = kGuildInfoModify_NotGuildMember;
    } else if (own->member.type != kGuildMaster) {
        result = kGuildInfoModify_NotGuildMaster;
    } else {
        // Starting from the stored guild keeps its level, points, name and master, since SaveGuild
        // receives the whole record.
        Guild guild = *FindGuild(request, own->guildUid);
        guild.mark = message.guildMark;
        guild.notice = message.notice;
        guild.profile = message.profile;
        guild.joinCheck = message.joincheck;
        SaveGuild(request, own->guildUid, guild);
    }
    request.Reply(S2C_GuildInfoModify{result});
}

HANDLER(C2S_GuildDestroy) {
    const std::optional<GuildPlace> own = OwnPlace(request);
    GuildDestroyResult result = kGuildDestroy_Success;
    if (!own) {
        result = kGuildDestroy_NotGuildMember;
    } else if (own->member.type != kGuildMaster) {
        result = kGuildDestroy_NotGuildMaster;
    } else if (IsGuildBossTime(request.now)) {
        // Disband would delete the guild's boss as well, so it has to wait until the boss time is
        // over.
        result = kGuildDestroy_GuildBossTime;
    } else {
        Disband(request, own->guildUid);
    }
    request.Reply(S2C_GuildDestroy{result});
}

HANDLER(C2S_GuildLevelUp) {
    const std::optional<GuildPlace> own = OwnPlace(request);
    if (!own) {
        request.Reply(S2C_GuildLevelUp{kGuildLevelUp_NotFoundGuild});
        return;
    }
    Guild guild = *FindGuild(request, own->guildUid);
    // The row of the next level holds the price of reaching it: a guild at level 3 pays the
    // LevelUpPoint of row 4. No such row means there is nothing further to reach.
    const RowPtr<GuildTableData> next = request.tables.Find<GuildTableData>(guild.level + 1);
    GuildLevelUpResult result = kGuildLevelUp_Success;
    // Leveling up asks for IsManager, whereas editing and disbanding the guild demand the master.
    if (!IsManager(own->member.type)) {
        result = kGuildLevelUp_NotGuildMaster;
    } else if (!next || guild.level >= GuildEnum::kMaxGuildLevel) {
        // This case has to come before the points are compared, since that comparison reads the
        // next row, which may be null.
        result = kGUildLevelUp_MaxLevel;
    } else if (guild.points < next->LevelUpPoint) {
        result = kGuildLevelUp_NotEnoughGold;
    } else {
        // Points beyond the price are kept: 1200 points at a price of 1000 leave 200.
        guild.points -= next->LevelUpPoint;
        ++guild.level;
        SaveGuild(request, own->guildUid, guild);
    }
    request.Reply(S2C_GuildLevelUp{result, guild.level, guild.points});
}

HANDLER(C2S_BuyGuildPointBooster) {
    const std::optional<GuildPlace> own = OwnPlace(request);
    if (!own) {
        request.Reply(S2C_BuyGuildPointBooster{kBuyGuildPointBoosterResult_NotFoundGuild});
        return;
    }
    Guild guild = *FindGuild(request, own->guildUid);
    // Any member may buy, with their own ruby, and the booster belongs to the whole guild. A
    // refusal still reports how long the current one lasts.
    if (request.account.wallet.ruby < kBoosterPrice) {
        request.Reply(S2C_BuyGuildPointBooster{kBuyGuildPointBoosterResult_NotEnoughRuby,
                                               request.SecondsUntil(guild.pointBoosterEndsAt)});
        return;
    }
    request.account.wallet.ruby -= kBoosterPrice;
    // Buying early adds to the time left: with 600 seconds to go, the booster ends 600 +
    // kBoosterSeconds from now. If it has run out, max picks the present time, so the gap since
    // then costs nothing.
    guild.pointBoosterEndsAt = std::max(guild.pointBoosterEndsAt, request.now) + kBoosterSeconds;
    SaveGuild(request, own->guildUid, guild);
    request.Reply(
        S2C_BuyGuildPointBooster{kBuyGuildPointBoosterResult_Success, request.SecondsUntil(guild.pointBoosterEndsAt)});
}

HANDLER(C2S_GuildRankList) {
    request.Reply(S2C_GuildRankList{SearchInfosOf(request, request.shared.List(kGuilds, kNoScope), kRankedGuilds)});
}

}  // namespace ff::server
