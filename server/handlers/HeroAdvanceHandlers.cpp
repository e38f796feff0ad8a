// A hero's growth through other heroes: raising its level limit, awakening, evolving, combining two into one and
// opening its closed equipment slots. Every material leaves the box; the target keeps its slot.
#include <algorithm>
#include <set>

#include "core/tables/BeyondRules.h"
#include "core/tables/Formulas.h"
#include "core/tables/GlobalRows.h"
#include "core/tables/HeroRows.h"
#include "net/protocol/messages/Hero.h"
#include "server/game/Request.h"
#include "server/game/Rewards.h"

namespace ff::server {
namespace {

// The ruby of an awakening, which the page's words quote.
constexpr int64_t kAwakeRuby = 500;
// An awakening takes exactly this many; fewer or more are refused.
constexpr int kAwakeMaterials = 4;

// Looks up the table row of the hero's present form, so the answer changes once _baseUID has been
// rewritten by an awakening or evolution.
const Hero& RowOf(const Request& request, const CardInfo& hero) {
    return Require(request.tables.Find<Hero>(hero._baseUID));
}

// A target and a material that are two different heroes of the box.
struct Pair {
    // Both refer to entries of the account's own hero list: writing to the target changes the box
    // directly, and neither may be used after a hero has been removed.
    CardInfo& target;
    CardInfo& material;
};

Pair FindPair(Request& request, int16_t targetSlot, int16_t materialSlot) {
    if (targetSlot == materialSlot) {
        throw BadRequest("a hero cannot be its own material");
    }
    return {Require(request.account.FindHero(targetSlot)), Require(request.account.FindHero(materialSlot))};
}

// The target, and its materials in the order given: all different heroes of the box.
std::vector<const CardInfo*> FindMaterials(Request& request, int16_t targetSlot, const std::vector<int16_t>& slots) {
    // Starting with the target's slot lets one test catch both mistakes. With target 5 and slots
    // 2, 5 the second insert fails because 5 is already there, just as a repeated 2 would.
    std::set<int16_t> seen{targetSlot};
    std::vector<const CardInfo*> materials;
    for (const int16_t slot : slots) {
        if (!seen.insert(slot).second) {
            throw BadRequest("a hero is named twice");
        }
        // These pointers lead into the hero list and hold only until the first removal, so callers
        // finish their checks before they remove anything.
        materials.push_back(&Require(request.account.FindHero(slot)));
    }
    return materials;
}

// Applied to heroes about to be used up. The target of a raise, awakening, evolution or slot
// opening is not tested, so it may be locked or stand in a deck.
bool IsBusy(const Request& request, const CardInfo& hero) {
    return hero._isLock || request.account.IsInAnyDeck(hero._slot);
}

// Goes by slot number because pointers to heroes go stale as the list shrinks.
void RemoveHeroes(Account& account, const std::vector<int16_t>& slots) {
    for (const int16_t slot : slots) {
        account.RemoveHero(slot);
    }
}

// --- Raising the level limit

HeroBeyondResult CheckBeyondMaterial(const Request& request, const CardInfo& target, const CardInfo& material) {
    const int grade = request.tables.Constant(GlobalTableName::kHeroBeyondGrade);
    const Hero& row = RowOf(request, material);
    if (row.Grade < grade) {
        return kHeroBeyond_SrcHeroLowerGrade;
    }
    // A material fits if it is the same hero as the target or the one its row names in
    // BeyoundHeroID. If target 100 names 200, materials 100 and 200 fit and 300 does not.
    if (material._baseUID != target._baseUID && material._baseUID != RowOf(request, target).BeyoundHeroID) {
        return kHeroBeyound_SrcHeroNotMatch;
    }
    // A locked material gets the same answer as one in a deck.
    return IsBusy(request, material) ? kHeroBeyound_SrcHeroInTeam : kHeroBeyond_Success;
}

// Covers only what depends on the target, its grade and its room for another raise, so the gold
// and the ruby path can share it.
HeroBeyondResult CheckBeyondTarget(const Request& request, const CardInfo& target) {
    if (RowOf(request, target).Grade < request.tables.Constant(GlobalTableName::kHeroBeyondGrade)) {
        return kHeroBeyond_DestHeroLowerGrade;
    }
    if (target._beyond >= request.tables.Constant(GlobalTableName::kMaxHeroBeyond)) {
        return kHeroBeyound_Max;
    }
    return kHeroBeyond_Success;
}

HeroBeyondResult BeyondWithGold(Request& request, const C2S_HeroBeyond& message) {
    const auto [target, material] = FindPair(request, message.destSlot, message.srcSlot);
    // Splits the raises between two requests: counts below the threshold take one material and
    // gold here, the others go through BeyondWithRuby, which tests the opposite.
    if (target._beyond >= kSeveralMaterialsBeyond) {
        throw BadRequest("from this count on a raise takes several materials");
    }
    // Both checks run while the list is built, and the target's refusal is reported first if both
    // fail.
    for (const HeroBeyondResult result :
         {CheckBeyondTarget(request, target), CheckBeyondMaterial(request, target, material)}) {
        if (result != kHeroBeyond_Success) {
            return result;
        }
    }
    // The price depends on the count before the raise. Paying is the last condition, so no refusal
    // costs gold.
    if (!Spend(request.account.wallet.gold, request.tables.Constant(BeyondGoldName(target._beyond)))) {
        return kHeroBeyond_NotEnoughGold;
    }
    // Raised before the material is removed, since the removal can leave the target reference
    // stale.
    ++target._beyond;
    request.account.RemoveHero(message.srcSlot);
    return kHeroBeyond_Success;
}

HeroBeyondResult BeyondWithRuby(Request& request, const C2S_HeroBeyond2& message) {
    CardInfo& target = Require(request.account.FindHero(message.destSlot));
    const std::vector<const CardInfo*> materials = FindMaterials(request, message.destSlot, message.srcSlots);
    // The number of materials must match exactly, because every hero named in the message is
    // removed at the end.
    if (target._beyond < kSeveralMaterialsBeyond || std::ssize(materials) != kSeveralBeyondMaterials) {
        throw BadRequest("it is not a raise with a full row of materials");
    }
    if (const HeroBeyondResult result = CheckBeyondTarget(request, target); result != kHeroBeyond_Success) {
        return result;
    }
    // Materials are checked in the order given, and the first that does not fit decides the
    // answer. Nothing has been spent or removed by then.
    for (const CardInfo* material : materials) {
        if (const HeroBeyondResult result = CheckBeyondMaterial(request, target, *material);
            result != kHeroBeyond_Success) {
            return result;
        }
    }
    // A count without a ruby price cannot be raised further and is answered like the maximum.
    const std::optional<std::string_view> price = BeyondRubyName(target._beyond);
    if (!price) {
        return kHeroBeyound_Max;
    }
    if (!Spend(request.account.wallet.ruby, request.tables.Constant(*price))) {
        return kHeroBeyond_NotEnoughRuby;
    }
    ++target._beyond;
    RemoveHeroes(request.account, message.srcSlots);
    return kHeroBeyond_Success;
}

// --- Awakening

HeroAwakeResult Awaken(Request& request, const C2S_HeroAwake& message) {
    CardInfo& target = Require(request.account.FindHero(message.destSlot));
    const std::vector<const CardInfo*> materials = FindMaterials(request, message.destSlot, message.srcSlots);
    const int32_t awakened = RowOf(request, target).AwakeHeroID;
    // Zero marks a hero with no awakened form. The row must exist as well, because the id becomes
    // the target's _baseUID and later lookups depend on it.
    if (awakened == 0 || !request.tables.Find<Hero>(awakened)) {
        return kHeroAwakeResult_CantAwakeHero;
    }
    // Materials need top grade and top enchant but not the same base hero as the target, unlike
    // those for raising the level limit.
    const bool fits = std::ranges::all_of(materials, [&request](const CardInfo* material) {
        return RowOf(request, *material).Grade == CardInfoEnum::eMaxGrade &&
               material->_enchant == CardInfoEnum::eMaxEnchant && !IsBusy(request, *material);
    });
    // The count has to be tested separately, since all_of is true for an empty list.
    if (std::ssize(materials) != kAwakeMaterials || !fits) {
        return kHeroAwakeResult_NotSrcHeroCondition;
    }
    if (!Spend(request.account.wallet.ruby, kAwakeRuby)) {
        return kHeroAwakeResult_NotEnoughRuby;
    }
    // Level, enchant, items, lock and slot stay.
    target._baseUID = awakened;
    // Comes after the target is rewritten, because its reference may not outlive a removal.
    RemoveHeroes(request.account, message.srcSlots);
    return kHeroAwakeResult_Success;
}

// --- Evolution

HeroEvolutionResult Evolve(Request& request, const C2S_HeroEvolution& message) {
    const auto [target, cube] = FindPair(request, message.destSlot, message.srcSlot);
    const Hero& targetRow = RowOf(request, target);
    const Hero& cubeRow = RowOf(request, cube);
    const int32_t evolved = targetRow.EvolutionHeroID;
    // All conditions are worked out before the first is looked at, so each must be harmless to
    // evaluate even when an earlier one applies. In the first, -1 marks a hero with no further
    // form and skips the table search.
    const std::pair<bool, HeroEvolutionResult> refusals[] = {
        {evolved == -1 || !request.tables.Find<Hero>(evolved), kHeroEvolution_Max},
        {!cubeRow.IsEvolutionSrcHero, kHeroEvolution_NotEvolutionSrcHero},
        {cubeRow.Grade != targetRow.Grade, kHeroEvolution_NotMatchGrade},
        {cubeRow.Type != targetRow.Type, kHeroEvolution_NotMatchType},
        {IsBusy(request, cube), kHeroEvolution_SrcHeroInTeam},
        {target._level < request.tables.Constant(GlobalTableName::kHeroEvolutionLevel), kHeroEvolution_LowwerLevel},
        {target._enchant < request.tables.Constant(GlobalTableName::kHeroEvolutionEnchant),
         kHeroEvolution_LowwerEnchant},
    };
    // The order of the table decides the answer: a cube of the wrong grade that also stands in a
    // deck is reported as NotMatchGrade.
    for (const auto& [applies, result] : refusals) {
        if (applies) {
            return result;
        }
    }
    // Reached only when no refusal applies, so the gold is taken only for an evolution that then
    // goes through.
    if (!Spend(request.account.wallet.gold, request.tables.Constant(GlobalTableName::kHeroEvolutionGold))) {
        return kHeroEvolution_NotEnoughGold;
    }
    // The new form starts its enchant over; its level stays.
    target._baseUID = evolved;
    target._enchant = 0;
    request.account.RemoveHero(message.srcSlot);
    return kHeroEvolution_Success;
}

// --- Equipment slots

HeroUltimateEnchant_Result OpenSlot(Request& request, const C2S_HeroUltimateEnchant& message) {
    const auto [target, material] = FindPair(request, message.destSlot, message.srcSlot);
    const int equipSlot = message.equipSlot;
    // Only these three slots can be closed, so any other number is a malformed request and not a
    // refusal the player should read.
    if (equipSlot != eItemEquipSlot_Weapon2 && equipSlot != eItemEquipSlot_Armor2 &&
        equipSlot != eItemEquipSlot_Accessory) {
        throw BadRequest("that slot is never closed");
    }
    // Both grades must match exactly, so a hero above the wanted grade also gets the LowerGrade
    // answer.
    if (RowOf(request, target).Grade != request.tables.Constant(GlobalTableName::kHeroUltimateEnchantGrade) ||
        RowOf(request, material).Grade != request.tables.Constant(GlobalTableName::kHeroBeyondGrade)) {
        return kHeroUltimateEnchant_LowerGrade;
    }
    if (IsBusy(request, material)) {
        return kHeroUltimateEnchan_SrcHeroInTeam;
    }
    const int64_t closable[] = {target._weapon2ItemUID, target._armor2ItemUID, target._accessoryUID};
    // Tells a hero with nothing left to open from one whose chosen slot is open. If only the
    // accessory is closed, asking for the second weapon gives AlreadyOpenSlot; with all three open
    // it gives Max.
    if (std::ranges::count(closable, kClosedEquipSlot) == 0) {
        return kHeroUltimateEnchan_Max;
    }
    // A reference to the hero's own field, so the assignment after payment opens the slot in the
    // box.
    int64_t& position = *EquipField(target, equipSlot);
    if (position != kClosedEquipSlot) {
        return kHeroUltimateEnchan_AlreadyOpenSlot;
    }
    if (!Spend(request.account.wallet.gold, request.tables.Constant(GlobalTableName::kHeroUltimateEnchantGold))) {
        return kHeroUltimateEnchant_NotEnoughGold;
    }
    // The slot becomes empty, not filled, and is written before the removal can make the reference
    // stale.
    position = kEmptyEquipSlot;
    request.account.RemoveHero(message.srcSlot);
    return kHeroUltimateEnchant_Success;
}

}  // namespace

HANDLER(C2S_HeroBeyond) {
    request.Reply(S2C_HeroBeyond{BeyondWithGold(request, message)});
}

HANDLER(C2S_HeroBeyond2) {
    request.Reply(S2C_HeroBeyond2{BeyondWithRuby(request, message)});
}

HANDLER(C2S_HeroAwake) {
    const HeroAwakeResult result = Awaken(request, message);
    // Looked up afresh, since removing the materials can leave earlier pointers stale. The target
    // keeps its slot, so the message's number still finds it.
    const CardInfo* target = request.account.FindHero(message.destSlot);
    // The new form's id is sent only on success; a refusal carries 0.
    request.Reply(S2C_HeroAwake{result, result == kHeroAwakeResult_Success ? target->_baseUID : 0});
}

HANDLER(C2S_HeroEvolution) {
    request.Reply(S2C_HeroEvolution{Evolve(request, message)});
}

HANDLER(C2S_HeroUltimateEnchant) {
    request.Reply(S2C_HeroUltimateEnchant{OpenSlot(request, message)});
}

// Sent without a number, and answered only by the new hero: a pair that may not be combined, such as one that has
// gone into a deck since the page opened, gets no answer at all, and the page lets the player go after a while.
HANDLER(C2S_CombinationCard) {
    const auto [first, second] = FindPair(request, message.slot1, message.slot2);
    const Hero& row = RowOf(request, first);
    const auto trained = [&request](const CardInfo& hero) {
        // Both heroes must pass this, as both are used up: full enchant, at least the combination
        // level, and neither locked nor in a deck.
        return hero._enchant == CardInfoEnum::eMaxEnchant && hero._level >= CardInfoEnum::eCombinationLevel &&
               !IsBusy(request, hero);
    };
    // Two heroes of equal grade make one of the next, so two of grade 3 give a grade 4. The top
    // grade is refused because nothing lies above it.
    if (row.Grade >= CardInfoEnum::eMaxGrade || RowOf(request, second).Grade != row.Grade || !trained(first) ||
        !trained(second)) {
        return;
    }
    const Hero& made = RandomHero(request, row.Grade + 1);
    // Both leave before the new hero arrives, so the box never holds more than it did and ends one
    // smaller.
    RemoveHeroes(request.account, {message.slot1, message.slot2});
    // Only the id is passed on; the level and enchant of the two used heroes are not.
    request.account.AddHero(made.ID);
    request.Reply(S2C_GetCard{made.ID});
}

}  // namespace ff::server
