// The real client and the real server, as separate processes, killed outright at random moments: while the client
// downloads its bundles, saves its settings or waits on a request, and while the server answers. Each next start must
// work, with the same account, and with shared state that agrees with it. The moments come from the seed; what is under
// way at each depends on the machine.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "server/account/Database.h"
#include "tests/endurance/Endurance.h"

namespace ff::drive {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr auto kPatience = 120s;
constexpr std::string_view kSlots[] = {"dev",       "alpha",  "real",   "asia",   "global", "korea2",
                                       "indonesia", "korea3", "korea4", "korea5", "korea6", "korea7"};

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

fs::path Program(std::string_view name) {
    return ExecutableFolder().parent_path() / "bin" / name;
}

std::vector<char*> PointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// This process's environment, with the temporary folder moved to `folder`.
std::vector<std::string> EnvironmentWithTemporaryFolder(const fs::path& folder) {
    std::vector<std::string> variables{"TMPDIR=" + folder.string()};
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("TMPDIR=")) {
            variables.emplace_back(*variable);
        }
    }
    return variables;
}

class Process {
public:
    // What the process leaves in its temporary folder, which it cannot remove once killed, goes with `temporary`.
    Process(std::vector<std::string> arguments, const fs::path& temporary, const fs::path& output) {
        std::vector<std::string> environment = EnvironmentWithTemporaryFolder(temporary);
        const std::vector<char*> argv = PointersTo(arguments);
        const std::vector<char*> envp = PointersTo(environment);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const int status = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (status != 0) {
            throw std::runtime_error(fmt::format("cannot start {}", arguments[0]));
        }
    }

    Process(Process&& other) noexcept : _pid(std::exchange(other._pid, -1)) {}
    Process& operator=(Process&&) = delete;

    ~Process() {
        if (_pid > 0) {
            Kill();
        }
    }

    void Kill() { Stop(SIGKILL); }

    // The exit status; -1 for a signal, or when it has not ended in time.
    int Stop(int signal) {
        kill(_pid, signal);
        return Wait();
    }

    int Wait() {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        int status = 0;
        while (waitpid(_pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(_pid, SIGKILL);
                waitpid(_pid, &status, 0);
                _pid = -1;
                return -1;
            }
            std::this_thread::sleep_for(10ms);
        }
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _pid = -1;
};

struct Ports {
    int content = 0;
    int login = 0;
    int game = 0;
};

class Machine {
public:
    Machine() {
        StartServer();
        std::ofstream config(_folder.Path() / "config.json");
        config << fmt::format(R"({{"configurationHost": "http://127.0.0.1:{}", "servers": {{)", _ports.content);
        for (const std::string_view slot : kSlots) {
            config << fmt::format(R"({}"{}": "127.0.0.1:{}")", slot == kSlots[0] ? "" : ", ", slot, _ports.login);
        }
        config << "}}\n";
    }

    // Zero ports take free ones the first time; later starts reuse them, since the client knows them.
    void StartServer() {
        const fs::path output = _folder.Path() / "server.out";
        _server.emplace(
            std::vector<std::string>{Program("fivefold-server"), "--database", Database().string(), "--content-port",
                                     std::to_string(_ports.content), "--login-port", std::to_string(_ports.login),
                                     "--game-port", std::to_string(_ports.game), "--seed", std::to_string(Seed()),
                                     "--past-tutorial"},
            Temporary(), output);
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (std::sscanf(ReadFile(output).value_or("").c_str(), "ready content=%d login=%d game=%d", &_ports.content,
                           &_ports.login, &_ports.game) != 3) {
            if (std::chrono::steady_clock::now() > deadline) {
                throw std::runtime_error("the server did not start: " + ReadFile(output).value_or(""));
            }
            std::this_thread::sleep_for(10ms);
        }
    }

    void KillServer() { _server->Kill(); }
    void ForgetDownloads() { fs::remove_all(_folder.Path() / "client" / "cache"); }
    int StopServer() { return _server->Stop(SIGTERM); }

    // The client plays the script with the same data folder each time.
    Process StartClient(std::string_view script) {
        const fs::path file = _folder.Path() / "script.play";
        ReplaceFile(file, script);
        return Process({Program("fivefold-drive"), "--config", (_folder.Path() / "config.json").string(), "--data-dir",
                        (_folder.Path() / "client").string(), file.string()},
                       Temporary(), ClientOutput());
    }

    void PlayWhole(std::string_view script) {
        EXPECT_EQ(StartClient(script).Wait(), 0) << ReadFile(ClientOutput()).value_or("");
    }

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
    int64_t Count(const char* query) const {
        server::Database database(Database());
        return std::stoll(database.Run(query)[0][0]);
    }

    fs::path Database() const { return _folder.Path() / "accounts.db"; }
    fs::path ClientOutput() const { return _folder.Path() / "client.out"; }

    fs::path Temporary() const {
        const fs::path folder = _folder.Path() / "tmp";
        fs::create_directories(folder);
        return folder;
    }

    TemporaryFolder _folder;
    Ports _ports;
    std::optional<Process> _server;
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
