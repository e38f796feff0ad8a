/*
 * Sends inventory requests and turns the server's replies into stored lists, events and messages.
 * GetOrCreate ties the handlers to the packet manager. List replies rebuild their list and then
 * emit an event, so listeners read the new state; replies about a single action mostly hide the
 * wait display, show a message and emit an event. Acquired heroes and items are only announced
 * here: the lists change when a full list arrives.
 */
#include "core/inventory/CardInven.h"

#include "core/data/Table.h"
#include "core/dialogs/Indicators.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/inventory/InventoryEvents.h"
#include "core/platform/PlatformHelper.h"
#include "core/tables/Formulas.h"
#include "core/tables/GlobalRows.h"
#include "net/Requests.h"
#include "net/protocol/messages/Hero.h"
#include "net/protocol/messages/Item.h"
#include "net/protocol/messages/Shop.h"

namespace ff {
namespace {

// Only fills the {0} of the refusal text below; nothing here charges it.
constexpr int kReinCarnationGold = 350000;

constexpr ResultText kHeroExtensionRefusals[] = {
    {eCardInvenExtendIsMax, "eCardInvenExtendIsMax"},
    {eCardInvenExtendGoldless, "eCardInvenExtendGoldless"},
};

constexpr ResultText kItemExtensionRefusals[] = {
    {eItemInvenExtend_Max, "eItemInvenExtend_Max"},
    {eItemInvenExtend_Goldless, "eItemInvenExtend_Goldless"},
};

constexpr ResultText kRefactoryRefusals[] = {
    {kItemRefactoryNotEnoughGold, "str_ItemRefactoryNotEnoughGold"},
    {kItemRefactoryNotGrade, "str_RefactoryGradeInfo"},
};

// A refusal that has no text key. The device's language chooses, not the game's.
struct FixedSentence {
    // Matched against the result code of a reply.
    int result;
    std::string_view korean;
    std::string_view english;
};

constexpr FixedSentence kReleaseRefusals[] = {
    {eItemEquipReleaseNotEquip, "장착중인 아이템이 없습니다.", "Item not found."},
    {eItemEquipReleaseInvenFull, "아이템 가방에 빈공간이 부족합니다.",
     "There is not enough space in the item inventory."},
    {eItemEquipReleaseGoldLess, "골드가 부족합니다.", "Not enough gold."},
};

// Only the first sentence has a place for the cost; the others ignore the argument.
constexpr FixedSentence kReinCarnationRefusals[] = {
    {eReinCarnation_NotEnoughGold, "골드가 부족합니다. 환생 비용은 {0}골드 입니다.",
     "Gold is out. Change cost is {0} Gold."},
    {eReinCarnation_NotEnoughRuby, "환생을 진행 할 루비가 부족합니다.", "Ruby is a lack of progress to the changes."},
    {eReinCarnation_GradeError, "환생을 진행 할 수 없는 등급입니다. 환생은 6성 영웅만 가능합니다.",
     "You can not change the rating of the proceeding. Heroes of the six-star rating changes only."},
    {eReinCarnation_CantReinCanation, "환생을 진행 할 수 없습니다", "You can not change the progress"},
};

// A result that isn't in the table shows nothing, so callers may pass any code.
void ShowFixedSentence(std::span<const FixedSentence> sentences, int result, std::string_view argument = {}) {
    for (const FixedSentence& sentence : sentences) {
        if (sentence.result == result) {
            ShowMessage(Format(PlatformHelper::IsKoreaVersion() ? sentence.korean : sentence.english, argument));
        }
    }
}

// Tells of the new capacity, and offers one more slot while there can be one.
void ShowExtension(int capacity, std::string_view fullKey, std::string_view offerKey, Object* page,
                   std::string_view extendCallback) {
    // At the limit only the capacity is told. Below it, a capacity of 50 offers slot 51 at the
    // cost that BoxExtensionCost gives for 50.
    if (capacity >= MaxEnum::eMaxCardInven) {
        ShowGameText(fullKey, capacity);
        return;
    }
    const std::string offer = GameText(offerKey, capacity, capacity + 1, Thousands(BoxExtensionCost(capacity)));
    // `extendCallback` is the name of a callback on `page`, so renaming it there means changing
    // the string passed in here.
    MessageBoxUI::Instance->PushMessageBox(offer, page, extendCallback, GameText("CardInvenExtendSlot", capacity + 1));
}

const InventoryEvents& Events() {
    return Service<InventoryEvents>();
}

}  // namespace

CardInven& CardInven::GetOrCreate() {
    CardInven& inventory = KeptComponent<CardInven>("CardInven");
    // Checked on each call, because the first one may come before there is a packet manager. Once
    // _registeredWith is set, later calls skip this and no handler is added twice.
    if (PacketManager::Instance && !inventory._registeredWith) {
        inventory.RegisterHandlers();
    }
    return inventory;
}

void CardInven::RegisterHandlers() {
    _registeredWith = PacketManager::Instance;
    AddHandler(this, &CardInven::Recv_S2C_CardInvenInfo);
    AddHandler(this, &CardInven::Recv_S2C_CardDeckInfo);
    AddHandler(this, &CardInven::Recv_S2C_ItemInvenInfo);
    AddHandler(this, &CardInven::Recv_S2C_GetCard);
    AddHandler(this, &CardInven::Recv_S2C_GetCards);
    AddHandler(this, &CardInven::Recv_S2C_GetItem);
    // The message type is spelled out because this handler takes no parameter from which it could
    // be deduced.
    AddHandler<S2C_GetItemsInShop>(this, &CardInven::Recv_S2C_GetItems);
    AddHandler(this, &CardInven::Recv_S2C_SetDeck);
    AddHandler(this, &CardInven::Recv_S2C_CardInvenExtend);
    AddHandler(this, &CardInven::Recv_S2C_ItemInvenExtend);
    AddHandler(this, &CardInven::Recv_S2C_ReinCarnation);
    AddHandler(this, &CardInven::Recv_S2C_ItemEquipRelease);
    AddHandler(this, &CardInven::Recv_S2C_ItemRefactory);
}

// --- Requests

void CardInven::C2S_CardDeckInfo() {
    // The ff:: is needed: inside the class the bare name means this method, not the message. The
    // two requests below do the same.
    Send<ff::C2S_CardDeckInfo>();
}

void CardInven::C2S_CardInvenInfo() {
    Send<ff::C2S_CardInvenInfo>();
}

void CardInven::C2S_ItemInvenInfo() {
    Send<ff::C2S_ItemInvenInfo>();
}

void CardInven::C2S_ItemRefactorySend(int16_t itemSlot) {
    Send<C2S_ItemRefactory>(itemSlot);
    // Stays up until Recv_S2C_ItemRefactory hides it, whether the server agrees or refuses.
    WaitUI::SetShown(true);
}

// --- Replies

void CardInven::Recv_S2C_CardInvenInfo(const S2C_CardInvenInfo& reply) {
    _bUpdate = true;
    _invenSize = reply.invenMaxSize;
    // The list gets new records, so a CardInfoPtr taken earlier stays valid but keeps its old
    // values.
    _list.clear();
    for (const CardInfo& hero : reply.cardInfo) {
        // A negative _baseUID marks an entry without a hero, so the list can be shorter than the
        // capacity.
        if (hero._baseUID >= 0) {
            _list.push_back(std::make_shared<CardInfo>(hero));
        }
    }
    // Sorted before any event goes out, so listeners see the list in its final order.
    CardListSort();
    // Decks hold hero slots that are looked up in this list, so a new list counts as a change to
    // them too.
    _bDeckInfoUpdate = true;

    // The flag is cleared before the event goes out, so the first-list event is sent once per
    // inventory, even if a listener causes another reply to be handled.
    if (std::exchange(_bFirstRecv, false)) {
        Events().firstHeroListArrived.Emit();
    }
    Events().heroCountChanged.Emit();
    WaitUI::SetShown(false);
}

void CardInven::Recv_S2C_ItemInvenInfo(const S2C_ItemInvenInfo& reply) {
    _itemInvenSize = reply.invenSize;
    _itemList.clear();
    for (const ItemInfo& item : reply.itemList) {
        // An entry counts only with both ids set; a -1 in either one drops it.
        if (item.uid != -1 && item.tableID != -1) {
            _itemList.push_back(std::make_shared<ItemInfo>(item));
        }
    }
    _bItemInvenUpdate = true;
    WaitUI::SetShown(false);
    Events().itemListArrived.Emit();
}

void CardInven::Recv_S2C_CardDeckInfo(const S2C_CardDeckInfo& reply) {
    WaitUI::SetShown(false);
    // Stored before the event, so that listeners already read the new decks.
    _deckInfo = reply.deckInfo;
    Events().deckTableArrived.Emit();
    _bDeckInfoUpdate = true;
}

void CardInven::Recv_S2C_GetCard(const S2C_GetCard& reply) {
    WaitUI::SetShown(false);
    // An id without a table row sends no event, but the wait display is gone by then.
    if (const RowPtr<Hero> hero = Table<Hero>::GetProperty(reply.cardBaseUID)) {
        Events().heroAcquired.Emit(hero);
    }
}

void CardInven::Recv_S2C_GetCards(const S2C_GetCards& reply) {
    Events().heroesAcquired.Emit(reply.cardTableIDs);
}

void CardInven::Recv_S2C_GetItem(const S2C_GetItemInShop& reply) {
    // The event carries a record of its own, which isn't added to _itemList.
    Events().itemAcquired.Emit(std::make_shared<ItemInfo>(reply.itemInfo));
}

void CardInven::Recv_S2C_SetDeck(const S2C_SetDeck& reply) {
    if (reply.err == eAlreadySetCard) {
        ShowGameText("SetDeckResult.eAlreadySetCard");
    } else {
        CardListSort();
        Events().heroesReordered.Emit();
    }
    // Sent after either outcome, so whoever waits for the answer is released on a refusal too.
    Events().setDeckAnswered.Emit();
}

void CardInven::Recv_S2C_CardInvenExtend(const S2C_CardInvenExtend& reply) {
    WaitUI::SetShown(false);
    // A refusal leaves the stored capacity as it was and sends no event.
    if (reply.result != 0) {
        ShowResultText(kHeroExtensionRefusals, reply.result);
        return;
    }
    _invenSize = reply.maxCount;
    Events().heroCountChanged.Emit();
    // Runs after the capacity is stored and announced, since the text and the next offer are built
    // from the new number.
    ShowExtension(_invenSize, "eCardInvenExtendSuccess_Max", "eCardInvenExtendSuccess_MorExtend",
                  Events().heroInventoryPage, "Send_C2S_CardInvenExtend");
}

void CardInven::Recv_S2C_ItemInvenExtend(const S2C_ItemInvenExtend& reply) {
    WaitUI::SetShown(false);
    if (reply.result != 0) {
        ShowResultText(kItemExtensionRefusals, reply.result);
        return;
    }
    _itemInvenSize = reply.maxCount;
    // The same steps as for heroes, except that the offer is shown before the change is announced.
    ShowExtension(_itemInvenSize, "eItemInvenExtend_Success_End", "eItemInvenExtend_Success", Events().equipmentPage,
                  "Send_C2S_ItemInvenExtend");
    Events().itemCapacityChanged.Emit();
}

void CardInven::Recv_S2C_ReinCarnation(const S2C_ReinCarnation& reply) {
    WaitUI::SetShown(false);
    // The cost is passed for every result, and a result outside the table passes without a
    // message.
    ShowFixedSentence(kReinCarnationRefusals, reply.reinCarnationResult, Thousands(kReinCarnationGold));
}

void CardInven::Recv_S2C_ItemEquipRelease(const S2C_ItemEquipRelease& reply) {
    WaitUI::SetShown(false);
    if (reply.result != 0) {
        ShowFixedSentence(kReleaseRefusals, reply.result);
        return;
    }
    ShowGameText("eItemEquipReleaseSuccess");
    // Sent only on success; each refusal returns above.
    Events().equipmentReleased.Emit();
}

void CardInven::Recv_S2C_ItemRefactory(const S2C_ItemRefactory& reply) {
    WaitUI::SetShown(false);
    if (reply.result != 0) {
        // On success the message names the item received, by grade and name. An id without a row
        // ends quietly.
        ShowResultText(kRefactoryRefusals, reply.result);
    } else if (const RowPtr<ItemData> item = Table<ItemData>::GetProperty(reply.getItemUID)) {
        ShowGameText("str_ItemRefactorySuccess", item->Grade, item->Name);
    }
}

}  // namespace ff
