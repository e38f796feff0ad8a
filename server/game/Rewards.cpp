/*
 * Turns rewards and experience into changes to the request's account. Grant applies a Reward at
 * once, either to a balance or by putting a hero or item in its box, while SendMail stores the
 * same Reward in the mailbox with an expiry. Random picks filter the table rows by grade and draw
 * from the request's Random. Account and hero experience share one levelling loop and differ in
 * the LevelData column and the limit they pass to it.
 */
#include "server/game/Rewards.h"

#include <algorithm>

#include "core/tables/Formulas.h"
#include "core/tables/GlobalRows.h"
#include "core/tables/RewardRows.h"

namespace ff::server {
namespace {

// The content numbers materials, monsters and bosses from here on.
constexpr int32_t kFirstNonHeroID = 2000;
constexpr int32_t kBaseStamina = 20;
// Levels are stored in a uint8_t, so one more than 255 would wrap to 0.
constexpr int kHighestLevel = UINT8_MAX;

template <class Row>
const Row& PickOne(Random& random, const std::vector<RowPtr<Row>>& rows) {
    if (rows.empty()) {
        throw std::runtime_error("the tables have no row of the grade that a random reward asks for");
    }
    // Range leaves out its upper end: with 3 rows it gives an index from 0 to 2.
    return *rows[random.Range(0, static_cast<int>(rows.size()))];
}

Granted GrantHero(Request& request, const Hero& row) {
    // Checked before the hero is added, so a full box leaves the account as it was and only the
    // outcome tells the caller.
    if (request.account.IsHeroBoxFull()) {
        return {Granted::kHeroBoxFull};
    }
    return {.hero = request.account.AddHero(row.ID)};
}

Granted GrantItem(Request& request, const ItemData& row) {
    if (request.account.IsItemBoxFull()) {
        return {Granted::kItemBoxFull};
    }
    return {.item = AddItem(request, row)};
}

// A level can be left while it is below the limit and the next has a row. At the top, experience stays at 0.
int GainLevels(const TableSet& tables, int32_t LevelData::*needed, int limit, uint8_t& level, int32_t& exp) {
    const int before = level;
    while (true) {
        const RowPtr<LevelData> row = tables.Find<LevelData>(level);
        // Tested before the cost is read, because `row` may be null. Experience left over at the
        // top is dropped.
        if (level >= limit || !row || !tables.Find<LevelData>(level + 1)) {
            exp = 0;
            break;
        }
        if (exp < (*row).*needed) {
            break;
        }
        // One gain can pass several levels. If levels 1 and 2 cost 100 and 150, then 260
        // experience at level 1 leaves 160 at level 2, and then 10 at level 3.
        exp -= (*row).*needed;
        ++level;
    }
    return level - before;
}

}  // namespace

Reward RewardOf(const TableSet& tables, PresentItemType type, int32_t count) {
    const auto row = tables.FindIf<PresentItemData>([type](const PresentItemData& row) { return row.Type == type; });
    if (!row) {
        throw std::runtime_error("the tables lack a kind of present");
    }
    return {row->ID, count};
}

Granted Grant(Request& request, Reward reward) {
    // An unknown present throws here, whereas SendMail passes over it silently.
    const PresentItemData& kind = Require(request.tables.Find<PresentItemData>(reward.presentItemID));
    Account& account = request.account;
    switch (kind.Type) {
        using enum PresentItemType;
        case ePresent_Hero:
            // Here `count` is the ID of a hero row and not an amount, so exactly one hero is
            // given.
            return GrantHero(request, Require(request.tables.Find<Hero>(reward.count)));
        case ePresent_RandomCard:
            return GrantHero(request, RandomHero(request, kind.GroupID));
        case ePresent_Item:
            return GrantItem(request, Require(request.tables.Find<ItemData>(reward.count)));
        case ePresent_RandomItem:
            return GrantItem(request, RandomItem(request, kind.GroupID));
        case ePresent_Ruby:
            account.wallet.ruby += reward.count;
            break;
        case ePresent_Topaz:
            account.wallet.topaz += reward.count;
            break;
        case ePresent_Gold:
            account.wallet.gold += reward.count;
            break;
        case ePresent_Soulstone:
            account.wallet.soulStones += reward.count;
            break;
        case ePresent_ItemAwakeStone:
            account.wallet.awakeStones += reward.count;
            break;
        case ePresent_NickNameTicket:
            account.wallet.nicknameTickets += reward.count;
            break;
        case ePresent_PP:
            // Not capped at the pool's `max`, so a reward can lift stamina above it.
            account.energy.pp.count += reward.count;
            break;
        case ePresent_SP:
            account.energy.sp.count += reward.count;
            break;
        case ePresent_AdvGoldBuff:
            account.perks.goldBuff.tickets += reward.count;
            break;
        case ePresent_AdvExpBuff:
            account.perks.expBuff.tickets += reward.count;
            break;
        // Days are added to whichever is later, the present end or now. With 2 days left, 3 more
        // end 5 days from now; after a lapse they count from now.
        case ePresent_LuminsBless:
            // Counted in days.
            account.perks.blessingEndsAt =
                std::max(account.perks.blessingEndsAt, request.now) + reward.count * kSecondsPerDay;
            break;
    }
    return {};
}

void SendMail(Request& request, PresentType sender, Reward reward, int64_t lifeSeconds) {
    if (!request.tables.Find<PresentItemData>(reward.presentItemID)) {
        return;
    }
    // The uid comes from the account's own counter, raised before use so that each mail gets a new
    // one. kNever is stored as it is, since adding the clock would make it an ordinary moment that
    // no longer compares equal to it.
    request.account.mail.push_back({.uid = ++request.account.lastIssuedUid,
                                    .sender = sender,
                                    .presentItemID = reward.presentItemID,
                                    .count = reward.count,
                                    .expiresAt = lifeSeconds == kNever ? kNever : request.now + lifeSeconds});
}

std::vector<RowPtr<Hero>> CollectableHeroes(const TableSet& tables, int grade) {
    // A local list, so erasing from it leaves the tables alone.
    std::vector<RowPtr<Hero>> heroes = tables.Rows<Hero>();
    std::erase_if(heroes, [grade](const RowPtr<Hero>& hero) {
        return hero->Grade != grade || hero->IsAwakeHero || hero->ID >= kFirstNonHeroID;
    });
    return heroes;
}

const Hero& RandomHero(Request& request, int grade) {
    // The list is a temporary, but the result refers to the row itself and not to an element of
    // the list.
    return PickOne(request.random, CollectableHeroes(request.tables, grade));
}

const ItemData& RandomItem(Request& request, int grade) {
    std::vector<RowPtr<ItemData>> items = request.tables.Rows<ItemData>();
    std::erase_if(items, [grade](const RowPtr<ItemData>& item) { return item->Grade != grade; });
    return PickOne(request.random, items);
}

ItemInfo& AddItem(Request& request, const ItemData& row) {
    // The + 1 makes the table's upper bound reachable: 10 to 15 is asked for as Range(10, 16).
    const auto point = static_cast<int16_t>(request.random.Range(row.PointStart, row.PointEnd + 1));
    const auto subPoint = static_cast<int16_t>(request.random.Range(row.SubPointStart, row.SubPointEnd + 1));
    return request.account.AddItem({.tableID = row.ID, .point = point, .subPoint = subPoint});
}

int AddAccountExp(Request& request, int32_t exp) {
    Account& account = request.account;
    account.exp += exp;
    const int gained = GainLevels(request.tables, &LevelData::UserExp, kHighestLevel, account.level, account.exp);
    if (gained > 0) {
        Pool& stamina = account.energy.pp;
        stamina.max = MaxStamina(account.level);
        // Refills without taking away a surplus. On reaching level 6 the maximum is 25: a count of
        // 3 becomes 25, and a count of 40 stays 40.
        stamina.count = std::max(stamina.count, stamina.max);
    }
    return gained;
}

int AddHeroExp(const TableSet& tables, CardInfo& hero, int32_t exp) {
    hero._exp += exp;
    // A hero already at its limit gains nothing, and its experience goes back to 0. The limit
    // depends on `_beyond`, so raising that lets the hero level again.
    return GainLevels(tables, &LevelData::CardExp, HeroLevelLimit(tables, hero), hero._level, hero._exp);
}

int HeroLevelLimit(const TableSet& tables, const CardInfo& hero) {
    const int limit = RaisedLevelLimit(tables.Constant(GlobalTableName::kMaxHeroLevel),
                                       tables.Constant(GlobalTableName::kHeroBeyondLevel), hero._beyond);
    return std::min(kHighestLevel, limit);
}

int32_t MaxStamina(int accountLevel) {
    // Level 1 has 20 and each further level adds one, so level 10 has 29.
    return kBaseStamina + accountLevel - 1;
}

}  // namespace ff::server
