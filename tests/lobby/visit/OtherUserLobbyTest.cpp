// Another player's lobby: the stands, the sorted and windowed heroes, and one hero's details with that player's items.
#include "core/data/Table.h"
#include "core/text/Texts.h"
#include "lobby/visit/OtherUserLobbyUI.h"
#include "lobby/visit/VisitRules.h"
#include "net/protocol/messages/Account.h"
#include "screens/lists/HeroMaterials.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {
namespace {

// Builds the flat array in which each deck takes five entries, so entry 7 is the third place of
// deck 1.
CardDeckInfo DeckOf(std::initializer_list<std::pair<int, int16_t>> entries) {
    CardDeckInfo decks{};
    // Zero is a real hero slot, so entries left zeroed would name that hero. -1 stands for an
    // empty place.
    std::ranges::fill(decks._card, int16_t{-1});
    for (const auto& [entry, slot] : entries) {
        decks._card[entry] = slot;
    }
    return decks;
}

// Makes heroes that have just a slot and an ID. They are shared pointers, so a test can check that
// a stand holds the very object from the list and not an equal copy.
std::vector<CardInfoPtr> Listed(std::initializer_list<std::pair<int16_t, int>> heroes) {
    std::vector<CardInfoPtr> listed;
    for (const auto& [slot, heroID] : heroes) {
        listed.push_back(std::make_shared<CardInfo>(CardInfo{._slot = slot, ._baseUID = heroID}));
    }
    return listed;
}

using VisitRulesTest = GameTest;

TEST_F(VisitRulesTest, StandsShowTheSelectedPartyAndLeaveTheRestEmpty) {
    const std::vector<CardInfoPtr> heroes = Listed({{4, 1001}, {7, 1002}});
    // Deck 1 holds slot 7, an empty place, slot 4 and slot 9, whom the list lacks.
    const CardDeckInfo decks = DeckOf({{5, 7}, {7, 4}, {8, 9}, {15, 4}});
    // Entries 5, 7 and 8 map to stands 0, 2 and 3. Slot 9 is not among the heroes, so stand 3
    // stays null just like the empty stand 1.
    const DeckStandList stands = DeckStands(1, decks, heroes);
    EXPECT_EQ(stands[0], heroes[1]);
    EXPECT_EQ(stands[1], nullptr);
    EXPECT_EQ(stands[2], heroes[0]);
    EXPECT_EQ(stands[3], nullptr);
    // Deck 3 would begin at entry 15, which names the listed slot 4, yet it must give no stands:
    // the party decks are 0 to 2. The value 32767 would index far beyond the array if it were not
    // rejected first.
    for (const int outside : {-1, 3, 4, 32767}) {
        EXPECT_THAT(DeckStands(outside, decks, heroes), testing::Each(nullptr)) << outside;
    }
}

// In spite of its name, kGradeUp puts the highest grade first. Heroes 777 and 778 have no table
// row, so they have no grade to compare; they go last and keep the order in which they came.
TEST_F(VisitRulesTest, SortsByGradeDownWithUnknownHeroesLast) {
    std::vector<CardInfoPtr> heroes = Listed({{0, 777}, {1, 1001}, {2, 1006}, {3, 778}, {4, 1003}});
    SortMaterials(heroes, MaterialOrder::kGradeUp, WithinGrade::kKeepOrder);
    std::vector<int> order;
    for (const CardInfoPtr& hero : heroes) {
        order.push_back(hero->_baseUID);
    }
    EXPECT_EQ(order, (std::vector{1006, 1003, 1001, 777, 778}));
    const CardInfo unknown{._baseUID = 777};
    // Two unknown heroes must compare as equal, or the order would contradict itself when the
    // arguments are swapped. The 1 below means that the first argument goes after the second.
    EXPECT_EQ(CardGradeUpSort(unknown, unknown), 0);
    EXPECT_EQ(CardGradeUpSort(unknown, CardInfo{._baseUID = 1001}), 1);
}

class OtherUserLobbyTest : public LobbyFixture {
protected:
    // The hero IDs cycle through 1001 to 1006, which are grades 1 to 6, so the list arrives
    // unsorted by grade. No deck entry is filled.
    static S2C_OtherUserInfo Reply(int heroCount) {
        S2C_OtherUserInfo reply{.level = 33, .nickname = "Tansy", .selectDeck = 0, .pfHeroTID = 1003};
        std::ranges::fill(reply.deckInfo._card, int16_t{-1});
        for (int slot = 0; slot < heroCount; ++slot) {
            reply.heroInfoes.push_back(MakeHero(slot, 1001 + slot % 6, 10));
        }
        return reply;
    }

    // Visit is static and has to reach a page that exists already, which the member below sees to.
    // The step lets the page take in the reply before a test reads its labels.
    void VisitWith(const S2C_OtherUserInfo& reply) {
        OtherUserLobbyUI::Visit(reply);
        Step();
    }

