/*
 * Runs a sibling program with its standard error on a pipe, times it until a given line appears
 * there, and then reads its peak memory from /proc. The child has to outlive that reading, so it
 * is killed and reaped only as Launch returns.
 */
#include "tools/bench/Launch.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/base/Files.h"
#include "tools/bench/Samples.h"
#include "tools/drive/Failure.h"

namespace ff::bench {
namespace {

constexpr std::string_view kFirstFrameLine = "The first frame is drawn";
constexpr int kPatienceMilliseconds = 60'000;

// A process whose standard error is read here.
class Child {
public:
    explicit Child(std::vector<std::string> command) : _name(command.front()) {
        std::vector<char*> words;
        for (std::string& word : command) {
            words.push_back(word.data());
        }
        words.push_back(nullptr);

        int ends[2];
        if (pipe(ends) != 0) {
            throw drive::Failure("there is no pipe for {}", _name);
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        const int error = posix_spawn(&_id, words.front(), &actions, nullptr, words.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // With the parent's copy of the writing end closed, read can return 0 as soon as the child
        // has gone; otherwise the pipe would stay open and poll would run out its full wait.
        close(ends[1]);
        _output = ends[0];
        // A constructor that throws gets no destructor call, so the reading end is closed here.
        if (error != 0) {
            close(_output);
            throw drive::Failure("{} cannot be started", _name);
        }
    }

    ~Child() {
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
        close(_output);
    }

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t Id() const { return _id; }

    // Searches everything said so far, so a text split between two reads is still found. The 60
    // seconds apply to each wait for more output, not to the whole; a timeout counts as 0 bytes
    // and throws just as the end of the output does.
    void AwaitOutput(std::string_view text) const {
        for (std::string said; said.find(text) == std::string::npos;) {
            char bytes[4096];
            pollfd wanted{_output, POLLIN};
            const ssize_t count = poll(&wanted, 1, kPatienceMilliseconds) == 1 ? read(_output, bytes, sizeof bytes) : 0;
            if (count <= 0) {
                throw drive::Failure("{} never said \"{}\", only:\n{}", _name, text, said);
            }
            said.append(bytes, count);
        }
    }

private:
    std::string _name;
    pid_t _id = 0;
    int _output = -1;
};

}  // namespace

FirstFrame Launch(std::string_view program, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), (ExecutableFolder() / program).string());
    std::optional<Child> child;
    // The child is constructed inside the timed call, so starting the process counts too.
    const double milliseconds = MillisecondsOf([&] { child.emplace(arguments).AwaitOutput(kFirstFrameLine); });
    return {milliseconds, PeakMegabytes(std::to_string(child->Id()))};
}

double PeakMegabytes(const std::string& process) {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0.0; word == "VmHWM:" && status >> kilobytes) {
            // Linux gives the figure in kB: 204800 becomes 200.
            return kilobytes / 1024.0;
        }
    }
    throw drive::Failure("the peak memory of process {} cannot be read", process);
}

}  // namespace ff::bench
