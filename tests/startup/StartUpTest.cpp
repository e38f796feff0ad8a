// The start-up's rarer roads, played through the real screens. The common ones are in tests/journeys.
#include <gmock/gmock.h>
#include <zip.h>

#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/loading/LoadingUI.h"
#include "core/platform/BuildConfig.h"
#include "core/platform/PlatformHelper.h"
#include "core/resources/DownloadSprite.h"
#include "core/tables/BundleProperty.h"
#include "core/tables/RewardRows.h"
#include "engine/assets/BundleCache.h"
#include "engine/platform/DesktopServices.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Services.h"
#include "engine/ui/Picture.h"
#include "net/Network.h"
#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Connection.h"
#include "screens/battle/BattleChoices.h"
#include "server/Server.h"
#include "server/transport/ContentServer.h"
#include "startup/options/ChangeNickNameUI.h"
#include "startup/outside/SocialManager.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"

namespace ff {
namespace {

using testing::ElementsAre;

// Signs anyone in, and leaves the answer to a report to the test.
struct Games final : GameService {
    // Completes during the call itself, so code that signs in must cope with an answer that
    // arrives before the call returns.
    void SignIn(const std::string&, Completion completion) override { completion(true); }
    void SignOut() override {}
    std::optional<std::string> UserId() const override { return "7"; }
    void Activate() override {}
    void ReportScore(const std::string&, int64_t, Completion completion) override { answer = completion; }
    // Just the latest completion is kept, so a test that wants to answer a report must do so
    // before the next one is made.
    void ReportAchievement(const std::string& id, double, Completion completion) override {
        achievements.push_back(id);
        answer = completion;
    }
    void ShowLeaderboard() override { ++views; }
    void ShowAchievements() override { ++views; }

    Completion answer;
    std::vector<std::string> achievements;
    // Counts both kinds of page together.
    int views = 0;
};

// A second content server, which has a bundle table with these rows and nothing else.
class TableServer {
public:
    explicit TableServer(std::string_view rows) {
        const std::string table = fmt::format("<BundleTable><BundleInfo>{}</BundleInfo></BundleTable>", rows);
        // The client looks for its table in a folder named after the version, so the archive goes
        // into one.
        std::filesystem::create_directory(_folder.Path() / "1.0.0");
        zip_t* archive = zip_open((_folder.Path() / "1.0.0/AndroidBundleTable.zip").c_str(), ZIP_CREATE, nullptr);
        // The last argument tells libzip not to take over the buffer, and it does not copy it
        // either. The bytes are read when the archive is closed, so the table's text must live
        // until then.
        zip_file_add(archive, "AndroidBundleTable.xml", zip_source_buffer(archive, table.data(), table.size(), 0), 0);
        zip_close(archive);
    }

    // The closing slash is needed because the client appends the version's folder to this address.
    std::string Address() const { return _server.Address() + "/"; }

private:
    // Declared before the server, which is given its path: members are built in this order and
    // destroyed in reverse, so the folder outlasts the server that reads from it.
    TemporaryFolder _folder;
    // Port 0 lets the system pick a free one, so this server can run beside the player's own.
    server::ContentServer _server{_folder.Path(), 0};
};

// Drives a whole client and its server with short scripts; the helpers wrap the steps that many
// tests share. Being Tracked, it can be the owner of the signal connections that the tests make.
class StartUpTest : public testing::Test, public Tracked {
protected:
    void Play(std::string_view script) { drive::RunScript(player, script); }
    // A tap before the label appears would find nothing to touch, so the script waits for it.
    void TouchTitle() { Play("until shown MainTitleUI/Label_Touch\n tap TouchArea"); }
    void AwaitBox(std::string_view words) { Play(fmt::format("until contains MessageBoxUI/_message \"{}\"", words)); }
    void TapOk() { Play("tap MessageBoxUI/_okButton"); }

    template <class M>
    void Record(std::vector<M>& messages) {
        // The listener holds on to the caller's vector by reference, so the vector must last for
        // as long as packets may be sent. Packets sent before this call are not recorded.
        Service<NetworkTraffic>().sent.Connect(*this, [&messages](CPacket packet) {
            if (packet.getType() == M::kType) {
                messages.push_back(Decode<M>(packet));
            }
        });
    }

