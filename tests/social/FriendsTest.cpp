/*
 * Plays the server to the friends window: a test opens the page or presses a button, feeds in a
 * message, steps the scene, then reads the rows, labels, message boxes and sent requests that
 * result. The fixture opens the windows for each test and keeps references to them, while its
 * helpers hold the order of request, reply and step that the page needs. Rows are looked up by
 * friend uid, since the list sorts friends by waiting time and has fewer row objects than a long
 * list has entries. The later tests turn to the tab where players are searched for and friend
 * requests answered.
 */
#include "core/dialogs/MessageBoxUI.h"
#include "lobby/visit/OtherUserLobbyUI.h"
#include "net/PacketManager.h"
#include "net/Requests.h"
#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Friend.h"
#include "social/friends/FriendUI.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// nextSendTime is in seconds until the friend can take another present: 0 is due now, and a
// negative value is a time run past zero, which the tests tell apart from due.
FriendInfo MakeFriend(int64_t uid, int64_t nextSendTime, std::string nickname = "Pip") {
    return {.friendUID = uid,
            .heroTableID = 1002,
            .level = 7,
            .friendNickName = std::move(nickname),
            .nextSendTime = nextSendTime,
            .lastLoginSeconds = 90};
}

class FriendsTest : public LobbyFixture {
protected:
    // The body runs after the members below are initialised, so both windows are already open
    // here. Forgetting what was sent so far lets a test count just its own requests.
    FriendsTest() {
        Step();
        ForgetSent();
    }

    // Turning to the page makes the window ask for its list, so the change of state must come
    // before the reply, and rows are read only after the step. An empty vector is valid and gives
    // the empty view.
    void OpenWith(std::vector<FriendInfo> friends) {
        bar.ChangeState(LobbyPage::kFriend);
        Reply(S2C_FriendList{std::move(friends)});
        Step();
    }

    // The uids of the shown rows, in layout order.
    std::vector<int64_t> ShownUids() const {
        std::vector<int64_t> uids;
        for (FriendSlot* slot : list.Slots()) {
            // Slots that a shorter list has no use for stay in Slots() but inactive; without this
            // check they would count as shown.
            if (slot->Owner().IsActiveSelf()) {
                uids.push_back(slot->Info().friendUID);
            }
        }
        return uids;
    }

    // Searches hidden slots too, so use ShownUids to test what is in view. Scrolling gives a slot
    // to another friend: look the row up again instead of keeping the reference. An unknown uid
    // throws, which fails the test.
    FriendSlot& Row(int64_t uid) const {
        for (FriendSlot* slot : list.Slots()) {
            if (slot->Info().friendUID == uid) {
                return *slot;
            }
        }
        throw std::runtime_error("no such row");
    }

    static std::string LabelOf(const Component& row, std::string_view name) {
        return row.Owner().Find(name)->Get<Label>()->Text();
    }

    // Uids in sending order, since the last ForgetSent.
    std::vector<int64_t> PresentsSent() const {
        std::vector<int64_t> uids;
        for (const C2S_FriendSendPresent& sent : Sent<C2S_FriendSendPresent>()) {
            uids.push_back(sent.friendUID);
        }
        return uids;
    }

