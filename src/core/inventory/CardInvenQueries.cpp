// The hero ordering, and the questions that screens and battles ask of the inventory.
#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/inventory/CardInven.h"
#include "core/tables/HeroRows.h"
#include "core/util/Constants.h"
#include "engine/text/Strings.h"

#include <algorithm>
#include <cmath>

namespace ff {
namespace {

// Each deck takes this many consecutive positions in _deckInfo._card, so the constant is the
// stride as well as the length in Deck().
constexpr size_t kDeckSize = ClientConst::kMaxPartyCharacter;
// Keep as many -1 entries as kDeckSize: with a larger size the language fills the rest with 0,
// which would read as slot 0 and not as an empty position.
constexpr std::array<int16_t, kDeckSize> kEmptyDeck = {-1, -1, -1, -1, -1};

// Smaller goes first.
struct SortKey {
    // False sorts before true, so heroes without a table row end up behind all others.
    bool lacksRow = true;
    // Ranks that a sort type leaves out stay 0 in both keys and so never decide.
    std::array<int, 6> ranks{};
    // As in a dictionary, letter case only decides between names that are otherwise equal.
    std::string foldedName;
    std::string name;

    // The defaulted comparison goes through the members in declaration order, so moving a member
    // changes the sort.
    auto operator<=>(const SortKey&) const = default;
};

SortKey KeyOf(const CardInven& inventory, const CardInfo& card) {
    const RowPtr<Hero> hero = Table<Hero>::GetProperty(card._baseUID);
    if (!hero) {
        // These keys are all equal, and the stable sort leaves such heroes in their previous
        // order.
        return {};
    }
    SortKey key{.lacksRow = false, .foldedName = ToLower(hero->Name), .name = hero->Name.String()};
    if (inventory._sortType == CardInven::HeroSortType::kGrade) {
        // The negation makes membership 0, which puts heroes of the selected deck first, then
        // those of the arena deck, then those of the other party decks. Negated numbers put high
        // values first: grades 5 and 3 become -5 and -3.
        key.ranks = {!inventory.IsSelectPartyDeckHero(card._slot),
                     !inventory.IsArenaDeckCard(card._slot),
                     !inventory.IsPartyDeckCard(card._slot),
                     inventory._heroGradeSort ? -hero->Grade : hero->Grade,
                     -card._level,
                     -card._enchant};
    } else {
        // The direction turns level and grade around together, while a higher enchant goes first
        // either way.
        const int direction = inventory._heroLevelSort ? -1 : 1;
        key.ranks = {direction * card._level, direction * hero->Grade, -card._enchant};
    }
    return key;
}

bool Holds(std::span<const int16_t> positions, int slot) {
    return std::ranges::find(positions, slot) != positions.end();
}

template <class Record, class Field>
std::shared_ptr<Record> FindBy(const std::vector<std::shared_ptr<Record>>& records, Field Record::*field,
                               int64_t value) {
    // The projection dereferences each shared_ptr, so the list must not hold a null record. The
    // first match wins.
    const auto found = std::ranges::find(records, value, field);
    return found == records.end() ? nullptr : *found;
}

}  // namespace

int CardInven::CardSort(const CardInfo& src, const CardInfo& dest) const {
    const auto order = KeyOf(*this, src) <=> KeyOf(*this, dest);
    return (order > 0) - (order < 0);
}

void CardInven::CardListSort() {
    using Keyed = std::pair<SortKey, CardInfoPtr>;
    std::vector<Keyed> keyed;
    // Keys are built once for each hero, which spares the table lookup and the deck searches in
    // every comparison.
    for (const CardInfoPtr& card : _list) {
        keyed.emplace_back(KeyOf(*this, *card), card);
    }
    std::ranges::stable_sort(keyed, {}, &Keyed::first);
    // There is one pair for each hero, so writing back from the beginning exactly fills the list.
    std::ranges::transform(keyed, _list.begin(), &Keyed::second);
}

void CardInven::SetHeroSort(HeroSortType sortType, bool descending) {
    // An ascending request stores just the direction of its own type; the list is then sorted by
    // whichever type was already in force.
    if (descending) {
        _sortType = sortType;
    }
    bool& direction = sortType == HeroSortType::kGrade ? _heroGradeSort : _heroLevelSort;
    direction = descending;
    CardListSort();
}

CardDeckInfo CardInven::EmptyDecks() {
    CardDeckInfo decks;
    std::ranges::fill(decks._card, kEmptyPosition);
    return decks;
}

// The result is a view, not a copy. Deck n starts at n * kDeckSize, with the arena deck as the
// last valid index; any other index gives a deck of empty positions, so callers need no range
// check.
std::span<const int16_t> CardInven::Deck(int deck) const {
    if (deck < 0 || deck > kArenaDeck) {
        return kEmptyDeck;
    }
    return std::span(_deckInfo._card).subspan(deck * kDeckSize, kDeckSize);
}

std::span<const int16_t> CardInven::SelectedDeck() const {
    return Deck(UserInfo::Instance ? UserInfo::Instance->_selectDeck : 0);
}

bool CardInven::IsHeroInDeck(int deck, int slot) const {
    return Holds(Deck(deck), slot);
}

bool CardInven::IsSelectPartyDeckHero(int slot) const {
    return Holds(SelectedDeck(), slot);
}

// Covers the decks in front of the arena deck, which is left out.
bool CardInven::IsPartyDeckCard(int slot) const {
    return Holds(std::span(_deckInfo._card).first(kArenaDeck * kDeckSize), slot);
}

bool CardInven::IsArenaDeckCard(int slot) const {
    return IsHeroInDeck(kArenaDeck, slot);
}

int CardInven::GetSelectDeckHeroCount() const {
    return static_cast<int>(kDeckSize - std::ranges::count(SelectedDeck(), kEmptyPosition));
}

bool CardInven::IsEmptySelectDeck() const {
    return GetSelectDeckHeroCount() == 0;
}

bool CardInven::IsTeamHeroEquipItem() const {
    return std::ranges::any_of(SelectedDeck(), [this](int16_t slot) {
        // Empty positions must be sorted out first, because GetCardInfo answers an unknown slot
        // with the first hero, whose equipment would then count.
        const CardInfoPtr hero = slot == kEmptyPosition ? nullptr : GetCardInfo(slot);
        return hero && std::ranges::max(EquipmentOf(*hero)) >= 0;
    });
}

// A slot that nobody has yields the first hero in the current order; null comes back just for an
// empty list. GetCardBaseUID, in contrast, reports an unknown slot as -1.
CardInfoPtr CardInven::GetCardInfo(int16_t slotNumber) const {
    return _list.empty() ? nullptr : _list[std::max(GetCardSlot(slotNumber), 0)];
}

int CardInven::GetCardBaseUID(int16_t slotNumber) const {
    const CardInfoPtr hero = FindBy(_list, &CardInfo::_slot, slotNumber);
    return hero ? hero->_baseUID : -1;
}

// The result is an index into _list, not a slot number, and goes stale when the list is sorted.
int CardInven::GetCardSlot(int16_t slotNumber) const {
    const auto found = std::ranges::find(_list, slotNumber, &CardInfo::_slot);
    return found == _list.end() ? -1 : static_cast<int>(found - _list.begin());
}

// The fields are searched one after the other over the whole list, so a match in an earlier field
// beats a hero who stands earlier.
CardInfoPtr CardInven::GetCardInfoFromEquipItemUID(int64_t itemUID) const {
    for (const auto field : {&CardInfo::_weaponItemUID, &CardInfo::_weapon2ItemUID, &CardInfo::_armorItemUID,
                             &CardInfo::_armor2ItemUID, &CardInfo::_accessoryUID}) {
        if (CardInfoPtr wearer = FindBy(_list, field, itemUID)) {
            return wearer;
        }
    }
    return nullptr;
}

ItemInfoPtr CardInven::GetItemInfoFromUID(int64_t uid) const {
    return FindBy(_itemList, &ItemInfo::uid, uid);
}

ItemInfoPtr CardInven::GetItemInfoFromSlot(int64_t slot) const {
    return FindBy(_itemList, &ItemInfo::slot, slot);
}

// Each enchant level adds a fifth of the base points, rounded to the nearest whole number: 13
// points at enchant 1 give 15.6 and so 16, where a plain cast would give 15.
int CardInven::GetItemPointWithEnchant(const ItemInfo& info) {
    return static_cast<int>(std::lrint((info.enchant * 0.2f + 1.0f) * info.point));
}

}  // namespace ff
