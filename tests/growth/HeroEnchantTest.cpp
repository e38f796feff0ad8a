// The hero enhance page, its material cells and the sequence that plays the tries.
#include "core/data/Table.h"
#include "core/text/Texts.h"
#include "engine/text/Format.h"
#include "growth/heroes/HeroEnchantResultUI.h"
#include "growth/heroes/HeroEnchantUI.h"
#include "growth/heroes/HeroGrowthRules.h"
#include "net/protocol/messages/Hero.h"
#include "tests/lobby/heroes/HeroPagesFixture.h"

namespace ff {
namespace {

// The hero of grade g in family f is 990 + 10 f + g.
constexpr int Grade(int grade, int family = 1) {
    return GradeHero(grade, family);
}

// When more than one question applies, the order decides. The cases show _beyond asked about
// before _enchant, and _enchant before the high grade: hero(4, 1, 1) fits all three and gets the
// IsBeyondHero text.
TEST(MaterialQuestionTest, AsksTheFirstQuestionThatApplies) {
    const auto hero = [](int grade, int enchant, int beyond = 0) {
        CardInfo info{._baseUID = Grade(grade), ._enchant = static_cast<uint8_t>(enchant)};
        info._beyond = static_cast<uint8_t>(beyond);
        // Each gear slot needs its empty or closed marker, or the hero would count as wearing
        // something and the plain cases would get the gear question.
        info._weaponItemUID = info._armorItemUID = kEmptyEquipSlot;
        info._accessoryUID = info._weapon2ItemUID = info._armor2ItemUID = kClosedEquipSlot;
        return info;
    };
    const auto row = [](int grade, bool evolution = false) {
        Hero hero;
        hero.Grade = static_cast<uint8_t>(grade);
        hero.IsEvolutionSrcHero = evolution;
        return hero;
    };
    CardInfo wearing = hero(3, 0);
    // Zero is not the closed marker, so this one field is enough to make the hero count as
    // equipped.
    wearing._armor2ItemUID = 0;
    const struct {
        CardInfo hero;
        Hero row;
        std::string_view question;
    } cases[] = {
        {hero(4, 1), row(4), "HeroEnchantUI_IsEnchantHero_Message"},
        {hero(4, 1, 1), row(4), "HeroEnchantUI_IsBeyondHero_Message"},
        {hero(4, 0), row(4), "HeroEnchantUI_IsHighGradeHeroMessage"},
        {hero(3, 0), row(3), ""},
        {hero(3, 0), row(3, true), "HeroEnchantUI_IsCube_Message"},
        {wearing, row(3), "HeroEnchantUI_IsEquipGear_Message"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MaterialQuestion(c.hero, c.row), c.question) << c.question;
    }
}

// Enter builds a box of heroes and opens the enhance page on slot 0. Tests then choose by slot
// number and read the result from the cells, the labels and the points.
class HeroEnchantTest : public HeroPagesFixture {
protected:
    // Enough gold that no try is refused for its cost, unless a test lowers it.
    HeroEnchantTest() { user._gold = 1'000'000; }

    // The target is in slot 0, the materials in slots 1 onwards; nobody stands in a deck.
    void Enter(int targetID, int enchant, const std::vector<int>& materials, int points = 0) {
        std::vector<CardInfo> heroes = {MakeHero(0, targetID, 1, enchant)};
        heroes[0]._enchantPoint = static_cast<uint8_t>(points);
        for (const int id : materials) {
            // The size before the push is the next free slot: with only the target in the list,
            // the first material gets slot 1.
            heroes.push_back(MakeHero(static_cast<int>(heroes.size()), id));
        }
        GiveHeroes(heroes);
        // The details come first because the enhance page takes its target from the hero shown
        // there.
        OpenDetails(0);
        bar.ChangeState(LobbyPage::kHeroEnchant);
        Step();
    }

    // Gives null while the hero has no card in the list's window, so check it before use in a test
    // that scrolls.
    HeroListSlotUI* CardOf(int slot) { return HeroPagesFixture::CardOf(page, slot); }

