#include <cmath>

#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/time/TimeManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Members.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTree.h"
#include "lobby/LobbySignals.h"
#include "net/Network.h"
#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Reward.h"
#include "screens/navigation/Navigation.h"
#include "shop/attendance/DayRewardUI.h"
#include "shop/growthbox/GrowthSupportBoxUI.h"
#include "shop/tutorial/PointerTarget.h"
#include "shop/tutorial/RequestMessageUI.h"
#include "shop/tutorial/TutorialStartConditionUI.h"
#include "shop/tutorial/TutorialUI.h"
#include "social/chat/ChattingUI.h"
#include "tests/shop/TutorialRows.h"
#include "tests/support/GameTest.h"

namespace ff {
namespace {

// The real control's side: whether the scenario's clear had gone out when its tap arrived.
class GoButtonOwner : public Component {
public:
    CALLBACK(OnGo, Object& sender);

    std::function<void()> heard;
};

void GoButtonOwner::OnGo(Object&) {
    heard();
}

class TutorialDirectorTest : public GameTest {
protected:
    // The director reads the table and the mask once, when it is made.
    TutorialUI& Make(std::initializer_list<TutorialStep> steps, int64_t mask = 0) {
        Table<TutorialTableData>::SetDataList(Rows(steps));
        Network::Instance->_tutorial = mask;
        return Open<TutorialUI>("TutorialUI");
    }

    std::vector<int> Cleared() const {
        std::vector<int> scenarios;
        for (const C2S_TutorialClear& message : Sent<C2S_TutorialClear>()) {
            scenarios.push_back(message.tutorialIdx);
        }
        return scenarios;
    }

    static void SetDialogue(int32_t id, int step, std::vector<std::string_view> lines) {
        auto row = std::make_shared<DialogueTableData>();
        row->ID = id;
        row->Name = "Wick";
        row->LeftImage = "Wick";
        row->LeftCondition = DialogueImageConditionType::kActive;
        row->RightCondition = DialogueImageConditionType::kHide;
        row->Step = step;
        for (size_t i = 0; i < lines.size(); ++i) {
            row->Text[i] = lines[i];
        }
        Table<DialogueTableData>::SetDataList({row});
    }

    std::string Shown(const TutorialUI& director) {
        const Label& text = *director.Owner().FindPath("_npcTextLabel_Left")->Get<Label>();
        return text.Owner().IsActiveInHierarchy() ? text.Text() : "(hidden)";
    }

    // A button named as the step's target, of that size at that place in the lobby, with the step laid out over it.
    Object& PointAtGo(TutorialUI& director, Vec3 at, Vec2 size) {
        Object& target = Object::Create("Button_Go", &lobby);
        target.SetLocalPosition(at);
        target.Add<Button>();
        target.Get<HitArea>()->SetSize(size);
        director.Play(LobbyPage::kLobby, &lobby);
        RunFor(1.2f);
        return target;
    }

