#include "server/account/StartingAccount.h"

#include <fmt/core.h>

#include "core/tables/Formulas.h"
#include "core/tables/GlobalRows.h"
#include "core/tables/GuideRows.h"
#include "server/game/Friends.h"
#include "server/game/Rewards.h"

namespace ff::server {
namespace {

constexpr int32_t kStaminaIntervalSeconds = 5 * 60;
constexpr Pool kArenaKeys{.count = 5, .max = 5, .intervalSeconds = 10 * 60};
constexpr Pool kDungeonKeys{.count = 5, .max = 5, .intervalSeconds = 30 * 60};

// The first stages are balanced for this team. The second place of its front row is left for the player to fill.
constexpr int32_t kFirstTeam[] = {1002, kNoHero, 1012, 1022, 1032};
constexpr int32_t kFirstReserve = 1041;

struct WelcomeGift {
    PresentItemType type;
    int32_t count;
};

// A hero for that place, and enough soul stones for one summons. The tour fetches the hero from the mailbox by her id
// and puts her in the place; she comes first, where a new player sees her at once. Like all mail, they go back after
// a week, as the mailbox and its guide tell the player.
constexpr WelcomeGift kWelcomeGifts[] = {
    {PresentItemType::ePresent_Hero, 1081},     {PresentItemType::ePresent_Ruby, 50},
    {PresentItemType::ePresent_Soulstone, 100}, {PresentItemType::ePresent_Gold, 2000},
    {PresentItemType::ePresent_Item, 102},
};

constexpr int32_t kVeteranDecks[][kDeckSize] = {
    {1006, 1086, 1016, 1026, 1036},
    {1055, 1095, 1045, 1065, 1075},
    {1007, 1114, 1104, 1027, 1067},
};
constexpr int32_t kRandomFiveStarHero = 3105;
constexpr int32_t kRandomFiveStarItem = 3205;
constexpr uint8_t kVeteranLevel = 40;
constexpr int32_t kVeteranMonthlyPack = 5001;
constexpr int32_t kVeteranGrowthPack = 5002;
constexpr int16_t kVeteranCapacity = 150;
// Room for the heroes that every kind of hero growth takes.
constexpr int16_t kVeteranHeroCapacity = 200;
constexpr int kLevelsPerGrade = 5;

void SetLevel(Account& account, uint8_t level) {
    account.level = level;
    account.energy.pp = {MaxStamina(level), MaxStamina(level), kStaminaIntervalSeconds};
}

void FurnishCommon(Request& request) {
    Account& account = request.account;
    account.decks._card.fill(kNoHero);
    account.energy.sp = kArenaKeys;
    account.energy.towerKeys = kDungeonKeys;
    account.energy.miningKeys = kDungeonKeys;
    // The result screen offers a next stage only to those who are past the tutorial.
    account.progress.tutorial = kTutorialAllDone;
    for (const WelcomeGift& gift : kWelcomeGifts) {
        SendMail(request, ePresent_Event, RewardOf(request.tables, gift.type, gift.count), kMailLifeSeconds);
    }
}

// A scenario that the tables do not have counts as done from the start, so that the mask reaches all done once the
// ones that are there are cleared.
int64_t UnplayedScenarios(const TableSet& tables) {
    int64_t mask = kTutorialScenarioBits;
    for (const RowPtr<TutorialTableData>& row : tables.Rows<TutorialTableData>()) {
        if (row->Scenario >= 0 && row->Scenario < kTutorialScenarios) {
            mask &= ~(int64_t{1} << row->Scenario);
        }
    }
    return SettledTutorial(mask);
}

void FurnishNewPlayer(Request& request) {
    Account& account = request.account;
    account.progress.tutorial = UnplayedScenarios(request.tables);
    SetLevel(account, 1);
    account.wallet = {.gold = 5000, .ruby = 30, .nicknameTickets = 1};
    account.heroCapacity = MaxEnum::eStartCardInven;
    account.itemCapacity = MaxEnum::eStartCardInven;
    account.perks.goldBuff.tickets = 1;
    account.perks.expBuff.tickets = 1;
    for (int place = 0; place < kDeckSize; ++place) {
        if (kFirstTeam[place] != kNoHero) {
            account.decks._card[place] = account.AddHero(kFirstTeam[place])._slot;
        }
    }
    account.AddHero(kFirstReserve);
}

CardInfo& AddTrainedHero(Request& request, int32_t heroID) {
    CardInfo& hero = request.account.AddHero(heroID);
    hero._level = Require(request.tables.Find<Hero>(heroID)).Grade * kLevelsPerGrade;
    return hero;
}

// The best item of the type that nobody wears yet.
void EquipBest(Request& request, CardInfo& hero, ItemEquipSlot slot, ItemType type) {
    ItemInfo* best = nullptr;
    for (ItemInfo& item : request.account.items) {
        const bool fits = item.equipHeroUID == kNotWorn && request.tables.Find<ItemData>(item.tableID)->Type == type;
        if (fits && (!best || item.point > best->point)) {
            best = &item;
        }
    }
    if (best) {
        best->equipHeroUID = hero._slot;
        *EquipField(hero, slot) = best->uid;
    }
}

void FurnishVeteranBoxes(Request& request) {
    Account& account = request.account;
    account.heroCapacity = kVeteranHeroCapacity;
    account.itemCapacity = kVeteranCapacity;
    // One of each kind that has a sub-option; the growth items come last.
    for (const RowPtr<ItemData>& row : request.tables.Rows<ItemData>()) {
        if (row->SubType != ItemSubType::eIST_None && std::ssize(account.items) < kVeteranCapacity * 2 / 3) {
            AddItem(request, *row);
        }
    }

    auto place = account.decks._card.begin();
    for (const auto& deck : kVeteranDecks) {
        for (const int32_t heroID : deck) {
            CardInfo& hero = AddTrainedHero(request, heroID);
            hero._enchant = CardInfoEnum::eMaxEnchant;
            EquipBest(request, hero, eItemEquipSlot_Weapon, ItemType::eIT_Weapon);
            EquipBest(request, hero, eItemEquipSlot_Armor, ItemType::eIT_Armor);
            *place++ = hero._slot;
        }
    }
    // The arena deck is the first party.
    std::copy_n(account.decks._card.begin(), kDeckSize, place);

    for (int grade = 1; grade <= CardInfoEnum::eMaxGrade; ++grade) {
        for (const RowPtr<Hero>& row : CollectableHeroes(request.tables, grade)) {
            CardInfo& hero = AddTrainedHero(request, row->ID);
            hero._level = static_cast<uint8_t>(request.random.Range(1, hero._level + 1));
        }
    }
    for (const RowPtr<Hero>& row : request.tables.Rows<Hero>()) {
        if (row->IsEvolutionSrcHero) {
            account.AddHero(row->ID);
        }
    }
}

// Items for every kind of growth: a top-grade weapon at its top level, pairs at +5 to synthesise, copies of a ring at
// +5 to take it further, and a shield, which has no sub-option. Added last, so that they leave the rest of the account
// as it was.
void FurnishVeteranGrowthItems(Request& request) {
    constexpr struct {
        int32_t id;
        uint8_t enchant;
    } kItems[] = {{206, 5}, {105, 5}, {105, 5}, {404, 5}, {404, 5}, {703, 5}, {703, 0}, {703, 0}, {703, 0}, {1003, 0}};
    for (const auto& item : kItems) {
        AddItem(request, Require(request.tables.Find<ItemData>(item.id))).enchant = item.enchant;
    }
}

// Heroes for the growth pages: pairs at level 30 and +5, which can be combined, and two locked heroes, which no page
// takes. Added last, like the items above.
void FurnishVeteranGrowthHeroes(Request& request) {
    constexpr struct {
        int32_t id;
        uint8_t level, enchant;
        bool locked;
    } kHeroes[] = {{1033, 30, 5, false}, {1033, 30, 5, false}, {1044, 30, 5, false},
                   {1044, 30, 5, false}, {1012, 12, 0, true},  {1021, 8, 0, true}};
    for (const auto& hero : kHeroes) {
        CardInfo& added = request.account.AddHero(hero.id);
        added._level = hero.level;
        added._enchant = hero.enchant;
        added._isLock = hero.locked;
    }
}

// Heroes for raising a hero further: five six-star Cinders at +5 to awaken another hero with or to transcend past the
// gold tiers, one of them at its limit after 45 transcendences; and two five-star heroes at level 30 and +5 to combine,
// one of them a defender with 40 cubes of its grade and class to evolve with. Added after the others, so that the
// rest stays as it was.
void FurnishVeteranRaisingHeroes(Request& request) {
    constexpr int32_t kSixStarCinder = 1026;
    constexpr uint8_t kTranscendedTimes = 45;
    constexpr int32_t kFiveStarDefender = 1005;
    constexpr int32_t kFiveStarArcher = 1015;
    constexpr int32_t kFiveStarDefenderCube = 2005;
    constexpr int kCubes = 40;
    const auto add = [&request](int32_t heroID, int level, uint8_t enchant) -> CardInfo& {
        CardInfo& hero = request.account.AddHero(heroID);
        hero._level = static_cast<uint8_t>(level);
        hero._enchant = enchant;
        return hero;
    };
    const int maxLevel = request.tables.Constant(GlobalTableName::kMaxHeroLevel);
    const int levelsPerRaise = request.tables.Constant(GlobalTableName::kHeroBeyondLevel);
    add(kSixStarCinder, RaisedLevelLimit(maxLevel, levelsPerRaise, kTranscendedTimes), CardInfoEnum::eMaxEnchant)
        ._beyond = kTranscendedTimes;
    for (int copy = 1; copy < 5; ++copy) {
        add(kSixStarCinder, maxLevel, CardInfoEnum::eMaxEnchant);
    }
    for (const int32_t heroID : {kFiveStarDefender, kFiveStarArcher}) {
        add(heroID, CardInfoEnum::eCombinationLevel, CardInfoEnum::eMaxEnchant);
    }
    for (int cube = 0; cube < kCubes; ++cube) {
        request.account.AddHero(kFiveStarDefenderCube);
    }
}

// Today's first mission is reached, the second half done; the first chain is one link in, the second may be claimed.
// Two level gifts are taken and the rest wait.
void FurnishVeteranProgress(Request& request) {
    Progress& progress = request.account.progress;
    progress.today = request.now / kSecondsPerDay;
    progress.growthSupportTaken = 2;
    progress.dailyMissions = {{.uid = 1, .curCount = 5, .isClear = true}, {.uid = 2, .curCount = 1}};
    progress.normalMissions = {{.uid = 101, .curCount = 12, .isClear = true, .getItem = true},
                               {.uid = 102, .curCount = 12},
                               {.uid = 103, .curCount = 12},
                               {.uid = 104, .curCount = 12},
                               {.uid = 201, .curCount = 3, .isClear = true},
                               {.uid = 202, .curCount = 3},
                               {.uid = 203, .curCount = 3},
                               {.uid = 204, .curCount = 3}};
}

void FurnishVeteran(Request& request) {
    Account& account = request.account;
    account.nickname = request.store.FindByNickname("Veteran") ? fmt::format("Vet{}", account.uid) : "Veteran";
    SetLevel(account, kVeteranLevel);
    account.wallet = {.gold = 5'000'000,
                      .ruby = 20'000,
                      .topaz = 2'000,
                      .soulStones = 5'000,
                      .awakeStones = 1'000,
                      .mileage = 2'500,
                      .nicknameTickets = 3,
                      .eventBoxes = 10};
    account.perks.goldBuff.tickets = 5;
    account.perks.expBuff.tickets = 5;
    // Bought before: the monthly pack, and the growth pack with its first level reward taken.
    account.purchases = {.mileageEarned = 5'000,
                         .packages = {kVeteranMonthlyPack, kVeteranGrowthPack},
                         .growthInfo = 2,
                         .monthlyEndsAt = request.now + 20 * kSecondsPerDay};
    account.commander = {.level = 10, .attackPoint = 60, .defencePoint = 50, .hp = 70};
    // Every stage is open, and the last still has its first clear to give.
    account.progress.clearedStage = static_cast<int16_t>(request.tables.Constant(GlobalTableName::kLastAdvIdx) - 1);
    account.progress.clearedFloor = 10;
    FurnishVeteranProgress(request);
    FurnishVeteranBoxes(request);
    SendMail(request, ePresent_ArenaSeasonReward, RewardOf(request.tables, PresentItemType::ePresent_Gold, 100'000));
    SendMail(request, ePresent_Friend, RewardOf(request.tables, PresentItemType::ePresent_PP, 10), kSecondsPerDay);
    SendMail(request, ePresent_Event, {kRandomFiveStarHero, 1});
    SendMail(request, ePresent_TowerReward, {kRandomFiveStarItem, 1});
    FurnishVeteranGrowthItems(request);
    FurnishVeteranGrowthHeroes(request);
    FurnishVeteranRaisingHeroes(request);
    // Two stages of its own: one with five hours of gold, one just emptied.
    for (const auto& [stage, hoursAgo] : {std::pair{4, 5}, {12, 0}}) {
        request.shared.Put(kOwnedStages, kNoScope, stage,
                           OwnedStage{.holderUid = account.uid, .collectedAt = request.now - hoursAgo * 3600});
    }
}

}  // namespace

void FurnishAccount(Request& request, StartingAccount kind) {
    FurnishCommon(request);
    IntroduceSimulatedFriends(request);
    if (kind == StartingAccount::kVeteran) {
        FurnishVeteran(request);
        return;
    }
    FurnishNewPlayer(request);
    if (kind == StartingAccount::kPastTutorial) {
        request.account.progress.tutorial = kTutorialAllDone;
    }
}

}  // namespace ff::server
