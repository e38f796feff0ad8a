/*
 * Prints each line to standard error through spdlog and then hands it to the registered listeners.
 * One Output, made at first use, holds the logger and the listener list, and its mutex covers both
 * steps.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

namespace ff::Log {
namespace {

struct Output {
    // Recursive, so that a listener that writes a line itself does not deadlock.
    std::recursive_mutex mutex;
    spdlog::logger logger{"fivefold", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<const Listener::Handler*> listeners;

    Output() { logger.set_pattern("%T.%e %^%l%$ %v"); }
};

Output& TheOutput() {
    static Output output;
    return output;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    // Indexed by Level, so it must keep the order of that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::err,
                                                     spdlog::level::critical};
    return kLevels[static_cast<int>(level)];
}

}  // namespace

void Write(Level level, std::string_view line) {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    output.logger.log(ToSpdlog(level), line);
    for (const Listener::Handler* listener : output.listeners) {
        (*listener)(level, line);
    }
}

void SetPrintedLevel(Level level) {
    TheOutput().logger.set_level(ToSpdlog(level));
}

Listener::Listener(Handler handler) : _handler(std::move(handler)) {
    const std::lock_guard lock(TheOutput().mutex);
    // The member's address is the key that the destructor erases by.
    TheOutput().listeners.push_back(&_handler);
}

Listener::~Listener() {
    const std::lock_guard lock(TheOutput().mutex);
    std::erase(TheOutput().listeners, &_handler);
}

}  // namespace ff::Log
