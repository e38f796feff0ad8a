/*
 * Drives the hero details page through its buttons and the server's answers, and checks captions,
 * labels, effects, message boxes and the current page. Tests put heroes and deck entries into the
 * shared CardInven, open the page for a slot, then tap or invoke a handler. The page holds a
 * shared pointer to a hero's record while the inventory list may get a new one, so several tests
 * replace records in the list and check which one the page shows. Boxes outlive a case, so the
 * loops that read them hide the old one first.
 */
#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/inventory/CardInven.h"
#include "core/text/Texts.h"
#include "net/protocol/messages/Hero.h"
#include "tests/lobby/heroes/HeroPagesFixture.h"

namespace ff {
namespace {

using enum LobbyPage;
using testing::EndsWith;

class HeroInfoTest : public HeroPagesFixture {
protected:
    // As the only hero, in these entries of the deck table.
    void OpenDetailsOf(const CardInfo& hero, const std::vector<int>& entries = {}) {
        // The table has 20 entries, five to a deck, and -1 marks an empty one. Entries 0 to 14 are
        // teams 1 to 3 and 15 to 19 the arena deck, so entry 12 is in team 3 (12 / 5 + 1).
        std::vector<int16_t> decks(20, -1);
        for (const int entry : entries) {
            decks[entry] = hero._slot;
        }
        GiveHeroes({hero}, decks);
        OpenDetails(hero._slot);
    }

    // Works on a copy, so one constant hero can be the base of several variants, as trained is for
    // locked and closed below.
    static CardInfo Changed(CardInfo hero, const std::function<void(CardInfo&)>& change) {
        change(hero);
        return hero;
    }

