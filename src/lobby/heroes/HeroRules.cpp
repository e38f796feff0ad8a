/*
 * Decides from a hero's record, its table row and the decks what may be done with it. A refusal
 * check returns the text of the first obstacle it meets, so the order of the conditions decides
 * what the player reads. CanRaiseLevelLimit() builds on LevelLimit(), which already counts the
 * raises made so far.
 */
#include "lobby/heroes/HeroRules.h"

#include <algorithm>

#include "core/data/Table.h"
#include "core/inventory/CardInven.h"
#include "core/tables/Formulas.h"
#include "core/tables/GlobalRows.h"
#include "core/text/Texts.h"

namespace ff {
namespace {

// Such as "1,3".
std::string PartyDecksHolding(const CardInfo& info) {
    std::string numbers;
    // Decks count from 0 here and from 1 in the text. The loop ends before the arena deck, whose
    // number therefore never appears.
    for (int deck = 0; deck < CardInven::kArenaDeck; ++deck) {
        if (CardInven::Instance->IsHeroInDeck(deck, info._slot)) {
            numbers += (numbers.empty() ? "" : ",") + std::to_string(deck + 1);
        }
    }
    return numbers;
}

}  // namespace

Refusal EnchantRefusal(const CardInfo& info) {
    if (info._enchant == CardInfoEnum::eMaxEnchant) {
        return GameText("HeroInfoUI_MaxEnchant_Message");
    }
    return std::nullopt;
}

Refusal CombinationRefusal(const CardInfo& info, const Hero& hero) {
    const bool isTrained = info._level >= CardInfoEnum::eCombinationLevel && info._enchant == CardInfoEnum::eMaxEnchant;
    // Sorted by priority: a locked hero that also stands in a party deck is refused for the lock,
    // and the deck is named only once the lock is gone.
    const std::pair<bool, std::string_view> obstacles[] = {
        {info._isLock, "HeroInfoUI_LockHero_Message"},
        {CardInven::Instance->IsArenaDeckCard(info._slot), "HeroInfoUI_AttendArenaHero_Message"},
        {CardInven::Instance->IsPartyDeckCard(info._slot), "HeroInfoUI_AttendPartyHero_Message"},
        {!isTrained, "HeroInfoUI_NotSatisfiedCondition_Message"},
        {hero.Grade == CardInfoEnum::eMaxGrade, "HeroInfoUI_NoMoreCombination_Message"},
    };
    for (const auto& [applies, key] : obstacles) {
        if (applies) {
            return GameText(key);
        }
    }
    return std::nullopt;
}

Refusal UltimateEnchantRefusal(const CardInfo& info) {
    const int64_t closable[] = {info._weapon2ItemUID, info._armor2ItemUID, info._accessoryUID};
    // One position that still holds the closed mark is enough to allow the enchant; it is refused
    // when none of the three does.
    if (std::ranges::count(closable, kClosedEquipSlot) == 0) {
        return GameText("HeroInfoUI_NoMoreUltimateEnchant_Message");
    }
    return std::nullopt;
}

Refusal SellRefusal(const CardInfo& info) {
    if (CardInven::Instance->IsArenaDeckCard(info._slot)) {
        return GameText("CantSellHero_InArenaPartDeck");
    }
    if (CardInven::Instance->IsPartyDeckCard(info._slot)) {
        return GameText("CantSellHero_InPartDeck", PartyDecksHolding(info));
    }
    return std::nullopt;
}

int LevelLimit(const CardInfo& info) {
    return RaisedLevelLimit(GlobalValue(GlobalTableName::kMaxHeroLevel), GlobalValue(GlobalTableName::kHeroBeyondLevel),
                            info._beyond);
}

bool CanRaiseLevelLimit(const CardInfo& info, const Hero& hero) {
    // The level must equal the present limit, so a hero that is still below it cannot have it
    // raised, whatever its grade.
    return hero.Grade >= GlobalValue(GlobalTableName::kHeroBeyondGrade) &&
           info._beyond < GlobalValue(GlobalTableName::kMaxHeroBeyond) && info._level == LevelLimit(info);
}

float ExpFraction(const CardInfo& info) {
    const RowPtr<LevelData> level = Table<LevelData>::GetProperty(info._level);
    // The test for a positive amount prevents a division by zero, and the casts keep the fraction:
    // 150 of 600 gives 0.25. The result is not capped at 1.
    return level && level->CardExp > 0 ? static_cast<float>(info._exp) / static_cast<float>(level->CardExp) : 0.0f;
}

}  // namespace ff
