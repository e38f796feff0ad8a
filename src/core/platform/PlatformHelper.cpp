/*
 * Passes the game's requests to the outside services and takes their answers back through
 * callbacks. OnCreated copies the build's identity into members, which the version checks and the
 * choice of store page read, so it has to run before them. Answers such as push tokens and ids
 * arrive later, through functions made by Receiver. The version limits and two of the store
 * addresses come from RemoteConfig, which is empty until the download is in.
 */
#include "core/platform/PlatformHelper.h"

#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ToastMessageUI.h"
#include "core/platform/BuildConfig.h"
#include "core/platform/LoadCDNConfigJSON.h"
#include "core/platform/Version.h"
#include "core/text/Texts.h"
#include "core/time/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "net/Requests.h"
#include "net/protocol/messages/Account.h"

namespace ff {
namespace {

OutsideServices& Outside() {
    return Service<OutsideServices>();
}

// The game ends whether or not the exit advert could be shown.
class OfwEventHandler final : public OfferWallService::InterstitialListener {
    // Loading and showing are two steps: CloseBanner only asks for the advert, and this shows it
    // once it is there. Quitting is left to the other two callbacks.
    void onLoad() override { Outside().offerWall->ShowInterstitial(); }
    void onClose(int) override { Service<Application>().Quit(); }
    void onFailure(int) override { Service<Application>().Quit(); }
};

}  // namespace

REGISTER_COMPONENT(PlatformHelper);

void PlatformHelper::OnCreated() {
    Owner().KeepAcrossScenes();
    const BuildConfig& build = Service<BuildConfig>();
    version = build.appVersion;
    _isMovo = build.movoStore;
    _isVarnoStore = build.varnoStore;
    _apkSign = build.sign;
    if (_isMovo) {
        Outside().host->PlayStoreMovie();
    }
}

void PlatformHelper::OnStarted() {
    const auto onMessage = [](const std::string& sender) { Log::Debug("Push message from {}", sender); };
    // A returned value is the reason why push cannot run. It is only logged, and the game goes on
    // without push messages.
    if (const auto missing = Outside().push->Start(Receiver(&PlatformHelper::OnPushToken), onMessage)) {
        Log::Error("The push service cannot run: {}", *missing);
    }
    Outside().offerWall->Start(/*videoHasCloseButton=*/false);
}

// Wraps a member function for a service that may answer late. The handle is tested at every call,
// so an answer that comes after this object was destroyed is dropped, where a plain captured
// pointer would dangle.
TextReceiver PlatformHelper::Receiver(void (PlatformHelper::*method)(const std::string&)) {
    return [self = Handle(this), method](const std::string& text) {
        if (self) {
            (self.Get()->*method)(text);
        }
    };
}

Language PlatformHelper::GetGameLanguage() {
    // Serves as the default of the read below, so a stored -1 would count as nothing stored.
    constexpr int kUnset = -1;
    Settings& settings = Service<Settings>();
    if (settings.GetInt(kLanguageSetting, kUnset) == kUnset) {
        // A build for the Movo store starts in Korean on any device. Once a value is stored, a
        // later change of the device's language has no effect here.
        const bool korean = IsKoreaVersion() || Service<BuildConfig>().movoStore;
        settings.SaveInt(kLanguageSetting, static_cast<int>(korean ? Language::kKorean : Language::kEnglish));
    }
    return static_cast<Language>(settings.GetInt(kLanguageSetting));
}

bool PlatformHelper::IsKoreaVersion() {
    return Service<Device>().language == "ko";
}

bool PlatformHelper::UpdateCheck() const {
    // With version 1.2.0 and a limit of 1.3 the second part decides, 2 against 3, and the result
    // is true. While the limit is empty nothing is below it, so the result is false.
    return CompareVersions(version, RemoteConfig().limitedVersion) < 0;
}

bool PlatformHelper::AlphaCheck() const {
    // The released version itself gives false, since only a greater one counts. Against an empty
    // openVersion, any version with a part above 0 gives true, so the answer means something only
    // after the configuration is loaded.
    return CompareVersions(version, RemoteConfig().openVersion) > 0;
}

void PlatformHelper::OpenPage(const std::string& url) {
    if (!Outside().host->OpenPage(url)) {
        TellPageNotOpened();
    }
}

void PlatformHelper::OpenForum() {
    if (!Outside().host->OpenForum()) {
        TellPageNotOpened();
    }
}

// Otherwise the button would seem to do nothing at all. Before the lobby there is no toast, but a message box, and
// perhaps nothing downloaded yet, so its text is a packaged one.
void PlatformHelper::TellPageNotOpened() {
    if (ToastMessageUI::Instance) {
        ToastMessageUI::Instance->ShowNotice(GameText("PageNotOpenedToastMessage"));
    } else if (MessageBoxUI::Instance) {
        MessageBoxUI::Instance->PushMessageBox(SystemText("PageNotOpened"));
    }
}

void PlatformHelper::OpenStorePage() {
    // The Movo flag wins if both are set. The Varno address comes from the build itself and so
    // does not depend on the remote configuration.
    if (_isMovo) {
        OpenPage(RemoteConfig().marketDravoGoogleUrl);
    } else if (_isVarnoStore) {
        OpenPage(Service<BuildConfig>().pages.varnoStore);
    } else {
        OpenGoogleUrl(RemoteConfig().marketUrl);
    }
}

void PlatformHelper::RegistPush() {
    // The key comes back through RegistPushKey, which sends it to the game server.
    Outside().push->Register(Receiver(&PlatformHelper::RegistPushKey));
}

void PlatformHelper::RegistPushKey(const std::string& key) {
    Log::Debug("The push key arrived");
    if (!key.empty()) {
        constexpr int kOperatingSystem = 0;
        Send<C2S_RegisterPushKey2>(kOperatingSystem, key);
    }
}

void PlatformHelper::OnPushToken(const std::string& token) {
    // The token itself is kept out of the log.
    Log::Debug("A push token arrived");
    _pushToken = token;
}

void PlatformHelper::GetAdvertID() {
    Outside().host->RequestAdvertisingId(Receiver(&PlatformHelper::SetAdvertID));
}

void PlatformHelper::SetAdvertID(const std::string& id) {
    _advertID = id;
}

void PlatformHelper::SetClipboardText(const std::string& text) {
    Outside().host->SetClipboard(text);
}

void PlatformHelper::NativeLog(const std::string&) {}

void PlatformHelper::SetOfwUID(int64_t id) {
    Outside().offerWall->SetUser(std::to_string(id));
}

void PlatformHelper::ShowOfwAdList() {
    Outside().offerWall->ShowOffers();
}

void PlatformHelper::CloseBanner() {
    // Returns before the game ends. The handler is shared so that the service can hold it until
    // the advert is closed or fails, which is when the game quits.
    Outside().offerWall->PrepareInterstitial("on_app_exit", std::make_shared<OfwEventHandler>());
}

void PlatformHelper::ApplicationQuit() {
    Service<Application>().Quit();
}

void PlatformHelper::RestartGame() {
    // Comes before the objects are destroyed, so that no packet handler is left behind that refers
    // to one of them.
    if (PacketManager::Instance) {
        PacketManager::Instance->ClearHandler();
    }
    // This object is gone after the call, so the lines below may use only statics and services, no
    // members.
    World::Current().DestroyAllObjects();
    // A restart from a stopped battle would otherwise never get past the title.
    TimeManager::Reset();
    Service<Scenes>().Load(kEntryScene);
}

}  // namespace ff
