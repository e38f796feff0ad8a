// The real client and the real server, as separate processes, killed outright at random moments: while the client
// downloads its bundles, saves its settings or waits on a request, and while the server answers. Each next start must
// work, with the same account, and with shared state that agrees with it. The moments come from the seed; what is under
// way at each depends on the machine.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <thread>

#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "server/account/Database.h"
#include "tests/endurance/Endurance.h"
#include "tests/endurance/Processes.h"

namespace ff::drive {
namespace {

namespace fs = std::filesystem;

// Logs in, opens the mail and switches the notifications: requests, and saves of the settings.
constexpr std::string_view kErrands = R"(login
tap _mailBoxButton
wait 1
home
tap Button_Option
until received S2C_PushStatus
until hidden WaitUI
tap _togglePush0
wait 1
home
)";

class Machine {
public:
    Machine() : _realm({"--seed", std::to_string(Seed()), "--past-tutorial"}) {}

    void StartServer() { _realm.StartServer(); }
    void KillServer() { _realm.Server().Kill(); }
    void ForgetDownloads() { fs::remove_all(_realm.Folder() / kClient / "cache"); }
    int StopServer() { return _realm.Server().Stop(SIGTERM); }

    // The client plays the script with the same data folder each time.
    Process StartClient(std::string_view script) { return _realm.StartClient(kClient, script); }

    void PlayWhole(std::string_view script) { EXPECT_EQ(StartClient(script).Wait(), 0) << _realm.OutputOf(kClient); }

    // Kills the client after a random share of the time that a whole run takes.
    void PlayAndKill(std::string_view script, Random& dice) {
        Process client = StartClient(script);
        std::this_thread::sleep_for(std::chrono::duration<float>(dice.Range(0.2f, 6.0f)));
        client.Kill();
    }

    int64_t AccountCount() const { return Count("SELECT COUNT(*) FROM accounts"); }

    // The accounts whose public profile does not show their name and level.
    int64_t ProfilesAtOdds() const {
        return Count(
            "SELECT COUNT(*) FROM accounts LEFT JOIN profiles USING (uid) WHERE profiles.nickname IS NOT"
            " accounts.nickname OR json_extract(data, '$.level') IS NOT json_extract(state, '$.level')");
    }

    int64_t SimulatedPlayerCount() const { return Count("SELECT COUNT(*) FROM profiles WHERE simulated"); }

private:
    static constexpr std::string_view kClient = "client";

    int64_t Count(const char* query) const {
        server::Database database(_realm.Database());
        return std::stoll(database.Run(query)[0][0]);
    }

    ScratchRealm _realm;
};

TEST(Killed, ClientAndServerStartAgainWithTheSameAccount) {
    Machine machine;
    Random dice(Seed());
    // The first starts download every bundle.
    for (int kill = 0; kill < 2 * Rounds(); ++kill) {
        machine.PlayAndKill(kErrands, dice);
    }
    machine.PlayWhole(kErrands);
    machine.PlayWhole("login\nexpect text _nickNameLabel Robin");

    for (int kill = 0; kill < Rounds(); ++kill) {
        // Without its bundles, the client is downloading again when the server dies.
        machine.ForgetDownloads();
        Process client = machine.StartClient(kErrands);
        std::this_thread::sleep_for(std::chrono::duration<float>(dice.Range(0.3f, 6.0f)));
        machine.KillServer();
        client.Kill();
        machine.StartServer();
        machine.PlayAndKill(kErrands, dice);
    }

    machine.PlayWhole("login\nexpect text _nickNameLabel Robin");
    EXPECT_EQ(machine.StopServer(), 0);
    EXPECT_EQ(machine.AccountCount(), 1);
    EXPECT_EQ(machine.ProfilesAtOdds(), 0);
    EXPECT_EQ(machine.SimulatedPlayerCount(), 12) << "seeded once, however often the server started";
}

}  // namespace
}  // namespace ff::drive
