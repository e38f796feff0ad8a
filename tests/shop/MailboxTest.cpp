/*
 * Plays the server to the mailbox and the reward windows and checks what the player sees and what
 * is sent back. A present list fills the panel's mails, of which those near the view get row
 * objects. Each answer to a take then decides whether its mail goes and, during receive-all,
 * whether its reward joins the sum. The last mailbox tests run the tutorial over the same page,
 * and the reward cell and box tests at the end do without the lobby.
 */
#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "engine/ui/HitArea.h"
#include "net/Network.h"
#include "net/PacketManager.h"
#include "net/protocol/messages/Friend.h"
#include "shop/mail/MailTexts.h"
#include "shop/mail/PresentUI.h"
#include "shop/rewards/MileageBoxListUI.h"
#include "shop/tutorial/TutorialUI.h"
#include "tests/lobby/LobbyFixture.h"
#include "tests/shop/TutorialRows.h"

namespace ff {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int32_t kRuby = 3001;
constexpr int32_t kGold = 3005;

// Walks up the parents, so an object counts as within itself, and a null object is within nothing.
bool Within(const Object* object, const Object& outer) {
    for (; object; object = object->Parent()) {
        if (object == &outer) {
            return true;
        }
    }
    return false;
}

// A deleteTime of -1 marks a mail without a time limit, whose row shows no countdown.
PresentInfo MakeMail(int64_t uid, int32_t reward, int32_t count) {
    return {.presentUID = uid, .presentItemID = reward, .count = count, .deleteTime = -1};
}

class MailboxTest : public LobbyFixture {
protected:
    // The page is opened before the list is answered, and what was sent on the way is forgotten,
    // so the counts in the tests start from the opened mailbox.
    void OpenWith(std::vector<PresentInfo> mails) {
        bar.ChangeState(LobbyPage::kMailBox);
        Reply(S2C_GetPresentList{std::move(mails)});
        Step();
        ForgetSent();
    }

    // The index counts the rows that have objects, not the mails, and at() throws when there is no
    // such row.
    Object& Row(size_t index) const { return list.Rows().at(index)->Owner(); }

