/*
 * Shows another player's lobby and hero list from one server reply. Visit stores the reply through
 * SetInfo, which also puts the deck on the stands, and then changes the page; the hooks joined in
 * OnCreated switch between the two halves of this one screen. Selecting a slot in the hero list
 * fills the details, worked out from the stored heroes, items and commander. Hide destroys the
 * models, and only SetInfo makes them again.
 */
#include "lobby/visit/OtherUserLobbyUI.h"

#include <algorithm>

#include "core/data/Table.h"
#include "core/dialogs/ResultText.h"
#include "core/display/UICharacter.h"
#include "core/rules/Truncate.h"
#include "engine/text/Format.h"
#include "lobby/UserInfoUI.h"
#include "lobby/heroes/HeroRules.h"
#include "lobby/home/LobbyStands.h"
#include "net/protocol/messages/Account.h"
#include "screens/items/ItemPages.h"
#include "screens/lists/HeroMaterials.h"
#include "screens/navigation/Navigation.h"

namespace ff {
namespace {

constexpr float kStandEffectScale = 252.0f;
// Five thousandths of the attack: 12,345 gives 61.725, shown as 61.
constexpr float kAddDamagePerAttack = 5.0f / 1000.0f;

}  // namespace

REGISTER_COMPONENT(OtherUserLobbyUI);

void OtherUserLobbyUI::OnCreated() {
    JoinPage(LobbyPage::kOtherUserLobby, *this, {.show = [this] { ShowLobby(); }, .hide = [this] { Hide(); }});
    // Has no hide hook, because going back from the hero list enters kOtherUserLobby again, and
    // ShowLobby swaps the halves back.
    JoinPage(LobbyPage::kOtherUserHeroInven, *this, {.show = [this] { ShowHeroInven(); }});
    ReceiveHeroToggles(LobbyPage::kOtherUserHeroInven, *this);
}

void OtherUserLobbyUI::Visit(const S2C_OtherUserInfo& reply) {
    if (!Instance) {
        return;
    }
    // Comes before the page change, because ShowLobby only switches on models that already stand.
    Instance->SetInfo(reply);
    UserInfoUI::Instance->ChangeState(LobbyPage::kOtherUserLobby);
}

void OtherUserLobbyUI::SetInfo(const S2C_OtherUserInfo& reply) {
    _level = reply.level;
    _nickname = reply.nickname;
    guildName = reply.guildName;
    _selectDeck = reply.selectDeck;
    _pfHeroTID = reply.pfHeroTID;
    _deckInfo = reply.deckInfo;
    _managerInfo = reply.mgrInfo;
    _heroList.clear();
    for (const CardInfo& hero : reply.heroInfoes) {
        // Copied into shared objects, so that slots and the selection can hold a hero after the
        // reply is gone.
        _heroList.push_back(std::make_shared<CardInfo>(hero));
    }
    _itemList.clear();
    for (const ItemInfo& item : reply.ItemInfoes) {
        _itemList.push_back(std::make_shared<ItemInfo>(item));
    }
    // Has to follow the loop above, so that the item pages get this player's items and not those
    // of the visit before.
    Service<ItemPages>().otherUserItems = _itemList;

    Label_Level->SetText(Format("Lv.{0}", _level));
    Label_Nickname->SetText(guildName.empty() ? _nickname : GameText("OtherUserLobbyUI_Guild", _nickname, guildName));
    const RowPtr<Hero> profileHero = Table<Hero>::GetProperty(_pfHeroTID);
    Sprite_PfHeroIcon->SetSpriteName(profileHero ? profileHero->Icon : "");
    StandHeroes();
}

void OtherUserLobbyUI::StandHeroes() {
    // A second visit without a Hide in between would otherwise leave the former player's models on
    // the stands.
    ClearHeroes();
    const DeckStandList stands = DeckStands(_selectDeck, _deckInfo, _heroList);
    for (size_t position = 0; position < stands.size(); ++position) {
        const RowPtr<Hero> row = stands[position] ? Table<Hero>::GetProperty(stands[position]->_baseUID) : nullptr;
        Object* model = row ? StandHero(*row, stands[position]->_beyond, position) : nullptr;
        if (model) {
            model->Get<UICharacter>()->SetParticleScale(kStandEffectScale);
        }
        // Stored even when null, so that the index stays the deck position; the loops over
        // _heroObj skip such gaps.
        _heroObj[position] = model;
    }
}

void OtherUserLobbyUI::ClearHeroes() {
    for (Handle<Object>& model : _heroObj) {
        if (model) {
            model->Destroy();
        }
        model = nullptr;
    }
}

void OtherUserLobbyUI::SetActiveHeroObj(bool visible) {
    for (const Handle<Object>& model : _heroObj) {
        if (model) {
            model->SetActive(visible);
        }
    }
}

void OtherUserLobbyUI::ShowLobby() {
    _isShowHeroInven = false;
    Screen::Show();
    Obj_Lobby->SetActive(true);
    Obj_HeroInven->SetActive(false);
    // The models are children of the scene's stands, so they are switched separately from
    // Obj_Lobby, here and in ShowHeroInven.
    SetActiveHeroObj(true);
}

void OtherUserLobbyUI::Hide() {
    Screen::Hide();
    ClearHeroes();
    _sheet->Clear();
}

void OtherUserLobbyUI::OnHeroInvenButtonClick() {
    if (_heroList.empty()) {
        ShowGameText("OtherUserLobbyUI_HaveNoHeroes_Message");
        return;
    }
    UserInfoUI::Instance->ChangeState(LobbyPage::kOtherUserHeroInven);
}

void OtherUserLobbyUI::ShowHeroInven() {
    _isShowHeroInven = true;
    Screen::Show();
    Obj_HeroInven->SetActive(true);
    Obj_Lobby->SetActive(false);
    SetActiveHeroObj(false);
    _sheet->OnSkillButtonRelease();

    // Reorders _heroList itself. GetCardInfo does not mind, since it searches by _slot and not by
    // position.
    SortMaterials(_heroList, MaterialOrder::kGradeUp, WithinGrade::kKeepOrder);
    const auto bind = [this](HeroListSlotUI& slot, const CardInfoPtr& hero) {
        slot.SetHeroInfo(hero, _list->GetCamera());
        slot.SetToggle();
        slot._toggleButton->SetGroup(kHeroToggleGroup);
        slot.SetOtherUserHero();
    };
    _list->Rebuild<HeroListSlotUI>(_heroList, bind);
    if (!_list->Slots().empty()) {
        _list->Slots().front()->Get<HeroListSlotUI>()->_toggleButton->SetValue(true);
    }
}

CardInfoPtr OtherUserLobbyUI::GetCardInfo(int slot) const {
    const auto found = std::ranges::find(_heroList, slot, [](const CardInfoPtr& hero) { return hero->_slot; });
    return found == _heroList.end() ? nullptr : *found;
}

// Gives null for a uid that is not among the visited player's items. ShowDetails passes this
// lookup to EquipmentPart, so that the power counts this player's equipment.
ItemInfoPtr OtherUserLobbyUI::GetItemInfoFromUID(int64_t uid) const {
    const auto found = std::ranges::find(_itemList, uid, [](const ItemInfoPtr& item) { return item->uid; });
    return found == _itemList.end() ? nullptr : *found;
}

void OtherUserLobbyUI::OnToggleHeroListSlot(HeroListSlotUI& slot) {
    // A slot that was switched off changes nothing; the one switched on decides the selection.
    if (!slot._toggleButton->Value()) {
        return;
    }
    _selectHeroInfo = slot.Info;
    const RowPtr<Hero> row = slot.BaseInfo;
    // Either may be missing. The details are then hidden and the sheet is cleared, so that nothing
    // of the hero selected before stays on view.
    Obj_Details->SetActive(_selectHeroInfo && row);
    if (!_selectHeroInfo || !row) {
        _sheet->Clear();
        return;
    }
    ShowDetails(*_selectHeroInfo, row);
}

// With this player's items and commander. The model wears no aura here.
void OtherUserLobbyUI::ShowDetails(const CardInfo& hero, const RowPtr<Hero>& row) {
    const PowerParts power{.own = PowerOf(*row, hero._level, hero._enchant),
                           .equipment = EquipmentPart(hero, [this](int64_t uid) { return GetItemInfoFromUID(uid); }),
                           .commander = CommanderPart(_managerInfo),
                           .levelBonus = LevelBonusPart(*row, hero._level)};
    _sheet->Show(row, power, 0);
    _sheet->SetClassName(PageClassName("OtherUserLobbyUI", row->Type));
    _label_Level->SetText(FormatNumber(hero._level));
    _label_Enchant->SetText(Format("+{0}", hero._enchant));
    const float exp = ExpFraction(hero);
    // ExpFraction is a share of 1: 0.457 reads 45%, while the bar is filled to 0.457.
    _label_Exp->SetText(Format("{0}%", Truncate(exp * 100.0f)));
    _filledSprite_Exp->SetFill(exp);

    // Each part may already stand at the top of an int, so they are added in 64 bits before saturating.
    const int attack =
        Truncate(static_cast<double>(int64_t{power.own.attack} + power.equipment.attack + power.commander->attack +
                                     (power.levelBonus ? power.levelBonus->attack : 0)));
    Label_AddDamage->SetText(Thousands(Truncate(static_cast<float>(attack) * kAddDamagePerAttack)));

    const auto equipment = EquipmentOf(hero);
    for (size_t position = 0; position < equipment.size(); ++position) {
        _itemIconSlots.at(position)->SetOtherUserInfo(equipment[position]);
    }
    // Comes last, so that the rune slot ends up locked whatever the loop has put there.
    _itemIconSlots.at(eItemEquipSlot_Rune)->SetLock();
}

}  // namespace ff
