/*
 * Flattens a server account into one value that can be compared with == and printed in full when
 * two such values differ. ReadLedger runs a callback on the account through EditAccount. It first
 * assigns the fields copied straight from the account, then lets the helpers append boosts, guild
 * rows and friends, which the server keeps in shared tables. Comparison goes member by member and
 * vectors are compared in order, so entries stay in the order in which they were read. PrintTo
 * then writes a ledger on a single line.
 */
#include "tests/endurance/Ledger.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <ostream>

#include "server/Server.h"
#include "server/game/Guilds.h"
#include "server/game/Request.h"
#include "tools/drive/Player.h"

namespace ff::drive {
namespace {

// The unit of the times left, 1800 seconds; half of it, 900, is what the rounding below adds.
constexpr int64_t kHalfHourSeconds = 30 * 60;

// To the nearest half hour.
int64_t HalfHoursLeft(const server::Request& request, int64_t moment) {
    // Adding half a unit before the division turns truncation into rounding. With 5400 seconds
    // left the result is 6300 / 1800 = 3, and a run that took a minute longer has 5340 left and
    // still gets 6240 / 1800 = 3. An hour counted twice moves the result by 2. The value changes
    // halfway between two units: 4500 seconds give 3, 4499 give 2.
    return (request.SecondsUntil(moment) + kHalfHourSeconds / 2) / kHalfHourSeconds;
}

// The pairs have no names for their halves, so position carries the meaning: gold before
// experience, key before ruby. PrintTo prints them in this order too.
void ReadBoosts(const server::Request& request, Ledger& ledger) {
    const server::Perks& perks = request.account.perks;
    ledger.boostTickets = {perks.goldBuff.tickets, perks.expBuff.tickets};
    ledger.boostHalfHoursLeft = {HalfHoursLeft(request, perks.goldBuff.endsAt),
                                 HalfHoursLeft(request, perks.expBuff.endsAt)};
    ledger.advertHalfHoursLeft = {HalfHoursLeft(request, perks.keyAdvertReadyAt),
                                  HalfHoursLeft(request, perks.rubyAdvertReadyAt)};
}

// Reads the tables directly instead of going through the player's own guild, so rows that no
// longer belong together are still recorded.
void ReadRealmGuilds(server::Request& request, Ledger& ledger) {
    for (const auto& [scope, uid, guild] : request.shared.List(server::kGuilds, server::kNoScope)) {
        ledger.guilds.emplace_back(uid, guild.name, guild.masterUid);
    }
    // The account's own uid comes first and the simulated players follow, which sets the order of
    // the rows below.
    std::vector<int64_t> players{request.account.uid};
    for (const server::Profile& profile : request.shared.SimulatedProfiles()) {
        players.push_back(profile.uid);
    }
    for (const int64_t player : players) {
        // Memberships are stored under the guild with the player as id, so this looks a player up
        // across guilds. A player with rows in two guilds yields two entries, and no row is
        // checked against the guild list above.
        for (const auto& [guild, id, member] : request.shared.WithId(server::kGuildMembers, player)) {
            ledger.guildMemberships.push_back({player, guild, static_cast<int64_t>(member.type)});
        }
        for (const auto& [guild, id, asked] : request.shared.WithId(server::kGuildJoinRequests, player)) {
            ledger.guildJoinRequests.push_back({player, guild});
        }
    }
}

// A friend request is stored under the uid of the one who is asked, with the asker as its id. If 7
// asks 9, the row has scope 9 and id 7: it shows as 7 in friendsAsking for account 9, and as 9 in
// friendsAsked for account 7.
void ReadFriends(server::Request& request, Ledger& ledger) {
    const int64_t uid = request.account.uid;
    for (const server::Entry<server::Relation>& relation : request.shared.List(server::kFriends, uid)) {
        ledger.friends.push_back(relation.id);
    }
    for (const server::Entry<server::Relation>& asking : request.shared.List(server::kFriendRequests, uid)) {
        ledger.friendsAsking.push_back(asking.id);
    }
    // The same table searched by id instead of scope, which is why the other player's uid is now
    // the scope.
    for (const server::Entry<server::Relation>& asked : request.shared.WithId(server::kFriendRequests, uid)) {
        ledger.friendsAsked.push_back(asked.scope);
    }
}

}  // namespace

Ledger ReadLedger(Player& player) {
    Ledger ledger;
    // The callback writes to the local ledger by reference, and the result tells whether there was
    // an account to run it on.
    const bool found = player.GetServer().EditAccount([&ledger](server::Request& request) {
        const server::Account& account = request.account;
        // This replaces the whole ledger, and members not named here go back to their defaults, so
        // whatever is appended has to come after it. The names must keep the order of their
        // declaration in the struct. Stamina counts only above its maximum: 130 of 120 gives 10,
        // while 80 of 120 gives 0.
        ledger = {
            .uid = account.uid,
            .nickname = account.nickname,
            .level = account.level,
            .exp = account.exp,
            .gold = account.wallet.gold,
            .mileage = account.wallet.mileage,
            .clearedStage = account.progress.clearedStage,
            .attendanceDays = account.progress.attendanceDays,
            .attendedToday = account.progress.attendedToday,
            .festivalDays = account.progress.specialAttendanceDays,
            .heroes = account.heroes.size(),
            .items = account.items.size(),
            .heroCapacity = account.heroCapacity,
            .itemCapacity = account.itemCapacity,
            .commander = account.commander,
            .connectionRewardsTaken = account.progress.connectionRewardsTaken,
            .growthSupportTaken = account.progress.growthSupportTaken,
            .mail = account.mail.size(),
            .openBattle = static_cast<int32_t>(account.battle.type),
            .wallet = account.wallet,
            .heroList = account.heroes,
            .itemList = account.items,
            .missions = account.progress.dailyMissions,
            .decks = account.decks,
            .selectedDeck = account.selectedDeck,
            .usedCoupons = account.perks.usedCoupons,
            .growthPackageTaken = account.purchases.growthInfo,
            .towerFloor = account.progress.clearedFloor,
            .towerResetToday = account.progress.towerResetToday,
            .seasonRewardsTaken = {account.arena.rewardTaken, account.worldBoss.rewardTaken},
            .reviewRewardTaken = account.perks.reviewRewardTaken,
            .wantsPush = account.membership.wantsPush,
            .withdrawn = account.membership.withdrawn,
            .linked = account.membership.linked,
            .dayTries = {account.energy.dailyDungeonKeys, account.energy.worldBossPlays},
            .keys = {account.energy.towerKeys.count, account.energy.miningKeys.count},
            .arenaRecord = {account.arena.points, account.arena.wins, account.arena.losses},
            .worldBossDamage = account.worldBoss.points,
            .staminaAboveMost = std::max(0, account.energy.pp.count - account.energy.pp.max),
        };
        ReadBoosts(request, ledger);
        // Daily missions are already in the list from the assignment above; the normal ones go
        // behind them, so both kinds share one vector.
        ledger.missions.insert(ledger.missions.end(), account.progress.normalMissions.begin(),
                               account.progress.normalMissions.end());
        for (const server::Mail& mail : account.mail) {
            ledger.mailList.push_back({static_cast<int64_t>(mail.sender), mail.presentItemID, mail.count});
        }
        // Without a place in a guild the defaults stay: guild 0, role -1 and both days -1.
        if (const std::optional<server::GuildPlace> place = server::PlaceOf(request, account.uid)) {
            ledger.guild = place->guildUid;
            ledger.guildRole = static_cast<int32_t>(place->member.type);
            ledger.guildCheckInDay = place->member.attendedDay;
            ledger.guildRewardDay = place->member.rewardDay;
            // A membership can name a guild that is not found. The uid, role and days are kept
            // then, while level, points and texts stay at their defaults, and the members are read
            // all the same.
            if (const std::optional<server::Guild> guild = server::FindGuild(request, place->guildUid)) {
                ledger.guildLevel = guild->level;
                ledger.guildPoints = guild->points;
                ledger.guildNotice = guild->notice;
                ledger.guildProfile = guild->profile;
                ledger.guildJoinCheck = guild->joinCheck;
                ledger.guildMark = guild->mark;
            }
            for (const server::Entry<server::GuildMember>& member : server::MembersOf(request, place->guildUid)) {
                ledger.guildMembers.emplace_back(member.id, static_cast<int32_t>(member.value.type));
            }
        }
        // Outside the check for a place, since the realm's guilds and requests matter for a player
        // without a guild as well.
        ReadRealmGuilds(request, ledger);
        ReadFriends(request, ledger);
    });
    // Without this, a ledger of defaults would be returned and could pass for an empty account.
    if (!found) {
        throw Failure("nobody has logged in");
    }
    return ledger;
}

// GoogleTest finds this overload by its name and the ledger's namespace, and uses it when an
// assertion prints a ledger. Placeholders are filled by position, so a new field needs its words
// and its argument at the same place in both lists. Arrays print in brackets through fmt/ranges.
void PrintTo(const Ledger& ledger, std::ostream* out) {
    *out << fmt::format(
        "account {} named \"{}\": level {}, exp {}, gold {}, mileage {}, stage {}, attended {} days, today {}, "
        "festival {} "
        "days, {} heroes of {}, "
        "{} items of "
        "{}, {} mails, open battle {}, rubies {}, topazes {}, soul stones {}, awakening stones {}, name tickets {}, "
        "commander level {} "
        "with {}/{}/{}, stay gifts {}, level gifts {}, guild {} as {} at level {} with {} points, notice \"{}\", "
        "profile \"{}\", join check {}, mark {}, checked in on day {} and rewarded on day {}, chosen party {}, coupons "
        "{}, boost tickets {} and half hours left {}, adverts ready in half hours {}, growth package reward {}, tower "
        "floor {} "
        "started over today {}, season rewards taken {}, review reward taken {}, push {}, stamina above its most {}, "
        "withdrawn {}, linked {}, today's tries of the daily dungeon and the world boss {}, keys of the tower and the "
        "mine {}, arena points, wins and losses {}, world boss damage {}; heroes:",
        ledger.uid, ledger.nickname, ledger.level, ledger.exp, ledger.gold, ledger.mileage, ledger.clearedStage,
        ledger.attendanceDays, ledger.attendedToday, ledger.festivalDays, ledger.heroes, ledger.heroCapacity,
        ledger.items, ledger.itemCapacity, ledger.mail, ledger.openBattle, ledger.wallet.ruby, ledger.wallet.topaz,
        ledger.wallet.soulStones, ledger.wallet.awakeStones, ledger.wallet.nicknameTickets, ledger.commander.level,
        ledger.commander.attackPoint, ledger.commander.defencePoint, ledger.commander.hp, ledger.connectionRewardsTaken,
        ledger.growthSupportTaken, ledger.guild, ledger.guildRole, ledger.guildLevel, ledger.guildPoints,
        ledger.guildNotice, ledger.guildProfile, ledger.guildJoinCheck, ledger.guildMark, ledger.guildCheckInDay,
        ledger.guildRewardDay, ledger.selectedDeck, fmt::join(ledger.usedCoupons, ","), ledger.boostTickets,
        ledger.boostHalfHoursLeft, ledger.advertHalfHoursLeft, ledger.growthPackageTaken, ledger.towerFloor,
        ledger.towerResetToday, ledger.seasonRewardsTaken, ledger.reviewRewardTaken, ledger.wantsPush,
        ledger.staminaAboveMost, ledger.withdrawn, ledger.linked, ledger.dayTries, ledger.keys, ledger.arenaRecord,
        ledger.worldBossDamage);
    // Slot, kind, enchantment and level: a hero of kind 1006 in slot 3, enchanted to 5 at level
    // 30, reads 3:1006+5/30.
    for (const CardInfo& hero : ledger.heroList) {
        *out << fmt::format(" {}:{}+{}/{}", hero._slot, hero._baseUID, hero._enchant, hero._level);
    }
    *out << fmt::format("; parties: {}", fmt::join(ledger.decks._card, " "));
    *out << "; guild members:";
    for (const auto& [uid, role] : ledger.guildMembers) {
        *out << fmt::format(" {}:{}", uid, role);
    }
    *out << "; guilds:";
    for (const auto& [uid, name, master] : ledger.guilds) {
        *out << fmt::format(" {}:{} led by {}", uid, name, master);
    }
    *out << "; memberships:";
    // The label is written even when no entries follow, so an empty list can be told from a line
    // cut short.
    for (const auto& [player, guild, role] : ledger.guildMemberships) {
        *out << fmt::format(" {} in {} as {}", player, guild, role);
    }
    *out << "; requests to join:";
    for (const auto& [player, guild] : ledger.guildJoinRequests) {
        *out << fmt::format(" {} to {}", player, guild);
    }
    *out << fmt::format("; friends: {}, asking: {}, asked: {}", fmt::join(ledger.friends, " "),
                        fmt::join(ledger.friendsAsking, " "), fmt::join(ledger.friendsAsked, " "));
    *out << "; items:";
    for (const ItemInfo& item : ledger.itemList) {
        *out << fmt::format(" {}:{}+{}", item.slot, item.tableID, item.enchant);
    }
    *out << "; mail:";
    for (const auto& [sender, present, count] : ledger.mailList) {
        *out << fmt::format(" {}x{}", present, count);
    }
    *out << "; missions:";
    // The count is followed by c once the mission is cleared and t once its reward is taken:
    // mission 12 at count 3 reads 12:3, then 12:3c, then 12:3ct.
    for (const MissionData& mission : ledger.missions) {
        *out << fmt::format(" {}:{}{}{}", mission.uid, mission.curCount, mission.isClear ? "c" : "",
                            mission.getItem ? "t" : "");
    }
}

}  // namespace ff::drive
