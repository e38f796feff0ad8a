// What the scripted player throws when the game does not do as the script says.
#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace ff::drive {

class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

}  // namespace ff::drive