    PresentAllRecvUI& summary = Open<PresentAllRecvUI>("PresentAllRecvUI");
    PresentUI& mailbox = Open<PresentUI>("PresentUI");
    // Has to follow mailbox, which it is looked up from during initialisation.
    PresentSlotPanel& list = *mailbox.Owner().GetInChildren<PresentSlotPanel>();
};

TEST_F(MailboxTest, EachKindOfRewardHasItsWords) {
    // For heroes and equipment the count is an id and not an amount: 3012 with 1081 gives Tamsin,
    // and 3012 with 7 matches no hero, so all its texts stay empty. For the blessing, 3010, it is
    // a number of days.
    const struct {
        int32_t reward;
        int32_t count;
        const char* icon;
        const char* content;
        const char* amount;
        const char* received;
        bool takenWithAll;
    } cases[] = {
        {kRuby, 1200, "items/Present_Ruby", "[F81F62]Ruby [-]x1,200", "x1,200", "Ruby x1,200", true},
        {3004, 2, "items/Present_SP", "[BAD8FF]Arena Key [-]x2", "x2", "Arena Key x2", true},
        {3009, 1, "items/Present_AdvExpBuff", "[E96BFF]EXP Boost [-]x1", "x1", "EXP Boost x1", true},
        {3011, 1, "shop/Present_NickNameTicket", "[E96BFF]Name Ticket [-]x1", "x1", "Name Ticket x1", false},
        {3010, 1000, "items/Present_LuminsBless", "[ffd95e]Lantern Blessing[-] (1000-day)", "", "1,000", false},
        {3012, 1081, "cards/H09_1", "[ffd95e]★1[-] Novice Tamsin", "", "", false},
        {3012, 7, "/", "", "", "", false},
        {3013, 102, "items/Sword_2", "[ffd95e]★2[-] Sturdy Sword", "", "", false},
        {3103, 1, "items/Present_RandomCard_3", "[F8461E]★3 Random Hero[-]  is waiting inside", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reward);
        const PresentItemData& reward = *Table<PresentItemData>::GetProperty(c.reward);
        const MailLook look = LookOfMail(reward, c.count);
        // Atlas and icon are joined with a slash, so a look with neither is expected as "/".
        EXPECT_EQ(look.atlas + "/" + look.icon, c.icon);
        EXPECT_EQ(look.content, c.content);
        EXPECT_EQ(look.count, c.amount);
        EXPECT_THAT(ReceivedText(reward, c.count), HasSubstr(c.received));
        // Needed beside the check above, because every string contains the empty string.
        EXPECT_EQ(ReceivedText(reward, c.count).empty(), *c.received == '\0');
        EXPECT_EQ(IsTakenByReceiveAll(reward.Type), c.takenWithAll);
    }
    for (uint8_t sender = 0; sender <= 40; ++sender) {
        EXPECT_EQ(SenderText(PresentType{sender}).empty(), sender == 7 || sender == 40) << int{sender};
    }
}

TEST_F(MailboxTest, TheTimeLeftCountsDownToOneSecond) {
    // 3661 seconds are one hour, one minute and one second. The third mail has a count of 50 but a
    // deleteTime of -1, which must win.
    OpenWith({{.presentItemID = kGold, .deleteTime = 5, .deleteTimeCount = 3661},
              {.presentItemID = kGold, .deleteTime = 5, .deleteTimeCount = 1},
              {.presentItemID = kGold, .deleteTime = -1, .deleteTimeCount = 50}});
    const auto timeLeft = [this](size_t row) { return Row(row).Find("_expierLabel")->Get<Label>()->Text(); };
    EXPECT_EQ(timeLeft(0), "1h 01m 01s");
    // Two whole seconds have passed, and 3659 is 59 seconds past the hour. The second mail had one
    // second left and stays there instead of reaching zero.
    RunFor(2.5f);
    EXPECT_EQ(timeLeft(0), "1h 00m 59s");
    EXPECT_EQ(timeLeft(1), "0h 00m 01s");
    // The lookup skips hidden objects, so finding nothing means the label is hidden.
    EXPECT_FALSE(Row(2).Find("_expierLabel", Hidden::kSkipped));
}

TEST_F(MailboxTest, OnlyASuccessfulTakeRemovesItsRow) {
    // No reward has the code 999. Opening the list reports it, yet the mail still gets a row.
    OpenWith({MakeMail(1, kGold, 10), MakeMail(2, 999, 1), MakeMail(3, kRuby, 5)});
    EXPECT_THAT(BoxText(), HasSubstr("code 999"));
    TapOk();

    Push(S2C_GetPresent{eGetPresent_ItemInvenFull, 1});
    EXPECT_THAT(BoxText(), HasSubstr("bag is full"));
    TapOk();
    // No mail has the uid 77, so even a success must leave all three rows.
    Push(S2C_GetPresent{eGetPresent_Success, 77});
    EXPECT_EQ(list.Rows().size(), 3u);

    Push(S2C_GetPresent{eGetPresent_Success, 2});
    EXPECT_EQ(BoxText(), "") << "an unknown reward goes without a word";
    ASSERT_EQ(list.Rows().size(), 2u);
    // Rows lie 105 apart, so the third mail has moved up into the second place.
    EXPECT_EQ(Row(1).LocalPosition(), Vec3(0, -105, 0));
}

TEST_F(MailboxTest, ReceiveAllSumsWhatWasReceivedPastThirtyTwoBits) {
    // Two of the gold mails add up to 4,000,000,000, above the 2,147,483,647 a signed 32-bit sum
    // could hold. Mail 2 is a hero, which receive-all leaves in the box.
    OpenWith({MakeMail(1, kGold, 2'000'000'000), MakeMail(2, 3012, 1081), MakeMail(3, kRuby, 5),
              MakeMail(4, kGold, 2'000'000'000), MakeMail(5, kGold, 1)});
    mailbox.AllRecvButton();
    // A second tap during a round must add nothing: four requests are expected below, not eight.
    mailbox.AllRecvButton();
    Reply(S2C_GetPresent{eGetPresent_Success, 1});
    Reply(S2C_GetPresent{eGetPresent_Expier, 3});
    Reply(S2C_GetPresent{eGetPresent_Success, 4});
    EXPECT_FALSE(summary.IsShown());
    // The last answer closes the round even though it is a failure. Mail 5's single gold is left
    // out of the sum, and the expired rubies get no line, so the second line stays hidden.
    Reply(S2C_GetPresent{eGetPresent_ConfirmError, 5});

    const auto mail = [](int64_t uid) { return testing::Field(&C2S_GetPresent::uid, uid); };
    EXPECT_THAT(Sent<C2S_GetPresent>(), ElementsAre(mail(1), mail(3), mail(4), mail(5)));
    EXPECT_EQ(TextOf("_recvItems1/_label_Reward"), "Gold 4,000,000,000");
    EXPECT_FALSE(IsShown("_recvItems2"));
    EXPECT_EQ(BoxText(), "");

    summary.Hide();
    Reply(S2C_GetPresentList{{MakeMail(3, kRuby, 5)}});
    mailbox.AllRecvButton();
    Reply(S2C_GetPresent{eGetPresent_Expier, 3});
    EXPECT_FALSE(summary.IsShown()) << "nothing was received";
    // Each round that ends asks for the list again, even one that brought nothing.
    EXPECT_EQ(Sent<C2S_GetPresentList>().size(), 2u);
}

TEST_F(MailboxTest, OnlyTheRowsInViewHaveObjectsHoweverLongTheList) {
    std::vector<PresentInfo> mails;
    for (int64_t uid = 1; uid <= 1000; ++uid) {
        mails.push_back(MakeMail(uid, kGold, 10));
    }
    OpenWith(mails);
    EXPECT_EQ(list.Mails().size(), 1000u);
    EXPECT_LT(list.Rows().size(), 20u);
    EXPECT_EQ(list.Rows().front()->Info().presentUID, 1);

    // The taken mail was the first in view, so the window has to fill again from the mails behind
    // it.
    Push(S2C_GetPresent{eGetPresent_Success, 1});
    TapOk();
    EXPECT_EQ(list.Mails().size(), 999u);
    EXPECT_EQ(list.Rows().front()->Info().presentUID, 2);
    EXPECT_EQ(Row(1).LocalPosition(), Vec3(0, -105, 0));

    mailbox.AllRecvButton();
    EXPECT_EQ(PacketManager::Instance->WaitingCount(), 999u) << "receive-all takes what is out of view too";
}

TEST_F(MailboxTest, RefreshWaitsASecondAfterEachRequest) {
    OpenWith({});
    // The waits add up: 0.7 seconds after opening is too soon, 1.1 is enough and sends one
    // request, and 0.7 after that request is too soon again, so the count stays at one.
    for (const auto& [wait, requests] : {std::pair{0.7f, 0}, {0.4f, 1}, {0.7f, 1}}) {
        RunFor(wait);
        mailbox.OnRefleshButtonClick();
        EXPECT_EQ(PacketManager::Instance->WaitingCount(), requests);
    }
}

// The tour points at Receive All from above, so what lies above the button must be neither a control nor a text.
TEST_F(MailboxTest, TheToursPointerAtReceiveAllCoversNoOtherControlOrText) {
    OpenWith({MakeMail(1, kRuby, 50)});
    Table<TutorialTableData>::SetDataList(
        Rows({{.id = 304, .scenario = 3, .page = LobbyPage::kMailBox, .target = "Button_ReceiveAll"}}));
    Network::Instance->_tutorial = 0;
    TutorialUI& director = Open<TutorialUI>("TutorialUI");
    director.Play(LobbyPage::kMailBox, &mailbox.Owner());
    RunFor(1.2f);

    const Object& arrow = *director.Owner().FindPath("_buttonArrow");
    ASSERT_TRUE(arrow.IsActiveInHierarchy());
    const Box2 pointer = arrow.GetInChildren<Sprite>()->ScreenRect();
    const Object& target = *mailbox.Owner().Find("Button_ReceiveAll");
    // The centre tells what lies under the button from what lies beside it: an area that contains
    // this point is taken for a backdrop.
    const Vec2 targetCentre = Center(target.Get<HitArea>()->ScreenRect());
    std::vector<std::string> covered;
    mailbox.Owner().ForEach(
        [&](Object& object) {
            const UiBox* box = object.Get<HitArea>();
            const Label* label = object.Get<Label>();
            // The hit area is preferred and the label is the fallback. Objects with neither, the
            // button's own parts and anything with an empty label don't count.
            box = box ? box : label;
            if (!box || Within(&object, target) || (label && label->Text().empty())) {
                return;
            }
            // What the button lies on, such as the page's backdrop, is behind it rather than beside it.
            const Box2 rect = box->ScreenRect();
            if (!IsEmpty(Intersection(pointer, rect)) && !Contains(rect, targetCentre)) {
                covered.push_back(object.Name());
            }
        },
        Hidden::kSkipped);
    EXPECT_THAT(covered, testing::IsEmpty());
}

// The tour's step for the welcome hero names her row, which is found wherever it stands; where no mail holds her, as
// for a player who took her before the game started again, the step gives way to the next one, the way home.
TEST_F(MailboxTest, TheToursStepForAHeroFindsHerRowOrPassesWhenNoMailHoldsHer) {
    // The hero 1012 is there to show that a different hero's row is not taken for hers. A pointed
    // mail of 0 stands for a target outside the rows, such as the back button.
    const struct {
        std::vector<PresentInfo> mails;
        int32_t stepAfter;
        int64_t pointedMail;
    } cases[] = {
        {{MakeMail(1, 3013, 102), MakeMail(2, 3012, 1012), MakeMail(3, 3012, 1081)}, 403, 3},
        {{MakeMail(1, 3013, 102), MakeMail(2, 3012, 1012)}, 410, 0},
    };
    Table<TutorialTableData>::SetDataList(Rows({
        {.id = 403,
         .scenario = 3,
         .page = LobbyPage::kMailBox,
         .next = 410,
         .target = "PresentHero_1081/Button_Take",
         .rootCamera = "_draggableCamera"},
        {.id = 410, .scenario = 3, .page = LobbyPage::kMailBox, .target = "Button_Back"},
    }));
    Network::Instance->_tutorial = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stepAfter);
        OpenWith(c.mails);
        TutorialUI& director = Open<TutorialUI>("TutorialUI");
        director.Play(LobbyPage::kMailBox, &mailbox.Owner());
        RunFor(1.2f);

        ASSERT_TRUE(director.Script().Active());
        EXPECT_EQ(director.Script().Active()->ID, c.stepAfter);
        const Object* pointed = director.PointedTarget();
        ASSERT_TRUE(pointed);
        const PresentSlot* row = pointed->GetInParents<PresentSlot>();
        EXPECT_EQ(row ? row->Info().presentUID : 0, c.pointedMail);
        EXPECT_EQ(list.Rows().size(), c.mails.size()) << "nothing was taken";
        // Each case needs a new director that starts from step 403, so this one goes, and a step
        // passes before the next is opened.
        director.Owner().Destroy();
        Step();
    }
}

using RewardCellTest = GameTest;

TEST_F(RewardCellTest, ACellShowsTheKindsItKnowsAndKeepsItsLookForTheRest) {
    auto& cell = Open<PresentItemSlotUI>("PresentItemSlotUI");
    // The order matters, since one cell is reused: the last three rewards can't be shown, so the
    // cell must still have the gold of the third step.
    const struct {
        int32_t reward;
        int32_t count;
        const char* icon;
        const char* text;
    } steps[] = {
        {3012, 1081, "H09_1", "[ffd95e]★1[-] Novice Tamsin"},
        {3013, 102, "Present_Item", "Equipment"},
        {kGold, 12000, "Present_Gold", "Gold x12,000"},
        {3003, 5, "Present_Gold", "Gold x12,000"},
        {3012, 7, "Present_Gold", "Gold x12,000"},
        {-1, 0, "Present_Gold", "Gold x12,000"},
    };
    for (const auto& step : steps) {
        cell.SetInfo(step.reward, step.count);
        EXPECT_EQ(cell.Owner().Find("_icon")->Get<Sprite>()->SpriteName(), step.icon);
        EXPECT_EQ(TextOf("_label_Reward"), step.text);
    }
}

TEST_F(RewardCellTest, ABoxListsItsOwnRewardsOnce) {
    auto& box = Open<MileageBoxListUI>("MileageBoxListUI");
    // A reference to the live list of children, so it follows each Show without another lookup.
    const auto& lines = box.Owner().Find("Table_ListSlots")->Children();
    box.Show(MileageBoxListUI::ShowType::kMileageBox);
    EXPECT_EQ(lines.size(), 6u);
    box.OnCloseButtonClick();
    box.Show(MileageBoxListUI::ShowType::kHalloweenBox);
    // Five lines and not eleven: the second box replaces the six lines of the first.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(TextOf("MileageBoxListUI(Clone)/Label_Title"), "Festival Box");
    EXPECT_EQ(lines.back()->Find("Label_Count")->Get<Label>()->Text(), "x30,000");
}

}  // namespace
}  // namespace ff
