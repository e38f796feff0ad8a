// The short cuts that journeys begin with.
#include "core/loading/LoadingUI.h"
#include "engine/scene/World.h"
#include "net/Network.h"
#include "net/PacketManager.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Script.h"

namespace ff::drive {
namespace {

struct Question {
    std::string_view shown;
    std::string_view answer;
};

// All that a guest can be asked on the way to the lobby, in order.
constexpr Question kQuestions[] = {
    {"MainTitleUI/Label_Touch", "tap TouchArea"},
    {"MessageBoxUI", "tap MessageBoxUI/_okButton"},
    {"PrologueUI/Label_Touch", "tap PrologueUI"},
    {"PersonNoticeUI", "tap _toggle0\n tap _toggle1\n tap Button_Agree"},
    {"_guestLoginButton", "tap _guestLoginButton"},
    {"NickNameMakeUI", "type _nicknameInput Robin\n tap NickNameMakeUI/_okButton\n tap MessageBoxUI/_okButton"},
};

bool IsInLobby() {
    const LoadingUI* loading = LoadingUI::Instance;
    const bool hasArrived = loading && loading->State() == LoadingUI::LoadingUIState::kLobby && !loading->IsShown();
    return hasArrived && PacketManager::Instance->WaitingCount() == 0 && !Network::Instance->HasUndeliveredMessage();
}

bool IsAsked(const Question& question) {
    // The login buttons are already there while the connection is not.
    const bool isTooEarly = question.shown == "_guestLoginButton" && !Network::Instance->IsConnect();
    return IsShown(question.shown) && !isTooEarly && !IsShown("WaitUI") && !IsShown("ConnectUI");
}

void LogIn(Player& player, Words& words) {
    if (!words.IsEmpty()) {
        RunScript(player, "server account " + words.Take());
    }
    // Each question comes once at most, and any may be left out.
    std::span<const Question> ahead = kQuestions;
    const auto next = [&] { return std::ranges::find_if(ahead, IsAsked); };
    while (true) {
        player.Until([&] { return IsInLobby() || next() != ahead.end(); }, "the lobby opens");
        if (IsInLobby()) {
            return;
        }
        const auto question = next();
        RunScript(player, question->answer);
        ahead = {question + 1, ahead.end()};
    }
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
    {"login", "[new|veteran]", &LogIn},
    {"call", "OBJECT CALLBACK", &Call},
});

}  // namespace
}  // namespace ff::drive
