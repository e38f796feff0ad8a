// The lobby with the real hero page and hero details.
#pragma once

#include "growth/InventoryUI.h"
#include "lobby/heroes/HeroInfoUI.h"
#include "lobby/heroes/HeroListUI.h"
#include "lobby/heroes/HeroManageUI.h"
#include "lobby/heroes/HeroTeamUI.h"
#include "screens/cells/HeroListSlotUI.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {

// The sample hero of grade g in family f, for grades 1 to 6.
constexpr int GradeHero(int grade, int family = 1) {
    return 990 + 10 * family + grade;
}

class HeroPagesFixture : public LobbyFixture {
protected:
    static constexpr int kUnknownHero = 777;

    // Hero n is in slot n. All are alike but for their level, n % 250 + 1.
    static std::vector<CardInfo> ManyHeroes(int count) {
        std::vector<CardInfo> heroes;
        for (int slot = 0; slot < count; ++slot) {
            heroes.push_back(MakeHero(slot, 1002, slot % 250 + 1));
        }
        return heroes;
    }

    void OpenList() {
        bar.ChangeState(LobbyPage::kHeroManage);
        Step();
    }

    void OpenDetails(int slot) {
        OpenList();
        details.Show(CardInven::Instance->GetCardInfo(static_cast<int16_t>(slot)));
        Step();
    }

    // The card of the hero in that slot in the window of a growth page's list; null when it is out of the window.
    static HeroListSlotUI* CardOf(const Component& growthPage, int slot) {
        for (const Handle<Object>& card : growthPage.Owner().GetInChildren<RecycledHeroList>()->Slots()) {
            HeroListSlotUI& cell = *card->Get<HeroListSlotUI>();
            if (cell.Info && cell.Info->_slot == slot) {
                return &cell;
            }
        }
        return nullptr;
    }

    static void ChooseCard(const Component& growthPage, int slot, bool chosen) {
        HeroListSlotUI* card = CardOf(growthPage, slot);
        ASSERT_NE(card, nullptr) << "slot " << slot << " is out of the window";
        card->_toggleButton->SetValue(chosen);
    }

    HeroManageUI& page = Open<HeroManageUI>("HeroManageUI");
    HeroInfoUI& details = Open<HeroInfoUI>("HeroInfoUI");
    RecycledHeroList& list = *page.Owner().GetInChildren<RecycledHeroList>();
};

}  // namespace ff