    void Choose(int slot, bool chosen = true) { ChooseCard(page, slot, chosen); }

    // Lists the slots of the heroes in the first four cells, in cell order, with -1 for an empty
    // cell. The page must have at least four cells, since the copy reads that far.
    std::vector<int> CellSlots() {
        std::vector<int> slots;
        for (const Handle<HeroEnchantSrcSlotUI>& cell : page.Materials()) {
            slots.push_back(cell->IsEmpty() ? -1 : cell->Info()->_slot);
        }
        return std::vector<int>(slots.begin(), slots.begin() + 4);
    }

    HeroEnchantUI& page = Open<HeroEnchantUI>("HeroEnchantUI");
    HeroEnchantResultUI& sequence = Open<HeroEnchantResultUI>("HeroEnchantResultUI");
};

TEST_F(HeroEnchantTest, TheDetailsButtonOpensThePageForItsHeroWithoutAPadlock) {
    GiveHeroes({MakeHero(0, Grade(3)), MakeHero(1, Grade(1))});
    OpenDetails(0);
    EXPECT_FALSE(IsShown("_button_Enchant/LockedMark"));
    Tap("_button_Enchant");
    EXPECT_TRUE(page.IsShown());
    EXPECT_EQ(page.Target()->_slot, 0);
    EXPECT_EQ(TextOf("_label_EnchantGold"), "Up to 0 gold");
}

// Rate and points follow from the grades of target and material. The materials come from family 2
// and the targets from family 1, so no case rests on a shared family.
TEST_F(HeroEnchantTest, EachMaterialBringsTheChanceAndPointsOfTheGradeGap) {
    const struct {
        int target, material;
        const char* rate;
        int points;
    } cases[] = {{3, 1, "25.0%", 20}, {1, 6, "100.0%", 100}, {6, 1, "0.1%", 0}, {4, 3, "50.0%", 40}};
    for (const auto& c : cases) {
        Enter(Grade(c.target), 0, {Grade(c.material, 2)});
        Choose(1);
        EXPECT_EQ(TextOf("_slots0/_rateObj/_label_EnchantRate"), c.rate);
        EXPECT_EQ(page.AddEnchantPoint(), c.points);
        EXPECT_EQ(TextOf("_label_EnchantPoint"), Format("Points: 0 + [7ee05a]{0}[-]", c.points));
        // A high grade material can bring up a question. It is answered only after the checks, so
        // the rate and points must already count while the box is open, and no box is left over
        // for the next case.
        if (!BoxText().empty()) {
            TapOk();
        }
    }
}

// The estimate takes each try to succeed and prices the next one a level higher, but no higher
// than +5. From +3 that is 6,000 + 7,000 + 8,000 = 21,000; from +4 it is 7,000 + 8,000 + 8,000 =
// 23,000.
TEST_F(HeroEnchantTest, EstimatesEachTryAtTheLevelBeforeItUpToFive) {
    Enter(Grade(4), 3, {Grade(1), Grade(1), Grade(1)});
    for (int slot = 1; slot <= 3; ++slot) {
        Choose(slot);
    }
    EXPECT_EQ(TextOf("_label_EnchantGold"), "Up to 21,000 gold");
    Enter(Grade(4), 4, {Grade(1), Grade(1), Grade(1)});
    for (int slot = 1; slot <= 3; ++slot) {
        Choose(slot);
    }
    EXPECT_EQ(TextOf("_label_EnchantGold"), "Up to 23,000 gold");
}

TEST_F(HeroEnchantTest, TakingOutTheFirstMaterialMovesTheOthersUpWithTheirPoints) {
    // A grade 4 target: grade 3 brings 40 points, grade 2 20 and grade 1 8.
    Enter(Grade(4), 0, {Grade(3), Grade(2), Grade(1)});
    for (int slot = 1; slot <= 3; ++slot) {
        Choose(slot);
    }
    EXPECT_EQ(CellSlots(), (std::vector<int>{1, 2, 3, -1}));
    EXPECT_EQ(page.AddEnchantPoint(), 68);
    // The first cell is emptied, so slots 2 and 3 must move up without a gap and take their own
    // points along: 68 - 40 leaves 20 + 8 = 28.
    Choose(1, false);
    EXPECT_EQ(CellSlots(), (std::vector<int>{2, 3, -1, -1}));
    EXPECT_EQ(page.AddEnchantPoint(), 28);
    // Grade 4 at +0 costs 1000 x 3, at +1 1000 x 4.
    EXPECT_EQ(TextOf("_label_EnchantGold"), "Up to 7,000 gold");
}

TEST_F(HeroEnchantTest, AWarnedMaterialWaitsInItsCellAndCancelTakesItOut) {
    Enter(Grade(6), 0, {Grade(5), Grade(4)});
    Choose(1);
    EXPECT_EQ(BoxText(), "This hero is of a high grade. Use them up all the same?");
    // The material takes its cell before the question is answered; OK merely leaves it there.
    EXPECT_EQ(CellSlots()[0], 1);
    TapOk();
    EXPECT_EQ(CellSlots()[0], 1);
    EXPECT_TRUE(CardOf(1)->_toggleButton->Value());

    Choose(2);
    EXPECT_EQ(CellSlots()[1], 2);
    // Cancel undoes only the material asked about: its cell and its card's toggle are cleared,
    // while the grade 5 hero accepted earlier keeps its cell and its 40 points.
    TapCancel();
    EXPECT_EQ(CellSlots(), (std::vector<int>{1, -1, -1, -1}));
    EXPECT_FALSE(CardOf(2)->_toggleButton->Value());
    EXPECT_EQ(page.AddEnchantPoint(), 40);
}

// The list may glide on under the question: the hero's card can leave the window and come back as another card.
TEST_F(HeroEnchantTest, CancelFindsTheHerosCardAfterTheListMovedUnderTheQuestion) {
    constexpr int kEvolutionMaterial = 2001;
    // Thirty heroes are more than the sixteen cards of the window, so scrolling has to reuse
    // cards.
    Enter(Grade(2), 0, std::vector<int>(30, kEvolutionMaterial));
    const int first = page.Candidates().front()->_slot;
    Choose(first);
    ASSERT_THAT(BoxText(), testing::HasSubstr("Starling"));
    RecycledHeroList& list = *page.Owner().GetInChildren<RecycledHeroList>();
    // At this height the window starts at the fifth hero, as the StartSlot checks in other tests
    // show, so the first hero loses its card. At -400 it has one again.
    list.GetCamera()->SetLocalPosition({5340, -740, 0});
    Step();
    ASSERT_EQ(CardOf(first), nullptr);
    list.GetCamera()->SetLocalPosition({5340, -400, 0});
    Step();
    ASSERT_NE(CardOf(first), nullptr);
    // The card was filled anew on the way back, so its toggle has to be set from the page's
    // choice, which still holds the waiting hero.
    EXPECT_TRUE(CardOf(first)->_toggleButton->Value());

    // Cancel has to look up the card that shows the hero now. A card remembered from when the
    // question opened might belong to another hero by this time.
    TapCancel();
    EXPECT_EQ(CellSlots()[0], -1);
    EXPECT_FALSE(CardOf(first)->_toggleButton->Value());
    EXPECT_EQ(page.AddEnchantPoint(), 0);
}

// Ten materials of one grade below the target bring 40 points each, so 400 in all: the sum is not
// cut off at a full gauge of 100. The eleventh adds nothing and its toggle goes back off.
TEST_F(HeroEnchantTest, AnEleventhMaterialIsTurnedAway) {
    Enter(Grade(2), 0, std::vector<int>(11, Grade(1)));
    for (int slot = 1; slot <= 11; ++slot) {
        Choose(slot);
    }
    EXPECT_EQ(BoxText(), "You can choose up to ten materials at a time.");
    EXPECT_FALSE(CardOf(11)->_toggleButton->Value());
    EXPECT_EQ(page.AddEnchantPoint(), 400);
}

TEST_F(HeroEnchantTest, ChangingTheOrderKeepsTheChoiceAndShowsTheListFromTheTop) {
    std::vector<int> materials;
    for (int n = 0; n < 24; ++n) {
        // Eight heroes each of grades 1, 2 and 3. In rising order the first three are of grade 1;
        // in falling order grade 1 takes places 16 to 23.
        materials.push_back(Grade(1 + n % 3, 1 + n % 7));
    }
    Enter(Grade(4), 0, materials);
    // A copy, because the change of order below rearranges the page's own candidates and the test
    // still needs the old places.
    const std::vector<CardInfoPtr> before = page.Candidates();
    for (const int index : {0, 1, 2}) {
        Choose(before[index]->_slot);
    }
    RecycledHeroList& list = *page.Owner().GetInChildren<RecycledHeroList>();
    list.GetCamera()->SetLocalPosition({5340, -740, 0});
    Step();
    ASSERT_EQ(list.StartSlot(), 4);

    Tap("_toggleSort");
    EXPECT_EQ(list.StartSlot(), 0);
    EXPECT_EQ(list.GetCamera()->LocalPosition(), Vec3(5340, -251, 0));
    EXPECT_EQ(page.AddEnchantPoint(), 3 * 8);
    EXPECT_EQ(Table<Hero>::GetProperty(page.Candidates().front()->_baseUID)->Grade, 3);
    for (const int index : {0, 1, 2}) {
        // The cells hold the same records in the order they were chosen, whatever the order of the
        // list.
        EXPECT_EQ(page.Materials()[index]->Info(), before[index]);
    }
    int on = 0;
    for (const Handle<Object>& card : list.Slots()) {
        on += card->Get<HeroListSlotUI>()->_toggleButton->Value();
    }
    // The three grade 1 heroes come last in this order, beyond the window of 16.
    EXPECT_EQ(on, 0);
    // Back in the first order the chosen heroes are in the window again, and their cards must show
    // the choice although the cards were refilled twice.
    Tap("_toggleSort");
    EXPECT_TRUE(CardOf(before[0]->_slot)->_toggleButton->Value());
}

// Each step sets up the next refusal while the earlier conditions are met or still fail, so the
// order of the checks is pinned down, not only their texts.
TEST_F(HeroEnchantTest, TheStartAsksForAMaterialThenGoldThenRoom) {
    // Grade 3 at +0 costs 1875.
    Enter(Grade(3), 0, {Grade(1)});
    page.OnEnchantButtonClick();
    EXPECT_EQ(BoxText(), "Choose at least one hero to use up first.");
    TapOk();
    Choose(1);
    // One gold less than the price; further down exactly 1875 is enough.
    user._gold = 1874;
    page.OnEnchantButtonClick();
    EXPECT_EQ(BoxText(), "The first try costs 1875 gold, and you do not have enough.");
    TapOk();
    // Now both gold and room are lacking, and the gold message must win. The level is set straight
    // in the inventory record, without a push from the server.
    CardInven::Instance->GetCardInfo(0)->_enchant = 5;
    page.OnEnchantButtonClick();
    EXPECT_THAT(BoxText(), testing::HasSubstr("gold, and you do not have enough"));
    TapOk();
    user._gold = 1'000'000;
    page.OnEnchantButtonClick();
    EXPECT_EQ(BoxText(), "This hero is already enhanced as far as it can go.");
    TapOk();
    // None of the four refused clicks may have sent a request.
    EXPECT_TRUE(Sent<C2S_EnchantCard>().empty());

    CardInven::Instance->GetCardInfo(0)->_enchant = 0;
    user._gold = 1875;
    page.OnEnchantButtonClick();
    EXPECT_EQ(LastSent<C2S_EnchantCard>().destSlot, 0);
    EXPECT_EQ(LastSent<C2S_EnchantCard>().srcSlot, 1);
    EXPECT_TRUE(sequence.IsShown());
    EXPECT_FALSE(page.IsShown());
}

// The server pushes the target's new record, and the box without the material, before each answer.
class HeroEnchantSequenceTest : public HeroEnchantTest {
protected:
    // Starts a run with grade 1 materials on a grade 2 target, a pairing that raises no question,
    // so the click at the end sends the first request at once.
    void Start(int enchant, int materials, int points = 0) {
        Enter(Grade(2), enchant, std::vector<int>(materials, Grade(1)), points);
        for (int slot = 1; slot <= materials; ++slot) {
            Choose(slot);
        }
        page.OnEnchantButtonClick();
    }

