// The commands `until` and `expect`, and the conditions that they share.
#include <algorithm>

#include "core/data/Table.h"
#include "core/tables/TextRows.h"
#include "core/text/Texts.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Services.h"
#include "engine/text/ColorTags.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "net/Network.h"
#include "shop/tutorial/TutorialUI.h"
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

// The text that a condition looks for: "..." as written, or `key KEY` for that text in the language that the game
// speaks when the condition is tested, from the downloaded texts or else the packaged ones, so that one script can
// play in every language.
std::function<std::string()> ReadWantedText(Words& words) {
    if (words.NextIsQuoted() || !words.TakeIf("key")) {
        return [text = StripColorTags(words.Take())] { return text; };
    }
    // The downloaded texts may come only once the game is under way, so the key is looked up each time.
    return [key = words.Take()] {
        std::string text;
        if (Table<GameMessage>::GetProperty(key)) {
            text = StripColorTags(GameText(key));
        } else if (Table<InGameSystemMessageData>::GetProperty(key)) {
            text = StripColorTags(SystemText(key));
        } else {
            throw Failure("no text has the key {}", key);
        }
        // Every label contains the empty text, so a key without words in this language would pass any `contains`.
        if (text.empty()) {
            throw Failure("the key {} has no text in this language", key);
        }
        return text;
    };
}

Condition HasText(Player&, Words& words) {
    const std::string name = words.Take();
    return ForAnyShown(name, [wanted = ReadWantedText(words)](Object& object) { return TextOf(object) == wanted(); });
}

Condition ContainsText(Player&, Words& words) {
    const std::string name = words.Take();
    return ForAnyShown(name, [wanted = ReadWantedText(words)](Object& object) {
        return TextOf(object).value_or("").find(wanted()) != std::string::npos;
    });
}

// The sprite that the object itself draws, by its name in the atlas, such as a profile's hero icon.
Condition HasSprite(Player&, Words& words) {
    const std::string name = words.Take();
    return ForAnyShown(name, [spriteName = words.Take()](Object& object) {
        const auto* sprite = object.Get<Sprite>();
        return sprite && sprite->SpriteName() == spriteName;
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

// "tutorial": its overlay is up. "tutorial step ID": that step is set up and waits for the player. "tutorial mask
// BITS": the client holds that mask of finished scenarios, as a number or in hexadecimal (0x...).
Condition InTutorial(Player&, Words& words) {
    if (words.TakeIf("step")) {
        return [step = words.TakeNumber<int>()] {
            const TutorialUI* director = TutorialUI::Instance.Get();
            const TutorialTableData* active = director ? director->Script().Active() : nullptr;
            return IsTutorialShown() && director->IsPlaying() && active && active->ID == step;
        };
    }
    if (words.TakeIf("mask")) {
        const std::string bits = words.Take();
        size_t used = 0;
        int64_t mask = 0;
        try {
            mask = std::stoll(bits, &used, 0);
        } catch (const std::logic_error&) {
            used = 0;
        }
        if (used == 0 || used != bits.size()) {
            throw Failure("{} is no mask", bits);
        }
        return [mask] { return Network::Instance && Network::Instance->_tutorial == mask; };
    }
    return [] { return IsTutorialShown(); };
}

Condition HasLogged(Player& player, Words& words) {
    return [&player, part = words.Take()] { return player.Errors().HasLogged(part); };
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
        {"sprite", &HasSprite},
        {"on", &IsOn},
        {"enabled", &IsEnabled},
        {"reachable", &Reachable},
        {"scene", &InScene},
        {"sent", &HasPassed<Direction::kSent>},
        {"received", &HasPassed<Direction::kReceived>},
        {"logged", &HasLogged},
        {"quit", &HasQuit},
        {"tutorial", &InTutorial},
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
