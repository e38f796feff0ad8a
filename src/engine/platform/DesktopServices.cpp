/*
 * Answers the game's requests to outside services from a set of options. UseDesktopServices fills
 * an OutsideServices with six objects, and those that need the options later hold their own copy.
 * Requests for a service's own screen go to showPlaceholder, and results go back as callbacks
 * posted to Io. The sign-ins succeed just when a user was configured.
 */
#include "engine/platform/DesktopServices.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/Io.h"
#include "engine/scene/Services.h"

namespace ff {
namespace {

// The closure copies the callback and its values, so it needs neither the caller's locals nor the
// service when it runs.
template <class Callback, class... Values>
void Answer(Callback callback, Values... values) {
    Service<Io>().Post([=] { callback(values...); });
}

void ShowPlaceholder(const DesktopOptions& options, Placeholder placeholder) {
    if (options.showPlaceholder) {
        // The outcome is ignored here; only a video needs to know whether the panel was watched.
        options.showPlaceholder(placeholder, [](bool) {});
    }
}

class DesktopHost final : public HostService {
public:
    explicit DesktopHost(DesktopOptions options) : _options(std::move(options)) {}

    bool OpenPage(const std::string& address) override {
        // Checked left to right: an address that is not for the web never reaches the browser, and
        // an absent openBrowser is not called. An unset forum page fails here too.
        const bool opened = IsWebAddress(address) && _options.openBrowser && _options.openBrowser(address);
        if (!opened) {
            Log::Error("Cannot open the page \"{}\"", address);
        }
        return opened;
    }

    bool OpenForum() override { return OpenPage(_options.forumPage); }
    void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
    void RequestAdvertisingId(TextReceiver receiver) override { Answer(receiver, std::string()); }
    void PlayStoreMovie() override { ShowPlaceholder(_options, Placeholder::kStoreMovie); }

private:
    DesktopOptions _options;
};

// Shared by the two services with a sign-in; each has its own user and its own state.
template <class Interface>
class ConfiguredSignIn : public Interface {
public:
    explicit ConfiguredSignIn(std::string user) : _user(std::move(user)) {}

    void SignIn(const std::string&, Completion completion) override {
        // Set before the answer is posted, so a completion that asks for UserId() finds it, unless
        // a SignOut() came first.
        _isSignedIn = !_user.empty();
        Answer(completion, _isSignedIn);
    }

    void SignOut() override { _isSignedIn = false; }
    std::optional<std::string> UserId() const override { return _isSignedIn ? std::optional(_user) : std::nullopt; }

private:
    std::string _user;
    bool _isSignedIn = false;
};

// Reports go no further than the log.
class DesktopGames final : public ConfiguredSignIn<GameService> {
public:
    explicit DesktopGames(const DesktopOptions& options)
        : ConfiguredSignIn(options.gameServiceUser), _options(options) {}

    void Activate() override {}

    void ReportScore(const std::string& leaderboard, int64_t score, Completion completion) override {
        Log::Info("Score {} for the leaderboard {}", score, leaderboard);
        // Success is decided now, at the report, and not when the answer runs.
        Answer(completion, UserId().has_value());
    }

    void ReportAchievement(const std::string& id, double percent, Completion completion) override {
        Log::Info("Achievement {} at {}%", id, percent);
        Answer(completion, UserId().has_value());
    }

    void ShowLeaderboard() override { ShowPlaceholder(_options, Placeholder::kLeaderboard); }
    void ShowAchievements() override { ShowPlaceholder(_options, Placeholder::kAchievements); }

private:
    DesktopOptions _options;
};

class DesktopSocialNetwork final : public ConfiguredSignIn<SocialNetworkService> {
public:
    using ConfiguredSignIn::ConfiguredSignIn;

    bool IsStarted() const override { return _isStarted; }

    // The second callback is never called. Starting signs nobody in; that still takes SignIn.
    void Start(Completion completion, std::function<void(bool)>) override {
        _isStarted = true;
        Answer(completion, true);
    }

    void AnnounceActivation() override {}

private:
    bool _isStarted = false;
};

// A desktop gets no push messages, so it has no key to register.
class DesktopPush final : public PushService {
public:
    // Neither receiver is kept or called.
    std::optional<std::string> Start(TextReceiver, TextReceiver) override { return std::nullopt; }
    void Register(TextReceiver onKey) override { Answer(onKey, std::string()); }
};

class DesktopVideoAdverts final : public VideoAdvertService {
public:
    explicit DesktopVideoAdverts(DesktopOptions options) : _options(std::move(options)) {}

    bool IsSupported() const override { return static_cast<bool>(_options.showPlaceholder); }
    bool IsStarted() const override { return _isStarted; }
    // A started service therefore implies that showPlaceholder is set, which Show relies on when
    // it calls it without a check.
    void Start(const std::string&, bool) override { _isStarted = IsSupported(); }

    // The game server pays for a video when it allows it, so nobody needs to hear how far the player watched.
    void Show(const std::string&, const std::string&, std::function<void(Result)> done) override {
        if (!_isStarted) {
            Answer(done, Result::kFailed);
            return;
        }
        // The panel's callback holds its own copy of done, because the panel may report after Show
        // has returned.
        _options.showPlaceholder(Placeholder::kVideoAdvert, [done](bool watched) {
            Answer(done, watched ? Result::kFinished : Result::kSkipped);
        });
    }

private:
    DesktopOptions _options;
    bool _isStarted = false;
};

// There is never an interstitial to show, so quitting takes no time.
class DesktopOfferWall final : public OfferWallService {
public:
    explicit DesktopOfferWall(DesktopOptions options) : _options(std::move(options)) {}

    void Start(bool) override {}
    void SetUser(const std::string&) override {}
    void ShowOffers() override { ShowPlaceholder(_options, Placeholder::kOfferWall); }

    void PrepareInterstitial(const std::string&, std::shared_ptr<InterstitialListener> listener) override {
        constexpr int kNoAdvert = -1;
        // The closure shares ownership, so the listener lives until it has heard of the failure.
        // It must not be null.
        Service<Io>().Post([listener] { listener->onFailure(kNoAdvert); });
    }

    void ShowInterstitial() override {}

private:
    DesktopOptions _options;
};

}  // namespace

// With empty options the sign-ins fail, no page opens and no placeholder shows, until
// UseDesktopServices is called again with others.
OutsideServices::OutsideServices() {
    UseDesktopServices(*this, {});
}

// Replaces these six together, so sign-in and started states begin afresh. Later changes to the
// caller's options have no effect.
void UseDesktopServices(OutsideServices& services, const DesktopOptions& options) {
    services.host = std::make_shared<DesktopHost>(options);
    services.games = std::make_shared<DesktopGames>(options);
    services.socialNetwork = std::make_shared<DesktopSocialNetwork>(options.socialNetworkUser);
    services.push = std::make_shared<DesktopPush>();
    services.videoAdverts = std::make_shared<DesktopVideoAdverts>(options);
    services.offerWall = std::make_shared<DesktopOfferWall>(options);
}

bool OpenSystemBrowser(const std::string& address) {
    // SDL returns 0 for success. The check comes first, so file paths and other schemes are never
    // handed to the system.
    return IsWebAddress(address) && SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace ff
