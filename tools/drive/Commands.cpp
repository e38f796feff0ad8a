/*
 * Holds the single table of script commands and adds those that drive the player directly, along
 * with settings and a printout of the screen. Files of commands call RegisterCommands from the
 * initializer of a namespace-scope constant, so the table fills during static initialization, and
 * AllCommands then gives read access to it. A command takes its arguments from the script's words
 * in order and hands them on, mostly to Player.
 */
#include "tools/drive/Commands.h"

#include "engine/platform/Settings.h"
#include "engine/scene/Services.h"

namespace ff::drive {
namespace {

// The map is local to the function so that it is built on first use: constants in other files may
// register before this file's own are initialized.
std::map<std::string_view, Command>& CommandTable() {
    static std::map<std::string_view, Command> commands;
    return commands;
}

void Drag(Player& player, Words& words) {
    const std::string name = words.Take();
    const auto x = words.TakeNumber<float>();
    const auto y = words.TakeNumber<float>();
    player.Drag(name, {x, y});
}

void Wheel(Player& player, Words& words) {
    const std::string name = words.Take();
    // NAME is taken in a statement of its own, above, because C++ does not fix the order in which
    // a call's arguments are evaluated.
    player.Wheel(name, words.TakeNumber<float>());
}

void Type(Player& player, Words& words) {
    const std::string name = words.Take();
    player.Type(name, words.TakeRest());
}

// Each step is what the input method has put together so far; a step that begins with "=" is finished text.
void Compose(Player& player, Words& words) {
    const std::string name = words.Take();
    std::vector<std::string> steps;
    // Takes all the words that are left, so nothing else can follow the steps.
    while (!words.IsEmpty()) {
        steps.push_back(words.Take());
    }
    player.Compose(name, steps);
}

void PressKey(Player& player, Words& words) {
    player.PressKey(
        words.TakeChoice<Key>({{"enter", Key::kEnter}, {"f1", Key::kF1}, {"f2", Key::kF2}, {"f3", Key::kF3}}));
}

void PrintTree(Player& player, Words&) {
    player.Start();
    fmt::print("{}", DescribeScreen());
}

void SetSetting(Player&, Words& words) {
    const std::string key = words.Take();
    // Asked before the value is taken, since it looks at the next word. Quotes keep digits as
    // text: 5 is stored as an integer, "5" as a string.
    const bool quoted = words.NextIsQuoted();
    const std::string value = words.Take();
    if (const std::optional<int> number = ParseNumber<int>(value); number && !quoted) {
        Service<Settings>().SetInt(key, *number);
    } else {
        Service<Settings>().SetString(key, value);
    }
}

void LetMonkeyLoose(Player& player, Words& words) {
    const auto actions = words.TakeNumber<int>();
    const std::string avoiding = words.TakeIf("avoiding") ? words.Take() : std::string();
    player.Monkey(actions, avoiding);
}

[[maybe_unused]] const bool kRegistered = RegisterCommands({
    {"tap", "NAME", [](Player& player, Words& words) { player.Tap(words.Take()); }},
    {"press", "NAME", [](Player& player, Words& words) { player.Press(words.Take()); }},
    {"release", "", [](Player& player, Words&) { player.Release(); }},
    {"drag", "NAME DX DY", &Drag},
    {"wheel", "NAME NOTCHES", &Wheel},
    {"type", "NAME TEXT", &Type},
    {"compose", "NAME STEP...", &Compose},
    {"key", "enter|f1|f2|f3", &PressKey},
    {"back", "", [](Player& player, Words&) { player.PressKey(Key::kBack); }},
    {"wait", "SECONDS", [](Player& player, Words& words) { player.Wait(words.TakeNumber<float>()); }},
    {"forget", "",
     [](Player& player, Words&) {
         // The conditions `sent` and `received` ask the first of these records, `logged` the
         // second.
         player.Messages().Forget();
         player.Errors().Forget();
     }},
    {"shot", "NAME", [](Player& player, Words& words) { player.Shot(words.Take()); }},
    {"tree", "", &PrintTree},
    {"show", "TEMPLATE", [](Player& player, Words& words) { player.Show(words.Take()); }},
    {"setting", "KEY VALUE", &SetSetting},
    {"relaunch", "", [](Player& player, Words&) { player.Relaunch(); }},
    {"clock", "+SECONDS", [](Player& player, Words& words) { player.AdvanceClock(words.TakeNumber<uint32_t>()); }},
    {"monkey", "COUNT [avoiding NAME]", &LetMonkeyLoose},
});

}  // namespace

bool RegisterCommands(std::initializer_list<Command> commands) {
    for (const Command& command : commands) {
        // emplace keeps the entry already there, so a second command of the same name is ignored.
        // The key is a view of the name's characters, which must outlive the table, as string
        // literals do.
        CommandTable().emplace(command.name, command);
    }
    // The result carries no news; it gives the callers' constants a value to be initialized with.
    return true;
}

const std::map<std::string_view, Command>& AllCommands() {
    return CommandTable();
}

}  // namespace ff::drive
