// The table of the script's commands. Any file of this folder may add to it:
//
//     [[maybe_unused]] const bool kRegistered = RegisterCommands({
//         {"hello", "NAME", [](Player& player, Words& words) { player.Tap(words.Take()); }},
//     });
#pragma once

#include <initializer_list>
#include <map>
#include <string_view>

#include "tools/drive/Player.h"
#include "tools/drive/Words.h"

namespace ff::drive {

struct Command {
    // One word, or two as in "server drop".
    std::string_view name;
    std::string_view usage;
    void (*run)(Player& player, Words& words);
};

bool RegisterCommands(std::initializer_list<Command> commands);
const std::map<std::string_view, Command>& AllCommands();

}  // namespace ff::drive