    Object& lobby = Object::Create("Lobby", Ui());
    Object& mailbox = Object::Create("Mailbox", Ui());
};

TEST_F(TutorialDirectorTest, AHiddenOverlayLetsAPopUpStartItsScenario) {
    TutorialUI& director = Make({{.id = 101, .scenario = 1, .page = LobbyPage::kMailBox},
                                 {.id = 201, .scenario = 2, .page = LobbyPage::kLobby}});
    director.Play(LobbyPage::kLobby, &lobby);
    EXPECT_TRUE(director.IsShown());
    EXPECT_TRUE(director.IsPlaying());
    EXPECT_EQ(director.State(), 2);

    director.Hide();
    EXPECT_FALSE(director.IsShown());
    EXPECT_FALSE(director.IsPlaying());
    EXPECT_EQ(director.State(), TutorialUI::kUnknownScenario);

    Object& popup = Object::Create("Popup", Ui());
    popup.SetActive(false);
    popup.Add<TutorialStartConditionUI>().SetStartUI(LobbyPage::kMailBox);
    popup.SetActive(true);
    EXPECT_TRUE(director.IsPlaying());
    EXPECT_EQ(director.State(), 1);
    EXPECT_EQ(director.Script().Active()->ID, 101);
}

TEST_F(TutorialDirectorTest, ALowerScenarioTakingOverTheShownOverlayIsTheOneCleared) {
    TutorialUI& director = Make({{.id = 301, .scenario = 3, .page = LobbyPage::kMailBox},
                                 {.id = 501, .scenario = 5, .page = LobbyPage::kLobby}});
    director.Play(LobbyPage::kLobby, &lobby);
    EXPECT_EQ(director.State(), 5);

    director.Play(LobbyPage::kMailBox, &mailbox);
    EXPECT_TRUE(director.IsShown());
    EXPECT_EQ(director.State(), 3);
    director.NextTutorial();
    EXPECT_EQ(Cleared(), std::vector<int>{3});
    EXPECT_FALSE(director.IsShown());
}

TEST_F(TutorialDirectorTest, TheClearReplyPlaysOnOnlyWhileAnotherScenarioWaits) {
    TutorialUI& director = Make({{.id = 101, .scenario = 1, .page = LobbyPage::kLobby, .shape = ShapeEnum::kNoAction},
                                 {.id = 201, .scenario = 2, .page = LobbyPage::kLobby},
                                 {.id = 301, .scenario = 3, .page = LobbyPage::kLobby}});
    director.Play(LobbyPage::kLobby, &lobby);
    // The first scenario passes at once and is sent; the next waits for the reply.
    EXPECT_EQ(Cleared(), std::vector<int>{1});
    EXPECT_FALSE(director.IsShown());
    Reply(S2C_TutorialClear{.tutorial = 0b10});
    Step();
    EXPECT_EQ(Network::Instance->_tutorial, 0b10);
    EXPECT_TRUE(director.IsPlaying());
    EXPECT_EQ(director.State(), 2);

    director.NextTutorial();
    Reply(S2C_TutorialClear{.tutorial = 0b110});
    Step();
    EXPECT_FALSE(director.IsShown());
    EXPECT_EQ(director.Script().PendingCount(), 1);
    director.Play(LobbyPage::kLobby, &lobby);
    EXPECT_EQ(director.State(), 3);
}

TEST_F(TutorialDirectorTest, TheNextScenarioWaitsForTheAttendanceBoardThatTheLastOneOpened) {
    TutorialUI& director = Make({{.id = 101, .scenario = 1, .page = LobbyPage::kLobby, .shape = ShapeEnum::kNoAction},
                                 {.id = 201, .scenario = 2, .page = LobbyPage::kLobby},
                                 {.id = 301, .scenario = 3, .page = LobbyPage::kMailBox}});
    DayRewardUI& board = Open<DayRewardUI>("DayRewardUI");
    director.Play(LobbyPage::kLobby, &lobby);
    EXPECT_EQ(Cleared(), std::vector<int>{1});
    Service<LobbySignals>().openDayReward.Emit(3);
    ASSERT_TRUE(board.IsShown());

    Reply(S2C_TutorialClear{.tutorial = 0b10});
    Step();
    EXPECT_FALSE(director.IsShown()) << "nothing points through the board at the lobby below";
    EXPECT_EQ(director.State(), TutorialUI::kUnknownScenario);

    Tap("DayRewardUI(Clone)/Button_Touch");
    EXPECT_FALSE(board.IsShown());
    EXPECT_TRUE(director.IsShown());
    EXPECT_EQ(director.State(), 2);
}

// A player some levels ahead has the next lobby scenario due the moment the last one opens its board.
TEST_F(TutorialDirectorTest, TheNextScenarioWaitsForTheLevelGiftsAndTheChatThatTheLastOnesOpened) {
    TutorialUI& director = Make({{.id = 101, .scenario = 1, .shape = ShapeEnum::kNoAction},
                                 {.id = 201, .scenario = 2, .shape = ShapeEnum::kNoAction},
                                 {.id = 301, .scenario = 3},
                                 {.id = 401, .scenario = 4, .page = LobbyPage::kMailBox}});
    Open<GrowthSupportBoxUI>("GrowthSupportBoxUI");
    ChattingUI& chat = Open<ChattingUI>("ChattingUI");
    chat.Show();

    director.Play(LobbyPage::kLobby, &lobby);
    ASSERT_EQ(Cleared(), std::vector<int>{1});
    Service<LobbySignals>().openGrowthSupportBox.Emit();
    ASSERT_TRUE(IsWindowOpen(BackKeyWindow::kGrowthSupportBox));
    Reply(S2C_TutorialClear{.tutorial = 0b10});
    Reply(S2C_GrowthSupportInfo{0});
    Step();
    EXPECT_EQ(Cleared(), std::vector<int>{1}) << "the second scenario waits for the level gifts";
    EXPECT_FALSE(director.IsShown());

    // The back key closes the board as its own button would.
    EXPECT_TRUE(CloseFirstOpenWindow());
    EXPECT_EQ(Cleared(), (std::vector<int>{1, 2}));
    Service<LobbySignals>().toggleChat.Emit();
    ASSERT_TRUE(IsWindowOpen(BackKeyWindow::kChat));
    Reply(S2C_TutorialClear{.tutorial = 0b110});
    Step();
    EXPECT_FALSE(director.IsShown()) << "nothing points through the chat at the lobby below";

    Service<LobbySignals>().toggleChat.Emit();
    EXPECT_FALSE(IsWindowOpen(BackKeyWindow::kChat));
    EXPECT_TRUE(director.IsShown());
    EXPECT_EQ(director.State(), 3);
}

TEST_F(TutorialDirectorTest, AScenarioHeldByTheAttendanceBoardStillGoesBackToThePreviousPage) {
    TutorialUI& director = Make(
        {{.id = 101, .scenario = 1, .page = LobbyPage::kLobby, .backToPrevious = true, .shape = ShapeEnum::kNoAction},
         {.id = 201, .scenario = 2, .page = LobbyPage::kMailBox, .level = 2},
         {.id = 301, .scenario = 3, .page = LobbyPage::kLobby}});
    Open<DayRewardUI>("DayRewardUI");
    // The player comes to the lobby from the mailbox, whose step is not due yet at level 1.
    UserInfo::Instance->_level = 1;
    director.Play(LobbyPage::kMailBox, &mailbox);
    director.Play(LobbyPage::kLobby, &lobby);
    ASSERT_EQ(Cleared(), std::vector<int>{1});
    UserInfo::Instance->_level = 2;
    Service<LobbySignals>().openDayReward.Emit(3);
    Reply(S2C_TutorialClear{.tutorial = 0b10});
    Step();
    EXPECT_FALSE(director.IsShown());

    Tap("DayRewardUI(Clone)/Button_Touch");
    EXPECT_TRUE(director.IsShown());
    EXPECT_EQ(director.State(), 2) << "back on the mailbox, not the lobby's third scenario";
}

// A page that the player opens while the chat holds the tour plays the waiting scenario itself; closing the chat later
// must not play it a second time, which would take a step that goes back to the page before off the page it is on.
TEST_F(TutorialDirectorTest, AScenarioThatAPageChangePlayedIsNotPlayedAgainWhenTheChatCloses) {
    TutorialUI& director =
        Make({{.id = 101, .scenario = 1, .page = LobbyPage::kLobby, .shape = ShapeEnum::kNoAction},
              {.id = 201, .scenario = 2, .page = LobbyPage::kMailBox, .level = 2, .backToPrevious = true},
              {.id = 301, .scenario = 3, .page = LobbyPage::kLobby}});
    ChattingUI& chat = Open<ChattingUI>("ChattingUI");
    chat.Show();
    UserInfo::Instance->_level = 1;
    director.Play(LobbyPage::kLobby, &lobby);
    ASSERT_EQ(Cleared(), std::vector<int>{1});
    UserInfo::Instance->_level = 2;
    Service<LobbySignals>().toggleChat.Emit();
    ASSERT_TRUE(IsWindowOpen(BackKeyWindow::kChat));
    Reply(S2C_TutorialClear{.tutorial = 0b110});
    Step();
    ASSERT_FALSE(director.IsShown());

    director.Play(LobbyPage::kMailBox, &mailbox);
    ASSERT_TRUE(director.IsShown());
    Service<LobbySignals>().toggleChat.Emit();
    ASSERT_FALSE(IsWindowOpen(BackKeyWindow::kChat));
    EXPECT_TRUE(director.IsShown()) << "the mailbox's step stays up";
    EXPECT_EQ(director.State(), 2);
}

TEST_F(TutorialDirectorTest, APassingStepChainsIntoTheNextOnTheSamePage) {
    TutorialUI& director =
        Make({{.id = 101, .scenario = 1, .page = LobbyPage::kLobby, .next = 102, .shape = ShapeEnum::kNoAction},
              {.id = 102, .scenario = 1, .page = LobbyPage::kLobby, .next = 103, .shape = ShapeEnum::kNoAction},
              {.id = 103, .scenario = 1, .page = LobbyPage::kMailBox}});
    director.Play(LobbyPage::kLobby, &lobby);
    EXPECT_EQ(director.Script().Steps().at(1), 103);
    EXPECT_FALSE(director.IsShown());
    director.Play(LobbyPage::kMailBox, &mailbox);
    EXPECT_TRUE(director.IsPlaying());
    EXPECT_TRUE(Cleared().empty());
}

TEST_F(TutorialDirectorTest, ASkipMarksEveryPlayedScenarioAndTellsTheServer) {
    const int64_t later = int64_t{1} << 40;
    TutorialUI& director = Make(
        {{.id = 101, .scenario = 1, .page = LobbyPage::kLobby}, {.id = 201, .scenario = 2, .page = LobbyPage::kLobby}},
        later);
    director.Play(LobbyPage::kLobby, &lobby);
    director.Tutorial_Skip();
    EXPECT_FALSE(director.IsShown());
    EXPECT_FALSE(director.IsTutorial());
    EXPECT_EQ(Network::Instance->_tutorial, later | ((int64_t{1} << 31) - 1));
    EXPECT_EQ(Sent<C2S_TutorialSkip>().size(), 1u);

    // Nothing is left for a pop-up to start.
    Object& popup = Object::Create("Popup", Ui());
    popup.SetActive(false);
    popup.Add<TutorialStartConditionUI>().SetStartUI(LobbyPage::kLobby);
    popup.SetActive(true);
    EXPECT_FALSE(director.IsPlaying());
}

TEST_F(TutorialDirectorTest, DecliningTwiceSkipsAndChangingYourMindStarts) {
    TutorialUI& director = Make({{.id = 101, .scenario = 1, .page = LobbyPage::kLobby}});
    director.Play(LobbyPage::kLobby, &lobby);
    director.Hide();

    director.OnPlayTutorialCheck();
    Step();
    TapCancel();
    Step();
    TapCancel();
    Step();
    EXPECT_TRUE(director.IsPlaying());
    EXPECT_TRUE(Sent<C2S_TutorialSkip>().empty());

    director.OnPlayTutorialCheck();
    Step();
    TapCancel();
    Step();
    TapOk();
    Step();
    EXPECT_FALSE(director.IsTutorial());
    EXPECT_EQ(Sent<C2S_TutorialSkip>().size(), 1u);
}

TEST_F(TutorialDirectorTest, AButtonStepWaitsForItsTargetThenPassesTheTapOnAfterTheClear) {
    TutorialUI& director =
        Make({{.id = 101, .scenario = 1, .page = LobbyPage::kLobby, .shape = ShapeEnum::kButton, .pause = true}});
    auto row = std::const_pointer_cast<TutorialTableData>(Table<TutorialTableData>::GetProperty(101));
    row->TargetUI = "Button_Go";
    director.Play(LobbyPage::kLobby, &lobby);
    RunFor(1.2f);
    EXPECT_FALSE(TimeManager::IsStop());

    // The target turns up later, while the game is paused: the search goes on in real time.
    TimeManager::Stop();
    Object& go = Object::Create("Button_Go", &lobby);
    go.SetLocalPosition({200.0f, -100.0f, 0.0f});
    Button& button = go.Add<Button>();
    go.Get<HitArea>()->SetSize({180.0f, 70.0f});
    GoButtonOwner& owner = lobby.Add<GoButtonOwner>();
    button.AddAction(Trigger::kClick, &lobby, "OnGo");
    bool clearedFirst = false;
    owner.heard = [&] { clearedFirst = Cleared() == std::vector<int>{1}; };
    RunFor(1.2f);

    const HitArea& hole = *director.Owner().FindPath("_buttonCollider")->Get<HitArea>();
    EXPECT_EQ(hole.Size(), Vec2(180.0f, 70.0f));
    EXPECT_TRUE(hole.Owner().IsActiveInHierarchy());
    EXPECT_EQ(director.Owner().FindPath("_buttonRoot")->Position(), go.Position());
    EXPECT_EQ(director.Held().CopyCount(), 1u);
    EXPECT_EQ(Object::FindActive("Button_Go"), &go);

    director.ClickButton();
    EXPECT_TRUE(clearedFirst);
    EXPECT_FALSE(TimeManager::IsStop());
    EXPECT_FALSE(director.IsShown());
    EXPECT_EQ(director.Held().CopyCount(), 0u);
}

// A list that its page's fresh contents rebuild swaps the pointed row for a new one of the same name: the pointer
// follows, and the tap reaches the new row rather than ending the step with nothing pressed.
TEST_F(TutorialDirectorTest, APointerWhoseTargetIsRebuiltMovesToTheNewOneAndPressesIt) {
    TutorialUI& director =
        Make({{.id = 101, .scenario = 1, .page = LobbyPage::kLobby, .shape = ShapeEnum::kButton, .target = "Row"}});
    GoButtonOwner& owner = lobby.Add<GoButtonOwner>();
    int presses = 0;
    owner.heard = [&] { ++presses; };
    const auto makeRow = [&](float y) -> Object& {
        Object& row = Object::Create("Row", &lobby);
        row.SetLocalPosition({0.0f, y, 0.0f});
        row.Add<Button>().AddAction(Trigger::kClick, &lobby, "OnGo");
        row.Get<HitArea>()->SetSize({100.0f, 40.0f});
        return row;
    };
    Object& old = makeRow(100.0f);
    director.Play(LobbyPage::kLobby, &lobby);
    Step();
    EXPECT_EQ(director.Owner().FindPath("_buttonRoot")->Position(), old.Position());

    old.Destroy();
    const Object& fresh = makeRow(-50.0f);
    Step();
    Step();
    EXPECT_EQ(director.Owner().FindPath("_buttonRoot")->Position(), fresh.Position());
    EXPECT_EQ(director.Held().CopyCount(), 1u);

    director.ClickButton();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(Cleared(), std::vector<int>{1});
}

// Until the rebuilt list has its new row, the old row's place takes no tap: the step waits behind the blocker.
TEST_F(TutorialDirectorTest, APointerWhoseTargetGoesLeavesNoHoleUntilTheNewOneComes) {
    TutorialUI& director =
        Make({{.id = 101, .scenario = 1, .page = LobbyPage::kLobby, .shape = ShapeEnum::kButton, .target = "Row"}});
    const auto makeRow = [&] {
        Object& row = Object::Create("Row", &lobby);
        row.Add<Button>();
        row.Get<HitArea>()->SetSize({100.0f, 40.0f});
        return &row;
    };
    Object* old = makeRow();
    director.Play(LobbyPage::kLobby, &lobby);
    Step();
    ASSERT_TRUE(director.Owner().FindPath("_buttonRoot")->IsActiveSelf());

    old->Destroy();
    Step();
    Step();
    EXPECT_FALSE(director.Owner().FindPath("_buttonRoot")->IsActiveSelf());
    EXPECT_TRUE(director.Owner().FindPath("ButtonPanel")->IsActiveSelf());
    EXPECT_EQ(director.Held().CopyCount(), 0u);

    makeRow();
    RunFor(0.6f);
    EXPECT_TRUE(director.Owner().FindPath("_buttonRoot")->IsActiveSelf());
    EXPECT_EQ(director.Held().CopyCount(), 1u);
}

// The pointer stands above its target, except where that would take it off the top of the screen: over a control of
// the top bar it points up from below. The back key's pointer is turned over as a whole, wherever the key is.
TEST_F(TutorialDirectorTest, APointerOverTheTopBarPointsUpFromBelow) {
    const struct {
        const char* target;
        float y;  // of the target, in the 720 units of the screen's height, from its middle
        bool arrowTurned;
        bool rootTurned;
    } cases[] = {
        {"Button_Go", 325.0f, true, false},
        {"Button_Go", 200.0f, false, false},
        {"Button_Go", -100.0f, false, false},
        {"Button_Back", 325.0f, false, true},
    };
    for (const auto& test : cases) {
        TutorialUI::Instance = nullptr;
        TutorialUI& director = Make({{.id = 101, .scenario = 1, .page = LobbyPage::kLobby, .target = test.target}});
        Object& target = Object::Create(test.target, &lobby);
        target.SetLocalPosition({300.0f, test.y, 0.0f});
        target.Add<Button>();
        target.Get<HitArea>()->SetSize({70.0f, 70.0f});
        director.Play(LobbyPage::kLobby, &lobby);
        RunFor(1.2f);

        const Object& root = *director.Owner().FindPath("_buttonRoot");
        const Object& arrow = *director.Owner().FindPath("_buttonArrow");
        ASSERT_TRUE(arrow.IsActiveInHierarchy()) << test.target << " " << test.y;
        EXPECT_EQ(arrow.LocalEuler().x != 0.0f, test.arrowTurned) << test.target << " " << test.y;
        EXPECT_EQ(root.LocalEuler().x != 0.0f, test.rootTurned) << test.target << " " << test.y;
        director.Owner().Destroy();
        target.Destroy();
        Step();
    }
}

// Nor does it stand over another control or a text: it points up from below instead, else from the left, else from
// the right, else over an end of a wide target, and stays above where all are taken. What the target lies on, such as
// a page's backdrop, is no neighbour, and of a text only what is printed counts. From a side it stands off the
// target's edge, however wide the target is.
TEST_F(TutorialDirectorTest, APointerGoesToTheFirstSideWhereItHidesNoOtherControlOrText) {
    enum Neighbour { kButton, kText, kWideText, kBackdrop };
    enum Side { kAbove, kBelow, kLeft, kRight };
    struct Around {
        Neighbour kind;
        Vec2 at;  // from the target's centre
    };
    const Around above{kButton, {0.0f, 90.0f}};
    const Around below{kButton, {0.0f, -90.0f}};
    const Around left{kButton, {-90.0f, 0.0f}};
    const Around right{kButton, {90.0f, 0.0f}};
    const struct {
        const char* what;
        std::vector<Around> around;
        Side side;
        float width = 70.0f;
    } cases[] = {
        {"nothing", {}, kAbove},
        {"a button above", {above}, kBelow},
        {"a text above", {{kText, {0.0f, 90.0f}}}, kBelow},
        {"a button below", {below}, kAbove},
        {"buttons above and below", {above, below}, kLeft},
        {"buttons above, below and left", {above, below, left}, kRight},
        {"buttons all round", {above, below, left, right}, kAbove},
        {"a backdrop", {{kBackdrop, {0.0f, 0.0f}}}, kAbove},
        {"a wide button between two others", {{kButton, {0.0f, 90.0f}}, {kButton, {0.0f, -90.0f}}}, kLeft, 300.0f},
        {"a wide button with a short text over its middle, hemmed in below and beside",
         {{kWideText, {0.0f, 90.0f}}, below, {kButton, {-200.0f, 0.0f}}, {kButton, {200.0f, 0.0f}}},
         kAbove,
         300.0f},
    };
    // Above or below it stands 90 points off, beside it level with the target.
    const auto sideOf = [](Vec2 offset) {
        if (std::abs(offset.y) > 45.0f) {
            return offset.y > 0.0f ? kAbove : kBelow;
        }
        return offset.x < 0.0f ? kLeft : kRight;
    };
    for (const auto& test : cases) {
        TutorialUI::Instance = nullptr;
        TutorialUI& director = Make({{.id = 101, .scenario = 1, .page = LobbyPage::kLobby, .target = "Button_Go"}});
        std::vector<Object*> made;
        for (const auto& [kind, at] : test.around) {
            Object& neighbour = Object::Create("Neighbour", &lobby);
            neighbour.SetLocalPosition({300.0f + at.x, at.y, 0.0f});
            if (kind == kText || kind == kWideText) {
                Label& label = neighbour.Add<Label>();
                label.SetSize({kind == kText ? 40.0f : 300.0f, 40.0f});
                label.SetText("Go");
            } else {
                neighbour.Add<HitArea>().SetSize(kind == kBackdrop ? Vec2(1280.0f, 720.0f) : Vec2(40.0f, 40.0f));
            }
            made.push_back(&neighbour);
        }
        Object& target = PointAtGo(director, {300.0f, 0.0f, 0.0f}, {test.width, 70.0f});
        made.push_back(&target);

        const Object& arrow = *director.Owner().FindPath("_buttonArrow");
        ASSERT_TRUE(arrow.IsActiveInHierarchy()) << test.what;
        const Box2 pointer = arrow.GetInChildren<Sprite>()->ScreenRect();
        const Box2 hole = target.Get<HitArea>()->ScreenRect();
        EXPECT_EQ(sideOf(Center(pointer) - Center(hole)), test.side) << test.what;
        EXPECT_TRUE(IsEmpty(Intersection(pointer, hole))) << test.what;
        const bool hemmedIn = test.around.size() == 4 && test.width == 70.0f;
        EXPECT_EQ(PointerTarget::CoversAnother(pointer, {&lobby}, target), hemmedIn) << test.what;
        director.Owner().Destroy();
        for (Object* object : made) {
            object->Destroy();
        }
        Step();
    }
}

// In a corner of the screen the pointer keeps to the screen: it takes the free side that is on it, and where every
// side on it is taken it stands below a target at the top rather than off the edge above it.
TEST_F(TutorialDirectorTest, APointerInACornerStaysOnTheScreen) {
    const struct {
        const char* what;
        Vec2 at;                       // the target's centre, from the middle of the screen
        std::vector<Vec2> neighbours;  // from the target's centre
        bool below;
        float pointerX;  // of the arrow's middle, from the target's
    } cases[] = {
        {"bottom left, a button above", {-600.0f, -320.0f}, {{0.0f, 90.0f}}, false, 90.0f},
        {"top right, buttons below and left", {600.0f, 320.0f}, {{0.0f, -90.0f}, {-90.0f, 0.0f}}, true, 0.0f},
    };
    for (const auto& test : cases) {
        TutorialUI::Instance = nullptr;
        TutorialUI& director = Make({{.id = 101, .scenario = 1, .page = LobbyPage::kLobby, .target = "Button_Go"}});
        std::vector<Object*> made;
        for (const Vec2& at : test.neighbours) {
            Object& neighbour = Object::Create("Neighbour", &lobby);
            neighbour.SetLocalPosition({test.at.x + at.x, test.at.y + at.y, 0.0f});
            neighbour.Add<HitArea>().SetSize({40.0f, 40.0f});
            made.push_back(&neighbour);
        }
        Object& target = PointAtGo(director, {test.at.x, test.at.y, 0.0f}, {70.0f, 70.0f});
        made.push_back(&target);

        const Object& arrow = *director.Owner().FindPath("_buttonArrow");
        ASSERT_TRUE(arrow.IsActiveInHierarchy()) << test.what;
        const Box2 pointer = arrow.GetInChildren<Sprite>()->ScreenRect();
        const Box2 hole = target.Get<HitArea>()->ScreenRect();
        EXPECT_TRUE(PointerTarget::OnScreen(pointer)) << test.what;
        EXPECT_EQ(arrow.LocalEuler().x != 0.0f, test.below) << test.what;
        EXPECT_NEAR(Center(pointer).x - Center(hole).x, test.pointerX, 0.01f) << test.what;
        director.Owner().Destroy();
        for (Object* object : made) {
            object->Destroy();
        }
        Step();
    }
}

// The back button's step turns the whole pointer over, and its arrow stands on the hole, not where the last step's
// arrow went to clear a neighbour.
TEST_F(TutorialDirectorTest, TheBackButtonsPointerStandsOnItsHoleAfterOneThatStoodBeside) {
    TutorialUI& director = Make({
        {.id = 101, .scenario = 1, .page = LobbyPage::kLobby, .next = 102, .target = "Button_Go"},
        {.id = 102, .scenario = 1, .page = LobbyPage::kLobby, .target = "Button_Back"},
    });
    for (const float y : {90.0f, -90.0f}) {
        Object& neighbour = Object::Create("Neighbour", &lobby);
        neighbour.SetLocalPosition({0.0f, y, 0.0f});
        neighbour.Add<HitArea>().SetSize({40.0f, 40.0f});
    }
    Object& go = Object::Create("Button_Go", &lobby);
    go.Add<Button>();
    go.Get<HitArea>()->SetSize({300.0f, 70.0f});
    Object& back = Object::Create("Button_Back", &lobby);
    back.SetLocalPosition({-560.0f, 300.0f, 0.0f});
    back.Add<Button>();
    back.Get<HitArea>()->SetSize({70.0f, 70.0f});
    director.Play(LobbyPage::kLobby, &lobby);
    RunFor(1.2f);
    const Object& arrow = *director.Owner().FindPath("_buttonArrow");
    // Hemmed in above and below, the wide button is pointed at from the left, 100 units off its middle.
    ASSERT_EQ(arrow.LocalPosition(), Vec3(-100.0f, 0.0f, 0.0f));

    director.ClickButton();
    RunFor(1.2f);
    ASSERT_EQ(director.PointedTarget(), &back);
    EXPECT_EQ(arrow.LocalPosition(), Vec3(0.0f));
    const Box2 pointer = arrow.GetInChildren<Sprite>()->ScreenRect();
    EXPECT_NEAR(Center(pointer).x, Center(back.Get<HitArea>()->ScreenRect()).x, 0.01f);
}

// A press may bring up what it won over the page where the next step is already set up: the overlay and its hint
// make way for the result's own button while it shows, and come back as it closes, also after the overlay went and
// came back meanwhile.
TEST_F(TutorialDirectorTest, AStepStandsAsideWhileAResultShowsAndComesBackAfter) {
    TutorialUI& director =
        Make({{.id = 101, .scenario = 1, .page = LobbyPage::kLobby, .target = "Button_Go", .hint = 101}});
    auto hintRow = std::make_shared<RequestMessageTableData>();
    hintRow->ID = 101;
    hintRow->Text = "Tap Go.";
    Table<RequestMessageTableData>::SetDataList({hintRow});
    const RequestMessageUI& hint = Open<RequestMessageUI>("RequestMessageUI");
    Object& result = Object::Create("Result", Ui());
    JoinBackKey(BackKeyWindow::kGetCard, result, [&result] { result.SetActive(false); });
    result.SetActive(false);
    Object& go = Object::Create("Button_Go", &lobby);
    go.Add<Button>();
    go.Get<HitArea>()->SetSize({70.0f, 70.0f});
    director.Play(LobbyPage::kLobby, &lobby);
    RunFor(1.2f);
    const Object& overlay = *director.Owner().FindPath("_uiObj");
    ASSERT_TRUE(overlay.IsActiveInHierarchy());
    ASSERT_TRUE(hint.IsShown());

    result.SetActive(true);
    Step();
    EXPECT_FALSE(overlay.IsActiveInHierarchy());
    EXPECT_FALSE(hint.IsShown());
    EXPECT_TRUE(director.IsShown()) << "the lobby still knows that a step plays";
    result.SetActive(false);
    Step();
    EXPECT_TRUE(overlay.IsActiveInHierarchy());
    EXPECT_TRUE(hint.IsShown());
    EXPECT_EQ(director.PointedTarget(), &go);

    // Hidden and shown again while a second result is up, as a board over the lobby does, it is not left aside.
    result.SetActive(true);
    Step();
    director.HideObject();
    result.SetActive(false);
    director.Show();
    Step();
    EXPECT_TRUE(overlay.IsActiveInHierarchy());
}

// A target that never comes (the battle it lives in was refused) gives the game back after a while, with the
// blocker down, the game running and the scenario at its start; the next calm page plays it from there.
TEST_F(TutorialDirectorTest, APointerWhoseTargetNeverComesGivesUpAndTheScenarioStartsOver) {
    TutorialUI& director =
        Make({{.id = 101, .scenario = 1, .page = LobbyPage::kLobby, .next = 102, .shape = ShapeEnum::kNoAction},
              {.id = 102, .scenario = 1, .page = LobbyPage::kLobby, .pause = true, .target = "Button_Go"}});
    director.Play(LobbyPage::kLobby, &lobby);
    ASSERT_EQ(director.Script().Steps().at(1), 102);
    RunFor(19.0f);
    EXPECT_TRUE(director.IsShown());
    EXPECT_TRUE(director.Owner().FindPath("ButtonPanel")->IsActiveInHierarchy());

    RunFor(1.5f);
    EXPECT_FALSE(director.IsShown());
    EXPECT_FALSE(director.IsPlaying());
    EXPECT_FALSE(TimeManager::IsStop());
    EXPECT_EQ(director.Script().Steps().at(1), 101);
    EXPECT_TRUE(Cleared().empty());

    Object& go = Object::Create("Button_Go", &lobby);
    go.Add<Button>();
    go.Get<HitArea>()->SetSize({180.0f, 70.0f});
    director.Play(LobbyPage::kLobby, &lobby);
    RunFor(1.0f);
    EXPECT_TRUE(director.Owner().FindPath("_buttonCollider")->IsActiveInHierarchy());
}

// The opening step is set up once more for the question's answer, unless the answer has already come.
TEST_F(TutorialDirectorTest, TheOpeningStepIsSetUpTwiceUntilTheQuestionIsAnswered) {
    Object::Create("Chat", &lobby);
    for (const bool answered : {false, true}) {
        TutorialUI::Instance = nullptr;
        TutorialUI& director =
            Make({{.id = 300101, .scenario = 3, .shape = ShapeEnum::kDialogue, .dialogue = 7, .disable = "Chat"}});
        // Each set-up hides the chat, and holding keeps every entry.
        std::const_pointer_cast<TutorialTableData>(Table<TutorialTableData>::GetProperty(300101))->HoldDisableUI = 1;
        if (answered) {
            director.Tutorial_Start();
        }
        director.Play(LobbyPage::kLobby, &lobby);
        EXPECT_EQ(director.Held().Hidden().size(), answered ? 1u : 2u) << answered;
        director.Owner().Destroy();
        Step();
    }
}

// A model's capsule on the target takes no part in the hole: the first box at or below it gives the hole its shape.
TEST_F(TutorialDirectorTest, TheHoleTakesTheFirstBoxShapedHitAreaBelowACapsule) {
    TutorialUI& director = Make({{.id = 101, .scenario = 1, .target = "Hero"}});
    Object& hero = Object::Create("Hero", &lobby);
    hero.Add<HitArea>().SetCapsule(1.0f, 2.0f, Vec3(0.0f));
    Object& plate = Object::Create("Plate", &hero);
    plate.Add<HitArea>().SetSize({120.0f, 40.0f});
    plate.Get<HitArea>()->SetCenter({0.0f, -30.0f});
    director.Play(LobbyPage::kLobby, &lobby);
    RunFor(1.2f);

    const HitArea& hole = *director.Hole();
    EXPECT_EQ(hole.Size(), Vec2(120.0f, 40.0f));
    EXPECT_EQ(hole.Center(), Vec2(0.0f, -30.0f));
    EXPECT_EQ(director.PointedTarget(), &hero);
}

// A target in the world is pointed at where the camera that the step names shows it, not where another camera that
// draws its layer would; without a name the pointer takes the target's own position.
TEST_F(TutorialDirectorTest, APointerGoesWhereTheNamedCameraShowsTheTarget) {
    Object& stage = Object::Create("StageCamera");
    stage.Add<Camera>({{"fov", "90"}, {"depth", "2"}});
    Object::Create("CloseUpCamera").Add<Camera>({{"fov", "20"}, {"depth", "1"}});
    Object& gate = Object::Create("Gate");
    gate.SetLocalPosition({5.0f, 0.0f, 10.0f});
    gate.Add<HitArea>().SetSize({2.0f, 2.0f});

    const struct {
        const char* camera;
        Vec3 position;  // of the pointer, in the world
        Vec2 screen;    // where that is on the screen, through the overlay's camera
    } cases[] = {
        // At 10 ahead, a vertical field of 90 degrees shows 10 above the middle and 160 / 9 beside it.
        {"StageCamera", {}, {820.0f, 360.0f}},
        {"", {5.0f, 0.0f, 0.0f}, {}},
    };
    for (const auto& test : cases) {
        TutorialUI::Instance = nullptr;
        TutorialUI& director =
            Make({{.id = 101, .scenario = 1, .page = LobbyPage::kLobby, .target = "Gate", .rootCamera = test.camera}});
        director.Play(LobbyPage::kLobby, &lobby);
        Step();
        const Object& pointer = *director.Owner().FindPath("_buttonRoot");
        ASSERT_TRUE(pointer.IsActiveInHierarchy()) << test.camera;
        if (test.screen != Vec2()) {
            EXPECT_LT(glm::distance(ScreenPosition(pointer), test.screen), 0.01f) << test.camera;
            EXPECT_EQ(pointer.Position().z, 0.0f);
        } else {
            EXPECT_EQ(pointer.Position(), test.position);
        }
        director.Owner().Destroy();
        Step();
    }
}

TEST_F(TutorialDirectorTest, ADirectorThatGoesLeavesTheGameRunningAndNothingToStart) {
    TutorialUI& director = Make({{.id = 101, .scenario = 1, .pause = true, .target = "Button_Go"}});
    Object& go = Object::Create("Button_Go", &lobby);
    go.Add<Button>();
    director.Play(LobbyPage::kLobby, &lobby);
    Step();
    ASSERT_TRUE(TimeManager::IsStop());

    director.Skip();
    Step();
    EXPECT_FALSE(TutorialUI::Instance);
    EXPECT_FALSE(Service<LobbySignals>().tutorialOverlay);
    EXPECT_FALSE(TimeManager::IsStop());
    Object& popup = Object::Create("Popup", Ui());
    popup.SetActive(false);
    popup.Add<TutorialStartConditionUI>().SetStartUI(LobbyPage::kLobby);
    popup.SetActive(true);
    EXPECT_TRUE(Cleared().empty());
}

TEST_F(TutorialDirectorTest, AFinishedMaskLeavesNothingToPlay) {
    TutorialUI& director = Make({{.id = 101, .scenario = 1, .page = LobbyPage::kLobby}}, -1);
    EXPECT_FALSE(director.IsTutorial());
    director.Play(LobbyPage::kLobby, &lobby);
    EXPECT_FALSE(director.IsShown());
}

TEST_F(TutorialDirectorTest, ADialogueShowsALinePerTapWhileTheGameIsPausedAndThenEndsTheStep) {
    SetDialogue(7, 3, {"Welcome, $nickname!", "This is your lobby.", "Off you go."});
    UserInfo::Instance->_nickName = "Juno";
    TutorialUI& director = Make({{.id = 101,
                                  .scenario = 1,
                                  .page = LobbyPage::kLobby,
                                  .shape = ShapeEnum::kDialogue,
                                  .dialogue = 7,
                                  .pause = true}});
    director.Play(LobbyPage::kLobby, &lobby);
    Step();
    EXPECT_TRUE(TimeManager::IsStop());
    EXPECT_EQ(Shown(director), "Welcome, Juno!");
    for (const char* next : {"This is your lobby.", "Off you go."}) {
        director.ClickDialogue();
        Step();
        EXPECT_EQ(Shown(director), next);
        EXPECT_TRUE(Cleared().empty());
    }
    director.ClickDialogue();
    Step();
    EXPECT_EQ(Cleared(), std::vector<int>{1});
    EXPECT_FALSE(TimeManager::IsStop());
    EXPECT_FALSE(director.IsShown());
}

TEST_F(TutorialDirectorTest, StepsThatCouldNeverEndPassInstead) {
    const struct {
        const char* what;
        ShapeEnum shape;
        int dialogueSteps;  // -1: no dialogue row at all
        int taps;
    } cases[] = {
        {"a missing dialogue", ShapeEnum::kDialogue, -1, 0},
        {"a dialogue without lines", ShapeEnum::kDialogue, 0, 1},
        {"a kind with nothing to show", ShapeEnum::kMove, -1, 0},
        {"another such kind", ShapeEnum::kTouchObject, -1, 0},
    };
    for (const auto& test : cases) {
        if (test.dialogueSteps >= 0) {
            SetDialogue(7, test.dialogueSteps, {});
        } else {
            Table<DialogueTableData>::SetDataList({});
        }
        ForgetSent();
        TimeManager::Reset();
        TutorialUI::Instance = nullptr;
        TutorialUI& director = Make({{.id = 101, .scenario = 1, .shape = test.shape, .dialogue = 7, .pause = true}});
        director.Play(LobbyPage::kLobby, &lobby);
        Step();
        for (int i = 0; i < test.taps; ++i) {
            EXPECT_TRUE(Cleared().empty()) << test.what;
            director.ClickDialogue();
            Step();
        }
        EXPECT_EQ(Cleared(), std::vector<int>{1}) << test.what;
        EXPECT_FALSE(TimeManager::IsStop()) << test.what;
        EXPECT_FALSE(director.IsPlaying()) << test.what;
        Reply(S2C_TutorialClear{.tutorial = 0b10});
        Step();
        director.Owner().Destroy();
        Step();
    }
}

}  // namespace
}  // namespace ff
