// The commands `until` and `expect`, and the conditions that they share.
#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Services.h"
#include "engine/text/ColorTags.h"
#include "engine/ui/Toggle.h"
#include "tools/drive/Commands.h"

namespace ff::drive {
namespace {

using Condition = std::function<bool()>;
using ConditionReader = Condition (*)(Player&, Words&);

// Holds when it does for any shown object of that name.
Condition ForAnyShown(std::string name, std::function<bool(Object&)> test) {
    return [name = std::move(name), test = std::move(test)] {
        return std::ranges::any_of(FindShown(name), [&](Object* object) { return test(*object); });
    };
}

Condition Shown(Player&, Words& words) {
    return [name = words.Take()] { return IsShown(name); };
}

Condition NotShown(Player& player, Words& words) {
    return std::not_fn(Shown(player, words));
}

Condition HasText(Player&, Words& words) {
    const std::string name = words.Take();
    return ForAnyShown(name, [text = StripColorTags(words.Take())](Object& object) { return TextOf(object) == text; });
}

Condition ContainsText(Player&, Words& words) {
    const std::string name = words.Take();
    return ForAnyShown(name, [part = words.Take()](Object& object) {
        return TextOf(object).value_or("").find(part) != std::string::npos;
    });
}

Condition IsOn(Player&, Words& words) {
    return ForAnyShown(words.Take(), [](Object& object) {
        const auto* toggle = object.GetInChildren<Toggle>();
        return toggle && toggle->Value();
    });
}

Condition IsEnabled(Player&, Words& words) {
    return ForAnyShown(words.Take(), [](Object& object) {
        const auto* button = object.GetInChildren<Button>();
        return button && button->IsEnabled();
    });
}

Condition Reachable(Player&, Words& words) {
    return [name = words.Take()] { return IsReachable(name); };
}

Condition InScene(Player&, Words& words) {
    return [name = words.Take()] { return Service<Scenes>().Current() == name; };
}

template <Direction kDirection>
Condition HasPassed(Player& player, Words& words) {
    return [&player, type = words.TakeMessage()] { return player.Messages().HasSeen(kDirection, type); };
}

Condition HasQuit(Player&, Words&) {
    return [] { return Service<Application>().hasQuit; };
}

Condition ReadCondition(Player& player, Words& words) {
    const bool negated = words.TakeIf("not");
    const auto read = words.TakeChoice<ConditionReader>({
        {"shown", &Shown},
        {"hidden", &NotShown},
        {"text", &HasText},
        {"contains", &ContainsText},
        {"on", &IsOn},
        {"enabled", &IsEnabled},
        {"reachable", &Reachable},
        {"scene", &InScene},
        {"sent", &HasPassed<Direction::kSent>},
        {"received", &HasPassed<Direction::kReceived>},
        {"quit", &HasQuit},
    });
    Condition condition = read(player, words);
    return negated ? std::not_fn(std::move(condition)) : condition;
}

void Until(Player& player, Words& words) {
    const Condition condition = ReadCondition(player, words);
    const float seconds = words.TakeIf("within") ? words.TakeNumber<float>() : Player::kPatienceSeconds;
    words.ExpectEnd();
    player.Until(condition, "it was so", seconds);
}

void Expect(Player& player, Words& words) {
    const Condition condition = ReadCondition(player, words);
    words.ExpectEnd();
    player.Start();
    if (!condition()) {
        throw Failure("it is not so");
    }
}

[[maybe_unused]] const bool kRegistered = RegisterCommands({
    {"until", "[not] CONDITION [within SECONDS]", &Until},
    {"expect", "[not] CONDITION", &Expect},
    {"expect fault", "TEXT", [](Player& player, Words& words) { player.Faults().Expect(words.TakeRest()); }},
});

}  // namespace
}  // namespace ff::drive