    // Frames of a fifteenth of a second keep the long waits in the scripts down to few steps.
    drive::Player player{{.frameSeconds = 1.0f / 15.0f}};
};

TEST_F(StartUpTest, TheFirstRequestsGoInOrderAndTheLoginIdStaysOutOfTheLog) {
    std::vector<int> sent;
    std::string log;
    const Log::Listener listener([&](Log::Level, std::string_view line) { log += line; });
    // Connected before the login is played, since the first requests are the ones of interest.
    Service<NetworkTraffic>().sent.Connect(
        *this, [&](const CPacket& packet) { sent.push_back(static_cast<int>(packet.getType())); });
    Play("login new");

    // Packets of type 0 do not count towards the order and could turn up between the others.
    std::erase(sent, 0);
    // Keeps the first nine. Had fewer been sent, the rest would be filled with zeros and the
    // comparison would fail.
    sent.resize(9);
    EXPECT_THAT(sent, ElementsAre(2, 4, 6, 30, 34, 32, 53, 165, 92));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(Service<Device>().uniqueId)));
}

// The same number can mean different things to the two servers: 2 is an improper access at the
// login and a password at the game server. The last column says whether OK ends the program or
// leaves it running.
TEST_F(StartUpTest, EachRefusalHasItsMessage) {
    const struct {
        const char* request;
        int result;
        const char* words;
        bool okQuits;
    } cases[] = {
        {"C2S_Connect_LoginServer", 1, "new version", false},
        {"C2S_Connect_LoginServer", 2, "잘못된 접근", false},
        {"C2S_Connect_LoginServer", 5, "suspended", true},
        {"C2S_Connect_LoginServer", 6, "30분", true},
        {"C2S_Connect_LoginServer", 7, "점검이 진행중", true},
        {"C2S_Connect_GameServer", 1, "new version", false},
        {"C2S_Connect_GameServer", 2, "PASSWORD", true},
        {"C2S_Connect_GameServer", 4, "already connected", false},
        {"C2S_Connect_GameServer", 9, "deleted", false},
        {"C2S_Connect_GameServer", 10, "suspended", true},
        {"C2S_Connect_GameServer", 11, "30분", true},
    };
    // Creates the account and its stored login once; each row then relaunches with it.
    Play("login veteran");
    for (const auto& [request, result, words, okQuits] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", request, result));
        // The refusal is ordered after the relaunch and before the title is touched, so it meets
        // the row's own attempt to connect.
        Play(fmt::format("relaunch\n server refuse {} {}", request, result));
        TouchTitle();
        AwaitBox(words);
        TapOk();
        Play(okQuits ? "expect quit" : "expect not quit");
    }
}

TEST_F(StartUpTest, AStorePageThatNoBrowserOpensIsReportedBeforeTheLobby) {
    Play("login veteran\n relaunch\n server refuse C2S_Connect_LoginServer 1");
    TouchTitle();
    AwaitBox("new version");
    // Confirming the new version opens the store's page. That fails here, and the player must be
    // told instead of being left at the title.
    TapOk();
    AwaitBox("The page could not be opened in a web browser.");
}

TEST_F(StartUpTest, AnAutomaticGuestLoginCancelsTheWithdrawalOfItsOwnId) {
    Play("login veteran\n relaunch\n server refuse C2S_Connect_LoginServer 4");
    std::vector<C2S_UnregistCancel> cancellations;
    // Recording has to start before the title is touched, because the cancellation follows from
    // that login.
    Record(cancellations);
    TouchTitle();
    AwaitBox("deleted");
    TapOk();
    // With at(), a cancellation that was not sent fails the test by an exception instead of
    // reading past the end of the vector.
    EXPECT_EQ(cancellations.at(0).id, "Guset_00000000000000000000000000000001");
}

TEST_F(StartUpTest, AKoreanDeviceRestartsWhenAGreetingAfterAReconnectionIsRefused) {
    // Ordered after the login, so the refusal waits for the next greeting, the one of the
    // reconnection below.
    Play("login veteran\n server refuse C2S_Connect_GameServer 2");
    Service<Device>().language = "ko";
    Play("call Network ConnectGameServer\n until scene LoginScene");
    // The restart forgets that the player was signed in but keeps their consent to the terms, so
    // they are not asked for it again.
    EXPECT_EQ(Service<Settings>().GetInt("bMember"), 0);
    EXPECT_EQ(Service<Settings>().GetInt("AcceptTerms"), 1);
}

TEST_F(StartUpTest, AFailedStoredSignInOffersTheLoginChoices) {
    Play("login veteran");
    // These are the login types that need an outside service; type 3, the guest, does not and is
    // left out.
    for (const int loginType : {1, 2, 4}) {
        Play(fmt::format("relaunch\n setting LoginType {}", loginType));
        // Puts the outside services in place after the relaunch and before the touch that tries
        // the stored sign-in.
        UseDesktopServices(Service<OutsideServices>(), {});
        TouchTitle();
        Play("until shown _cdnDownloadObj\n until reachable _guestLoginButton\n expect enabled _facebookLoginButton");
    }
}