    // Sends a present to every friend who can take one, and answers the queued requests one by one, for the friends
    // given, so that the next goes.
    void SendToAll(std::initializer_list<int64_t> answered) {
        ForgetSent();
        list.OnAllSendButtonClick();
        // Just one present request is out at a time, and the next goes once the reply has come and
        // its box is closed. While someone due is left, one more uid is sent than answered:
        // answers for 11 and 14 give 11, 14, 15.
        for (const int64_t uid : answered) {
            Reply(S2C_FriendSendPresent{FriendSendPresentResult_Success, uid, 86'400});
            TapOk();
        }
    }

    // Members are initialised in the order written, and the last two references are taken from
    // window, so they must stay below it.
    OtherUserLobbyUI& visit = Open<OtherUserLobbyUI>("OtherUserLobbyUI");
    FriendUI& window = Open<FriendUI>("FriendUI");
    FriendListUI& list = *window.friendListUI;
    FriendMakeUI& make = *window.friendMakeUI;
};

TEST_F(FriendsTest, RowsAreOrderedByTheTimeUntilTheNextPresent) {
    OpenWith({MakeFriend(1, 500), MakeFriend(2, 0), MakeFriend(3, 3661), MakeFriend(4, -5), MakeFriend(5, 20)});
    // Ascending by time: -5, 0, 20, 500, 3661.
    EXPECT_THAT(ShownUids(), ElementsAre(4, 2, 5, 1, 3));
    EXPECT_EQ(TextOf("Label_FriendCount"), "Friends: 5");
    EXPECT_FALSE(IsShown("StaticLabel_EmptyFriendTip"));
    const Vec3 first = Row(4).Owner().LocalPosition();
    EXPECT_GT(first.y, Row(2).Owner().LocalPosition().y) << "the table lays them out in that order";
}

TEST_F(FriendsTest, AShorterListHidesTheRestAndSendToAllTakesOnlyThoseDueNow) {
    // Eight friends fill all the row objects of the list's window, so the five that follow leave
    // three to hide.
    OpenWith({MakeFriend(1, 0), MakeFriend(2, 0), MakeFriend(3, 0), MakeFriend(4, 0), MakeFriend(5, 0),
              MakeFriend(6, 0), MakeFriend(7, 0), MakeFriend(8, 0)});
    bar.ChangeState(LobbyPage::kLobby);
    AnswerLobby();
    OpenWith({MakeFriend(11, 0), MakeFriend(12, -5), MakeFriend(13, 60), MakeFriend(14, 0), MakeFriend(15, 0)});
    // Friends 11, 14 and 15 tie at 0 and keep the order in which the server sent them.
    EXPECT_THAT(ShownUids(), ElementsAre(12, 11, 14, 15, 13));
    EXPECT_EQ(TextOf("Label_FriendCount"), "Friends: 5");

    SendToAll({11, 14});
    EXPECT_THAT(PresentsSent(), ElementsAre(11, 14, 15)) << "not -5, not a countdown, not a hidden row";

    OpenWith({});
    EXPECT_THAT(ShownUids(), IsEmpty());
    EXPECT_EQ(TextOf("Label_FriendCount"), "Friends: none yet");
    EXPECT_TRUE(IsShown("StaticLabel_EmptyFriendTip"));
}

TEST_F(FriendsTest, GiftEveryoneWaitsWhileNobodyIsDueAndComesBackWithACountdownsEnd) {
    const auto isOffered = [this] {
        // The step comes first so that the button reflects the latest reply or countdown before it
        // is read.
        Step();
        return window.Owner().Find("Button_SendAll")->Get<Button>()->IsEnabled();
    };
    OpenWith({MakeFriend(1, 3661), MakeFriend(2, -5), MakeFriend(3, 2)});
    EXPECT_FALSE(isOffered()) << "a countdown and a time run past zero are not due";
    RunFor(2.5f);
    EXPECT_TRUE(isOffered()) << "the third friend's countdown has ended";
    list.OnAllSendButtonClick();
    // Friend 3 was the only one due, and the reply gives a new wait of a day: friend 1 still has
    // about an hour and friend 2 stays below zero, so nobody is left.
    Reply(S2C_FriendSendPresent{FriendSendPresentResult_Success, 3, 86'400});
    TapOk();
    EXPECT_FALSE(isOffered());
    OpenWith({});
    EXPECT_FALSE(isOffered());
    OpenWith({MakeFriend(4, 0)});
    EXPECT_TRUE(isOffered());
}

TEST_F(FriendsTest, AFullListShowsThroughAWindowAndKeepsEveryCountdown) {
    std::vector<FriendInfo> friends;
    for (int64_t uid = 1; uid <= 30; ++uid) {
        // Uids 1 and 2 are due, and from uid 3 the wait grows by a minute each, 3780 seconds
        // first. Uid 31, due but added last, sorts in third place: 1, 2, 31, 3, 4 and so on to 30.
        friends.push_back(MakeFriend(uid, uid <= 2 ? 0 : 3600 + uid * 60));
    }
    friends.push_back(MakeFriend(31, 0));
    OpenWith(friends);
    EXPECT_EQ(list.Slots().size(), 8u) << "only the window's rows have objects";
    EXPECT_EQ(TextOf("Label_FriendCount"), "Friends: 31");

    // Ten minutes on, far down the list: the rows that come into view show what is left of their time.
    RunFor(600.0f);
    DragCamera& camera = *window.Owner().Find("_friendList")->Get<RecycledHeroList>()->GetCamera();
    // A hundred moves of 150 units go past the end of the list, which stops at its last full
    // window. The step after each move gives the rows a frame to follow.
    for (int frame = 0; frame < 100; ++frame) {
        camera.SetLocalPosition(camera.LocalPosition() - Vec3(0.0f, 150.0f, 0.0f));
        Step();
    }
    EXPECT_THAT(ShownUids(), ElementsAre(23, 24, 25, 26, 27, 28, 29, 30));
    // 3600 + 30 * 60 seconds, less the ten minutes, the row's first second and the second or so of scrolling.
    EXPECT_NEAR(Row(30).Info().nextSendTime, 4798, 1);
    // 4798 seconds are 1h 19m 58s, so the second of tolerance above cannot change the label.
    EXPECT_EQ(LabelOf(Row(30), "Label_NextSendTime"), "1h 19m");

    SendToAll({1, 2});
    EXPECT_THAT(PresentsSent(), ElementsAre(1, 2, 31)) << "also to friends whose rows are out of view";
}

TEST_F(FriendsTest, ADeleteAnswerBeforeAnyListChangesNothing) {
    Push(S2C_DeleteFriend{DeleteFriendResult_NotFriend, 7});
    Step();
    EXPECT_THAT(ShownUids(), IsEmpty());
    OpenWith({MakeFriend(7, 0), MakeFriend(8, 0)});
    // The row goes although no delete was asked for and the result is not a success; it is the uid
    // that counts.
    Push(S2C_DeleteFriend{DeleteFriendResult_NotFriend, 7});
    Step();
    EXPECT_THAT(ShownUids(), ElementsAre(8));
}

TEST_F(FriendsTest, TheCountdownShowsTheTimeAfterItsFirstSecond) {
    OpenWith({MakeFriend(1, 3661), MakeFriend(2, 0), MakeFriend(3, -5), MakeFriend(4, 2)});
    // 3661 seconds are 1h 1m 1s, so one second less reads the same. The 7260 in the next test is
    // the value that shows the first second being taken off.
    EXPECT_EQ(LabelOf(Row(1), "Label_NextSendTime"), "1h 1m");
    EXPECT_FALSE(Row(1).Owner().Find("_sendTopazButton")->Get<Button>()->IsEnabled());
    for (const int64_t uid : {2, 3}) {
        EXPECT_EQ(LabelOf(Row(uid), "Label_NextSendTime"), "Send Gift");
        EXPECT_TRUE(Row(uid).Owner().Find("_sendTopazButton")->Get<Button>()->IsEnabled());
    }
    RunFor(2.5f);
    EXPECT_EQ(LabelOf(Row(4), "Label_NextSendTime"), "Send Gift");
    EXPECT_TRUE(Row(4).Owner().Find("_sendTopazButton")->Get<Button>()->IsEnabled());
    // The countdown stops at exactly 0. Gift everyone skips negative times, so running below zero
    // would leave this friend out.
    EXPECT_EQ(Row(4).Info().nextSendTime, 0);
}

TEST_F(FriendsTest, APresentReplyRestartsTheRowsCountdownWhateverItsResult) {
    OpenWith({MakeFriend(1, 0), MakeFriend(2, 0)});
    const struct {
        FriendSendPresentResult result;
        const char* text;
    } cases[] = {
        {FriendSendPresentResult_Success, "Your gift is on its way!"},
        {FriendSendPresentResult_NotFriend, "no longer your friend"},
        {FriendSendPresentResult_WaitSendTime, "one gift a day"},
        {FriendSendPresentResult_MaxRecv, "all the gifts they can take"},
        {FriendSendPresentResult_MaxSend, "all the gifts you can"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // After the first case the row is counting down and its button is disabled, so the handler
        // is called directly.
        Row(1).OnSendTopaz();
        // The wait is taken from the reply, even for a refusal: 7260 seconds are 2h 1m, and one
        // second later 7259 read as 2h 0m.
        Reply(S2C_FriendSendPresent{c.result, 1, 7260});
        EXPECT_THAT(BoxText(), testing::HasSubstr(c.text));
        TapOk();
        EXPECT_EQ(LabelOf(Row(1), "Label_NextSendTime"), "2h 0m");
    }
    Row(2).OnSendTopaz();
    // Neither the result nor the uid is known to the window: no box opens, and the 10 seconds go
    // to no row.
    Reply(S2C_FriendSendPresent{FriendSendPresentResult{9}, 77, 10});
    EXPECT_EQ(BoxText(), "");
    EXPECT_EQ(LabelOf(Row(2), "Label_NextSendTime"), "Send Gift") << "a reply for nobody changes no row";
}

TEST_F(FriendsTest, DeletingAsksFirstAndRemovesTheRowWhateverTheResult) {
    OpenWith({MakeFriend(1, 0), MakeFriend(2, 0), MakeFriend(3, 0)});
    Row(2).OnDelete();
    EXPECT_THAT(BoxText(), testing::HasSubstr("Remove this friend"));
    TapCancel();
    EXPECT_THAT(Sent<C2S_DeleteFriend>(), IsEmpty());
    Row(2).OnDelete();
    TapOk();
    EXPECT_EQ(LastSent<C2S_DeleteFriend>().friendUID, 2);
    // NotFriend also removes the row, as the friendship is gone either way.
    Reply(S2C_DeleteFriend{DeleteFriendResult_NotFriend, 2});
    Step();
    EXPECT_THAT(ShownUids(), ElementsAre(1, 3));
    EXPECT_EQ(TextOf("Label_FriendCount"), "Friends: 3") << "until the next list";
}

TEST_F(FriendsTest, TheListLoadsWhileAnotherRequestWaitsButIsNotAskedForTwice) {
    // Another request is put in the queue first, so the list request has to wait behind it.
    SendQueued<C2S_GetPresentList>();
    bar.ChangeState(LobbyPage::kFriend);
    // A second cause to load the list while the first request still waits; it must not add
    // another.
    window.OnChangeToggle();
    EXPECT_EQ(PacketManager::Instance->WaitingCount(), 2u) << "one list request behind the mail";
    Reply(S2C_GetPresentList{});
    EXPECT_EQ(Sent<C2S_FriendList>().size(), 1u);
    Reply(S2C_FriendList{{MakeFriend(1, 0)}});
    Step();
    EXPECT_THAT(ShownUids(), ElementsAre(1));
}

TEST_F(FriendsTest, AVisitOpensTheFriendsLobbyAndBackReturnsToTheList) {
    OpenWith({MakeFriend(9, 0, "Marrowby")});
    Row(9).OnVisitButtonClick();
    EXPECT_EQ(LastSent<C2S_OtherUserInfo>().userUID, 9);
    Reply(S2C_OtherUserInfo{.level = 34, .nickname = "Marrowby"});
    EXPECT_EQ(CurrentPage(), LobbyPage::kOtherUserLobby);
    EXPECT_FALSE(window.IsShown());
    EXPECT_FALSE(IsShown("_lobbyButtonUI")) << "the lobby's buttons stay hidden";

    // The window was hidden and not destroyed, so the same reference can be asked again.
    PressBack();
    EXPECT_EQ(CurrentPage(), LobbyPage::kFriend);
    EXPECT_TRUE(window.IsShown());
}

TEST_F(FriendsTest, RequestsSetTheLobbyMarkAndAnswersRemoveOnlyAnsweredRows) {
    bar.ChangeState(LobbyPage::kFriend);
    Reply(S2C_FriendList{});
    // Searches are held to one a second; waiting longer makes sure that the tab's own search is
    // let through.
    RunFor(1.5f);
    ForgetSent();
    // Opening this tab sends a search with no name and asks for the waiting requests, and the two
    // replies follow in that order.
    Tap("Tab_Toggles2");
    EXPECT_EQ(Sent<C2S_SearchFriend>().size(), 1u);
    EXPECT_EQ(LastSent<C2S_SearchFriend>().nickname, "");
    Reply(S2C_SearchFriend{SearchFriendResult_Success, {{.friendUID = 30, .friendNickName = "Tansy"}}});
    Reply(S2C_AnswerWaitFriendList{{{.friendUID = 20, .friendNickName = "Ysolde", .friendLevel = 38},
                                    {.friendUID = 21, .friendNickName = "Hobbin"},
                                    {.friendUID = 22, .friendNickName = "Elmira"}}});
    EXPECT_TRUE(user._answerWaitFrind);
    ASSERT_EQ(make.RequesterSlots().size(), 3u);
    EXPECT_EQ(LabelOf(*make.RequesterSlots()[0], "Label_Level"), "Lv. 38");

    const struct {
        int64_t uid;
        RequestFriendAnswerResult result;
        size_t rowsLeft;
    } answers[] = {
        {21, RequestFriendAnswerResult_Max, 3},           {21, RequestFriendAnswerResult_AlreadyFriend, 3},
        {21, RequestFriendAnswerResult_SuccessRefuse, 2}, {20, RequestFriendAnswerResult_Success, 1},
        {99, RequestFriendAnswerResult_Success, 1},       {22, RequestFriendAnswerResult_Self, 0},
    };
    // The click is on the first row, but the uid in the reply decides which row goes. From 20, 21,
    // 22, the first two results keep 21, the refusal removes it, and the success removes 20. Uid
    // 99 matches nothing, and Self removes 22.
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.result);
        make.RequesterSlots()[0]->OnOkClick();
        Reply(S2C_RequestFriendAnswer{answer.result, answer.uid});
        EXPECT_NE(BoxText(), "");
        TapOk();
        Step();
        EXPECT_EQ(make.RequesterSlots().size(), answer.rowsLeft);
    }
    EXPECT_TRUE(user._answerWaitFrind) << "until the next request list";
    // No rows are left, yet the empty notice, like the mark, changes only with a new request list.
    EXPECT_FALSE(IsShown("StaticLabel_EmptyRequest"));
    make.Send_C2S_AnswerWaitFriend();
    Reply(S2C_AnswerWaitFriendList{});
    EXPECT_FALSE(user._answerWaitFrind);
    EXPECT_TRUE(IsShown("StaticLabel_EmptyRequest"));
}

TEST_F(FriendsTest, SearchesWaitASecondAndAMissKeepsTheRows) {
    RunFor(1.5f);
    bar.ChangeState(LobbyPage::kFriend);
    Reply(S2C_FriendList{});
    Tap("Tab_Toggles2");
    Reply(S2C_SearchFriend{SearchFriendResult_Success, {{.friendUID = 30}, {.friendUID = 31}}});
    Reply(S2C_AnswerWaitFriendList{});

    Tap("Tab_Toggles1");
    Reply(S2C_FriendList{});
    ForgetSent();
    // The tab is opened again at once, so its search is held back while the request list is still
    // asked for.
    Tap("Tab_Toggles2");
    EXPECT_THAT(Sent<C2S_SearchFriend>(), IsEmpty()) << "within a second of the last";
    Reply(S2C_AnswerWaitFriendList{});
    EXPECT_FALSE(IsShown("Recommend_Slot_Table")) << "hidden by the opening until a reply";

    RunFor(2.0f);
    make.Owner().Find("Input_SearchNickname")->Get<TextInput>()->SetValue("Nobody");
    make.OnSearchInputChange();
    EXPECT_EQ(LastSent<C2S_SearchFriend>().nickname, "Nobody");
    Reply(S2C_SearchFriend{SearchFriendResult_NotFoundNickname, {}});
    EXPECT_THAT(BoxText(), testing::HasSubstr("No player has that name"));
    TapOk();
    // A miss opens a box but keeps the two players found before, and as a reply it brings the
    // hidden table back.
    EXPECT_EQ(make.RecommendSlots().size(), 2u);
    EXPECT_TRUE(IsShown("Recommend_Slot_Table"));

    const struct {
        RequestFriendResult result;
        size_t rowsLeft;
    } requests[] = {
        {RequestFriendResult_AlredyRequest, 2}, {RequestFriendResult_Self, 1}, {RequestFriendResult_Success, 0}};
    // Each reply names the player now in the first row. AlredyRequest keeps the row, while Self
    // and Success remove it, so the counts go 2, 1, 0.
    for (const auto& request : requests) {
        make.RecommendSlots()[0]->OnOkClick();
        Reply(S2C_RequestFriend{request.result, make.RecommendSlots()[0]->Info().friendUID});
        TapOk();
        Step();
        EXPECT_EQ(make.RecommendSlots().size(), request.rowsLeft);
    }
}

}  // namespace
}  // namespace ff
