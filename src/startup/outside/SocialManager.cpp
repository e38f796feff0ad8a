/*
 * Runs sign-ins and reports as routines around the callbacks of the outside services. A sign-in
 * ends in Deliver, which hands a prefixed user ID to the login screen and to the options. The
 * reports first pass through EnsureSignedIn, which starts a Google sign-in if it has to and then
 * polls _isLogin, the flag that SignInToGames writes.
 */
#include "startup/outside/SocialManager.h"

#include <limits>

#include "core/data/Table.h"
#include "core/dialogs/Indicators.h"
#include "core/dialogs/ResultText.h"
#include "core/platform/BuildConfig.h"
#include "core/tables/Rows.h"
#include "engine/base/Log.h"
#include "engine/platform/OutsideServices.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"
#include "startup/options/OptionUI.h"
#include "startup/title/LoginMainUI.h"

namespace ff {
namespace {

constexpr float kPollSeconds = 0.1f;
constexpr double kReportLimitSeconds = 20.0;
constexpr double kComplete = 100.0;

// A service's answer, which may come after whoever asked has stopped waiting.
class Answer {
public:
    // The callback holds its own share of the value, so it can still write there after the Answer
    // and the routine that owned it are gone.
    Completion Receiver() const {
        return [value = _value](bool succeeded) { *value = succeeded; };
    }

    Routine Wait(double limitSeconds = std::numeric_limits<double>::infinity()) const {
        // With the default limit the sum is infinite, and only an answer ends the wait.
        const double limit = Time::RealNow() + limitSeconds;
        while (!_value->has_value() && Time::RealNow() < limit) {
            co_await GameSeconds(kPollSeconds);
        }
    }

