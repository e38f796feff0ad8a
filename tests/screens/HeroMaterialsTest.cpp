// Which heroes the growth pages offer, in what order, and the window of toggle cards that shows them.
#include "screens/lists/HeroMaterials.h"

#include <set>

#include "screens/cells/HeroListSlotUI.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {
namespace {

// Family f has the ids 991 + 10 f onwards, grades 1 to 6 and, for some, 7 for the awakened form of grade 6.
// 2000 + 10 c + g is an evolution material of class c (0 tanker, 1 attacker) and grade g.
constexpr int kUnknownHero = 777;

CardInfo Hero(int slot, int heroID, int level = 1, int enchant = 0) {
    CardInfo hero{._slot = static_cast<int16_t>(slot),
                  ._baseUID = heroID,
                  ._level = static_cast<uint8_t>(level),
                  ._enchant = static_cast<uint8_t>(enchant)};
    return hero;
}

class HeroMaterialsTest : public LobbyFixture {
protected:
    // The target is in slot 0, the hero in slot 1; a third hero in slot 2 stands in the first party, a fourth in slot
    // 3 in the arena deck.
    bool Offers(MaterialPage page, CardInfo target, CardInfo hero) {
        std::vector<int16_t> decks(20, -1);
        decks[0] = 2;
        decks[15] = 3;
        GiveHeroes({target, hero, Hero(2, 1001), Hero(3, 1001)}, decks);
        return IsMaterial(page, hero, target);
    }
};

TEST_F(HeroMaterialsTest, EachPageOffersItsOwnHeroes) {
    CardInfo locked = Hero(1, 1001);
    locked._isLock = true;
    const struct {
        const char* what;
        MaterialPage page;
        CardInfo target, hero;
        bool offered;
    } cases[] = {
        {"any free hero", MaterialPage::kEnchant, Hero(0, 1003), Hero(1, 1016, 1, 5), true},
        {"a locked one", MaterialPage::kEnchant, Hero(0, 1003), locked, false},
        {"the target", MaterialPage::kEnchant, Hero(0, 1003), Hero(0, 1001), false},
        {"no row", MaterialPage::kEnchant, Hero(0, 1003), Hero(1, kUnknownHero), false},
        {"for a target with no row", MaterialPage::kEnchant, Hero(0, kUnknownHero), Hero(1, 1001), false},
        {"top grade at +5", MaterialPage::kAwakening, Hero(0, 1006), Hero(1, 1016, 1, 5), true},
        {"top grade at +4", MaterialPage::kAwakening, Hero(0, 1006), Hero(1, 1016, 1, 4), false},
        {"grade 5 at +5", MaterialPage::kAwakening, Hero(0, 1006), Hero(1, 1015, 1, 5), false},
        {"the same kind", MaterialPage::kBeyond, Hero(0, 1006), Hero(1, 1006), true},
        {"the kind it goes beyond into", MaterialPage::kBeyond, Hero(0, 1007), Hero(1, 1006), true},
        {"another kind", MaterialPage::kBeyond, Hero(0, 1006), Hero(1, 1016), false},
        {"an evolution material", MaterialPage::kEvolution, Hero(0, 1003), Hero(1, 2003), true},
        {"one of another class", MaterialPage::kEvolution, Hero(0, 1003), Hero(1, 2013), false},
        {"a plain hero", MaterialPage::kEvolution, Hero(0, 1003), Hero(1, 1003), false},
        {"a partner", MaterialPage::kCombination, Hero(0, 1003, 30), Hero(1, 1013, 30, 5), true},
        {"a partner of level 29", MaterialPage::kCombination, Hero(0, 1003, 30), Hero(1, 1013, 29, 5), false},
        {"for a target of level 29", MaterialPage::kCombination, Hero(0, 1003, 29), Hero(1, 1013, 30, 5), false},
        {"of another grade", MaterialPage::kCombination, Hero(0, 1003, 30), Hero(1, 1014, 30, 5), false},
        {"top-grade partners", MaterialPage::kCombination, Hero(0, 1006, 30), Hero(1, 1016, 30, 5), false},
        {"a top-grade hero", MaterialPage::kUltimateEnchant, Hero(0, 1003), Hero(1, 1016), true},
        {"a grade 5 hero", MaterialPage::kUltimateEnchant, Hero(0, 1003), Hero(1, 1015), false},
        {"the target too", MaterialPage::kSell, Hero(0, 1003), Hero(0, 1001), true},
        {"up to grade 5", MaterialPage::kSell, Hero(0, 1003), Hero(1, 1015), true},
        {"not the top grade", MaterialPage::kSell, Hero(0, 1003), Hero(1, 1016), false},
        {"not a locked one", MaterialPage::kSell, Hero(0, 1003), locked, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Offers(c.page, c.target, c.hero), c.offered) << c.what;
    }
}

TEST_F(HeroMaterialsTest, HeroesInADeckAreOfferedNowhere) {
    GiveHeroes({Hero(0, 1003), Hero(1, 1001), Hero(2, 1001), Hero(3, 1001)},
               {2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 3});
    for (const MaterialPage page : {MaterialPage::kEnchant, MaterialPage::kSell}) {
        const std::vector<CardInfoPtr> heroes = ListMaterials(page, *CardInven::Instance->GetCardInfo(0));
        std::set<int> slots;
        for (const CardInfoPtr& hero : heroes) {
            slots.insert(hero->_slot);
        }
        const std::set<int> expected = page == MaterialPage::kSell ? std::set<int>{0, 1} : std::set<int>{1};
        EXPECT_EQ(slots, expected);
    }
}

// Heroes in slots 0 to 6, listed by slot before each sort.
TEST_F(HeroMaterialsTest, OrdersAreStrictAndPutHeroesWithoutARowLast) {
    GiveHeroes({Hero(0, 1003, 1, 2), Hero(1, kUnknownHero), Hero(2, 1001), Hero(3, 1013, 1, 0), Hero(4, 1006),
                Hero(5, kUnknownHero), Hero(6, 1003, 1, 4)});
    const auto order = [](const std::function<int(const CardInfo&, const CardInfo&)>& compare) {
        std::vector<CardInfoPtr> heroes = CardInven::Instance->_list;
        std::ranges::sort(heroes, {}, [](const CardInfoPtr& hero) { return hero->_slot; });
        SortMaterials(heroes, compare);
        std::vector<int> slots;
        for (const CardInfoPtr& hero : heroes) {
            slots.push_back(hero->_slot);
            EXPECT_EQ(compare(*hero, *hero), 0) << "slot " << hero->_slot << " against itself";
        }
        return slots;
    };
    const auto with = [](auto compare, WithinGrade within) {
        return [compare, within](const CardInfo& src, const CardInfo& dest) { return compare(src, dest, within); };
    };
    EXPECT_EQ(order(with(CardGradeDownSort, WithinGrade::kByEnchant)), (std::vector<int>{2, 3, 0, 6, 4, 1, 5}));
    EXPECT_EQ(order(with(CardGradeUpSort, WithinGrade::kByEnchant)), (std::vector<int>{4, 6, 0, 3, 2, 1, 5}));
    EXPECT_EQ(order(with(CardGradeUpSort, WithinGrade::kKeepOrder)), (std::vector<int>{4, 0, 3, 6, 2, 1, 5}));
    EXPECT_EQ(order([](const CardInfo& src, const CardInfo& dest) { return SellOrder(src, dest, 6); }),
              (std::vector<int>{6, 2, 0, 3, 4, 1, 5}));

    const CardInfo known = Hero(0, 1001);
    const CardInfo unknown = Hero(1, kUnknownHero);
    for (const auto compare : {CardGradeDownSort, CardGradeUpSort}) {
        EXPECT_EQ(compare(unknown, known, WithinGrade::kByEnchant), 1);
        EXPECT_EQ(compare(known, unknown, WithinGrade::kKeepOrder), -1);
        EXPECT_EQ(compare(unknown, unknown, WithinGrade::kByEnchant), 0);
    }
    EXPECT_EQ(SellOrder(unknown, known, 5), 1);
    EXPECT_EQ(SellOrder(known, unknown, 5), -1);
}

// A page of its own, which takes one material or several.
struct MaterialPageStandIn : Component {
    bool IsShown() const { return Owner().IsActiveInHierarchy(); }
    void OnToggleHeroListSlot(HeroListSlotUI& slot) {
        ++changes;
        if (materialSlot) {
            ChooseOneMaterial(*materialSlot, slot);
        }
    }

