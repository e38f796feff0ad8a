// What the scripted player remembers of a run: the messages that passed, and the faults that were logged.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Log.h"
#include "engine/base/Signal.h"
#include "net/protocol/PacketType.h"

namespace ff {
class CPacket;
}

namespace ff::drive {

enum class Direction : char { kSent = '>', kReceived = '<' };

class MessageWatch : public Tracked {
public:
    // With a file, each message becomes a line of it: the direction, a space, and the whole frame in hex.
    explicit MessageWatch(const std::filesystem::path& traceFile);

    // Listens to the current world.
    void Attach();

    // Once true, it stays so until the player next acts; after that it takes a new message.
    bool HasSeen(Direction direction, PacketType type);
    void OnPlayerAction();
    void Forget() { _seen.clear(); }
    // Every message sent since the launch, whatever Forget has cleared.
    size_t SentCount() const { return _sentCount; }
    // Each message that the game sends, in this launch and every later one.
    Signal<const CPacket&> sent;

private:
    void Record(Direction direction, const CPacket& packet);

    std::ofstream _trace;
    // True for those that a condition has already met.
    std::map<std::pair<Direction, PacketType>, bool> _seen;
    size_t _sentCount = 0;
};

class FaultWatch {
public:
    // From now on faults that contain this text are in order, and one must come.
    void Expect(std::string text);

    // These throw Failure.
    void CheckNoneUnexpected();
    void CheckAllExpectedCame();

private:
    struct Expectation {
        std::string text;
        bool met = false;
    };

    void Record(Log::Level level, std::string_view line);

    // The content server logs from threads of its own.
    std::mutex _mutex;
    std::vector<Expectation> _expected;
    std::vector<std::string> _unexpected;
    Log::Listener _listener{[this](Log::Level level, std::string_view line) { Record(level, line); }};
};

// The errors and faults that the game has logged since the launch or the last Forget, for a script that checks that
// one it has seen before does not come back.
class ErrorWatch {
public:
    bool HasLogged(std::string_view part);
    void Forget();

private:
    void Record(Log::Level level, std::string_view line);

    std::mutex _mutex;
    // Each line once.
    std::vector<std::string> _lines;
    Log::Listener _listener{[this](Log::Level level, std::string_view line) { Record(level, line); }};
};

}  // namespace ff::drive
