// The arena: its season record, the ranking, the arena team, and battles against the stored arena teams of the players
// on the ranking. When nobody there has a whole team of five families, a rival is made up to match the challenger's.
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Season.h"
#include "server/game/Battles.h"
#include "server/game/Missions.h"
#include "server/game/Seasons.h"

namespace ff::server {
namespace {

constexpr int32_t kWinTopaz = 12;
// The result screen states this amount by itself.
constexpr int32_t kLossTopaz = 6;
constexpr int kMileage = 2;
// An arena outcome carries this in missionUID when the battle was lost; any other value there
// counts as a win.
constexpr int16_t kLossMark = -1;
constexpr int kLevelSpread = 2;
constexpr uint8_t kArenaLevel = 5;
// A record at 0 points stands for a player who has not fought yet, and is treated as having this
// many.
constexpr int64_t kStartingPoints = 1000;
constexpr int64_t kWinPoints = 20;
constexpr int64_t kLossPoints = 10;
constexpr int64_t kRankedShown = 50;

constexpr std::string_view kRivalNames[] = {"Aldith", "Brannoch", "Corvane", "Dunya", "Elowen", "Fenwick", "Halcyon"};

// The upper end of Range is exclusive, hence the + 1. Level 10 gives 8 to 12; level 1 would give
// -1 to 3, and the floor makes that 1 to 3.
int Near(Random& random, int level) {
    return std::max(1, level + random.Range(-kLevelSpread, kLevelSpread + 1));
}

// A hero of the same grade and about the same level, of a family that the team does not have yet.
OtherUserCardInfo MatchFor(Request& request, const CardInfo& hero, std::vector<int32_t>& families) {
    auto candidates = CollectableHeroes(request.tables, Require(request.tables.Find<Hero>(hero._baseUID)).Grade);
    // The families already chosen are taken out before the draw, so the made-up team obeys the
    // same rule of distinct families as a stored one.
    std::erase_if(candidates,
                  [&](const RowPtr<Hero>& row) { return std::ranges::count(families, row->EvolutionGroup) > 0; });
    const Hero& row = *candidates.at(request.random.Range(0, static_cast<int>(candidates.size())));
    families.push_back(row.EvolutionGroup);
    // The level is held to the limit of the player's own hero: at level 30 with a limit of 30, a
    // draw of 32 becomes 30. The rival gets the same enchantment but wears nothing.
    return {._baseUID = row.ID,
            ._level =
                static_cast<uint8_t>(std::min(Near(request.random, hero._level), HeroLevelLimit(request.tables, hero))),
            ._enchant = hero._enchant,
            ._weaponItemUID = kEmptyEquipSlot,
            ._armorItemUID = kEmptyEquipSlot,
            ._accessoryUID = kClosedEquipSlot,
            ._weapon2ItemUID = kClosedEquipSlot,
            ._armor2ItemUID = kClosedEquipSlot};
}

// The commander's stats are copied unchanged; only the level, the name and the heroes are drawn.
S2C_ArenaBattleInfo MadeUpRival(Request& request) {
    const Account& account = request.account;
    S2C_ArenaBattleInfo rival{
        .enemyLevel = static_cast<int16_t>(Near(request.random, account.level)),
        .enemyMgrLevel = account.commander.level,
        .enemyMgrAttackPoint = account.commander.attackPoint,
        .enemyMgrDefencePoint = account.commander.defencePoint,
        .enemyMgrHPPoint = account.commander.hp,
        .enemyName = std::string(kRivalNames[request.random.Range(0, static_cast<int>(std::size(kRivalNames)))])};
    // This list lives across all the calls of MatchFor, each of which adds the family it chose.
    std::vector<int32_t> families;
    for (const CardInfo& hero : account.Team(kArenaDeck)) {
        rival.otherUserCardList.push_back(MatchFor(request, hero, families));
    }
    return rival;
}

// The five heroes of the arena places, in order; fewer when a place is empty or its hero is gone.
std::vector<const CardInfo*> ArenaTeamOf(const CardDeckInfo& decks, const std::vector<CardInfo>& heroes) {
    // The pointers lead into the heroes passed in, so that vector must outlive the result and must
    // not change meanwhile.
    std::vector<const CardInfo*> team;
    for (int place = 0; place < kDeckSize; ++place) {
        // The decks lie one after another in a single array, kDeckSize places each, so the arena's
        // places start at kArenaDeck * kDeckSize.
        const int16_t slot = decks._card.at(kArenaDeck * kDeckSize + place);
        const auto hero = std::ranges::find(heroes, slot, &CardInfo::_slot);
        if (slot != kNoHero && hero != heroes.end()) {
            team.push_back(&*hero);
        }
    }
    return team;
}

// Five heroes of five families, each of a known row.
bool IsWholeTeam(const TableSet& tables, const std::vector<const CardInfo*>& team) {
    std::vector<int32_t> families;
    for (const CardInfo* hero : team) {
        // An unknown row makes the team unfit instead of throwing, so one odd stored profile
        // cannot stop another player's battle.
        const RowPtr<Hero> row = tables.Find<Hero>(hero->_baseUID);
        if (!row || std::ranges::count(families, row->EvolutionGroup) > 0) {
            return false;
        }
        families.push_back(row->EvolutionGroup);
    }
    // Each hero that passed added exactly one family, so this count is also the team's size and
    // turns away teams with empty places.
    return std::ssize(families) == kDeckSize;
}

S2C_ArenaBattleInfo RivalOf(const Profile& profile, const std::vector<const CardInfo*>& team) {
    S2C_ArenaBattleInfo rival{.enemyLevel = profile.level,
                              .enemyMgrLevel = profile.commander.level,
                              .enemyMgrAttackPoint = profile.commander.attackPoint,
                              .enemyMgrDefencePoint = profile.commander.defencePoint,
                              .enemyMgrHPPoint = profile.commander.hp,
                              .enemyName = profile.nickname};
    for (const CardInfo* hero : team) {
        rival.otherUserCardList.push_back({._baseUID = hero->_baseUID,
                                           ._level = hero->_level,
                                           ._exp = hero->_exp,
                                           ._enchant = hero->_enchant,
                                           ._weaponItemUID = hero->_weaponItemUID,
                                           ._armorItemUID = hero->_armorItemUID,
                                           ._accessoryUID = hero->_accessoryUID,
                                           ._weapon2ItemUID = hero->_weapon2ItemUID,
                                           ._armor2ItemUID = hero->_armor2ItemUID,
                                           ._enchantPoint = hero->_enchantPoint});
        for (const ItemInfo& item : profile.items) {
            // An item names its wearer by the hero's slot, not by the hero's row. Only what these
            // heroes wear is sent, not the rest of the profile's items.
            if (item.equipHeroUID == hero->_slot) {
                rival.otherUserItemList.push_back(item);
            }
        }
    }
    return rival;
}

// The ranked player nearest in points whose arena team is whole; none when nobody's is.
std::optional<Profile> ChooseRival(Request& request, int64_t points) {
    std::optional<Profile> chosen;
    // Starting from the largest value lets the first whole team be taken, however far away it is.
    int64_t nearest = std::numeric_limits<int64_t>::max();
    for (const Entry<RankingRow>& entry : request.shared.List(kRankings, kArenaBoard)) {
        // The distance is tested before the profile is fetched, which spares the fetch for players
        // who could not win anyway. Ties keep the earlier entry: for 1000 points and whole teams
        // at 1040, 990 and 1010, the choice goes to 1040, then to 990, and 1010 is passed over.
        if (entry.id == request.account.uid || std::abs(entry.value.points - points) >= nearest) {
            continue;
        }
        std::optional<Profile> profile = request.shared.FindProfile(entry.id);
        if (profile && IsWholeTeam(request.tables, ArenaTeamOf(profile->decks, profile->heroes))) {
            // The distance moves only once the team has proved whole. Set earlier, a near player
            // with gaps in the team would shut out a farther one who could be fought.
            nearest = std::abs(entry.value.points - points);
            chosen = std::move(profile);
        }
    }
    return chosen;
}

// Unlike IsWholeTeam, this goes through Require for each row, as these are the player's own
// heroes, and it does not look at the team's size.
bool HasSameFamilies(const TableSet& tables, const std::vector<const CardInfo*>& team) {
    std::vector<int32_t> families;
    for (const CardInfo* hero : team) {
        const int32_t family = Require(tables.Find<Hero>(hero->_baseUID)).EvolutionGroup;
        if (std::ranges::count(families, family) > 0) {
            return true;
        }
        families.push_back(family);
    }
    return false;
}

}  // namespace

// The checks run from the free to the costly: the team, then the season, then the SP. A refusal
// for the first two therefore costs nothing, and the battle opens only when the SP is paid.
BattleStartResult StartArena(Request& request) {
    if (request.account.Team(kArenaDeck).empty()) {
        throw BadRequest("there is no arena team");
    }
    CatchUpSeason(request, kArenaSeason);
    if (!SeasonAt(kArenaSeasons, request.now).IsRunning()) {
        return kBattleStart_NotArenaSeason;
    }
    if (!request.account.energy.sp.Spend()) {
        return kBattleStart_NotEnoughSP;
    }
    OpenBattleOf(request, eBattle_Arena);
    return kBattleStart_Success;
}

S2C_ArenaBattleInfo MakeArenaRival(Request& request) {
    SeasonRecord& record = request.account.arena;
    // A player without points is matched as if at 1000, but the record itself is left alone;
    // EndArena writes the starting points.
    const std::optional<Profile> rival = ChooseRival(request, record.points > 0 ? record.points : kStartingPoints);
    // A rivalUid of 0 means that the rival was made up.
    record.rivalUid = rival ? rival->uid : 0;
    return rival ? RivalOf(*rival, ArenaTeamOf(rival->decks, rival->heroes)) : MadeUpRival(request);
}

void EndArena(Request& request, const C2S_StepClear& outcome) {
    // The battle is closed with the reported key before anything is counted or paid.
    CloseBattle(request, eBattle_Arena, outcome.key);
    AdvanceMissions(request, MissionGoal::kArenaBattles);
    Wallet& wallet = request.account.wallet;
    SeasonRecord& record = CatchUpSeason(request, kArenaSeason);
    record.rivalUid = 0;
    // The first outcome starts from 1000, so it leaves 1020 after a win or 990 after a loss.
    if (record.points == 0) {
        record.points = kStartingPoints;
    }
    const bool won = outcome.missionUID != kLossMark;
    if (won) {
        ++record.wins;
        record.points += kWinPoints;
    } else {
        ++record.losses;
        // The floor is 1 and not 0, because 0 reads as a record without battles and would lift the
        // player back to 1000 at the next outcome. From 8 points a loss leaves 1.
        record.points = std::max<int64_t>(1, record.points - kLossPoints);
    }
    // The ranking is posted after the change, so that it receives the new points.
    PostPoints(request, kArenaSeason);
    // A loss still pays topaz, but no mileage.
    if (!won) {
        wallet.topaz += kLossTopaz;
        request.Reply(S2C_ArenaLose{});
        return;
    }
    wallet.topaz += kWinTopaz;
    wallet.mileage += kMileage;
    request.Reply(S2C_MissionEnd{eDropTopaz, 0, kWinTopaz});
}

HANDLER(C2S_ArenaInfo) {
    // The season is caught up before anything is read, so the answer does not mix an old record
    // with the present season's times. The points are stored in 64 bits and cut to 32767 for the
    // message's 16-bit field.
    const SeasonRecord& record = CatchUpSeason(request, kArenaSeason);
    const SeasonTimes times = SeasonAt(kArenaSeasons, request.now);
    const int32_t rank = RankOf(request, kArenaBoard, request.account.uid);
    const int32_t count = CountOf(request, kArenaBoard);
    request.Reply(S2C_ArenaInfo{
        .arenaPoint = static_cast<int16_t>(std::min<int64_t>(record.points, std::numeric_limits<int16_t>::max())),
        .curSeasonUserCount = count,
        .curSeasonRank = rank,
        .curSeasonRankAvr = TopPercent(rank, count),
        .winCount = record.wins,
        .loseCount = record.losses,
        .preSeasonRank = record.preSeasonRank,
        .preSeasonRankAvr = record.preSeasonRankAvr,
        .getPreSeason = static_cast<uint8_t>(record.rewardTaken ? 1 : 0),
        .startTime = times.startTime,
        .endTime = times.endTime});
}

HANDLER(C2S_ArenaRankList) {
    S2C_ArenaRankList list;
    for (const Entry<RankingRow>& entry : request.shared.List(kRankings, kArenaBoard, kRankedShown)) {
        const std::optional<Profile> profile = request.shared.FindProfile(entry.id);
        // A ranked player without a profile is left out, so the list can be shorter than
        // kRankedShown.
        if (!profile) {
            continue;
        }
        ArenaRankInfo row{.level = profile->level,
                          .arenaPoint = static_cast<int16_t>(
                              std::min<int64_t>(entry.value.points, std::numeric_limits<int16_t>::max())),
                          .nickName = profile->nickname};
        // Places without a hero stay at -1. Each hero keeps its own place here, while ArenaTeamOf
        // closes the gaps.
        std::ranges::fill(row.card, -1);
        for (int place = 0; place < kDeckSize; ++place) {
            const int16_t slot = profile->decks._card.at(kArenaDeck * kDeckSize + place);
            const auto hero = std::ranges::find(profile->heroes, slot, &CardInfo::_slot);
            if (slot != kNoHero && hero != profile->heroes.end()) {
                row.card[place] = hero->_baseUID;
            }
        }
        list.arenaRankList.push_back(row);
    }
    request.Reply(list);
}

// The client has checked the team already.
HANDLER(C2S_SetArenaDeck) {
    Account& account = request.account;
    if (account.level < kArenaLevel) {
        throw BadRequest("the arena opens at a higher level");
    }
    const int deck = account.selectedDeck;
    // Only the decks before the arena's own can be its source. The check also keeps the copy below
    // inside the array, as it starts at deck * kDeckSize.
    if (deck < 0 || deck >= kArenaDeck) {
        throw BadRequest("no party is selected");
    }
    const std::vector<CardInfo> team = account.Team(deck);
    // These pointers lead into the local team, which has to live until the family check is done.
    std::vector<const CardInfo*> heroes;
    for (const CardInfo& hero : team) {
        heroes.push_back(&hero);
    }
    // A short team is answered first, so the family check sees full teams only.
    if (std::ssize(team) < kDeckSize) {
        request.Reply(S2C_SetArenaDeck{eSetArenaDeckEmptySlot});
        return;
    }
    if (HasSameFamilies(request.tables, heroes)) {
        request.Reply(S2C_SetArenaDeck{eSetArenaDeck_SameEvolutionGroup});
        return;
    }
    // The slots are copied, so later changes to the party leave the arena team as it is until this
    // is asked for again. With five places to a deck, deck 2 is read from places 10 to 14.
    std::copy_n(account.decks._card.begin() + deck * kDeckSize, kDeckSize,
                account.decks._card.begin() + kArenaDeck * kDeckSize);
    request.Reply(S2C_SetArenaDeck{eSetArenaDeckSuccess});
}

HANDLER(C2S_GetArenaReward) {
    // The shared season code decides the result, which is only converted to the arena's own enum
    // here.
    const auto [result, rubies] = TakeSeasonReward(request, kArenaSeason);
    request.Reply(S2C_GetArenaReward{GetArenaRewardResult{result}, rubies});
}

}  // namespace ff::server
