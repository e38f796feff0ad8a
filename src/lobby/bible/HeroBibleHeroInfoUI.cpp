/*
 * Builds a hero's page from one row. Open fills it through SetInfo and then asks UserInfoUI for
 * the page; a tap on a chain cell comes back through the same Open. Hide empties the sheet but
 * keeps the row, from which RestoreInfo can build everything again.
 */
#include "lobby/bible/HeroBibleHeroInfoUI.h"

#include "battle/manager/BattleManager.h"
#include "core/loading/LoadingUI.h"
#include "engine/scene/Services.h"
#include "engine/text/Format.h"
#include "lobby/UserInfoUI.h"
#include "lobby/bible/BibleRules.h"
#include "screens/navigation/Navigation.h"

namespace ff {

REGISTER_COMPONENT(HeroBibleHeroInfoUI);

void HeroBibleHeroInfoUI::OnCreated() {
    JoinPage(LobbyPage::kHeroBibleHeroInfo, *this);
    Service<SceneChangeSignals>().restoreHeroBibleInfo.Connect(*this, &HeroBibleHeroInfoUI::RestoreInfo);
}

void HeroBibleHeroInfoUI::Open(RowPtr<Hero> hero) {
    if (!hero || !Instance) {
        return;
    }
    // Filled before the page change, so the page opens with the new hero.
    Instance->SetInfo(std::move(hero));
    UserInfoUI::Instance->ChangeState(LobbyPage::kHeroBibleHeroInfo);
}

void HeroBibleHeroInfoUI::SetInfo(RowPtr<Hero> baseInfo) {
    // Lets go of a held skill button first, while the sheet still shows the old hero.
    _sheet->OnSkillButtonRelease();
    _info = std::move(baseInfo);
    _uiObj->SetActive(_info != nullptr);
    if (!_info) {
        _sheet->Clear();
        // With an empty chain, ShowChain hides every cell and doesn't read _info, which is null
        // here.
        _evolutionList.clear();
        ShowChain();
        return;
    }
    _sheet->SetCoolTimeKey("HeroBibleHeroInfoUI_CoolTime");
    _sheet->Show(_info, {.own = BiblePower(*_info)}, 0);
    _sheet->SetClassName(PageClassName("HeroBibleHeroInfoUI", _info->Type));
    _label_Level->SetText(FormatNumber(kBibleLevel));
    _label_Enchant->SetText(Format("+{0}", kBibleEnchant));
    _evolutionList = EvolutionChain(*_info);
    ShowChain();
}

void HeroBibleHeroInfoUI::RestoreInfo() {
    // The argument is a copy of the pointer, so SetInfo can overwrite _info with it.
    SetInfo(_info);
}

void HeroBibleHeroInfoUI::Show() {
    Screen::Show();
    Table_EvolutionSlot->Reposition();
}

void HeroBibleHeroInfoUI::Hide() {
    Screen::Hide();
    _sheet->OnSkillButtonRelease();
    _sheet->Clear();
}

// A chain longer than the cells shows its first members, each with its arrow.
void HeroBibleHeroInfoUI::ShowChain() {
    const size_t length = _evolutionList.size();
    for (size_t i = 0; i < _evolutionSlots.size(); ++i) {
        if (i < length) {
            const RowPtr<Hero>& member = _evolutionList[i];
            // The last member gets no arrow: in a chain of three, index 2 gives 2 + 1 == 3.
            _evolutionSlots[i]->Show(member, member->ID == _info->ID, i + 1 == length);
        } else {
            _evolutionSlots[i]->Hide();
        }
    }
    Table_EvolutionSlot->Reposition();
}

void HeroBibleHeroInfoUI::OnPreViewButtonClick() {
    if (!_info || !BattleManager::Instance) {
        return;
    }
    BattleManager::Instance->PreViewModeStart(_info->ID);
    // Clears the sheet but leaves _info set, which RestoreInfo needs after the battle.
    Hide();
}

}  // namespace ff
