/*
 * Drives the package pop-up with rows from the shop table or altered copies of them, then reads
 * the result back from scene objects by name and from the record of sent messages. Show puts a row
 * up and may send questions about it; Push and Reply hand in the server's messages, which set
 * marks, buttons or the window itself. The last part goes through the lobby instead, where the
 * same kind of answer decides whether the pop-up opens at all. Counts of sent messages add up over
 * a test until ForgetSent.
 */
#include "core/data/Table.h"
#include "net/protocol/messages/Shop.h"
#include "shop/packages/PackagePopupUI.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {
namespace {

using testing::HasSubstr;

constexpr int kMonthlyPack = 5001;
constexpr int kGrowthPack = 5002;
// The two rows after this one, 5021 and 5022, belong to the same group, so the tests reach them as
// this ID plus 1 and plus 2.
constexpr int kFirstLanternPack = 5020;
constexpr int kLastSpecialPack = 5030;

class PackagePopupTest : public LobbyFixture {
protected:
    // The tests dereference or show the result unchecked, so the ID must be in the table. To
    // change a field, copy the row first, as the tests below do, and the table's own row stays as
    // it was.
    static RowPtr<ShopItemData> Row(int id) { return Table<ShopItemData>::GetProperty(id); }

    // The object must exist and carry a label, since neither look-up is checked.
    std::string Text(std::string_view name) const { return popup.Owner().Find(name)->Get<Label>()->Text(); }

    bool Shown(std::string_view name) const {
        const Object* object = popup.Owner().Find(name);
        // A name that is not found counts as not shown, so a false answer alone does not prove
        // that the object exists.
        return object && object->IsActiveInHierarchy();
    }

    // Per place: whether its claim button shows, and whether its taken mark does.
    std::string Places() const {
        std::string marks;
        for (int i = 0; i < 11; ++i) {
            Object& slot = *popup.Owner().Find("_growthPackageSlots" + std::to_string(i));
            // Reads the object's own flag, not the hierarchy's, so a hidden parent does not change
            // the answer.
            const bool button = slot.Find("Obj_GetButton")->IsActiveSelf();
            const bool taken = slot.Find("Obj_GetComplete")->IsActiveSelf();
            // A button wins over a taken mark: a place that showed both would read as 'b'.
            marks += button ? 'b' : (taken ? 't' : '-');
        }
        return marks;
    }

