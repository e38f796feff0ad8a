// The short cuts that journeys begin with, and the way home that they can end with.
#include "core/dialogs/MessageBoxUI.h"
#include "core/loading/LoadingUI.h"
#include "core/platform/PlatformHelper.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Toggle.h"
#include "lobby/LobbyUI.h"
#include "net/Network.h"
#include "net/PacketManager.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Script.h"

namespace ff::drive {
namespace {

struct Question {
    std::string_view shown;
    std::string_view answer;
    // In place of the answer.
    void (*act)(Player&) = nullptr;
};

// Either box may have been ticked already. When the login starts over after a lost line, the panel comes again with
// both boxes clear, while a saved login goes on beneath it; the loading screen may then cover it before it is
// answered, and the login needs no answer.
void AgreeToTerms(Player& player) {
    for (const std::string_view box : {"_toggle0", "_toggle1"}) {
        const std::vector<Object*> shown = FindShown(box);
        const Toggle* toggle = shown.empty() ? nullptr : shown.front()->Get<Toggle>();
        if (toggle && !toggle->Value() && IsReachable(box)) {
            player.Tap(box);
        }
    }
    if (IsReachable("Button_Agree")) {
        player.Tap("Button_Agree");
    }
}

// Robin, unless a deleted account still holds that name.
void ChooseNickname(Player& player) {
    constexpr int kNames = 10;
    for (int earlier = 0; earlier < kNames; ++earlier) {
        const std::string name = earlier == 0 ? "Robin" : fmt::format("Robin{}", earlier);
        RunScript(player,
                  fmt::format("type _nicknameInput {}\n tap NickNameMakeUI/_okButton\n tap MessageBoxUI/_okButton\n"
                              " until received S2C_MakeNickName",
                              name));
        player.Step();
        if (!IsShown("MessageBoxUI")) {
            return;
        }
        RunScript(player, "tap MessageBoxUI/_okButton");
    }
}

// All that a guest can be asked on the way to the lobby, in order. Of a login's accounts, the one that the page has
// chosen (the last one played, or the first) goes on.
constexpr Question kQuestions[] = {
    {"MainTitleUI/Label_Touch", "tap TouchArea"},   {"MessageBoxUI", "tap MessageBoxUI/_okButton"},
    {"PrologueUI/Label_Touch", "tap PrologueUI"},   {"PersonNoticeUI", "", &AgreeToTerms},
    {"_guestLoginButton", "tap _guestLoginButton"}, {"SelectAccountUI", "tap SelectAccountUI/Button_Connect"},
    {"NickNameMakeUI", "", &ChooseNickname},
};

bool IsInLobby() {
    const LoadingUI* loading = LoadingUI::Instance;
    const bool hasArrived = loading && loading->State() == LoadingUI::LoadingUIState::kLobby && !loading->IsShown();
    return hasArrived && PacketManager::Instance->WaitingCount() == 0 && !Network::Instance->HasUndeliveredMessage();
}

// The server kept the line but left a request of the login unanswered; the offer may come at any point of it.
bool IsOfferingToAskAgain() {
    return MessageBoxUI::Instance && MessageBoxUI::Instance->IsAsking(PacketManager::kSilenceCallback) &&
           IsReachable("MessageBoxUI/_okButton");
}

bool IsAsked(const Question& question) {
    // The login buttons are already there while the connection is not.
    const bool isLoginButton = question.shown == "_guestLoginButton";
    const bool isTooEarly = isLoginButton && !Network::Instance->IsConnect();
    // The sign-in page stays beneath the choice of account that it leads to.
    const bool isCovered = isLoginButton && !IsReachable(question.shown);
    const bool isBusy = IsShown("WaitUI") || IsShown("ConnectUI") || IsShown("LoginLoadingUI");
    return IsShown(question.shown) && !isTooEarly && !isCovered && !isBusy;
}

// The attendance boards of a new day, topmost first.
constexpr std::string_view kBoardCloses[] = {"SpecialDayRewardUI/Button_Touch", "DayRewardUI/Button_Touch"};

std::optional<std::string_view> ReachableBoard() {
    const auto board = std::ranges::find_if(kBoardCloses, [](std::string_view close) { return IsReachable(close); });
    return board == std::end(kBoardCloses) ? std::nullopt : std::optional(*board);
}

// What the lobby shows once on arrival, closed as a player in a hurry would: the attendance boards, each package, and
// the review question. A tutorial that has begun holds the packages back, and is left for the script.
void SettleArrival(Player& player) {
    const auto isWalkDone = [] {
        return !LobbyUI::Instance || LobbyUI::Instance->HasShownPackagePopups() || IsTutorialShown();
    };
    const auto asksForReview = [] {
        return MessageBoxUI::Instance && MessageBoxUI::Instance->IsAsking("GoGoogleReview");
    };
    constexpr std::string_view kPackageClose = "PackagePopupUI/Button_Close";
    while (true) {
        player.Until([&] { return isWalkDone() || ReachableBoard() || IsReachable(kPackageClose) || asksForReview(); },
                     "the lobby's arrival is settled");
        if (const auto board = ReachableBoard()) {
            player.Tap(*board);
        } else if (IsReachable(kPackageClose)) {
            player.Tap(kPackageClose);
        } else if (asksForReview()) {
            player.Tap("MessageBoxUI/_cancelButton");
        } else {
            break;
        }
    }
    player.Until([] { return PacketManager::Instance->WaitingCount() == 0; }, "the lobby's requests are answered");
}

void LogIn(Player& player, Words& words) {
    const bool stopsOnArrival = words.TakeIf("arriving");
    if (!words.IsEmpty()) {
        std::string kind = words.Take();
        if (kind == "new" && words.TakeIf("tutorial")) {
            kind = "tutorial";
        }
        RunScript(player, "server account " + kind);
    }
    const bool stopsOnArrivalAfterKind = words.TakeIf("arriving");
    // Each question comes once at most, and any may be left out.
    std::span<const Question> ahead = kQuestions;
    const auto next = [&] { return std::ranges::find_if(ahead, IsAsked); };
    while (true) {
        player.Until([&] { return IsInLobby() || next() != ahead.end() || IsOfferingToAskAgain(); }, "the lobby opens");
        if (IsOfferingToAskAgain()) {
            player.Tap("MessageBoxUI/_okButton");
            continue;
        }
        if (IsInLobby()) {
            if (!stopsOnArrival && !stopsOnArrivalAfterKind) {
                SettleArrival(player);
            }
            return;
        }
        const auto question = next();
        if (question->act) {
            question->act(player);
        } else {
            RunScript(player, question->answer);
        }
        ahead = {question + 1, ahead.end()};
    }
}

// Also after a battle, from which the loading screen led to the map.
bool IsOnMainLobby() {
    const bool isSettled = LoadingUI::Instance && !LoadingUI::Instance->IsShown() &&
                           PacketManager::Instance->WaitingCount() == 0 && !Network::Instance->HasUndeliveredMessage();
    return isSettled && IsReachable("Button_Battle") && !IsShown("MessageBoxUI");
}

// The buttons that close what the back key leaves alone: dialogs, pop-ups, the panels of a battle's end, the
// attendance boards, which a tutorial that waits for them keeps from the back key, the enchant summaries of heroes
// and items, which a touch anywhere closes, and the results of a hero's growth.
constexpr std::string_view kDismissals[] = {
    "MessageBoxUI/_okButton",
    "InputMessageBoxUI/_cancelButton",
    "_button_AllOpen",
    "_button_Close",
    "_closeButton",
    "Button_Ok",
    "Button_Touch",
    "_resultUI",
    "_resultObj/@OnCloseButtonClick",
    "HeroAwakeResultUI/@OnCloseButtonClick",
};

// A question's cancel button every other time: a player on the way home declines an offer, but gives up a battle.
std::optional<std::string_view> FindDismissal(bool declines) {
    if (declines && IsReachable("MessageBoxUI/_cancelButton")) {
        return "MessageBoxUI/_cancelButton";
    }
    const auto found = std::ranges::find_if(kDismissals, IsReachable);
    return found == std::end(kDismissals) ? std::nullopt : std::optional(*found);
}

// Back to the main lobby as a player would get there: the back key, the dialogs' first button and, after the game has
// been closed or signed out of, the way in. Whatever cannot be left that way is a fault of the game.
void GoHome(Player& player, Words& words) {
    words.ExpectEnd();
    player.Start();
    std::string lastTrouble;
    // The back key and the dialogs take turns, so that each gets its chance.
    int turns = 0;
    for (int step = 0;; ++step) {
        if (Service<Application>().hasQuit) {
            player.Relaunch();
        }
        // A page is deaf to the back key for a moment after it changes.
        player.Wait(Player::kHomePauseSeconds);
        if (IsOnMainLobby()) {
            return;
        }
        // Only now is it known where the last step led. Giving up in the frame of that step would also describe a
        // screen caught in the middle of what the step began, such as a loading screen that is about to end.
        if (step == Player::kHomeSteps) {
            break;
        }
        if (IsShown("WaitUI") || IsShown("ConnectUI")) {
            continue;
        }
        if (IsShown("ExitMessageBoxUI")) {
            player.PressKey(Key::kBack);
            continue;
        }
        const std::optional<std::string_view> dismissal = FindDismissal(turns % 4 == 1);
        const bool isTapsTurn = turns % 2 == 1;
        // A tap's turn with nothing to tap stays a tap's turn: what the back key opens now is tapped next. Were the
        // turns to move on, a back key that a busy page missed once would leave the key to close every question it
        // opened, such as a battle's "give up?", for good.
        if (!isTapsTurn || dismissal) {
            ++turns;
        }
        if (isTapsTurn && dismissal) {
            player.Tap(*dismissal);
        } else if (Service<Scenes>().Current() == kEntryScene && !IsShown("MessageBoxUI")) {
            try {
                RunScript(player, "login");
            } catch (const Failure& failure) {
                lastTrouble = failure.what();
            }
        } else {
            player.PressKey(Key::kBack);
        }
    }
    throw Failure("the main lobby cannot be reached with the back key and the dialogs{}",
                  lastTrouble.empty() ? "" : ", nor by logging in: " + lastTrouble);
}

void Call(Player& player, Words& words) {
    player.Start();
    const std::string path = words.Take();
    const std::string callback = words.Take();
    Object* object = World::Current().Root().FindPath(path);
    if (!object || !object->Invoke(callback)) {
        throw Failure("there is no {} with a callback {}", path, callback);
    }
    player.Step();
}

[[maybe_unused]] const bool kRegistered = RegisterCommands({
    {"login", "[new [tutorial]|veteran] [arriving]", &LogIn},
    {"home", "", &GoHome},
    {"call", "OBJECT CALLBACK", &Call},
});

}  // namespace
}  // namespace ff::drive
