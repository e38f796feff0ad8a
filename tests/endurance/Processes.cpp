/*
 * Starts programs with posix_spawn and sends all their output to a file, which is also how a
 * starting server reports back: StartServer polls that file until its first line gives the ports.
 * ScratchRealm keeps those ports for restarts and writes them into the configuration that its
 * clients read. A Process owns its child through _pid, where -1 means there is none left to kill
 * or wait for.
 */
#include "tests/endurance/Processes.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "engine/base/Files.h"

namespace ff::drive {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr auto kPatience = 120s;
constexpr auto kServerStart = 30s;
constexpr std::string_view kSlots[] = {"dev",       "alpha",  "real",   "asia",   "global", "korea2",
                                       "indonesia", "korea3", "korea4", "korea5", "korea6", "korea7"};

// The pointers borrow from `words`, which must stay alive and unchanged while they are used.
std::vector<char*> PointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    // The null pointer marks the end of the list for posix_spawn.
    pointers.push_back(nullptr);
    return pointers;
}

// This process's environment, with the temporary folder moved to `folder`.
std::vector<std::string> EnvironmentWithTemporaryFolder(const fs::path& folder) {
    // The inherited TMPDIR is skipped below, so the child finds just this one.
    std::vector<std::string> variables{"TMPDIR=" + folder.string()};
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("TMPDIR=")) {
            variables.emplace_back(*variable);
        }
    }
    return variables;
}

}  // namespace

fs::path Program(std::string_view name) {
    return ExecutableFolder().parent_path() / "bin" / name;
}

Process::Process(std::vector<std::string> arguments, const fs::path& temporary, const fs::path& output) {
    std::vector<std::string> environment = EnvironmentWithTemporaryFolder(temporary);
    const std::vector<char*> argv = PointersTo(arguments);
    const std::vector<char*> envp = PointersTo(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Truncating drops an earlier run's output, so StartServer cannot take an old ready line for
    // the new server's.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order they were added, so errors follow output into the file opened
    // above.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int status = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (status != 0) {
        throw std::runtime_error(fmt::format("cannot start {}", arguments[0]));
    }
}

// The source is left with -1, so its destructor does not kill the child that has moved here.
Process::Process(Process&& other) noexcept : _pid(std::exchange(other._pid, -1)) {}

Process::~Process() {
    if (_pid > 0) {
        Kill();
    }
}

void Process::Kill() {
    Stop(SIGKILL);
}

int Process::Stop(int signal) {
    kill(_pid, signal);
    return Wait();
}

int Process::Wait() {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    int status = 0;
    while (waitpid(_pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            // After the kill, a blocking waitpid collects the child, so that no zombie stays
            // behind.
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

Process StartServer(const fs::path& database, const std::vector<std::string>& options, Ports& ports,
                    const fs::path& temporary, const fs::path& output) {
    std::vector<std::string> arguments{
        Program("fivefold-server"),    "--database",   database.string(),           "--content-port",
        std::to_string(ports.content), "--login-port", std::to_string(ports.login), "--game-port",
        std::to_string(ports.game)};
    arguments.insert(arguments.end(), options.begin(), options.end());
    Process server(std::move(arguments), temporary, output);
    const auto deadline = std::chrono::steady_clock::now() + kServerStart;
    // The ready line must open the output, as sscanf matches from the start. A missing or empty
    // file, or a line cut off after login, gives fewer than three numbers, and the loop goes on.
    while (std::sscanf(ReadFile(output).value_or("").c_str(), "ready content=%d login=%d game=%d", &ports.content,
                       &ports.login, &ports.game) != 3) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("the server did not start: " + ReadFile(output).value_or(""));
        }
        std::this_thread::sleep_for(10ms);
    }
    return server;
}

void WriteClientConfiguration(const fs::path& file, const Ports& ports) {
    std::ofstream config(file);
    config << fmt::format(R"({{"configurationHost": "http://127.0.0.1:{}", "servers": {{)", ports.content);
    for (const std::string_view slot : kSlots) {
        config << fmt::format(R"({}"{}": "127.0.0.1:{}")", slot == kSlots[0] ? "" : ", ", slot, ports.login);
    }
    // This text does not pass through fmt, so both braces are written: one closes the servers, the
    // other the whole object. In the format string above, a doubled brace stands for one.
    config << "}}\n";
}

ScratchRealm::ScratchRealm(std::vector<std::string> options) : _options(std::move(options)) {
    // The server comes first, since zero ports get their real numbers only once it is ready.
    StartServer();
    WriteClientConfiguration(Configuration(), _ports);
}

void ScratchRealm::StartServer() {
    // The old server must be gone before the new one takes the same ports and database; emplace
    // alone would start the new one first.
    _server.reset();
    _server.emplace(ff::drive::StartServer(Database(), _options, _ports, Temporary(), Folder() / "server.out"));
}

// For a player "first" the files are first.play and first.out, and the data folder is first. A
// later start replaces both files but names the same data folder, so the guest can carry on.
Process ScratchRealm::StartClient(std::string_view player, std::string_view script) const {
    const fs::path file = Folder() / fmt::format("{}.play", player);
    ReplaceFile(file, script);
    return Process({Program("fivefold-drive"), "--config", Configuration().string(), "--data-dir",
                    (Folder() / player).string(), file.string()},
                   Temporary(), Folder() / fmt::format("{}.out", player));
}

std::string ScratchRealm::OutputOf(std::string_view player) const {
    return ReadFile(Folder() / fmt::format("{}.out", player)).value_or("");
}

fs::path ScratchRealm::Temporary() const {
    const fs::path folder = Folder() / "tmp";
    fs::create_directories(folder);
    return folder;
}

}  // namespace ff::drive