    PackagePopupUI& popup = Open<PackagePopupUI>("PackagePopupUI");
};

TEST_F(PackagePopupTest, AGrowthPackageShowsWhatHasBeenTakenAndWhatMayBe) {
    popup.Show(Row(kGrowthPack));
    EXPECT_EQ(Sent<C2S_GrowthPackageInfo>().size(), 1u);
    EXPECT_EQ(Places(), "-----------") << "not owned: neither buttons nor marks";
    // Three places are taken, so the first three of the eleven lose their buttons and the other
    // eight offer theirs.
    Push(S2C_GrowthPackageInfo{3});
    EXPECT_EQ(Places(), "tttbbbbbbbb");
    EXPECT_TRUE(Shown("Obj_GrowthBuyComplete"));

    Push(S2C_GetGrowthPackageReward{kGetGrowthPackageRewardResult_PrevLevelRewardGet, 3});
    EXPECT_THAT(BoxText(), HasSubstr("earlier levels"));
    EXPECT_EQ(Places(), "tttbbbbbbbb") << "a refusal leaves the places";
    // The number counts what is taken after the claim, so 4 moves exactly one more place from 'b'
    // to 't'.
    Push(S2C_GetGrowthPackageReward{kGetGrowthPackageRewardResult_Success, 4});
    EXPECT_EQ(Places(), "ttttbbbbbbb");
}

TEST_F(PackagePopupTest, AGroupFillsOnlyThePlacesThereAre) {
    // Group 0 stands for every row without a group: far more than three.
    auto ungrouped = std::make_shared<ShopItemData>(*Row(kFirstLanternPack));
    ungrouped->PackageGroup = 0;
    popup.Show(ungrouped);
    ASSERT_EQ(popup.ItemList().size(), 3u);
    for (const auto& row : popup.ItemList()) {
        // Each answer lets the next question out, so they must be given in list order. A fourth
        // question would follow the last answer if the list ran past its three places.
        Reply(S2C_CheckPackageBuy{kCheckPackageBuyResult_Success, row->ID});
    }
    EXPECT_EQ(Sent<C2S_CheckPackageBuy>().size(), 3u) << "one after another, and no more";

    ForgetSent();
    popup.Show(Row(kFirstLanternPack + 1));
    ASSERT_EQ(popup.ItemList().size(), 3u);
    EXPECT_EQ(popup.ItemList()[0]->ID, kFirstLanternPack) << "in table order, not the opening row first";
    // The answer names the third pack while nothing was said of the first two, so the mark has to
    // be placed by the ID and not by the order of arrival.
    Push(S2C_CheckPackageBuy{kCheckPackageBuyResult_AlreadyPurchasedGoods, kFirstLanternPack + 2});
    EXPECT_FALSE(Shown("Obj_TripleBuyComplete0"));
    EXPECT_TRUE(Shown("Obj_TripleBuyComplete2"));
}

// Each lantern of the festival's group says over its own price what it is and what it holds; the line across the top,
// which would tell of only the one tapped, is not shown.
TEST_F(PackagePopupTest, EachPackOfAGroupNamesWhatItHoldsOverItsOwnPrice) {
    popup.Show(Row(kFirstLanternPack + 1));
    EXPECT_FALSE(Shown("Label_PackageName"));
    EXPECT_FALSE(Shown("Label_PackageInfo"));
    struct Place {
        std::string name, holds, price;
    };
    // In table order, because the index is also the number at the end of each label's name.
    const Place expected[] = {
        {"Ember Lantern", "300 rubies and 50,000 gold", "$2.99"},
        {"Moon Lantern", "600 rubies and 5 arena keys", "$4.99"},
        {"Star Lantern", "1,200 rubies and a Royal Scroll", "$9.99"},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        const std::string n = std::to_string(i);
        EXPECT_EQ(Text("Label_TripleName" + n), expected[i].name);
        EXPECT_EQ(Text("Label_TripleInfo" + n), expected[i].holds);
        EXPECT_EQ(Text("Label_TriplePrice" + n), expected[i].price);
    }

    // Shown in the same window straight after a group, so the top line that the group hid has to
    // come back.
    popup.Show(Row(kLastSpecialPack));
    EXPECT_TRUE(Shown("Label_PackageInfo")) << "a single pack has the top line to itself";
    EXPECT_EQ(Text("Label_PackageName"), "Grand Festival Chest");
    EXPECT_THAT(Text("Label_PackageInfo"), HasSubstr("3,000 rubies, 10 Royal Scrolls and 500,000 gold"));
    EXPECT_EQ(Text("Label_SiglePrice"), "$29.99");
}

TEST_F(PackagePopupTest, RepliesWithNothingShownCloseTheWindowInsteadOfReadingPastTheList) {
    auto pictureOnly = std::make_shared<ShopItemData>(*Row(kMonthlyPack));
    // With no pop-up kind the row fills no list, which is the state that the two growth messages
    // below must cope with.
    pictureOnly->Popup = 0;
    popup.Show(pictureOnly);
    EXPECT_TRUE(Sent<C2S_MonthlyPackageInfo>().empty()) << "a picture alone asks nothing";
    ASSERT_TRUE(popup.ItemList().empty());
    Push(S2C_GrowthPackageInfo{2});
    EXPECT_FALSE(popup.IsShown());
    // The first message closed the window, so it is opened again for the second one.
    popup.Show(pictureOnly);
    Push(S2C_GetGrowthPackageReward{kGetGrowthPackageRewardResult_Success, 3});
    EXPECT_FALSE(popup.IsShown());
}

// The lobby's walk on arrival: the pop-up settles each package asked about, at once when it is owned, and otherwise
// when the player closes it.
TEST_F(PackagePopupTest, TheArrivalWalkShowsOnlyWhatIsNotOwnedAndEachGroupOnce) {
    bar.ChangeState(LobbyPage::kLobby);
    AnswerLobby();
    // Drops what the arrival itself sent, so that the counts below belong to the walk alone.
    ForgetSent();
    lobby.ShowPackagePopup();
    Step();
    Reply(S2C_MonthlyPackageInfo{1, 600});
    Step();
    EXPECT_FALSE(popup.IsShown()) << "an owned package shows nothing";
    ASSERT_EQ(Sent<C2S_GrowthPackageInfo>().size(), 1u) << "and the walk goes straight on";

    Reply(S2C_GrowthPackageInfo{0});
    ASSERT_TRUE(popup.IsShown());
    EXPECT_EQ(popup.ItemList().front()->ID, kGrowthPack);
    // Answers the question that the pop-up asks for itself on opening, apart from the walk's own
    // question just before.
    Reply(S2C_GrowthPackageInfo{0});
    Step();
    EXPECT_TRUE(Sent<C2S_CheckPackageBuy>().empty()) << "the walk waits while the pop-up is open";
    popup.Hide();
    Step();

    ASSERT_EQ(Sent<C2S_CheckPackageBuy>().size(), 1u);
    EXPECT_EQ(LastSent<C2S_CheckPackageBuy>().shopItemID, kFirstLanternPack);
    Reply(S2C_CheckPackageBuy{kCheckPackageBuyResult_Success, kFirstLanternPack});
    ASSERT_TRUE(popup.IsShown());
    ASSERT_EQ(popup.ItemList().size(), 3u);
    for (const auto& row : popup.ItemList()) {
        Reply(S2C_CheckPackageBuy{kCheckPackageBuyResult_Success, row->ID});
    }
    popup.Hide();
    Step();
    // One question from the walk and three from the open pop-up, one for each place. Asking about
    // 5021 and 5022 in the walk would make more.
    EXPECT_EQ(Sent<C2S_CheckPackageBuy>().size(), 4u) << "the group's other packs are not asked about";
    EXPECT_TRUE(lobby.HasShownPackagePopups());
}

TEST_F(PackagePopupTest, TheMonthlyPackShowsWhetherItIsOwned) {
    popup.Show(Row(kMonthlyPack));
    EXPECT_EQ(Sent<C2S_MonthlyPackageInfo>().size(), 1u);
    EXPECT_EQ(Text("Label_SiglePrice"), "$4.99");
    // The same answer that keeps the pop-up shut during the walk only sets the owned mark when the
    // window is already open.
    Push(S2C_MonthlyPackageInfo{1, 600});
    EXPECT_TRUE(Shown("Obj_SigleBuyComplete"));
}

}  // namespace
}  // namespace ff