TEST_F(StartUpTest, WithoutInternetItKeepsAskingAndThenGoesOn) {
    bool online = false;
    // Reads the variable at each call, so the test goes online later by changing it.
    Service<Device>().isInternetReachable = [&] { return online; };
    TouchTitle();
    AwaitBox("internet connection");
    TapOk();
    // Confirming the box starts a new attempt, and as the device is still offline the box comes
    // back.
    Play("expect shown ConnectUI");
    AwaitBox("internet connection");
    online = true;
    // The second box is not confirmed: the start-up notices the connection by itself and goes on.
    AwaitBox("new game data");
}

TEST_F(StartUpTest, TheBypassDevicePlaysDuringMaintenanceAndANewerAppUsesTheTestServer) {
    Service<BuildConfig>().maintenanceBypassDevice = Service<Device>().uniqueId;
    // Closes the server to everyone else and makes this app newer than the open version. The
    // bundle address leads nowhere useful, so the login can succeed only if this road does not
    // depend on it.
    Play(
        "server config serveruse 0\n server config openVersion 0.9.9\n server config bundleAosUrl http://127.0.0.1:1/");
    Play("login veteran");
    EXPECT_EQ(Network::Instance->_connectServerType, Network::kAlphaServer);
}

TEST_F(StartUpTest, ABundleTableThatIsNoTableCountsAsAFailedDownload) {
    // Makes the table's address that of an ordinary bundle.
    const std::string sounds = player.GetServer().ContentAddress() + "/bundles/1.0.0/sounds.zip?";
    // The question mark turns whatever the client appends into a query, so the address still names
    // the sounds. The download itself succeeds, and it is the lack of a table inside that must
    // count as a failure.
    player.GetServer().SetConfigValue("bundleAosUrl", sounds);
    TouchTitle();
    AwaitBox("interrupted");
}

TEST_F(StartUpTest, ABundleTableWithoutBundlesCountsAsAFailedDownload) {
    // The second table does have a row, but row 0 is no bundle, so it counts as empty just as the
    // first does.
    for (const char* rows : {"", R"(<Data ID="0" Version="1"/>)"}) {
        const TableServer tables(rows);
        player.GetServer().SetConfigValue("bundleAosUrl", tables.Address());
        // Relaunches so that the new address is read; each round has a server of its own with a
        // different one.
        Play("relaunch");
        TouchTitle();
        AwaitBox("interrupted");
    }
}

TEST_F(StartUpTest, TheBundleTableCanOrderTheCacheToBeEmptied) {
    for (const std::string_view order : {"", "ClearCaching"}) {
        // Row 0 carries the order in its ResourcePath. Row 1 is there so that the table has a
        // bundle and is not refused as empty.
        const TableServer tables(
            fmt::format(R"(<Data ID="0" ResourcePath="{}" Version="1"/><Data ID="1" BundleFileName="a"/>)", order));
        player.GetServer().SetConfigValue("bundleAosUrl", tables.Address());
        Play("relaunch");
        // Stored after the relaunch and before the table is fetched, so that what happens to it is
        // the doing of the table. It must survive the empty order and be gone after the other.
        Service<BundleCache>().Store("old", 1, "bytes");
        TouchTitle();
        AwaitBox("new game data");
        EXPECT_EQ(Service<BundleCache>().Load("old", 1).has_value(), order.empty());
    }
}

TEST_F(StartUpTest, TheMovoBuildOpensWithItsStoresMovieInKorean) {
    // Set before the first script runs, because the movie is chosen as the start-up begins.
    Service<BuildConfig>().movoStore = true;
    Play("until text PlaceholderUI/Label_Title \"스토어 영상\"\n until hidden PlaceholderUI within 3");
}

// A flag left on would carry an automatic battle into the session after the restart.
TEST_F(StartUpTest, ARestartEndsTheRepeatingOfBattles) {
    Play("login veteran");
    Service<AutoRepeat>().IsTowerDungeonAutoRestart = true;
    Play("call PlatformHelper RestartGame");
    EXPECT_FALSE(Service<AutoRepeat>().IsAnyOn());
}