    int SlotCount() const { return static_cast<int>(visit.Owner().GetAllInChildren<HeroListSlotUI>().size()); }
    std::string SpriteOf(const char* name) const { return Ui()->Find(name)->Get<Sprite>()->SpriteName(); }

    OtherUserLobbyUI& visit = Open<OtherUserLobbyUI>("OtherUserLobbyUI");
};

// The second visit reuses the open page, so the guild form must replace the plain nickname left by
// the first.
TEST_F(OtherUserLobbyTest, NamesThePlayerWithOrWithoutAGuild) {
    VisitWith(Reply(1));
    EXPECT_EQ(TextOf("Label_Level"), "Lv.33");
    EXPECT_EQ(TextOf("Label_Nickname"), "Tansy");
    S2C_OtherUserInfo inGuild = Reply(1);
    inGuild.guildName = "Mossknot";
    VisitWith(inGuild);
    EXPECT_EQ(TextOf("Label_Nickname"), GameText("OtherUserLobbyUI_Guild", "Tansy", "Mossknot"));
}

TEST_F(OtherUserLobbyTest, APlayerWithoutHeroesHasNothingToShow) {
    VisitWith(Reply(0));
    visit.OnHeroInvenButtonClick();
    EXPECT_EQ(BoxText(), GameText("OtherUserLobbyUI_HaveNoHeroes_Message"));
    EXPECT_EQ(CurrentPage(), LobbyPage::kOtherUserLobby);
}

// Slots 5 and 11 both hold 1006, and one of them must lead the list and be selected without a tap.
// With 30 heroes the number of cells stops at 16, so cells are reused for the rest.
TEST_F(OtherUserLobbyTest, ListsTheHeroesHighestGradeFirstInAWindowOfSixteen) {
    VisitWith(Reply(12));
    visit.OnHeroInvenButtonClick();
    Step();
    EXPECT_EQ(CurrentPage(), LobbyPage::kOtherUserHeroInven);
    EXPECT_EQ(SlotCount(), 12);
    EXPECT_EQ(visit.Heroes().front()->_baseUID, 1006);
    EXPECT_EQ(visit.SelectedHero(), visit.Heroes().front());

    VisitWith(Reply(30));
    visit.OnHeroInvenButtonClick();
    Step();
    EXPECT_EQ(SlotCount(), 16);
}

TEST_F(OtherUserLobbyTest, DetailsCountThatPlayersItemsAndCommander) {
    S2C_OtherUserInfo reply = Reply(1);
    CardInfo& hero = reply.heroInfoes[0];
    hero._baseUID = 1021;  // A mage.
    hero._weapon2ItemUID = 51;
    // The item borrows the ID of the table's first row, so that it is sure to have a row from
    // which its value can be worked out.
    reply.ItemInfoes.push_back({.uid = 51, .tableID = Table<ItemData>::TableList().front()->ID, .point = 100});
    reply.mgrInfo = {.level = 4, .attackPoint = 3};
    VisitWith(reply);
    visit.OnHeroInvenButtonClick();
    Step();
    EXPECT_EQ(SpriteOf("_sprite_HeroType"), "CARD-OUT-LINE-MARK-01");
    EXPECT_EQ(TextOf("Label_HeroType"), "Mage");
    // The second weapon counts although the first place is empty; the commander adds 3 + 2 x 5.
    EXPECT_THAT(TextOf("_label_AttackPoint"), testing::HasSubstr("[00aa00]+"));
    EXPECT_THAT(TextOf("_label_AttackPoint"), testing::HasSubstr("[9999ff]+13[-]"));
    // The lookup goes through the items of the visit's reply, where 51 exists and 52 does not; an
    // unknown uid gives null.
    EXPECT_EQ(visit.GetItemInfoFromUID(51)->point, 100);
    EXPECT_EQ(visit.GetItemInfoFromUID(52), nullptr);
}

// The expected number is 2,147,483,647 / 200, rounded down. It can appear only if the sum of
// attack is held at the top of the int range; a sum that wrapped round would be negative.
TEST_F(OtherUserLobbyTest, ExtraDamageStopsAtTheTopOfTheRange) {
    // At this level the hero's own attack already stands at the largest int; the commander carries the sum past it.
    S2C_OtherUserInfo reply = Reply(1);
    reply.heroInfoes[0]._level = 255;
    reply.heroInfoes[0]._enchant = 255;
    reply.mgrInfo = {.level = 4, .attackPoint = 3};
    VisitWith(reply);
    visit.OnHeroInvenButtonClick();
    Step();
    // The label belongs to a tip that opens on a tap, so it is read while hidden.
    EXPECT_EQ(Ui()->Find("Label_AddDamage")->Get<Label>()->Text(), "10,737,418");
}

}  // namespace
}  // namespace ff
