// The real programs of the build, each run as a process of its own: the stand-in server on free loopback ports, and
// clients that play scripts against it through a configuration file that names it.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Files.h"

namespace ff::drive {

// A program of the build, such as fivefold-server.
std::filesystem::path Program(std::string_view name);

// A process that is killed, if it still runs, when this goes.
class Process {
public:
    // Its output and errors go to `output`. What it leaves in its temporary folder, which it cannot remove once
    // killed, goes with `temporary`.
    Process(std::vector<std::string> arguments, const std::filesystem::path& temporary,
            const std::filesystem::path& output);
    Process(Process&& other) noexcept;
    Process& operator=(Process&&) = delete;
    ~Process();

    void Kill();
    // The exit status; -1 for a signal, or when it has not ended in time.
    int Stop(int signal);
    int Wait();

private:
    pid_t _pid = -1;
};

struct Ports {
    int content = 0;
    int login = 0;
    int game = 0;
};

// Starts fivefold-server with the database and `options`, on `ports`, and waits until it is ready. Zero ports take
// free ones, which `ports` then holds.
Process StartServer(const std::filesystem::path& database, const std::vector<std::string>& options, Ports& ports,
                    const std::filesystem::path& temporary, const std::filesystem::path& output);

// A client configuration that sends every server slot to the stand-in server at `ports`.
void WriteClientConfiguration(const std::filesystem::path& file, const Ports& ports);

// A scratch folder with a stand-in server process in it, its database, and a client configuration that names it.
class ScratchRealm {
public:
    // The server's `options` hold for each start.
    explicit ScratchRealm(std::vector<std::string> options);

    // Zero ports take free ones the first time; later starts reuse them, since the clients know them.
    void StartServer();
    Process& Server() { return *_server; }

    // The client `player` plays the script in its own data folder, so as its own guest, with its output in
    // `player`.out.
    Process StartClient(std::string_view player, std::string_view script) const;
    std::string OutputOf(std::string_view player) const;

    const std::filesystem::path& Folder() const { return _folder.Path(); }
    std::filesystem::path Database() const { return Folder() / "accounts.db"; }

private:
    std::filesystem::path Configuration() const { return Folder() / "config.json"; }
    std::filesystem::path Temporary() const;

    TemporaryFolder _folder;
    std::vector<std::string> _options;
    Ports _ports;
    std::optional<Process> _server;
};

}  // namespace ff::drive