TEST_F(StartUpTest, TablesThatFailToLoadEndInABoxThatQuits) {
    Play("login veteran");
    // The version is copied from the real row so that the damaged entry counts as up to date; with
    // another version it would be downloaded afresh and the test would not reach the failure.
    const auto english =
        GameTables().FindIf<BundleProperty>([](auto& row) { return row._bundleFileName == "xml_english"; });
    const std::string address = player.GetServer().ContentAddress() + "/bundles/1.0.0/xml_english.zip";
    // The bytes are a proper archive of something else, so it opens but has no tables in it.
    Service<BundleCache>().Store(address, english->_version,
                                 *ReadFile(ContentFolder() / "cdn/bundles/1.0.0/sounds.zip"));

    Play("relaunch");
    TouchTitle();
    AwaitBox("could not be read");
    TapOk();
    Play("expect quit");
}

TEST_F(StartUpTest, AMergedRegionIsUsedAsTheFirstKoreanOneWithoutBeingStored) {
    // The setting is made before the title appears, and the first toggle must show as chosen.
    Play("setting RealServerType 7\n until shown MainTitleUI/Label_Touch\n expect on _serverToggle1");
    EXPECT_EQ(PlatformHelper::Instance->GetRealServerType(), PlatformHelper::RealServerType::kKorean);
    // The mapping happens on reading. The stored 7 stays, so the player's original region is not
    // lost.
    EXPECT_EQ(Service<Settings>().GetInt("RealServerType"), 7);
}

TEST_F(StartUpTest, AnOverlappingSceneChangeRunsOnlyItsOwnFollowUpOnItsOwnScene) {
    using enum LoadingUI::LoadingUIState;
    Play("login veteran");
    std::vector<std::string> heard;
    // Two listeners for the two kinds of follow-up: one belongs to a battle, the other notes which
    // scene is current when the lobby's bar is shown.
    Service<SceneChangeSignals>().setUpBattle.Connect(*this, [&] { heard.push_back("battle"); });
    Service<SceneChangeSignals>().showTopBar.Connect(*this, [&] { heard.push_back(Service<Scenes>().Current()); });

    LoadingUI::Instance->LoadSecene("Lobby_v01", kArena);
    // Waits until the old scene is gone and the first target is not yet in place, then asks for
    // the second.
    Play("until scene Empty");
    LoadingUI::Instance->LoadSecene("Lobby_v01Night", kLobby);
    // The extra second gives a late follow-up of the first change time to show itself.
    Play("until hidden LoadingUI\n wait 1");
    // One entry proves three things: no battle was set up, the bar was shown once, and by then the
    // second scene was the current one.
    EXPECT_THAT(heard, ElementsAre("Lobby_v01Night"));
}

// Whatever frame of a change the next one is asked in (before the old scene goes, in the empty scene, while the new one
// is read, as it is built), the later change ends the way a lone one does: its own scene, the covers lifted.
TEST_F(StartUpTest, ASceneChangeAskedAtAnyFrameOfAnotherEndsOnItsSceneUncovered) {
    using enum LoadingUI::LoadingUIState;
    Play("login veteran");
    // A change between the lobby's scenes takes a few frames; this goes on past its end.
    constexpr int kFrames = 12;
    // Frame 0 asks for the second change straight after the first, without a step between. Each
    // round ends on Lobby_v01, which is where the next one starts.
    for (int frame = 0; frame <= kFrames; ++frame) {
        SCOPED_TRACE(fmt::format("asked in frame {} of the first", frame));
        LoadingUI::Instance->LoadSecene("Lobby_v01Night", kLobby);
        for (int step = 0; step < frame; ++step) {
            player.Step();
        }
        LoadingUI::Instance->LoadSecene("Lobby_v01", kLobby);
        // There are three covers, and any of them left behind would block the lobby, so each is
        // awaited with a limit.
        Play("until hidden LoadingUI within 5\n until hidden WaitUI within 5\n until hidden ConnectUI within 5");
        EXPECT_EQ(Service<Scenes>().Current(), "Lobby_v01");
        // The current scene alone does not show that the player can act; the button must also be
        // free of anything lying over it.
        EXPECT_TRUE(drive::IsReachable("Button_Battle"));
    }
}

TEST_F(StartUpTest, AScoreReportThatFailsOrIsNeverAnsweredEndsTheWait) {
    Play("login veteran\n wait 2");
    const auto games = std::make_shared<Games>();
    Service<OutsideServices>().games = games;

    SocialManager::Instance->ShowLearderboard();
    // No answer is given here. The wait still holds after 19 seconds and must end within two more,
    // which places the limit between 19 and 21.
    Play("wait 19\n expect shown WaitUI\n until hidden WaitUI within 2");
    for (const bool succeeded : {false, true}) {
        SocialManager::Instance->ShowLearderboard();
        // Answers by hand. The page opens on success alone, so the count is still 0 after the
        // failure and 1 after this second round.
        games->answer(succeeded);
        Play("until hidden WaitUI within 0.5");
        EXPECT_EQ(games->views, succeeded ? 1 : 0);
    }
}

