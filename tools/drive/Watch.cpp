/*
 * Turns passing messages and logged lines into small records that a script can query later. Signal
 * handlers and log listeners feed the Record methods, and the query methods read what those kept.
 * Messages carry a flag that tells fresh ones from ones a condition has used, and the player's
 * next action drops the used ones. Both log watches lock their mutex in every method, while
 * MessageWatch takes no lock.
 */
#include "tools/drive/Watch.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Services.h"
#include "net/Network.h"
#include "tools/drive/Failure.h"

namespace ff::drive {

MessageWatch::MessageWatch(const std::filesystem::path& traceFile) {
    // With no path the stream stays closed, and Record tests is_open before it formats anything.
    if (traceFile.empty()) {
        return;
    }
    _trace.open(traceFile);
    if (!_trace) {
        throw Failure("cannot write {}", traceFile.string());
    }
}

void MessageWatch::Attach() {
    NetworkTraffic& traffic = Service<NetworkTraffic>();
    traffic.sent.Connect(*this, [this](const CPacket& packet) { Record(Direction::kSent, packet); });
    traffic.received.Connect(*this, [this](const CPacket& packet) { Record(Direction::kReceived, packet); });
}

bool MessageWatch::HasSeen(Direction direction, PacketType type) {
    const auto entry = _seen.find({direction, type});
    if (entry == _seen.end()) {
        return false;
    }
    // Marked rather than erased, so asking again before the next action still gives true.
    entry->second = true;
    return true;
}

void MessageWatch::OnPlayerAction() {
    // A message that came but was not yet asked about survives the action, so a later condition
    // can still find it.
    std::erase_if(_seen, [](const auto& entry) { return entry.second; });
}

void MessageWatch::Record(Direction direction, const CPacket& packet) {
    // Assigns even when the entry exists: a repeat of a message already used becomes fresh again
    // and outlives the next action.
    _seen[{direction, packet.getType()}] = false;
    if (direction == Direction::kSent) {
        ++_sentCount;
        sent.Emit(packet);
    }
    if (_trace.is_open()) {
        // Line by line, so that a player that is killed leaves whole lines.
        _trace << fmt::format("{} {:02x}", static_cast<char>(direction), fmt::join(packet.getBuffer(), "")) << '\n'
               << std::flush;
    }
}

void FaultWatch::Expect(std::string text) {
    const std::lock_guard lock(_mutex);
    _expected.push_back({std::move(text)});
}

void FaultWatch::CheckNoneUnexpected() {
    const std::lock_guard lock(_mutex);
    if (!_unexpected.empty()) {
        // The list is emptied before the throw, so each batch is reported once and a caller that
        // catches the Failure can carry on.
        const std::vector<std::string> faults = std::exchange(_unexpected, {});
        throw Failure("fault: {}", fmt::join(faults, "\nfault: "));
    }
}

void FaultWatch::CheckAllExpectedCame() {
    const std::lock_guard lock(_mutex);
    // The expectations are all dropped, even when the first unmet one throws, so the next call
    // starts from an empty list.
    for (const Expectation& expectation : std::exchange(_expected, {})) {
        if (!expectation.met) {
            throw Failure("the expected fault \"{}\" never came", expectation.text);
        }
    }
}

void FaultWatch::Record(Log::Level level, std::string_view line) {
    if (level != Log::Level::kFault) {
        return;
    }
    const std::lock_guard lock(_mutex);
    bool expected = false;
    // There is no early exit, because one line can meet several expectations: "net timeout" meets
    // both "net" and "timeout". A met one stays in the list and keeps excusing later faults.
    for (Expectation& expectation : _expected) {
        if (line.find(expectation.text) != std::string_view::npos) {
            expectation.met = expected = true;
        }
    }
    // A fault that repeats is held once, so it cannot flood the report.
    if (!expected && std::ranges::find(_unexpected, line) == _unexpected.end()) {
        _unexpected.emplace_back(line);
    }
}

bool ErrorWatch::HasLogged(std::string_view part) {
    const std::lock_guard lock(_mutex);
    return std::ranges::any_of(_lines,
                               [part](const std::string& line) { return line.find(part) != std::string::npos; });
}

void ErrorWatch::Forget() {
    const std::lock_guard lock(_mutex);
    _lines.clear();
}

void ErrorWatch::Record(Log::Level level, std::string_view line) {
    if (level < Log::Level::kError) {
        return;
    }
    const std::lock_guard lock(_mutex);
    if (std::ranges::find(_lines, line) == _lines.end()) {
        _lines.emplace_back(line);
    }
}

}  // namespace ff::drive