    HeroListSlotUI* materialSlot = nullptr;
    int changes = 0;
};

class MaterialWindowTest : public HeroMaterialsTest {
protected:
    MaterialWindowTest() {
        std::vector<CardInfo> heroes;
        for (int slot = 0; slot < 40; ++slot) {
            heroes.push_back(Hero(slot, 1001 + slot % 5));
        }
        GiveHeroes(heroes);
        // The box has its own order; hero n is the nth material here.
        materials = CardInven::Instance->_list;
        std::ranges::sort(materials, {}, [](const CardInfoPtr& hero) { return hero->_slot; });
        ReceiveHeroToggles(LobbyPage::kHeroEvolution, page);
        bar.ChangeState(LobbyPage::kHeroEvolution);
    }

    void MoveCameraTo(float y) {
        list.GetCamera()->Stop();
        list.GetCamera()->SetLocalPosition({5340.0f, y, 0.0f});
        Step();
    }

    float CameraY() const { return list.GetCamera()->LocalPosition().y; }

    HeroListSlotUI& CardOf(int index) { return *list.Slots().at(index - list.StartSlot())->Get<HeroListSlotUI>(); }

    std::vector<int> WindowSlots() const {
        std::vector<int> slots;
        for (const Handle<Object>& slot : list.Slots()) {
            slots.push_back(slot->Get<HeroListSlotUI>()->Info->_slot);
        }
        return slots;
    }