    // Plays the server's side of one try. It reads the last request to learn which material to
    // drop, so call it only when a try is waiting for its answer.
    void Answer(EnchantResult result, int enchant, int points) {
        std::vector<CardInfo> heroes;
        // Works on copies: the target's new level and points must reach the page through the push,
        // not by a change to the live records.
        for (const CardInfoPtr& hero : CardInven::Instance->_list) {
            if (hero->_slot != LastSent<C2S_EnchantCard>().srcSlot) {
                heroes.push_back(*hero);
            }
        }
        for (CardInfo& hero : heroes) {
            if (hero._slot == 0) {
                hero._enchant = static_cast<uint8_t>(enchant);
                hero._enchantPoint = static_cast<uint8_t>(points);
            }
        }
        Push(S2C_CardInvenInfo{.invenMaxSize = 50, .cardInfo = heroes});
        Reply(S2C_EnchantCard{result});
    }

    // Looks at the whole chain of parents, so the summary does not count as shown while the
    // sequence itself is hidden.
    bool SummaryShown() { return sequence.Owner().Find("_resultUI")->IsActiveInHierarchy(); }
};

TEST_F(HeroEnchantSequenceTest, StopsAtFiveAndMarksTheRestAsNotUsed) {
    Start(4, 3);
    Answer(eEnchantSuccess, 5, 0);
    // Just past the end of the gauge, when the sequence has either sent the next try or shown the
    // summary.
    RunFor(HeroEnchantResultUI::kPlayAnimationTime + 0.1f);
    EXPECT_EQ(Sent<C2S_EnchantCard>().size(), 1u);
    ASSERT_TRUE(SummaryShown());
    EXPECT_EQ(TextOf("_slots0/_enchantResult/_label_EnchantResult"), "4->5");
    // Grade 2 at +4 costs 500 x 6.
    EXPECT_EQ(TextOf("_slots0/_enchantResult/_label_EnchantGoldResult"), "3,000 gold");
    for (const char* cell : {"_slots1", "_slots2"}) {
        EXPECT_EQ(TextOf(std::string(cell) + "/_enchantResult/_label_EnchantPointResult"), "Already at the top");
        EXPECT_EQ(TextOf(std::string(cell) + "/_enchantResult/_label_EnchantGoldResult"), "0 gold");
    }
    // The test leaves user._gold alone, so this total has to come from the price of the one try
    // made.
    EXPECT_EQ(TextOf("_label_TotalUseGold"), "3,000 gold");
    EXPECT_EQ(TextOf("_label_EnchantBefore"), "+4");
    EXPECT_EQ(TextOf("_label_EnchantAfter"), "+5");
    EXPECT_EQ(details.HeroInfo()->_enchant, 5);

    // Closing leads back to the enhance page with the choice cleared, which the next click proves
    // by asking for a material.
    sequence.OnClose();
    EXPECT_TRUE(page.IsShown());
    page.OnEnchantButtonClick();
    EXPECT_EQ(BoxText(), "Choose at least one hero to use up first.");
}

TEST_F(HeroEnchantSequenceTest, StopsWhenTheGoldRunsShort) {
    // Grade 2 at +0 costs 500 x 2, at +1 500 x 3.
    Start(0, 3);
    user._gold = 1000;
    Answer(eEnchantSuccess, 1, 0);
    // Answer does not touch the gold, so the test takes the first price off by hand. The second
    // try would cost 1,500.
    user._gold = 0;
    RunFor(HeroEnchantResultUI::kPlayAnimationTime + 0.1f);
    ASSERT_TRUE(SummaryShown());
    EXPECT_EQ(Sent<C2S_EnchantCard>().size(), 1u);
    for (const char* cell : {"_slots1", "_slots2"}) {
        EXPECT_EQ(TextOf(std::string(cell) + "/_enchantResult/_label_EnchantPointResult"), "Gold ran out");
    }
    EXPECT_EQ(TextOf("_label_TotalUseGold"), "1,000 gold");
}

TEST_F(HeroEnchantSequenceTest, TheHeroesLeftWhenTheTargetWentMissingAreNotUsedForNoGivenReason) {
    Start(0, 3);
    // A box without any hero: the target is gone when the answer arrives, so there is no level or
    // price to go on with. The sequence must still end in its summary.
    Push(S2C_CardInvenInfo{.invenMaxSize = 50});
    Reply(S2C_EnchantCard{eEnchantSuccess});
    RunFor(HeroEnchantResultUI::kPlayAnimationTime + 0.1f);
    ASSERT_TRUE(SummaryShown());
    EXPECT_EQ(Sent<C2S_EnchantCard>().size(), 1u);
    for (const std::string_view cell : {"_slots1", "_slots2"}) {
        const std::string path = fmt::format("{}/_enchantResult/", cell);
        // The remaining cells carry only the heading; the label that would give a reason stays
        // hidden.
        EXPECT_EQ(TextOf(path + "_staticLabel_EnchantPoint"), "Not used") << cell;
        EXPECT_FALSE(IsShown(path + "_label_EnchantPointResult")) << cell;
    }
}

TEST_F(HeroEnchantSequenceTest, TheGaugeRunsToTheNewPointsOrTowardAFullGaugeOnASuccess) {
    Start(0, 2, 30);
    Answer(eEnchantFail, 0, 70);
    RunFor(HeroEnchantResultUI::kPlayAnimationTime / 2);
    // std::stoi stops at the slash, so only the points before it are read. Halfway from 30 to 70
    // is 50, and the bounds leave room for the frame steps.
    const int halfway = std::stoi(TextOf("_playUI/_label_EnchantPoint"));
    EXPECT_GT(halfway, 40);
    EXPECT_LT(halfway, 60);
    RunFor(HeroEnchantResultUI::kPlayAnimationTime / 2 + 0.1f);
    EXPECT_EQ(TextOf("_playUI/_label_EnchantPoint"), "70/100");

    // The new record holds 0 points, but on a success the gauge climbs from 70 toward 100 first.
    // At nine tenths of the time an even run is at 97; a run down to 0 would be far below 90.
    Answer(eEnchantSuccess, 1, 0);
    RunFor(HeroEnchantResultUI::kPlayAnimationTime * 0.9f);
    EXPECT_GT(std::stoi(TextOf("_playUI/_label_EnchantPoint")), 90);
    RunFor(0.2f);
    EXPECT_EQ(TextOf("_label_ResultEnchantPoint"), "0/100");
    // The cell of the first try keeps the points that try ended with, although the target has gone
    // on to +1.
    EXPECT_EQ(TextOf("_slots0/_enchantResult/_label_EnchantPointResult"), "70/100");
}

TEST_F(HeroEnchantSequenceTest, AnAnswerThatNoTryWaitsForIsIgnored) {
    Start(0, 2);
    Answer(eEnchantFail, 0, 8);
    // A copy while the gauge of the first try runs, another once the summary shows.
    Push(S2C_EnchantCard{eEnchantSuccess});
    RunFor(HeroEnchantResultUI::kPlayAnimationTime + 0.1f);
    // Two requests for two materials: the extra answer neither skipped the second try nor sent
    // another one.
    ASSERT_EQ(Sent<C2S_EnchantCard>().size(), 2u);
    Answer(eEnchantFail, 0, 16);
    RunFor(HeroEnchantResultUI::kPlayAnimationTime + 0.1f);
    ASSERT_TRUE(SummaryShown());
    Push(S2C_EnchantCard{eEnchantSuccess});
    RunFor(1.0f);
    ASSERT_EQ(sequence.Attempts().size(), 2u);
    // Both answers were failures, so a success recorded here could only come from one of the extra
    // copies.
    EXPECT_FALSE(sequence.Attempts()[0]._isSuccess);
    EXPECT_FALSE(sequence.Attempts()[1]._isSuccess);
    EXPECT_TRUE(SummaryShown());
    EXPECT_EQ(Sent<C2S_EnchantCard>().size(), 2u);
}

TEST_F(HeroEnchantSequenceTest, ThePageOpensAgainWhereTheListStoodUntilItIsLeft) {
    Enter(Grade(2), 0, std::vector<int>(30, Grade(1)));
    RecycledHeroList& list = *page.Owner().GetInChildren<RecycledHeroList>();
    list.GetCamera()->SetLocalPosition({5340, -740, 0});
    Step();
    ASSERT_EQ(list.StartSlot(), 4);
    // Chooses the hero on the window's first card, since a hero above the window has no card to
    // switch.
    Choose(list.Slots()[0]->Get<HeroListSlotUI>()->Info->_slot);
    page.OnEnchantButtonClick();
    Answer(eEnchantSuccess, 1, 0);
    RunFor(HeroEnchantResultUI::kPlayAnimationTime + 0.1f);
    sequence.OnClose();
    // Coming back from the sequence keeps the scroll position, even though the list is one hero
    // shorter.
    EXPECT_EQ(list.StartSlot(), 4);
    EXPECT_EQ(list.Slots().size(), 16u);

    // Leaving by the back button ends the visit, so the next opening starts from the top.
    bar.OnBackButtonClick();
    bar.ChangeState(LobbyPage::kHeroEnchant);
    EXPECT_EQ(list.StartSlot(), 0);
    EXPECT_EQ(list.GetCamera()->LocalPosition(), Vec3(5340, -251, 0));
}

TEST_F(HeroEnchantSequenceTest, AHeroWithoutAModelLeavesItsStandEmptyAndTheTriesGoOn) {
    const std::vector<RowPtr<Hero>> original = Table<Hero>::DataList();
    std::vector<RowPtr<Hero>> rows = original;
    for (RowPtr<Hero>& row : rows) {
        if (row->ID == Grade(1)) {
            // The rows are shared pointers, so changing one in place would change the saved
            // originals too. The altered hero goes into a new row.
            Hero modelless = *row;
            modelless.Res = "Nobody";
            row = std::make_shared<Hero>(modelless);
        }
    }
    // Must happen before Start, which opens the sequence and fills the stands from these rows.
    Table<Hero>::SetDataList(rows);
    Start(0, 2);
    EXPECT_TRUE(sequence.Owner().FindPath("SrcStand/_heroObjDummy")->Children().empty());
    EXPECT_EQ(sequence.Owner().FindPath("DestStand/_heroObjDummy")->Children().size(), 1u);
    Answer(eEnchantSuccess, 1, 0);
    RunFor(HeroEnchantResultUI::kPlayAnimationTime + 0.1f);
    EXPECT_EQ(Sent<C2S_EnchantCard>().size(), 2u);
    EXPECT_FALSE(TakeFaults().empty()) << "the missing model is reported";
    // The table is static and outlives the test. Keep the checks above as EXPECT: a failed ASSERT
    // would return early and skip this restore.
    Table<Hero>::SetDataList(original);
}

}  // namespace
}  // namespace ff
