/*
 * Run carries the start-up as one routine: packaged tables, title, internet, remote configuration,
 * then the maintenance and version gates. A gate that fails has already put up its own message, so
 * Run just ends and no download begins. Before that, OnCreated copies the build's server list into
 * Network, and ChooseServer later completes the choice from the configuration. The routine's last
 * act is to start the bundle load; LoginMainUI carries on from the signals of ResourceManager.
 */
#include "startup/shell/StartUp.h"

#include "core/data/XmlDataTable.h"
#include "core/dialogs/Indicators.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/platform/BuildConfig.h"
#include "core/platform/LoadCDNConfigJSON.h"
#include "core/platform/PlatformHelper.h"
#include "core/resources/ResourceManager.h"
#include "core/text/Texts.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"
#include "net/Network.h"
#include "startup/login/Login.h"
#include "startup/shell/GameNetworkHost.h"
#include "startup/shell/Prompts.h"
#include "startup/title/LoginUI.h"
#include "startup/title/MainTitleUI.h"

namespace ff {
namespace {

constexpr double kConfigurationLimitSeconds = 30.0;
constexpr float kPollSeconds = 0.1f;
constexpr float kInternetRetrySeconds = 1.0f;

// Korean and language 22 have texts of their own; every other language gets the English one.
const std::string& MaintenanceText(const CDNConfig& config) {
    constexpr auto kJapanese = static_cast<Language>(22);
    const Language language = PlatformHelper::GetGameLanguage();
    if (language == kJapanese) {
        return config.emergencytext_jp;
    }
    return language == Language::kKorean ? config.emergencytext : config.emergencytext_en;
}

}  // namespace

REGISTER_COMPONENT(StartUp);

void StartUp::OnCreated() {
    ProvideService<NetworkHost>(std::make_shared<GameNetworkHost>());
    Network& network = *Network::Instance;
    Service<Application>().resumed.Connect(network, &Network::SendPing);
    // The repeat switches outlive a restart, which may have come in the middle of a run of battles.
    network.StopAuto();

    const BuildConfig& build = Service<BuildConfig>();
    network._connectServerType = static_cast<Network::ConnectServerType>(build.serverType);
    for (size_t slot = 0; slot < Network::kServerSlotCount; ++slot) {
        network._connectServerIP[slot] = build.servers[slot].host;
        network._connectServerPort[slot] = build.servers[slot].port;
    }
}

void StartUp::OnStarted() {
    StartRoutine(Run());
}

Routine StartUp::Run() {
    // The first reading stores the default.
    PlatformHelper::GetGameLanguage();
    if (!LoadPackagedTables()) {
        co_return;
    }

    MainTitleUI::Instance->Show();
    // MainTitleUI sets this flag when the player touches the title after its animation, so nothing
    // below runs before that touch.
    while (!MainTitleUI::Instance->IsShowEnd) {
        co_await NextFrame();
    }
    LoginUI::Instance->ShowLoginMainUI();
    Login::Instance->RegisterHandlers();

    co_await WaitForInternet();
    co_await WaitForConfiguration();
    CDNConfig* config = LoadCDNConfigJSON::Instance->GetData();
    // The wait above returns no result, so a timeout arrives here too. The null test must come
    // first because the next one dereferences config. The order also means that a player under
    // maintenance sees that message and not the update prompt as well.
    if (!config || !IsServerOpen(*config) || !IsVersionAllowed()) {
        co_return;
    }
    // This may replace the bundle addresses in the configuration, so it has to come before the
    // load starts.
    ChooseServer(*config);

    Network::Instance->_step = Network::ServerStep::eCDNDownLoad;
    ResourceManager::Instance->StartBunddleLoad();
    Network::Instance->_autoReConnectCount = 0;
}

bool StartUp::LoadPackagedTables() {
    for (const std::string name : {"InGameSystemMessageTable", "PrologueTable"}) {
        const Asset table = ResourceManager::Instance->RetrieveObjectInPackage<TextAsset>("XMLInPackage/" + name);
        if (!XmlDataTable::InitializeTable(table.Read().value_or(""), name)) {
            // The translations are what failed to load.
            ShowThenQuit("The game's files are damaged. Please install it again.");
            return false;
        }
    }
    return true;
}

// This wait has no time limit, unlike the one for the configuration: it asks again until the
// device reports a connection.
Routine StartUp::WaitForInternet() {
    while (!Service<Device>().isInternetReachable()) {
        MessageBoxUI::Instance->PushMessageBox(SystemText("NetworkNotFound"), &ConnectUI::Instance->Owner(), "Show");
        co_await GameSeconds(kInternetRetrySeconds);
    }
}

Routine StartUp::WaitForConfiguration() {
    ConnectUI::Instance->Show();
    const double startTime = Time::RealNow();
    while (!LoadCDNConfigJSON::Instance->IsLoaded()) {
        // The limit is measured in real time although the polls wait in game time, so a slowed or
        // paused game clock does not stretch the 30 seconds that are counted.
        if (Time::RealNow() - startTime > kConfigurationLimitSeconds) {
            Log::Error("cdn wait 30 secs over");
            ShowThenQuit(SystemText("NetworkNotFound"));
            co_return;
        }
        co_await GameSeconds(kPollSeconds);
    }
}

bool StartUp::IsServerOpen(const CDNConfig& config) {
    const std::string& bypass = Service<BuildConfig>().maintenanceBypassDevice;
    // With serveruse at 0, only the device whose id equals the bypass gets in. The test for an
    // empty bypass keeps a build without one from matching a device that reports an empty id.
    const bool isOpen = config.serveruse != 0 || (!bypass.empty() && bypass == Service<Device>().uniqueId);
    if (!isOpen) {
        ShowThenQuit(MaintenanceText(config));
    }
    return isOpen;
}

bool StartUp::IsVersionAllowed() {
    const bool mustUpdate = PlatformHelper::Instance->UpdateCheck();
    if (mustUpdate) {
        OfferUpdate();
    }
    return !mustUpdate;
}

void StartUp::ChooseServer(CDNConfig& config) {
    Network& network = *Network::Instance;
    if (network._connectServerType == Network::kRealServer && PlatformHelper::Instance->AlphaCheck()) {
        network._connectServerType = Network::kAlphaServer;
    }
    // This is a separate test so that it covers both a build set to the alpha server and a
    // real-server build that AlphaCheck has just switched over.
    if (network._connectServerType == Network::kAlphaServer) {
        config.bundleAosUrl = config.bundleAosUrlDev;
        config.bundleIosUrl = config.bundleIosUrlDev;
    }
    network._loginServerInfo._ipAddr = config.ip;
    network._loginServerInfo._port = config.port;
}

}  // namespace ff
