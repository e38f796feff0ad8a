/*
 * Takes the player through both servers to the lobby. LogIn sends the stored guest id or presses
 * the title's button for another type; a good answer lets AcceptLogin save the id and the accounts
 * and go on to the game server, at once with one account or after a choice. Greet then presents
 * that id and the account's uid, and its answer leads to Admit, to the nickname screen or to a
 * refusal. Admit starts LoadUIScene, which loads the UI scene on its first run and sends the first
 * requests. Network holds the state they share.
 */
#include "startup/login/Login.h"

#include "core/account/UserInfo.h"
#include "core/dialogs/Indicators.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/inventory/CardInven.h"
#include "core/loading/LoadingUI.h"
#include "core/platform/PlatformHelper.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "net/Network.h"
#include "net/Requests.h"
#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Connection.h"
#include "net/protocol/messages/Friend.h"
#include "net/protocol/messages/Mission.h"
#include "startup/login/PersonNoticeUI.h"
#include "startup/login/SelectAccountUI.h"
#include "startup/shell/Prompts.h"
#include "startup/shell/UIManager.h"
#include "startup/title/LoginMainUI.h"
#include "startup/title/LoginUI.h"

namespace ff {
namespace {

using Step = Network::ServerStep;

constexpr float kProgressPollSeconds = 0.1f;

// These refusals have no translations.
constexpr std::string_view kRestricted =
    "고객님의 문의를 접수하여 운영팀에서 게임 접속을 제한했습니다.\n예상 완료시간은 30분 입니다.";
constexpr std::string_view kLoginServerClosed =
    "서버 점검이 진행중입니다.\n\n잠시 후 다시 접속해주세요.\n\n확인버튼을 터치하면 종료됩니다.";
constexpr std::string_view kGameServerClosed =
    "서버가 점검중입니다.\n\n잠시 후 다시 접속해주세요.\n\n게임이 종료됩니다.";
constexpr std::string_view kBadAccess = "잘못된 접근입니다.";
constexpr std::string_view kAlreadyInKorean = "이미 접속중인 아이디 입니다.";
constexpr std::string_view kAlreadyIn = "Identity that are already connected.";
constexpr std::string_view kWrongLoginKorean = "아이디와 비빌번호가 틀립니다.";
constexpr std::string_view kWrongLogin =
    "ID and PASSWORD is wrong. If auto login application manager to delete the game data back and re-connect.";

// Like the other login screens, the one that cancels is gone when a greeting follows a reconnection, such as the one
// after a withdrawal whose reply the line lost. The lobby is then no longer signed in, so the game starts again, and
// the title's login makes the offer.
void OfferToCancelWithdrawal() {
    if (!LoginMainUI::Instance) {
        PlatformHelper::Instance->RestartGame();
        return;
    }
    // The box gets the method as text, which the compiler does not check, so a new name for it in
    // LoginMainUI must be changed here too.
    MessageBoxUI::Instance->PushMessageBox(SystemText("eLoginServerConnect_Unregist"), &LoginMainUI::Instance->Owner(),
                                           "Send_UnregistCancel");
}

void ReportBlocked() {
    ShowThenQuit(SystemText("eLoginServerConnect_Block"));
}

// Outside Korea the message ends the game and the stored login stays. In the Korean version the
// login is forgotten and the game starts again.
void ReportWrongLogin() {
    if (!PlatformHelper::IsKoreaVersion()) {
        ShowThenQuit(kWrongLogin);
        return;
    }
    ShowMessage(kWrongLoginKorean);
    if (LoginUI::Instance) {
        LoginUI::Instance->ShowLoginMainUI();
    }
    // Must come before the restart: a guest's next LogIn would otherwise read the refused id from
    // the store and send it again.
    GameSaveDataManager::Instance->ClearCredentials();
    PlatformHelper::Instance->RestartGame();
}

void AcceptLogin(const S2C_Connect_LoginServer& reply) {
    Network& network = *Network::Instance;
    network._gameServerInfo = reply.serverInfo;
    network._accountList = reply.loginAccountInfo;
    // Saved before the connection is made, because Greet reads the id back from the store. An
    // empty id in the reply leaves the stored one in use.
    GameSaveDataManager::Instance->SaveMemberInfo(reply.id, static_cast<LoginTypeEnum>(reply.loginType));
    network._autoReConnectCount = 0;

    if (network._accountList.size() == 1) {
        // The uid is set first, since Greet sends whatever GetConnectAccountUID returns.
        network.SetConnectAccountUID(network._accountList.front()._uid);
        network.ConnectGameServer();
        return;
    }
    SelectAccountUI::Instance->Offer(network._accountList, network.GetConnectAccountUID());
    // From here the login waits for the player's choice and not for a server, so the wait display
    // goes.
    WaitUI::SetShown(false);
}

// Asks for the data that the lobby's screens show. LoadUIScene calls it after the first load, and
// Admit when a later greeting calls for fresh data.
void SendInitialRequests() {
    UserInfo::Instance->C2S_UserInfo();
    CardInven::Instance->C2S_CardDeckInfo();
    CardInven::Instance->C2S_CardInvenInfo();
    CardInven::Instance->C2S_ItemInvenInfo();
    SendQueued<C2S_NormalMissionList>();
    SendQueued<C2S_DailyMissionList>();
    Send<C2S_GetPresentList>();
    PlatformHelper::Instance->RegistPush();
}

}  // namespace

REGISTER_COMPONENT(Login);

void Login::RegisterHandlers() {
    AddHandler(this, &Login::S2C_ConnectLoginServer);
    AddHandler(this, &Login::S2C_ConnectGameServer);
    AddHandler(this, &Login::Recv_S2C_Tutorial);
}

void Login::LogIn() {
    Network::Instance->_step = Step::eLoginWait;
    LoginUI::Instance->SetActive(true);
    PersonNoticeUI::Instance->Show();
    // Starting the terms panel forgets a login whose terms were never accepted, before it can be used below.
    World::Current().RunPendingStarts();

    // Read only after the pending starts: a stored 3, a guest, may just have become 0,
    // kLoginType_None, which takes the other branch and sends no id here.
    const LoginTypeEnum storedType = GameSaveDataManager::Instance->LoginType();
    if (storedType == LoginTypeEnum::kLoginType_Guest) {
        SendLogin(GameSaveDataManager::Instance->getUserId(), storedType);
        Network::Instance->_step = Step::eWaitVersionCheck;
    } else {
        LoginMainUI::Instance->PressStoredButton(storedType);
    }
}

void Login::SendLogin(const std::string& id, LoginTypeEnum loginType) {
    if (!Network::Instance->IsConnect()) {
        return;
    }
    // Set only past the connection test, so LastId still names the earlier login when nothing was
    // sent.
    tempID = id;
    SendQueued<C2S_Connect_LoginServer>(ServerVersion::kNetProtocolVersion, id, PlatformHelper::Instance->_apkSign,
                                        Service<Device>().uniqueId, static_cast<int16_t>(loginType));
}

// Only success leads on to the game server; a result without a case of its own is reported as bad
// access. The first test compares steps by their order, so it relies on where ServerStep places
// eGameServerConnectWait.
void Login::S2C_ConnectLoginServer(const S2C_Connect_LoginServer& reply) {
    // Once on the game server, the login screens are gone and the answer has nothing to act on.
    if (Network::Instance->_step >= Step::eGameServerConnectWait) {
        Log::Error("A login answer came that nobody asked for");
        return;
    }
    switch (reply.result) {
        case LoginServerResult::eLoginServerConnect_Success:
            return AcceptLogin(reply);
        case LoginServerResult::eLoginServerConnect_VersionError:
            return OfferUpdate();
        case LoginServerResult::eLoginServerConnect_Unregist:
            return OfferToCancelWithdrawal();
        case LoginServerResult::eLoginServerConnect_Block:
            return ReportBlocked();
        case LoginServerResult::eLoginServerConnect_CS:
            return ShowThenQuit(kRestricted);
        case LoginServerResult::eLoginServerConnect_ServerCheck:
            return ShowThenQuit(kLoginServerClosed);
        default:
            return ShowMessage(kBadAccess);
    }
}

void Login::Greet() {
    SendQueued<C2S_Connect_GameServer>(ServerVersion::kNetProtocolVersion, GameSaveDataManager::Instance->getUserId(),
                                       Network::Instance->GetConnectAccountUID(), PlatformHelper::Instance->_apkSign);
}

void Login::S2C_ConnectGameServer(const S2C_Connect_GameServer& reply) {
    // Taken whatever the result is, so it is already in place when the nickname screen admits the
    // player later.
    Network::Instance->_tutorial = reply.tutorial;
    switch (reply.result) {
        case GameServerConnectResult::eSuccess:
            // The login screens are gone when this greeting follows a reconnection from the lobby,
            // hence the test.
            if (LoginUI::Instance) {
                LoginUI::Instance->AllHide();
            }
            return Admit();
        case GameServerConnectResult::VersionError:
            return OfferUpdate();
        case GameServerConnectResult::AlreayLogin:
            return ShowMessage(PlatformHelper::IsKoreaVersion() ? kAlreadyInKorean : kAlreadyIn);
        // The account is not admitted yet: NickNameMakeUI calls Admit once the server accepts a
        // name.
        case GameServerConnectResult::NickNameEmpty:
            if (LoginUI::Instance) {
                LoginUI::Instance->ShowMakeNickName();
            }
            return;
        case GameServerConnectResult::eGameServerCheck:
            ShowMessage(kGameServerClosed);
            return PlatformHelper::Instance->ApplicationQuit();
        case GameServerConnectResult::eGameServerConnect_Unregist:
            return OfferToCancelWithdrawal();
        case GameServerConnectResult::eGameServerConnect_Block:
            return ReportBlocked();
        case GameServerConnectResult::eGameServerConnect_CS:
            return ShowThenQuit(kRestricted);
        default:
            return ReportWrongLogin();
    }
}

void Login::Recv_S2C_Tutorial(const S2C_Tutorial& message) {
    Network::Instance->_tutorial = message.tutorial;
}

void Login::Admit() {
    // The first requests go unnumbered. Had the line gone before they were answered, the lobby would wait for ever;
    // and a reply that was still awaited when the line was made again would leave its screen's data as it was.
    const bool isRefreshDue = Network::Instance->TakeRefreshDue();
    // On the first admission the scene is not loaded, so nothing is sent here and LoadUIScene
    // sends the requests at its end. The same holds for a second admission during the load: its
    // own routine stops early, and the first one still sends them, once.
    if (Network::Instance->IsUISceneLoaded && (CardInven::Instance->_bFirstRecv || isRefreshDue)) {
        SendInitialRequests();
    }
    StartRoutine(LoadUIScene());
    Network::Instance->_step = Step::eGameServerConfirm;
}

Routine Login::LoadUIScene() {
    co_await NextFrame();
    co_await NextFixedStep();
    co_await EndOfFrame();
    // Reads the old flag and sets it in one step: the first run gets false and goes on, later runs
    // get true and end here.
    if (std::exchange(Network::Instance->IsLoadUISceneStart, true)) {
        co_return;
    }
    Log::Debug("LoadUIScene in");

    // The bar goes with the login scene, at the moment the load ends.
    const Handle<LoginLoadingUI> bar = LoginLoadingUI::Instance;
    bar->Show();
    if (!UIManager::Instance && !Network::Instance->IsUISceneLoaded) {
        // The shared pointer keeps the load's state alive across the waits below.
        const std::shared_ptr<const SceneLoad> load = Service<Scenes>().LoadInBackground(LoadingUI::kUI_SCENE);
        while (!load->done) {
            bar->SetProgress(load->progress);
            // Gives the game its frames between two looks at the progress; a load of 2 game
            // seconds moves the bar about 20 times.
            co_await GameSeconds(kProgressPollSeconds);
        }
    }
    if (bar) {
        bar->Hide();
    }
    Log::Debug("LoadUIScene loaded");

    co_await NextFixedStep();
    co_await EndOfFrame();
    // Set only when the load is over, because from then on Admit may send the requests itself.
    Network::Instance->IsUISceneLoaded = true;
    SendInitialRequests();
}

}  // namespace ff
