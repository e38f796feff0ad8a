// What the player owns: heroes, items and decks, replaced whole by the server's messages.
// See InventoryEvents for what screens are told.
#pragma once

#include "core/inventory/OwnedRecords.h"
#include "core/util/Instances.h"

#include <span>

namespace ff {

struct S2C_CardDeckInfo;
struct S2C_CardInvenExtend;
struct S2C_CardInvenInfo;
struct S2C_GetCard;
struct S2C_GetCards;
struct S2C_GetItemInShop;
struct S2C_ItemEquipRelease;
struct S2C_ItemInvenExtend;
struct S2C_ItemInvenInfo;
struct S2C_ItemRefactory;
struct S2C_ReinCarnation;
struct S2C_SetDeck;

class PacketManager;

class CardInven : public Component {
public:
    enum class HeroSortType { kLevel, kGrade };

    static constexpr int kArenaDeck = 3;
    static constexpr int16_t kEmptyPosition = -1;

    // The first use registers the reply handlers. A restart makes a new one.
    static constexpr OnDemand<CardInven> Instance{};
    static CardInven& GetOrCreate();

    void C2S_CardDeckInfo();
    void C2S_CardInvenInfo();
    void C2S_ItemInvenInfo();
    void C2S_ItemRefactorySend(int16_t itemSlot);

    bool IsUpdate() const { return _bUpdate; }
    void OnUpdate() { _bUpdate = false; }
    void OnDeckInfoUpdate() { _bDeckInfoUpdate = false; }
    void OnItemInvenUpdate() { _bItemInvenUpdate = false; }

    // --- Ordering

    // Negative puts `src` first. Heroes without a table row go last.
    int CardSort(const CardInfo& src, const CardInfo& dest) const;
    void CardListSort();
    // `descending` becomes that key's direction and, when true, also makes it the current key.
    void SetHeroSort(HeroSortType sortType, bool descending);

    // --- Decks. Before the first deck table every position is empty.

    const CardDeckInfo& DeckInfo() const { return _deckInfo; }
    // The five hero slots of party deck 0 to 2 or of kArenaDeck. Any other number gives five empty positions.
    std::span<const int16_t> Deck(int deck) const;
    std::span<const int16_t> SelectedDeck() const;

    bool IsHeroInDeck(int deck, int slot) const;
    bool IsSelectPartyDeckHero(int slot) const;
    bool IsPartyDeckCard(int slot) const;
    bool IsArenaDeckCard(int slot) const;
    int GetSelectDeckHeroCount() const;
    bool IsEmptySelectDeck() const;
    bool IsTeamHeroEquipItem() const;

    // --- Look-ups

    // Falls back to the first hero of the list when no hero has that slot; null only for an empty list.
    CardInfoPtr GetCardInfo(int16_t slotNumber) const;
    // The hero's row id, and its position in the list; -1 when no hero has that slot.
    int GetCardBaseUID(int16_t slotNumber) const;
    int GetCardSlot(int16_t slotNumber) const;
    CardInfoPtr GetCardInfoFromEquipItemUID(int64_t itemUID) const;
    ItemInfoPtr GetItemInfoFromUID(int64_t uid) const;
    ItemInfoPtr GetItemInfoFromSlot(int64_t slot) const;

    static int GetItemPointWithEnchant(const ItemInfo& info);

    std::vector<CardInfoPtr> _list;
    std::vector<ItemInfoPtr> _itemList;
    CardDeckInfo _deckInfo = EmptyDecks();
    int16_t _invenSize = -1;
    int16_t _itemInvenSize = -1;

    HeroSortType _sortType = HeroSortType::kGrade;
    bool _heroLevelSort = false;
    bool _heroGradeSort = true;

    bool _bFirstRecv = true;
    bool _bUpdate = false;
    bool _bDeckInfoUpdate = false;
    bool _bItemInvenUpdate = false;

private:
    static CardDeckInfo EmptyDecks();

    void RegisterHandlers();

    void Recv_S2C_CardInvenInfo(const S2C_CardInvenInfo& reply);
    void Recv_S2C_CardDeckInfo(const S2C_CardDeckInfo& reply);
    void Recv_S2C_ItemInvenInfo(const S2C_ItemInvenInfo& reply);
    void Recv_S2C_GetCard(const S2C_GetCard& reply);
    void Recv_S2C_GetCards(const S2C_GetCards& reply);
    void Recv_S2C_GetItem(const S2C_GetItemInShop& reply);
    void Recv_S2C_GetItems() {}
    void Recv_S2C_SetDeck(const S2C_SetDeck& reply);
    void Recv_S2C_CardInvenExtend(const S2C_CardInvenExtend& reply);
    void Recv_S2C_ItemInvenExtend(const S2C_ItemInvenExtend& reply);
    void Recv_S2C_ReinCarnation(const S2C_ReinCarnation& reply);
    void Recv_S2C_ItemEquipRelease(const S2C_ItemEquipRelease& reply);
    void Recv_S2C_ItemRefactory(const S2C_ItemRefactory& reply);

    Handle<PacketManager> _registeredWith;
};

}  // namespace ff
