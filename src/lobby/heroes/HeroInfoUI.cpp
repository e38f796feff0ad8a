/*
 * Shows one owned hero by joining its record, _info, with its table row, _hero. Show, ShowActive
 * and outside callers all end in SetInfo, which sets both and then fills the sheet, level,
 * equipment, buttons and lock. The drawing helpers dereference the pair unchecked, so they may run
 * only once SetInfo has found a row.
 */
#include "lobby/heroes/HeroInfoUI.h"

#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/inventory/CardInven.h"
#include "core/rules/Truncate.h"
#include "core/tables/GlobalRows.h"
#include "engine/text/Format.h"
#include "lobby/UserInfoUI.h"
#include "screens/cells/HeroSlotSignals.h"

namespace ff {
namespace {

// Above this grade a hero is resolved, not sold.
constexpr int kHighestSoldGrade = 5;

// The parts are kept apart rather than summed, so the sheet receives each source of power
// separately. Equipment is recorded on the hero by UID, hence the lookup in the inventory.
PowerParts PowerPartsOf(const CardInfo& info, const Hero& hero) {
    return {.own = PowerOf(hero, info._level, info._enchant),
            .equipment = EquipmentPart(info, [](int64_t uid) { return CardInven::Instance->GetItemInfoFromUID(uid); }),
            .commander = CommanderPart(UserInfo::Instance->_managerInfo),
            .levelBonus = LevelBonusPart(hero, info._level)};
}

void ShowOneOf(bool first, Object* ifFirst, Object* otherwise) {
    ifFirst->SetActive(first);
    otherwise->SetActive(!first);
}

}  // namespace

REGISTER_COMPONENT(HeroInfoUI);

void HeroInfoUI::OnCreated() {
    // The page system gets its own ways to hide and resume this page; resuming goes through
    // ShowActive, which needs no hero passed in.
    JoinPage(LobbyPage::kHeroInfo, *this, {.hide = [this] { Hide(); }, .resume = [this] { ShowActive(); }});
    Service<HeroSlotSignals>().teamSlotPressed.Connect(*this, [this](const CardInfoPtr& hero) { Show(hero); });
}

void HeroInfoUI::Show(CardInfoPtr info) {
    // Ends a skill press left over from the hero shown before, while the sheet still holds that
    // hero.
    _sheet->OnSkillButtonRelease();
    UserInfoUI::Instance->ChangeState(LobbyPage::kHeroInfo);
    Screen::Show();
    SetInfo(std::move(info));
}

// Records are replaced rather than changed, so the hero is read again from its slot; one no longer there stays as
// shown.
void HeroInfoUI::ShowActive() {
    Screen::Show();
    const CardInven& inven = *CardInven::Instance;
    // Both an empty page and a hero gone from the list give -1, and then the current record is
    // passed on, even if it is null.
    const int index = _info ? inven.GetCardSlot(_info->_slot) : -1;
    SetInfo(index >= 0 ? inven._list[index] : _info);
}

void HeroInfoUI::Hide() {
    Screen::Hide();
    _sheet->OnSkillButtonRelease();
}

void HeroInfoUI::SetInfo(CardInfoPtr info) {
    _info = std::move(info);
    // A missing record and a missing row end alike: _hero is null, the page is switched off and
    // the sheet is cleared before any helper can run.
    _hero = _info ? Table<Hero>::GetProperty(_info->_baseUID) : nullptr;
    _uiObj->SetActive(_hero != nullptr);
    if (!_hero) {
        _sheet->Clear();
        return;
    }
    _sheet->Show(_hero, PowerPartsOf(*_info, *_hero), _info->_beyond);
    ShowLevel();
    ShowEquipment();
    ShowButtons();
    ShowLock();
}

bool HeroInfoUI::CheckHeroBeyond() {
    if (!_hero) {
        return false;
    }
    // Written even when the limit cannot be raised, so ShowButtons relies on this call for the
    // label as well as for the answer.
    _label_MaxLevel->SetText(FormatNumber(LevelLimit(*_info)));
    return CanRaiseLevelLimit(*_info, *_hero);
}

void HeroInfoUI::ShowLevel() {
    const float exp = ExpFraction(*_info);
    _label_Level->SetText(FormatNumber(_info->_level));
    _label_Enchant->SetText(Format("+{0}", _info->_enchant));
    // Label and bar share one fraction: 0.25 reads 25% and fills a quarter.
    _label_Exp->SetText(Format("{0}%", Truncate(exp * 100.0f)));
    _filledSprite_Exp->SetFill(exp);
}

void HeroInfoUI::ShowEquipment() {
    const auto equipment = EquipmentOf(*_info);
    for (size_t position = 0; position < equipment.size(); ++position) {
        _itemIconSlots.at(position)->SetInfo(equipment[position]);
    }
    // Comes after the loop, so the rune slot ends up locked whatever was put into it.
    _itemIconSlots.at(eItemEquipSlot_Rune)->SetLock();
}

void HeroInfoUI::ShowButtons() {
    const bool isUltimate = _hero->Grade == GlobalValue(GlobalTableName::kHeroUltimateEnchantGrade);
    // The enhancement must match the required value exactly, and the row must name a hero to
    // evolve into. Here -1 stands for none, while for awakening below it is 0.
    const bool evolves =
        _info->_enchant == GlobalValue(GlobalTableName::kHeroEvolutionEnchant) && _hero->EvolutionHeroID != -1;
    _button_HeroBeyond->SetActive(CheckHeroBeyond());
    ShowOneOf(isUltimate, _button_HeroUltimateEnchant, _button_Combination);
    ShowOneOf(evolves, _button_HeroEvolution, _button_Enchant);
    Obj_HeroAwakeButton->SetActive(_hero->AwakeHeroID != 0);

    const bool inTeam = CardInven::Instance->IsSelectPartyDeckHero(_info->_slot);
    ShowOneOf(inTeam, _button_RealeseTeam, _button_SetTeam);
    Obj_ChangePositionButton->SetActive(inTeam);
    // A hero in the team can be neither sold nor resolved. Outside it exactly one button shows:
    // grade 5 is sold, grade 6 resolved.
    _button_SellHero->SetActive(!inTeam && _hero->Grade <= kHighestSoldGrade);
    _button_ResolveHero->SetActive(!inTeam && _hero->Grade > kHighestSoldGrade);
    // Laid out last, once it is settled which growth buttons are visible.
    Table_Growth->Reposition();
}

void HeroInfoUI::ShowLock() {
    ShowOneOf(_info->_isLock, Obj_LockOn, Obj_LockOff);
}

}  // namespace ff