    // No answer by the end of the wait counts as a failure, so a score report that takes longer
    // than its 20 seconds does not open the leaderboard.
    bool Succeeded() const { return _value->value_or(false); }

private:
    // Empty until the service answers, then true or false.
    std::shared_ptr<std::optional<bool>> _value = std::make_shared<std::optional<bool>>();
};

GameService& Games() {
    return *Service<OutsideServices>().games;
}

SocialNetworkService& SocialNetwork() {
    return *Service<OutsideServices>().socialNetwork;
}

// What differs between the two sign-ins: the prefix of the ID, and the methods of the login screen
// and of the options that receive it.
struct Provider {
    std::string_view idPrefix;
    void (LoginMainUI::*logIn)(const std::string& id);
    void (OptionUI::*link)(const std::string& id);
};

constexpr Provider kGoogle = {"Google", &LoginMainUI::SendGoogleLogin, &OptionUI::OnGoogleMapping};
constexpr Provider kFacebook = {"FB", &LoginMainUI::SendFBLogin, &OptionUI::OnFacebookMapping};

// Hands the outcome of a sign-in to whichever screens are there. No user means that it failed.
void Deliver(const Provider& provider, const std::optional<std::string>& user) {
    WaitUI::SetShown(false);
    LoginMainUI* loginScreen = LoginMainUI::Instance;
    if (!user) {
        // Only the login screen hears of a failure; the options are not told.
        if (loginScreen) {
            loginScreen->EnableButton();
        }
        return;
    }
    // The prefix keeps the IDs of the two services apart: user 123 becomes Google123 or FB123.
    const std::string id = std::string(provider.idPrefix) + *user;
    if (loginScreen) {
        (loginScreen->*provider.logIn)(id);
    }
    // Existing is not enough. Without the test for being shown, a sign-in that a report has
    // started would also ask to link the account from a hidden options screen.
    if (OptionUI* options = OptionUI::Instance; options && options->IsShown()) {
        (options->*provider.link)(id);
    }
}

void OnSocialNetworkStarted(bool started) {
    Log::Debug("The social network {}", started ? "has started" : "failed to start");
    if (started) {
        SocialNetwork().AnnounceActivation();
    }
}

}  // namespace

REGISTER_COMPONENT(SocialManager);

void SocialManager::OnCreated() {
    Owner().KeepAcrossScenes();
    if (!SocialNetwork().IsStarted()) {
        // The second callback stops game time while the service covers the game and sets it back
        // to 1 afterwards.
        SocialNetwork().Start(&OnSocialNetworkStarted, [](bool gameIsShown) { Time::SetScale(gameIsShown ? 1 : 0); });
    }
}

void SocialManager::StartGoogleLogin() {
    StartRoutine(SignInToGames());
}

Routine SocialManager::SignInToGames() {
    // Cleared at the start, so that EnsureSignedIn waits for the outcome of this attempt and not
    // of an earlier one.
    _isLogin = false;
    WaitUI::SetShown(true);
    // exchange returns the old value, so Activate runs before the first sign-in only.
    if (!std::exchange(_isActive, true)) {
        Games().Activate();
    }
    const Answer answer;
    Games().SignIn("", answer.Receiver());
    co_await answer.Wait();
    _isLogin = answer.Succeeded();
    // Even a successful sign-in may have no user ID, which Deliver treats as a failure.
    Deliver(kGoogle, _isLogin ? Games().UserId() : std::nullopt);
}

void SocialManager::StartFBLogin() {
    WaitUI::SetShown(true);
    // The result itself is ignored: whether there is a user ID decides. The handle is tested
    // because this component may be gone when the answer comes.
    SocialNetwork().SignIn("email", [self = Handle(this)](bool) {
        if (self) {
            Deliver(kFacebook, SocialNetwork().UserId());
        }
    });
}

void SocialManager::FBLogout() {
    WaitUI::SetShown(true);
    SocialNetwork().SignOut();
    WaitUI::SetShown(false);
    ShowMessage("FB Logout");
}

Routine SocialManager::EnsureSignedIn() {
    if (_isLogin && Games().UserId()) {
        co_return;
    }
    StartGoogleLogin();
    // A failed attempt is not repeated here. The loop keeps polling, and a later success lets it
    // go on, whoever started that sign-in.
    while (!_isLogin) {
        co_await GameSeconds(kPollSeconds);
    }
}

void SocialManager::ShowLearderboard() {
    StartRoutine(ReportArenaPoint());
}

Routine SocialManager::ReportArenaPoint() {
    co_await EnsureSignedIn();
    WaitUI::SetShown(true);
    const Answer answer;
    Games().ReportScore(Service<BuildConfig>().services.arenaLeaderboard, arenaPoint(), answer.Receiver());
    co_await answer.Wait(kReportLimitSeconds);
    WaitUI::SetShown(false);
    if (answer.Succeeded()) {
        Games().ShowLeaderboard();
    }
}

void SocialManager::ShowAchievement() {
    StartRoutine(ReportClearedMissions());
}

Routine SocialManager::ReportClearedMissions() {
    co_await EnsureSignedIn();
    WaitUI::SetShown(true);
    for (const int32_t id : clearedMissions()) {
        // Missions without a row or without a GoogleKey are skipped. The others are reported by
        // routines of their own, which this one does not wait for.
        const RowPtr<NormalMissionData> mission = Table<NormalMissionData>::GetProperty(id);
        if (mission && !mission->GoogleKey.empty()) {
            AchievementFinish(mission->GoogleKey.String());
        }
    }
    WaitUI::SetShown(false);
    Games().ShowAchievements();
}

void SocialManager::AchievementFinish(std::string id) {
    StartRoutine(ReportAchievement(std::move(id)));
}

// The ID is taken by value because the routine outlives the call, and a reference could dangle
// after the first wait.
Routine SocialManager::ReportAchievement(std::string id) {
    co_await EnsureSignedIn();
    Log::Debug("Achievement {}", id);
    Games().ReportAchievement(id, kComplete, [](bool succeeded) {
        if (succeeded) {
            Games().ShowAchievements();
        }
    });
}

}  // namespace ff
