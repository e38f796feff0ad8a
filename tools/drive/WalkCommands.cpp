// Taps every button of a page, one at a time, each from a freshly reached page, and says what each one did: whether a
// page or a pop-up came or went, a message was sent or a text changed. A button that does none of these, or that
// wears a padlock, fails the walk unless "walk quiet" has named it first, with the reason it may stay still.
//
//     walk quiet Button_Price the price row only shows the price
//     walk quiet @OnCharacterClick the hero's model plays a motion
//     walk Button_Shop
#include <fmt/ranges.h>

#include <map>
#include <set>

#include "engine/scene/World.h"
#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Toggle.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Script.h"

namespace ff::drive {
namespace {

// Long enough for a page's opening tween and the stand-in server's answer.
constexpr float kSettleSeconds = 1.2f;
// What the page, reached again after other buttons had their turn, may no longer offer. These say nothing of the
// button itself, so they fail nothing.
constexpr std::string_view kGone = "not there when the page was reached again";
constexpr std::string_view kUsedUp = "disabled when the page was reached again";
// How many of the names that came, went or changed an outcome lists.
constexpr size_t kNamesTold = 3;

// Names of the buttons that may do nothing, with the reason.
std::map<std::string, std::string>& QuietButtons() {
    static std::map<std::string, std::string> quiet;
    return quiet;
}

std::string BareName(std::string_view name) {
    return std::string(name.ends_with("(Clone)") ? name.substr(0, name.size() - 7) : name);
}

struct Target {
    std::string path;
    std::string name;
    bool enabled = true;
    bool padlocked = false;
    // A tab that is already the chosen one of its group, which a tap leaves as it is.
    bool chosen = false;
    // "@" and the callback, for each that the button runs.
    std::vector<std::string> callbacks;
};

bool IsPadlocked(Object& object) {
    bool padlocked = false;
    object.ForEach(
        [&](Object& part) {
            const std::string name = BareName(part.Name());
            padlocked = padlocked || name == "LockedMark" || name == "Obj_Unavailable";
        },
        Hidden::kSkipped);
    return padlocked;
}

// The buttons and toggles that a tap reaches, in tree order; of those with the same path, such as the rows of a list,
// only the first.
std::vector<Target> ReachableTargets() {
    std::vector<Target> targets;
    std::set<std::string> paths;
    for (HitArea* area : World::Current().Root().GetAllInChildren<HitArea>(Hidden::kSkipped)) {
        Object& object = area->Owner();
        const auto* button = object.Get<Button>();
        if ((!button && !object.Get<Toggle>()) || !ReachablePoint(*area) || !paths.insert(object.Path()).second) {
            continue;
        }
        Target& target = targets.emplace_back(
            Target{object.Path(), BareName(object.Name()), !button || button->IsEnabled(), IsPadlocked(object)});
        const auto* toggle = object.Get<Toggle>();
        target.chosen = toggle && toggle->Value() && toggle->Group() != 0;
        for (const ButtonAction& action : button ? button->Actions() : std::vector<ButtonAction>()) {
            target.callbacks.push_back("@" + action.FunctionName());
        }
    }
    return targets;
}

HitArea* FindTarget(const std::string& path) {
    for (HitArea* area : World::Current().Root().GetAllInChildren<HitArea>(Hidden::kSkipped)) {
        if (area->Owner().Path() == path && ReachablePoint(*area)) {
            return area;
        }
    }
    return nullptr;
}

// Each visible object by its place in the tree, with its state: texts, sprite, toggle and the like, but not where it
// stands, since tweens move things on their own.
using Snapshot = std::map<std::string, std::string>;

Snapshot TakeSnapshot() {
    Snapshot snapshot;
    std::vector<std::string> outers;
    const std::string description = DescribeScreen();
    for (const std::string_view line : Split(description, '\n')) {
        const size_t depth = line.find_first_not_of(' ') / 2;
        if (line.empty() || depth > outers.size()) {
            continue;
        }
        std::string_view rest = Trim(line);
        const size_t nameEnd = rest.find(' ');
        outers.resize(depth);
        outers.emplace_back(rest.substr(0, nameEnd));
        rest = nameEnd == std::string_view::npos ? "" : rest.substr(nameEnd);
        if (rest.starts_with(" (")) {
            const size_t close = rest.find(')');
            rest = close == std::string_view::npos ? "" : rest.substr(close + 1);
        }
        std::string key = fmt::format("{}", fmt::join(outers, "/"));
        for (int copy = 1; snapshot.contains(key); ++copy) {
            key = fmt::format("{}#{}", fmt::join(outers, "/"), copy);
        }
        snapshot.emplace(std::move(key), rest);
    }
    return snapshot;
}

std::set<std::string> Differing(const Snapshot& before, const Snapshot& after) {
    std::set<std::string> keys;
    for (const auto& [key, state] : before) {
        if (const auto found = after.find(key); found == after.end() || found->second != state) {
            keys.insert(key);
        }
    }
    for (const auto& [key, state] : after) {
        if (!before.contains(key)) {
            keys.insert(key);
        }
    }
    return keys;
}

std::string LastStep(const std::string& key) {
    return key.substr(key.rfind('/') + 1);
}

// The outermost of the keys, by their last names.
std::string Outermost(const std::vector<std::string>& keys) {
    std::vector<std::string> names;
    for (const std::string& key : keys) {
        const bool inner = std::ranges::any_of(
            keys, [&](const std::string& other) { return other != key && key.starts_with(other + "/"); });
        if (!inner && names.size() < kNamesTold) {
            names.push_back(LastStep(key));
        }
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

// Empty when nothing changed.
std::string Outcome(const Snapshot& before, const Snapshot& after, const std::set<std::string>& restless, size_t sent) {
    std::vector<std::string> came, went, changed;
    for (const std::string& key : Differing(before, after)) {
        if (restless.contains(key)) {
            continue;
        }
        (!before.contains(key) ? came : !after.contains(key) ? went : changed).push_back(key);
    }
    std::vector<std::string> parts;
    if (sent > 0) {
        parts.push_back(fmt::format("sent {}", sent));
    }
    if (!came.empty()) {
        parts.push_back("shows " + Outermost(came));
    }
    if (!went.empty()) {
        parts.push_back("hides " + Outermost(went));
    }
    if (!changed.empty()) {
        parts.push_back("changes " + Outermost(changed));
    }
    return fmt::format("{}", fmt::join(parts, "; "));
}

void Reach(Player& player, const std::vector<std::string>& taps) {
    RunScript(player, "home");
    for (const std::string& tap : taps) {
        player.Tap(tap);
        player.Wait(kSettleSeconds);
    }
}

// What tapping the button did, from a page reached afresh.
std::string TryTarget(Player& player, const std::vector<std::string>& taps, const Target& target) {
    Reach(player, taps);
    const Snapshot first = TakeSnapshot();
    player.Wait(kSettleSeconds);
    const Snapshot before = TakeSnapshot();
    // What changes with nobody touching it says nothing about the button.
    const std::set<std::string> restless = Differing(first, before);
    HitArea* area = FindTarget(target.path);
    if (!area) {
        return std::string(kGone);
    }
    // An earlier button, such as one that gives to every friend at once, may have used this one up.
    if (const auto* button = area->Owner().Get<Button>(); button && !button->IsEnabled()) {
        return std::string(kUsedUp);
    }
    const size_t sentBefore = player.Messages().SentCount();
    player.TapAt(*ReachablePoint(*area));
    player.Wait(kSettleSeconds);
    const std::string outcome = Outcome(before, TakeSnapshot(), restless, player.Messages().SentCount() - sentBefore);
    return outcome.empty() ? "nothing" : outcome;
}

void Walk(Player& player, Words& words) {
    std::vector<std::string> taps;
    while (!words.IsEmpty()) {
        taps.push_back(words.Take());
    }
    const std::string page = taps.empty() ? "lobby" : fmt::format("{}", fmt::join(taps, " > "));
    Reach(player, taps);
    std::vector<std::string> faults;
    for (const Target& target : ReachableTargets()) {
        const bool still = !target.enabled || target.padlocked || target.chosen;
        const std::string outcome = target.padlocked  ? "padlocked"
                                    : !target.enabled ? "disabled"
                                    : target.chosen   ? "already chosen"
                                                      : TryTarget(player, taps, target);
        auto quiet = QuietButtons().find(target.name);
        for (const std::string& callback : target.callbacks) {
            quiet = quiet == QuietButtons().end() ? QuietButtons().find(callback) : quiet;
        }
        const bool allowed = quiet != QuietButtons().end();
        fmt::print("{}: {}: {}{}\n", page, target.path, outcome,
                   allowed && (still || outcome == "nothing") ? " (allowed: " + quiet->second + ")" : "");
        // A disabled button without a padlock is waiting for something the account lacks, which is the game's to say.
        if ((target.padlocked || outcome == "nothing") && !allowed) {
            faults.push_back(fmt::format("{} {}", target.path, outcome));
        }
    }
    RunScript(player, "home");
    if (!faults.empty()) {
        throw Failure("on {}, these buttons do nothing:\n{}", page, fmt::join(faults, "\n"));
    }
}

void Quiet(Player&, Words& words) {
    const std::string name = words.Take();
    QuietButtons()[name] = words.TakeRest();
}

[[maybe_unused]] const bool kRegistered = RegisterCommands({
    {"walk", "[TAP...]", &Walk},
    {"walk quiet", "NAME REASON", &Quiet},
});

}  // namespace
}  // namespace ff::drive