    static std::vector<int> Range(int first, int last) {
        std::vector<int> slots;
        for (int slot = first; slot <= last; ++slot) {
            slots.push_back(slot);
        }
        return slots;
    }

    std::vector<CardInfoPtr> materials;
    MaterialPageStandIn& page = Object::Create("Page").Add<MaterialPageStandIn>();
    RecycledHeroList& list = Open<RecycledHeroList>("HeroMaterialList");
};

TEST_F(MaterialWindowTest, ScrollsByRowsOfFourAndSwitchesOnTheChosenHeroesAsTheyComeBack) {
    const std::set<int> chosen = {1, 18};
    ShowMaterials(list, materials,
                  {.chosen = [&chosen](const CardInfoPtr& hero) { return chosen.contains(hero->_slot); }});
    EXPECT_EQ(WindowSlots(), Range(0, 15));
    EXPECT_EQ(list.GetCamera()->LocalPosition(), Vec3(5340, -251, 0));
    EXPECT_TRUE(CardOf(1)._toggleButton->Value());
    EXPECT_EQ(page.changes, 1);

    MoveCameraTo(-733);
    EXPECT_EQ(WindowSlots(), Range(4, 19));
    EXPECT_EQ(CameraY(), -489);
    EXPECT_TRUE(CardOf(18)._toggleButton->Value());
    EXPECT_FALSE(CardOf(17)._toggleButton->Value());

    MoveCameraTo(-487);
    EXPECT_EQ(WindowSlots(), Range(0, 15));
    EXPECT_EQ(CameraY(), -730);
    EXPECT_TRUE(CardOf(1)._toggleButton->Value());
    EXPECT_EQ(page.changes, 3);
}

TEST_F(MaterialWindowTest, ACardScrolledIntoViewSwitchesTheOldChoiceOffAtOnce) {
    HeroListSlotUI& material = Open<HeroListSlotUI>("HeroListSlot");
    material.ButtonToggleDisable();
    page.materialSlot = &material;
    ShowMaterials(
        list, materials,
        {.chosen = [&material](const CardInfoPtr& hero) { return material.Info == hero; }, .group = kOneMaterialGroup});
    CardOf(5)._toggleButton->SetValue(true);
    EXPECT_EQ(material.Info, materials[5]);

    MoveCameraTo(-733);
    CardOf(17)._toggleButton->SetValue(true);
    EXPECT_FALSE(CardOf(5)._toggleButton->Value());
    EXPECT_EQ(material.Info, materials[17]);

    CardOf(17)._toggleButton->SetValue(false);
    EXPECT_EQ(material.Info, nullptr);
    LeaveToggleGroup(list);
    CardOf(5)._toggleButton->SetValue(true);
    CardOf(6)._toggleButton->SetValue(true);
    EXPECT_TRUE(CardOf(5)._toggleButton->Value());
}

TEST_F(MaterialWindowTest, ShortListsFitTheWindowAndAnEmptyOneMakesNoCard) {
    for (const int count : {0, 15, 16}) {
        const std::vector<CardInfoPtr> heroes(materials.begin(), materials.begin() + count);
        ShowMaterials(list, heroes, {});
        EXPECT_EQ(list.Slots().size(), static_cast<size_t>(count));
        MoveCameraTo(-740);
        EXPECT_EQ(list.StartSlot(), 0) << count << " heroes";
    }
}

// Whatever the list's length, a frame that scrolls within the window binds nothing, and one that moves it binds the
// row that comes and no other.
TEST_F(MaterialWindowTest, ScrollingALongListBindsOnlyTheRowThatComes) {
    std::vector<int> bound;
    list.Rebuild({.count = [] { return 300; }, .bind = [&bound](Object&, int index) { bound.push_back(index); }});
    EXPECT_EQ(bound, Range(0, 15));

    bound.clear();
    for (float y = -251.0f; y >= -731.0f; y -= 30.0f) {
        MoveCameraTo(y);
    }
    MoveCameraTo(-300.0f);
    EXPECT_EQ(bound, std::vector<int>{});

    MoveCameraTo(-733.0f);
    EXPECT_EQ(bound, Range(16, 19));
    bound.clear();
    MoveCameraTo(-487.0f);
    EXPECT_EQ(bound, (std::vector<int>{3, 2, 1, 0}));
}

TEST_F(MaterialWindowTest, AKeptStartNearTheEndStepsBackToFillTheWindow) {
    ShowMaterials(list, materials, {}, RestoredStart(20, 28, kMaterialListRestore));
    EXPECT_EQ(list.StartSlot(), 12);
    ShowMaterials(list, materials, {}, RestoredStart(20, 40, kMaterialListRestore));
    EXPECT_EQ(WindowSlots(), Range(20, 35));
}

}  // namespace
}  // namespace ff
