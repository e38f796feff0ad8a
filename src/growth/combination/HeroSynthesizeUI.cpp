/*
 * Takes the player from two chosen heroes to the combination screen without sending any request
 * itself. Show opens the material choice and previews the grade of the new hero; from then on
 * _choice holds both picks, and the click handler reads them from there. A click first needs both
 * heroes, then asks at most one question, and only after that does StartSynthesize close the page
 * and show the next screen.
 */
#include "growth/combination/HeroSynthesizeUI.h"

#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "growth/acquisition/GetCardUI.h"
#include "growth/acquisition/GetItemUI.h"
#include "growth/combination/HeroSynthesizeResultUI.h"
#include "lobby/UserInfoUI.h"

namespace ff {
namespace {

// The second weapon and the second armour do not count.
bool WearsAnItem(const CardInfo& hero) {
    // An item id of 0 counts as worn; only a negative id means that the place is empty.
    return hero._weaponItemUID >= 0 || hero._armorItemUID >= 0 || hero._accessoryUID >= 0;
}

bool IsCube(const CardInfo& hero) {
    const RowPtr<Hero> row = Table<Hero>::GetProperty(hero._baseUID);
    return row && row->IsEvolutionSrcHero;
}

// The hero whom the warning names, and its words; none when nothing needs asking. Only the first that applies.
struct Warning {
    CardInfoPtr hero;
    std::string_view key;
};

// Both heroes must be non-null, because all four tests run while the array is built, before the
// loop looks at the first. The order decides which warning wins: equipment comes before cubes, so
// an equipped material that is also a cube is asked about only for its equipment.
Warning WarningFor(const CardInfoPtr& target, const CardInfoPtr& material) {
    constexpr std::string_view kEquipped = "HeroSynthesizeUI_EquipItem_Message";
    constexpr std::string_view kCube = "HeroSynthesizeUI_IsCube_Message";
    const Warning warnings[] = {
        {WearsAnItem(*target) ? target : nullptr, kEquipped},
        {WearsAnItem(*material) ? material : nullptr, kEquipped},
        {IsCube(*material) ? material : nullptr, kCube},
        {IsCube(*target) ? target : nullptr, kCube},
    };
    for (const Warning& warning : warnings) {
        if (warning.hero) {
            return warning;
        }
    }
    return {};
}

}  // namespace

REGISTER_COMPONENT(HeroSynthesizeUI);

void HeroSynthesizeUI::OnCreated() {
    JoinPage(LobbyPage::kHeroSynthesize, *this);
    ReceiveHeroToggles(LobbyPage::kHeroSynthesize, *this);
}

void HeroSynthesizeUI::Show() {
    Screen::Show();
    _choice->Open(MaterialPage::kCombination);
    // One star more than the target has.
    const CardInfoPtr& target = _choice->Target();
    // A target of grade 4 previews 5 stars. Without a target or a table row the preview gets 0.
    const RowPtr<Hero> row = target ? Table<Hero>::GetProperty(target->_baseUID) : nullptr;
    _nextHeroGrade->Show(row ? row->Grade + 1 : 0, row && row->IsAwakeHero);
}

void HeroSynthesizeUI::Hide() {
    Screen::Hide();
    _choice->Close();
}

void HeroSynthesizeUI::OnHeroSynthesizeButtonClick() {
    // The screen that shows the new hero offers no further purchase.
    if (GetCardUI::Instance) {
        GetCardUI::Instance->HideOneMoreButton();
    }
    if (GetItemUI::Instance) {
        GetItemUI::Instance->HideOneMoreButton();
    }
    const CardInfoPtr& target = _choice->Target();
    const CardInfoPtr& material = _choice->Material();
    if (!target || !material) {
        ShowGameText("StaticLabel_SelectHeroSynthsizeSrcHero");
        return;
    }
    const Warning warning = WarningFor(target, material);
    const RowPtr<Hero> named = warning.hero ? Table<Hero>::GetProperty(warning.hero->_baseUID) : nullptr;
    // Reached with no warning, or with a warning whose hero has no row to take a name from; both
    // go on without a question.
    if (!named) {
        StartSynthesize();
        return;
    }
    // The box gets the callback as a name, so the string has to change together with the method
    // StartSynthesize.
    MessageBoxUI::Instance->PushMessageBox(GameText(warning.key, named->Title, named->Name), &Owner(),
                                           "StartSynthesize", GameText("HeroSynthesizeUI_OK_Button"));
}

void HeroSynthesizeUI::StartSynthesize() {
    UserInfoUI::Instance->Hide();
    Hide();
    HeroSynthesizeResultUI::Instance->Show();
}

}  // namespace ff