TEST_F(StartUpTest, OnlyClearedMissionsWithAKeyAreReportedAsAchievements) {
    Play("login veteran\n wait 2");
    const auto games = std::make_shared<Games>();
    Service<OutsideServices>().games = games;
    const auto mission = [](int id, const char* key) {
        auto row = std::make_shared<NormalMissionData>();
        row->ID = id;
        row->GoogleKey = key;
        return row;
    };
    GameTables().Replace<NormalMissionData>({mission(1, "cleared"), mission(2, ""), mission(3, "open")});
    // Of the cleared missions 2 has no key and 99 has no row, while 3 has a key but is not
    // cleared. That leaves mission 1 to be reported.
    SocialManager::Instance->clearedMissions = [] { return std::vector{1, 2, 99}; };

    SocialManager::Instance->ShowAchievement();
    Play("wait 1\n expect hidden WaitUI");
    ASSERT_THAT(games->achievements, ElementsAre("cleared"));
    // The page opens once without waiting for the report's answer, and a second time when that
    // answer arrives.
    EXPECT_EQ(games->views, 1);
    games->answer(true);
    EXPECT_EQ(games->views, 2);
}

TEST_F(StartUpTest, AVideoPaysWhenTheServerAllowsItAndNotAgainDuringItsCoolDown) {
    Play("login veteran\n wait 2");
    const int64_t rubies = UserInfo::Instance->_ruby;
    // The placeholder stands for the video. It is closed after a second, and the reward is paid
    // all the same.
    Play(
        "call UserInfo C2S_ShowVideoADRuby\n until shown PlaceholderUI\n wait 1\n tap PlaceholderUI/Button_Close\n "
        "wait 1");
    EXPECT_GT(UserInfo::Instance->_ruby, rubies) << "nobody reports how far the video was watched";
    EXPECT_GT(UserInfo::Instance->_adRubyTime, 0);

    const int64_t paid = UserInfo::Instance->_ruby;
    // During the cool-down a box appears in place of the video. The wait at the end gives a second
    // payment time to arrive before the balance is compared.
    Play("call UserInfo C2S_ShowVideoADRuby\n until shown MessageBoxUI\n expect hidden PlaceholderUI\n wait 1");
    EXPECT_EQ(UserInfo::Instance->_ruby, paid);
}

TEST_F(StartUpTest, APictureIsFetchedOnceAndAFailureKeepsIt) {
    // No script has run yet, and the sprite needs a running client before it can be made.
    player.Start();
    DownloadSprite& sprite = Object::Create("Page").Add<DownloadSprite>();
    const std::string folder = player.GetServer().ContentAddress() + "/png/guide/eng/";
    sprite.SetTexture(folder + "Adventure_0.png", {300, 200});
    Play("expect shown WaitUI\n until hidden WaitUI");
    const Picture& picture = *sprite.Owner().Get<Picture>();
    // Holding the first texture keeps it alive, so the comparison at the end cannot be fooled by a
    // new texture at the same address.
    const std::shared_ptr<Texture> first = picture.GetTexture();
    // Without a first picture, two empty pointers would be equal and the last check would pass for
    // nothing.
    ASSERT_TRUE(first);

    // The same address again needs no download, so no wait appears.
    sprite.SetTexture(folder + "Adventure_0.png", {1, 1});
    Play("expect hidden WaitUI");
    sprite.SetTexture(folder + "Missing.png", {1, 1});
    Play("until hidden WaitUI");
    EXPECT_EQ(picture.GetTexture(), first);
    // Neither the repeated request nor the failed one applied its size of 1 by 1.
    EXPECT_EQ(picture.Size(), Vec2(300, 200));
}

TEST_F(StartUpTest, ANicknameChangeReachesTheAccount) {
    Play("login veteran");
    ChangeNickNameUI::Instance->Show();
    Play("wait 1\n type Input_Nickname 하늘\n tap Button_Change");
    // This box asks for confirmation; the one awaited next reports the server's answer, and the
    // account is read after that.
    TapOk();
    AwaitBox("has been changed");
    EXPECT_EQ(UserInfo::Instance->_nickName, "하늘");
}

}  // namespace
}  // namespace ff
