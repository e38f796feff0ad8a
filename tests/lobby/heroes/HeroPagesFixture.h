// The lobby with the real hero page and hero details.
#pragma once

#include "growth/InventoryUI.h"
#include "lobby/heroes/HeroInfoUI.h"
#include "lobby/heroes/HeroListUI.h"
#include "lobby/heroes/HeroManageUI.h"
#include "lobby/heroes/HeroTeamUI.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {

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

    HeroManageUI& page = Open<HeroManageUI>("HeroManageUI");
    HeroInfoUI& details = Open<HeroInfoUI>("HeroInfoUI");
    RecycledHeroList& list = *page.Owner().GetInChildren<RecycledHeroList>();
};

}  // namespace ff
