/*
 * Fills a new database with made-up players, so that rankings, guilds, chat and owned stages are
 * not empty. Each player is built as a temporary Account, given heroes and turned into a Profile,
 * and only the profile is saved. Guilds, chat and stages are stored afterwards and name players by
 * their index in kPlayers, which also sets their uids. The random draws come from fixed seeds in a
 * fixed order, so an added or moved draw changes the teams that follow.
 */
#include "server/shared/SimulatedPlayers.h"

#include <algorithm>

#include "server/game/Rewards.h"

namespace ff::server {
namespace {

// Of the heroes' choice, apart from the server's own seed, so that every database gets the same players.
constexpr uint64_t kTeamSeed = 0x5EED;
// With kMostGrade, sets the grade of a team: level 8 gives grade 1, level 19 grade 2, and level 45
// would give 5 but is held at 4.
constexpr int kLevelsPerGrade = 10;
constexpr int kMostGrade = 4;
constexpr int64_t kMinute = 60;

// Vantry keeps a whole collection on show: every deck full, each hero armed, and a well-trained commander. Drawn with
// a generator of its own, so that the other players stay as they are.
constexpr int kCollector = 9;
// Seeds the generator in FieldCollection, whose draws therefore do not shift those of the players
// that come later.
constexpr uint64_t kCollectionSeed = 0xC011EC7;
constexpr ManagerInfo kCollectorCommander{.level = 30, .attackPoint = 128, .defencePoint = 117, .hp = 130};
// Runs parallel to kWornAt: the item type at an index goes into the slot at the same index, so
// both must grow together.
constexpr ItemType kWorn[] = {ItemType::eIT_Weapon, ItemType::eIT_Armor};
constexpr ItemEquipSlot kWornAt[] = {eItemEquipSlot_Weapon, eItemEquipSlot_Armor};

struct Player {
    std::string_view nickname;
    uint8_t level;
    // Since the last login.
    int minutesAway;
};

// The position is the player's identity: it gives the uid and is what the guilds, chats and
// holdings below refer to. Add new players at the end, as any other change of order would hand
// those roles to someone else.
constexpr Player kPlayers[] = {
    {"Marrowby", 34, 5}, {"Tansy", 27, 40}, {"Quillon", 41, 2}, {"Ysolde", 38, 15},
    {"Pellam", 19, 300}, {"Oriel", 23, 90}, {"Wrenna", 30, 8},  {"Hobbin", 12, 25},
    {"Sorrel", 16, 600}, {"Vantry", 45, 1}, {"Elmira", 8, 55},  {"Dunmere", 21, 1440},
};

// A player and a line of the chat.
using Said = std::pair<int, std::string_view>;

struct Member {
    int player;
    GuildMemberType type;
    bool attendedToday;
    int32_t bossDamage;
};

struct SeededGuild {
    Guild guild;
    std::vector<Member> members;
    // The boss's total, kept equal to the sum of the members' damage: 52,000 + 47,500 + 18,250 =
    // 117,750 for the first guild and 9,100 + 4,400 = 13,500 for the second.
    int32_t bossDamage;
    std::vector<Said> chat;
};

// Who holds which stage, and how many hours ago the gold was last taken. Vantry holds three and Quillon two.
struct Holding {
    int player;
    int32_t stage;
    int hoursAgo;
};

// Each stage appears once, as a second entry would replace the first holder. Stage 2 was last
// collected 30 hours ago, so it shows the full store of 24 hours.
constexpr Holding kHoldings[] = {
    {9, 1, 3}, {9, 2, 30}, {9, 10, 1}, {2, 5, 6}, {2, 9, 12}, {0, 3, 2}, {6, 14, 8},
};

// The master comes first. Hobbin, Sorrel and Elmira belong to no guild.
const SeededGuild kSeededGuilds[] = {
    {{.name = "Emberguard",
      .level = 3,
      .notice = "Guild boss at dusk. Be there!",
      .profile = "Steady hands for a long road",
      .joinCheck = false,
      .mark = 3,
      .points = 4200},
     {{9, kGuildMaster, true, 52'000},
      {2, kGuildSubMaster, true, 47'500},
      {0, kGuildNormalMember, false, 0},
      {6, kGuildNormalMember, true, 18'250},
      {4, kGuildNormalMember, false, 0}},
     117'750,
     {{9, "The guild boss is up. Everyone in tonight?"}, {6, "On my way after the arena."}}},
    {{.name = "Mossknot",
      .level = 2,
      .notice = "Say hello when you join!",
      .profile = "Slow and kind, all welcome",
      .joinCheck = true,
      .mark = 7,
      .points = 1800},
     {{3, kGuildMaster, true, 9'100},
      {1, kGuildNormalMember, false, 0},
      {5, kGuildNormalMember, true, 4'400},
      {11, kGuildNormalMember, false, 0}},
     13'500,
     {{3, "Welcome to Mossknot, newcomers!"}}},
};

const std::vector<Said> kChannelChat = {
    {1, "Has anyone cleared the fifth stage yet?"},
    {2, "Bring a healer, and keep the skills for the second wave."},
    {7, "Thanks! Trying again now."},
    {10, "Good evening, Lanternvale!"},
};

// Player 9 gets the uid 1,000,000,009.
int64_t UidOf(int player) {
    return kFirstSimulatedUid + player;
}

// A minute apart, the last a minute ago.
void SeedChat(SharedStore& shared, Shelf<ChatLine> shelf, int64_t scope, const std::vector<Said>& lines, int64_t now) {
    // Appended from the oldest to the newest, because Append orders lines by their ids. Four lines
    // are dated 240, 180, 120 and 60 seconds before now.
    for (size_t line = 0; line < lines.size(); ++line) {
        const auto [player, text] = lines[line];
        const ChatLine said{.speakerUid = UidOf(player),
                            .nickname = std::string(kPlayers[player].nickname),
                            .text = std::string(text),
                            .at = now - static_cast<int64_t>(lines.size() - line) * kMinute};
        shared.Append(shelf, scope, said, kChatLinesKept);
    }
}

// Five heroes of five families, better the higher the level.
void FieldTeam(Account& account, const TableSet& tables, Random& random) {
    const int grade = std::min(kMostGrade, 1 + account.level / kLevelsPerGrade);
    std::vector<RowPtr<Hero>> candidates = CollectableHeroes(tables, grade);
    // Every place of every deck is emptied first, so places stay empty if the candidates run out
    // before the team is full.
    account.decks._card.fill(kNoHero);
    std::vector<int32_t> families;
    for (int place = 0; place < kDeckSize && !candidates.empty(); ++place) {
        const auto chosen = candidates.begin() + random.Range(0, static_cast<int>(candidates.size()));
        // Copied before the erase below, which invalidates `chosen`. Removing the whole family
        // afterwards is what keeps two forms of one hero out of the team.
        const int32_t family = (*chosen)->EvolutionGroup;
        CardInfo& hero = account.AddHero((*chosen)->ID);
        hero._level = static_cast<uint8_t>(std::min<int>(account.level, HeroLevelLimit(tables, hero)));
        std::erase_if(candidates, [family](const RowPtr<Hero>& row) { return row->EvolutionGroup == family; });
        // The deck stores the hero's slot number, and the same hero takes the same place in the
        // first party and in the arena deck.
        account.decks._card[place] = hero._slot;
        account.decks._card[kArenaDeck * kDeckSize + place] = hero._slot;
    }
}

// The other two parties and the arena deck, from every grade; some heroes enchanted and past their level limit.
void FieldCollection(Account& account, const TableSet& tables) {
    Random random(kCollectionSeed);
    std::vector<RowPtr<Hero>> candidates;
    for (int grade = 1; grade <= CardInfoEnum::eMaxGrade; ++grade) {
        std::ranges::copy(CollectableHeroes(tables, grade), std::back_inserter(candidates));
    }
    // Starts after the first party, which FieldTeam has filled, and replaces the arena deck's
    // copies of it. Candidates are not removed once drawn, so the same hero may turn up more than
    // once.
    for (int place = kDeckSize; place < std::ssize(account.decks._card) && !candidates.empty(); ++place) {
        const RowPtr<Hero>& row = candidates[random.Range(0, static_cast<int>(candidates.size()))];
        CardInfo& hero = account.AddHero(row->ID);
        hero._level = static_cast<uint8_t>(std::min<int>(account.level, HeroLevelLimit(tables, hero)));
        hero._enchant = static_cast<uint8_t>(random.Range(0, CardInfoEnum::eMaxEnchant + 1));
        // Only places divisible by 7 get a value, from 1 to 5. The other places make no draw at
        // all.
        hero._beyond = static_cast<uint8_t>(place % 7 == 0 ? random.Range(1, 6) : 0);
        account.decks._card[place] = hero._slot;
    }
    for (size_t kind = 0; kind < std::size(kWorn); ++kind) {
        std::vector<RowPtr<ItemData>> rows;
        std::ranges::copy_if(tables.Rows<ItemData>(), std::back_inserter(rows),
                             [&](const RowPtr<ItemData>& row) { return row->Type == kWorn[kind]; });
        // One item of this kind for each hero, those of the first party included. If the tables
        // hold no item of the kind, the heroes go without it.
        for (size_t index = 0; index < account.heroes.size() && !rows.empty(); ++index) {
            const ItemData& row = *rows[random.Range(0, static_cast<int>(rows.size()))];
            ItemInfo& item = account.AddItem({.tableID = row.ID,
                                              .point = static_cast<int16_t>(row.PointEnd),
                                              .subPoint = static_cast<int16_t>(row.SubPointEnd),
                                              .enchant = static_cast<uint8_t>(random.Range(0, 6))});
            CardInfo& hero = account.heroes[index];
            // The link is stored on both sides. ProfileOf keeps only items that name a wearer, so
            // without this line the item would be missing from the profile.
            item.equipHeroUID = hero._slot;
            *EquipField(hero, kWornAt[kind]) = item.uid;
        }
    }
    // Replaces the commander that SimulatedProfile set from the player's level, so this has to run
    // after it.
    account.commander = kCollectorCommander;
}

Profile SimulatedProfile(int player, const TableSet& tables, Random& random, int64_t now) {
    Account account{.uid = UidOf(player), .nickname = std::string(kPlayers[player].nickname)};
    account.level = kPlayers[player].level;
    account.membership.lastLoginAt = now - kPlayers[player].minutesAway * kMinute;
    // Level 34 gives 1 + 34 / 5 = 7, used for the commander's level and for all three of its
    // points.
    const auto commanderLevel = static_cast<int16_t>(1 + account.level / 5);
    account.commander = {commanderLevel, commanderLevel, commanderLevel, commanderLevel};
    // Must come before FieldCollection, as it empties all the decks.
    FieldTeam(account, tables, random);
    if (player == kCollector) {
        FieldCollection(account, tables);
    }
    Profile profile = ProfileOf(account);
    // ProfileOf leaves this flag at its default. SimulatedProfiles finds these players by it.
    profile.simulated = true;
    return profile;
}

void SeedGuild(SharedStore& shared, const SeededGuild& seeded, int64_t now) {
    // This id ties the rest together: it is the guild's own id, the scope of its members and chat,
    // and the id of its boss.
    const int64_t guildUid = shared.NewId(kGuilds);
    Guild guild = seeded.guild;
    guild.masterUid = UidOf(seeded.members.front().player);
    // The points double as the order, so a list of guilds starts with the one that has the most.
    shared.Put(kGuilds, kNoScope, guildUid, guild, guild.points);
    for (const Member& member : seeded.members) {
        const GuildMember record{.type = member.type,
                                 .joinedAt = now - 30 * kSecondsPerDay,
                                 .attendedDay = member.attendedToday ? now / kSecondsPerDay : -1,
                                 .bossDamage = member.bossDamage};
        // The member's type is the order, so a list of members runs from the highest type value
        // down.
        shared.Put(kGuildMembers, guildUid, UidOf(member.player), record, member.type);
    }
    // The boss is dated today, so the damage belongs to its present life.
    shared.Put(kGuildBosses, kNoScope, guildUid, GuildBoss{.day = now / kSecondsPerDay, .damage = seeded.bossDamage});
    SeedChat(shared, kGuildChat, guildUid, seeded.chat, now);
}

}  // namespace

void SeedSimulatedPlayers(SharedStore& shared, const TableSet& tables, int64_t now) {
    // The first player's profile marks a database as seeded, and later starts stop here. Changes
    // to the tables above therefore show only in a new database.
    if (shared.FindProfile(UidOf(0))) {
        return;
    }
    // One generator serves all the players in turn, for their teams and for the boss damage below.
    Random random(kTeamSeed);
    for (int player = 0; player < std::ssize(kPlayers); ++player) {
        const Profile profile = SimulatedProfile(player, tables, random, now);
        shared.SaveProfile(profile);
        // About what such a team would reach.
        const int64_t arenaPoints = 1000 + 25 * profile.level;
        // The points are given twice: in the record, for readers, and as the order, which is what
        // List sorts by. Level 45 makes 1000 + 25 * 45 = 2,125.
        shared.Put(kRankings, kArenaBoard, profile.uid, RankingRow{arenaPoints}, arenaPoints);
        // Players below level 20 are left off this board and make no draw. Level 34 lands between
        // 13,600 and 13,999.
        if (profile.level >= 20) {
            const int64_t damage = 400 * profile.level + random.Range(0, 400);
            shared.Put(kRankings, kWorldBossBoard, profile.uid, RankingRow{damage}, damage);
        }
    }
    for (const SeededGuild& guild : kSeededGuilds) {
        SeedGuild(shared, guild, now);
    }
    SeedChat(shared, kChat, kSeededChatChannel, kChannelChat, now);
    for (const Holding& holding : kHoldings) {
        const OwnedStage stage{.holderUid = UidOf(holding.player), .collectedAt = now - holding.hoursAgo * 3600};
        shared.Put(kOwnedStages, kNoScope, holding.stage, stage);
    }
}

}  // namespace ff::server
