// The developers' log. The format is always a literal; outside text goes in the arguments.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace ff::Log {

enum class Level {
    kDebug,
    kInfo,
    kError,  // Something went wrong that the program is prepared for.
    kFault,  // A defect in code or content: a missing asset, text key or sprite, or an error that escaped a handler.
};

void Write(Level level, std::string_view line);

// Lines below this level are not printed. Listeners still get them.
void SetPrintedLevel(Level level);

// Receives every line for as long as it lives, on the thread that wrote it.
class Listener {
public:
    using Handler = std::function<void(Level, std::string_view)>;

    explicit Listener(Handler handler);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Handler _handler;
};

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kDebug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kInfo, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kError, fmt::vformat(format, fmt::make_format_args(args...)));
}

// The game carries on after a fault; tests and the scripted player fail on it.
template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kFault, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace ff::Log