    // By their captions.
    std::string ShownButtons() {
        // Walks the visible buttons in the order of the object tree and joins their visible
        // labels. A hidden button or caption drops out, so one string checks which buttons are
        // shown, their order and their state.
        std::string captions;
        for (const Button* button : details.Owner().GetAllInChildren<Button>(Hidden::kSkipped)) {
            for (const Label* label : button->Owner().GetAllInChildren<Label>(Hidden::kSkipped)) {
                captions += (captions.empty() ? "" : ", ") + label->Text();
            }
        }
        return captions;
    }
};

TEST_F(HeroInfoTest, ButtonsFollowTheHeroAlsoWhenThePageIsOnlyResumed) {
    const CardInfo locked = Changed(MakeHero(2, 1046, 29, 5), [](CardInfo& hero) { hero._isLock = true; });
    const CardInfo fullyRaised = Changed(MakeHero(4, 1046, 105), [](CardInfo& hero) { hero._beyond = 50; });
    // Hero 0 stands in the first deck and hero 1 in the second. Hero 1 is still offered "Add to
    // Team", since the buttons go by the deck that is selected, not by membership in some other
    // one.
    GiveHeroes({MakeHero(0, 1002), MakeHero(1, 1003, 30, 5), locked, MakeHero(3, 1006, 30), fullyRaised},
               {0, -1, -1, -1, -1, 1});
    const char* const expected[] = {
        "Unlocked, Change Place, Leave Team, Enhance, Combine, Equipment",
        "Unlocked, Add to Team, Evolve, Combine, Equipment, Sell",
        "Locked, Add to Team, Enhance, Ultimate, Equipment, Farewell",
        "Unlocked, Add to Team, Enhance, Ultimate, Equipment, Transcend, Awaken, Farewell",
        "Unlocked, Add to Team, Enhance, Ultimate, Equipment, Farewell",
    };
    OpenDetails(3);
    for (int16_t slot = 0; slot < static_cast<int16_t>(std::ssize(expected)); ++slot) {
        // Hide, SetInfo and ShowActive resume the page without opening it anew, so the buttons
        // must be worked out on this path too. Starting from slot 3 makes the first round a real
        // change of hero.
        details.Hide();
        details.SetInfo(CardInven::Instance->GetCardInfo(slot));
        details.ShowActive();
        Step();
        EXPECT_EQ(ShownButtons(), expected[slot]);
    }
}

TEST_F(HeroInfoTest, AResumedPageShowsTheHerosNewestRecord) {
    GiveHeroes({MakeHero(0, 1002), MakeHero(1, 1046, 29, 5)});
    OpenDetails(1);
    auto& heroes = CardInven::Instance->_list;
    // A reference to the list's own element, so that assigning to it below replaces the pointer in
    // the list while the page keeps the old one.
    CardInfoPtr& record = heroes[CardInven::Instance->GetCardSlot(1)];
    details.Hide();
    // A new record instead of a change in place: the page shares the old record and would see an
    // edit of it even without looking the hero up again.
    record = std::make_shared<CardInfo>(Changed(*record, [](CardInfo& hero) { hero._isLock = true; }));
    details.ShowActive();
    Step();
    const char* const lockedButtons = "Locked, Add to Team, Enhance, Ultimate, Equipment, Farewell";
    EXPECT_EQ(ShownButtons(), lockedButtons);
    // A hero whose record has gone stays as it was shown, not another hero.
    details.Hide();
    // Hero 0 stays in the list, so a page that fell back to another entry would show that hero's
    // buttons and fail here.
    std::erase_if(heroes, [](const CardInfoPtr& hero) { return hero->_slot == 1; });
    details.ShowActive();
    Step();
    EXPECT_EQ(ShownButtons(), lockedButtons);
}

TEST_F(HeroInfoTest, GrowthButtonsOpenTheirPageOrSayWhyNot) {
    // Level 30 and +5 is what combining asks for. The cases at level 29 and at +4 each miss one
    // half and get the same message.
    const CardInfo trained = MakeHero(0, 1005, 30, 5);
    const CardInfo locked = Changed(trained, [](CardInfo& hero) { hero._isLock = true; });
    const CardInfo closed = Changed(trained, [](CardInfo& hero) { hero._armor2ItemUID = kClosedEquipSlot; });
    // Builds the text key from the part that differs: "LockHero" becomes
    // HeroInfoUI_LockHero_Message.
    const auto text = [](const char* name) { return GameText(Format("HeroInfoUI_{0}_Message", name)); };
    const struct {
        const char* button;
        CardInfo hero;
        std::vector<int> deckEntries;
        LobbyPage page;
        std::string box;
    } cases[] = {
        {"OnEnchantButtonClick", MakeHero(0, 1005, 1, 4), {}, kHeroEnchant, ""},
        {"OnEnchantButtonClick", trained, {}, kHeroInfo, text("MaxEnchant")},
        {"OnCombinationButtonClick", trained, {}, kHeroSynthesize, ""},
        {"OnCombinationButtonClick", locked, {0, 15}, kHeroInfo, text("LockHero")},
        {"OnCombinationButtonClick", trained, {0, 15}, kHeroInfo, text("AttendArenaHero")},
        {"OnCombinationButtonClick", trained, {14}, kHeroInfo, text("AttendPartyHero")},
        {"OnCombinationButtonClick", MakeHero(0, 1006, 29, 5), {}, kHeroInfo, text("NotSatisfiedCondition")},
        {"OnCombinationButtonClick", MakeHero(0, 1005, 30, 4), {}, kHeroInfo, text("NotSatisfiedCondition")},
        {"OnCombinationButtonClick", MakeHero(0, 1006, 30, 5), {}, kHeroInfo, text("NoMoreCombination")},
        {"OnHeroUltimateEnchantButtonClick", closed, {}, kHeroUltimateEnchant, ""},
        {"OnHeroUltimateEnchantButtonClick", trained, {}, kHeroInfo, text("NoMoreUltimateEnchant")},
        {"OnSellHeroButtonClick", trained, {}, kHeroSell, ""},
        {"OnSellHeroButtonClick", trained, {5, 19}, kHeroInfo, GameText("CantSellHero_InArenaPartDeck")},
        {"OnSellHeroButtonClick", trained, {12, 4}, kHeroInfo, "This hero is in team 1,3 and cannot be sold."},
    };
    // Cases with two obstacles fix the order of the checks: a locked hero in entries 0 and 15
    // hears of the lock, an unlocked one of the arena. For selling, entries 12 and 4 are named as
    // teams "1,3", in table order and not in the order given.
    for (const auto& c : cases) {
        // The pointer difference is the index of the case, printed when a check fails.
        SCOPED_TRACE(&c - cases);
        // An empty expected text means that this case opened no box, which holds only if the last
        // one is gone.
        MessageBoxUI::Instance->Hide();
        OpenDetailsOf(c.hero, c.deckEntries);
        details.Invoke(c.button);
        EXPECT_EQ(bar.CurrentStaet(), c.page);
        EXPECT_EQ(BoxText(), c.box);
    }
}

TEST_F(HeroInfoTest, ShowsTheLevelLimitTheAuraAndTheCommandersAndLevelsParts) {
    user._managerInfo = {.level = 4, .attackPoint = 30, .defencePoint = 0, .hp = 0};
    OpenDetailsOf(Changed(MakeHero(0, 1006, 32), [](CardInfo& hero) { hero._beyond = 27; }));
    EXPECT_EQ(TextOf("_label_MaxLevel"), "82");
    // The commander's part is his 30 attack points plus 2 for each of five levels, as level 4
    // counts from zero: 30 + 10 = 40. The second part appears at level 32 and is missing at level
    // 30 below.
    EXPECT_THAT(TextOf("_label_AttackPoint"), EndsWith("[9999ff]+40[-][ff99ff]+120[-]"));
    EXPECT_TRUE(IsShown("_heroObjDummy/FX_HeroTranscend01(Clone)"));

    OpenDetailsOf(Changed(MakeHero(0, 1006, 30), [](CardInfo& hero) { hero._beyond = 4; }));
    EXPECT_THAT(TextOf("_label_AttackPoint"), EndsWith("[9999ff]+40[-]"));
    EXPECT_TRUE(IsShown("_heroObjDummy/FX_HeroTranscend02(Clone)"));
    // The second hero is opened over the first, so a single child shows that nothing of the first
    // was left under the dummy.
    EXPECT_EQ(Ui()->Find("_heroObjDummy")->Children().size(), 1u);
}

TEST_F(HeroInfoTest, ExperienceIsZeroWhereTheLevelHasNoAmount) {
    std::vector<RowPtr<LevelData>> levels;
    for (const auto& [level, amount] : {std::pair{1, 300}, {2, 0}}) {
        const auto row = std::make_shared<LevelData>();
        row->ID = level;
        row->CardExp = amount;
        levels.push_back(row);
    }
    // Level 1 needs 300, so 200 gives 66.6 and is cut to 66%. Level 2 has an amount of 0, which
    // must not be divided by, and level 3 has no row at all; both show 0%.
    Table<LevelData>::SetDataList(levels);
    for (const auto& [level, expected] : {std::pair{1, "66%"}, {2, "0%"}, {3, "0%"}}) {
        OpenDetailsOf(Changed(MakeHero(0, 1002, level), [](CardInfo& hero) { hero._exp = 200; }));
        EXPECT_EQ(TextOf("HeroInfoUI(Clone)/_label_Exp"), expected);
    }
}

TEST_F(HeroInfoTest, NothingOfThePreviousHeroStays) {
    const auto spriteOf = [this](const char* name) { return details.Owner().Find(name)->Get<Sprite>()->SpriteName(); };
    OpenDetailsOf(MakeHero(0, 1002));
    EXPECT_EQ(spriteOf("_sprite_HeroType"), "CARD-OUT-LINE-MARK-02");
    OpenDetailsOf(MakeHero(0, 1022));
    EXPECT_EQ(spriteOf("_sprite_HeroType"), "CARD-OUT-LINE-MARK-01");
    EXPECT_EQ(TextOf("Label_HeroType"), "Mage");

    // This hero has nothing but an ID and a resource name without a model. Whatever the page fails
    // to clear from the mage before him would show up in the checks: skill icon, tooltip or model.
    const auto bare = std::make_shared<Hero>();
    bare->ID = 1;
    bare->Res = "Nobody";
    Table<Hero>::SetDataList({bare});
    OpenDetailsOf(MakeHero(0, 1));
    details.Owner().Invoke("OnSkill1_Press");
    EXPECT_FALSE(IsShown("Obj_SkillToolTip"));
    EXPECT_EQ(spriteOf("_activeSkill1"), "");
    EXPECT_TRUE(Ui()->Find("_heroObjDummy")->Children().empty());
    EXPECT_EQ(TakeFaults().size(), 1u) << "The missing model is reported";

    // An ID without a row in the table must hide the name instead of leaving the last one
    // standing.
    OpenDetailsOf(MakeHero(0, kUnknownHero));
    EXPECT_FALSE(IsShown("_label_HeroName"));
}

// The hero list was sent again while the page was open, so the page's record is no longer the list's: the lock must
// reach the list, which the sell and material lists read, and each answer is a new record, never the old one changed.
TEST_F(HeroInfoTest, ALockReachesTheListsRecordAfterTheListWasReplaced) {
    GiveHeroes({MakeHero(0, 1002), MakeHero(1, 1046, 29, 5)});
    OpenDetails(1);
    auto& heroes = CardInven::Instance->_list;
    CardInfoPtr& record = heroes[CardInven::Instance->GetCardSlot(1)];
    record = std::make_shared<CardInfo>(*record);
    for (const bool locked : {true, false}) {
        // Holding the old pointer keeps the old record alive, so its address cannot be reused and
        // the comparison below really tells new from old.
        const CardInfoPtr before = record;
        Tap("Button_Lock");
        EXPECT_EQ(LastSent<C2S_HeroLock>().slot, 1);
        Reply(S2C_HeroLock{locked});
        Step();
        const CardInfoPtr& now = heroes[CardInven::Instance->GetCardSlot(1)];
        EXPECT_EQ(now->_isLock, locked);
        EXPECT_NE(now, before) << "a new record";
        EXPECT_EQ(before->_isLock, !locked) << "the old record is left as it was";
        // Page and list must share one record again after the answer; the unlocking round starts
        // from that.
        EXPECT_EQ(details.HeroInfo(), now);
        // "Unlocked" does not start with a capital "Locked", so the prefix tells the two states
        // apart.
        EXPECT_EQ(ShownButtons().starts_with("Locked"), locked) << ShownButtons();
    }
}

TEST_F(HeroInfoTest, OnlyASuccessfulFarewellLeavesThePage) {
    // Success comes last because it leaves the page, and the button could not be tapped for
    // another case. Result 9 has no text and must open no box.
    const std::tuple<int, std::string, LobbyPage> cases[] = {
        {9, "", kHeroInfo},
        {2, GameText("kHeroResolveResult_InTeam"), kHeroInfo},
        {4, GameText("kHeroResolveResult_Lock"), kHeroInfo},
        {0, GameText("kHeroResolveResult_Success"), kHeroManage},
    };
    OpenDetailsOf(MakeHero(8, 1006));
    for (const auto& [result, box, lobbyPage] : cases) {
        MessageBoxUI::Instance->Hide();
        Tap("_button_ResolveHero");
        TapOk();
        // The request carries the hero's slot, 8, and not his position in the list, which is 0 for
        // an only hero.
        EXPECT_EQ(LastSent<C2S_HeroResolve>().slot, 8);
        Reply(S2C_HeroResolve{static_cast<HeroResolveResult>(result)});
        EXPECT_EQ(BoxText(), box);
        EXPECT_EQ(bar.CurrentStaet(), lobbyPage);
    }
}

}  // namespace
}  // namespace ff
