// Taps every button of a page, one at a time, each from a freshly reached page, and says what each one did: whether a
// page or a pop-up came or went, a message was sent, a text changed or the game ended. A button that does none of
// these, or that wears a padlock, fails the walk unless "walk quiet" has named it first, with the reason it may stay
// still. A pop-up that a button opens above the page is walked the same way, reached through that button.
//
// Pages keep state from one visit to the next (the chosen tab, the chapter of the map, an open chat), and that state
// can hide a button or lead the taps elsewhere. So each page is first reached in a game launched afresh, and a button
// that the next visit no longer offers is tried once more after another fresh launch.
//
// Buttons that "walk last" names are tried after the others, because what they change on the server, such as the team
// that is chosen, would keep the page from offering the rest.
//
// "walk from" gives the walks after it another starting point than the main lobby, for the pages that no tap from there
// leads to: the title and the login pages, a battle's result, a hero found further down the list. Its commands, apart
// by ";", take the game there at every visit, after the fresh launch when there is one. "walk from" with none starts
// from the lobby again.
//
// Either names a button as a script does, by its name or Outer/Inner, or by "@" and a callback that it runs. Several
// pages have buttons of the same name that do different things, and Outer/Inner tells them apart.
//
//     walk quiet Button_Price the price row only shows the price
//     walk quiet @OnCharacterClick the hero's model plays a motion
//     walk quiet HeroTeamUI/_slots1 an empty team slot takes a dragged hero
//     walk last Button_SendAll it uses up each friend's own gift
//     walk Button_Shop
//     walk from home; battle mining 4; until shown BattleResultPanel/_closeButton within 300
//     walk
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "engine/platform/Application.h"
#include "engine/scene/Services.h"
#include "engine/scene/World.h"
#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTree.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Fits.h"
#include "tools/drive/ScreenChanges.h"
#include "tools/drive/Script.h"

namespace ff::drive {
namespace {

// Long enough for a page's opening tween and the stand-in server's answer.
constexpr float kSettleSeconds = 1.2f;
// What the page, reached again after other buttons had their turn, may no longer offer. These say nothing of the
// button itself, so they fail nothing.
constexpr std::string_view kGone = "not there when the page was reached again, also after a fresh launch";
constexpr std::string_view kUsedUp = "disabled when the page was reached again, also after a fresh launch";
// How deep pop-ups are followed: a pop-up, and one that it opens in turn, such as its question.
constexpr int kPopupLevels = 2;

// Names of the buttons that may do nothing, with the reason.
// Each place walked must also show its texts as the layout means them to, but for what "walk fits except" names.
std::vector<std::string>& FitExceptions() {
    static std::vector<std::string> excepted;
    return excepted;
}

std::map<std::string, std::string>& QuietButtons() {
    static std::map<std::string, std::string> quiet;
    return quiet;
}

// Names of the buttons that go last, with the reason.
std::map<std::string, std::string>& LastButtons() {
    static std::map<std::string, std::string> last;
    return last;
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
    // Of its panels: pop-ups and dialogs lie deeper than the screens.
    int depth = 0;
};

// Commands that lead to where the walks start, instead of "home"; empty for the main lobby.
std::string& WayIn() {
    static std::string way;
    return way;
}

// A page or pop-up to walk: where its taps start (the commands of "walk from", or the main lobby), the taps that lead
// to it from there and, for a pop-up, the depth of the page below it, whose own buttons the pop-up's walk leaves to
// the page's.
struct Place {
    std::string from;
    std::vector<std::string> taps;
    std::string title;
    std::optional<int> above;
    int level = 0;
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

// Whether a name of "walk quiet" or "walk last" names the target: "@" and one of its callbacks, its own name, or
// Outer/Inner, where each step before the last names an object further up its path, in order.
bool Names(std::string_view name, const Target& target) {
    if (name.starts_with('@')) {
        return std::ranges::count(target.callbacks, name) > 0;
    }
    const std::vector<std::string_view> steps = Split(name, '/');
    if (steps.back() != target.name) {
        return false;
    }
    const std::vector<std::string_view> above = Split(target.path, '/');
    auto next = above.begin();
    for (auto step = steps.begin(); step + 1 != steps.end(); ++step) {
        next = std::find_if(next, above.end() - 1, [&](std::string_view part) { return BareName(part) == *step; });
        if (next == above.end() - 1) {
            return false;
        }
        ++next;
    }
    return true;
}

// The first of those names that names the target, with its reason; null when none does.
const std::pair<const std::string, std::string>* Naming(const std::map<std::string, std::string>& names,
                                                        const Target& target) {
    const auto found = std::ranges::find_if(names, [&](const auto& entry) { return Names(entry.first, target); });
    return found == names.end() ? nullptr : &*found;
}

// A hero's card carries both a button and a toggle, and the page that takes heroes as materials turns the button off
// and the toggle on: the card then answers a tap as a toggle.
bool TakesTaps(const Object& object) {
    const auto* button = object.Get<Button>();
    const auto* toggle = object.Get<Toggle>();
    return !button || button->IsEnabled() || (toggle && toggle->IsEnabled());
}

int DepthOf(const Object& object) {
    return ContextOf(object).value_or(UiContext()).depth;
}

// The buttons and toggles that a tap reaches, in tree order; of those with the same path, such as the rows of a list,
// only the first. With `above`, only those that lie deeper than that.
std::vector<Target> ReachableTargets(std::optional<int> above = std::nullopt) {
    std::vector<Target> targets;
    std::set<std::string> paths;
    for (HitArea* area : World::Current().Root().GetAllInChildren<HitArea>(Hidden::kSkipped)) {
        Object& object = area->Owner();
        const auto* button = object.Get<Button>();
        if ((!button && !object.Get<Toggle>()) || !ReachablePoint(*area) || (above && DepthOf(object) <= *above) ||
            !paths.insert(object.Path()).second) {
            continue;
        }
        Target& target = targets.emplace_back(
            Target{object.Path(), BareName(object.Name()), TakesTaps(object), IsPadlocked(object)});
        target.depth = DepthOf(object);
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

bool HasQuit() {
    return Service<Application>().hasQuit;
}

void Reach(Player& player, const Place& place, bool afresh) {
    // A button before, such as the login page's exit, may have ended the game.
    if (afresh || HasQuit()) {
        // The game forgets what its pages kept; the account stays as it was.
        player.Relaunch();
    }
    if (place.from.empty()) {
        RunScript(player, "home");
    }
    for (const std::string_view command : Split(place.from, ';')) {
        if (!Trim(command).empty()) {
            RunScript(player, Trim(command));
        }
    }
    for (const std::string& tap : place.taps) {
        player.Tap(tap);
        player.Wait(kSettleSeconds);
    }
}

// False when an earlier button has taken away the way there, such as a reward that was the pop-up's only row.
bool TryToReach(Player& player, const Place& place, bool afresh) {
    try {
        Reach(player, place, afresh);
        return true;
    } catch (const Failure&) {
        return false;
    }
}

// What a tap did, and whether it opened a pop-up above the page.
struct Trial {
    std::string outcome;
    bool opensPopup = false;
};

// The target as the page offers it now; null, with the reason, when it does not.
HitArea* Offered(const Target& target, std::string& why) {
    HitArea* area = FindTarget(target.path);
    if (!area) {
        why = kGone;
        return nullptr;
    }
    // An earlier button, such as one that gives to every friend at once, may have used this one up.
    if (!TakesTaps(area->Owner())) {
        why = kUsedUp;
        return nullptr;
    }
    return area;
}

// What tapping the button did, from a page reached again, or afresh when the page no longer offers it. In place, it
// is tapped on the screen as it stands, which shows the place already.
Trial TryTarget(Player& player, const Place& place, const Target& target, int pageDepth, bool inPlace) {
    std::string why;
    Snapshot before;
    std::set<std::string> restless;
    HitArea* area = nullptr;
    for (const bool afresh : {false, true}) {
        if (!(inPlace && !afresh) && !TryToReach(player, place, afresh)) {
            why = kGone;
            continue;
        }
        const Snapshot first = TakeSnapshot();
        player.Wait(kSettleSeconds);
        before = TakeSnapshot();
        // What changes with nobody touching it says nothing about the button.
        restless = Differing(first, before);
        if ((area = Offered(target, why))) {
            break;
        }
    }
    if (!area) {
        return {why};
    }
    const size_t sentBefore = player.Messages().SentCount();
    player.TapAt(*ReachablePoint(*area));
    player.Wait(kSettleSeconds);
    // A game that has ended draws its last screen for ever, and offers nothing more.
    if (HasQuit()) {
        return {"quits the game"};
    }
    const std::string outcome = Outcome(before, TakeSnapshot(), restless, player.Messages().SentCount() - sentBefore);
    // What comes up once the page has gone with its scene, such as the lobby's greetings after the login, lies above
    // another page.
    const std::string_view scene = Split(target.path, '/').front();
    const bool isPageLeft = !World::Current().Root().FindPath(scene);
    return {outcome.empty() ? "nothing" : outcome, !isPageLeft && !ReachableTargets(pageDepth).empty()};
}

// Walks the place's buttons, and each pop-up that one opens as soon as it has opened it: a pop-up that shows only
// once, such as a reward's, is walked while it is there. `reached` says that the screen shows the place already.
void WalkPlace(Player& player, const Place& place, std::vector<std::string>& faults, bool reached) {
    if (!reached) {
        // A way there that fails at the first visit fails the walk, which would otherwise pass with nothing tried.
        Reach(player, place, true);
    }
    if (const std::string unfit = UnfitTexts(FitExceptions()); !unfit.empty()) {
        faults.push_back(fmt::format("on {}, texts that do not fit:\n{}", place.title, unfit));
    }
    std::vector<Target> targets = ReachableTargets(place.above);
    std::ranges::stable_partition(targets, [](const Target& target) { return !Naming(LastButtons(), target); });
    int depth = place.above.value_or(0);
    for (const Target& target : targets) {
        depth = std::max(depth, target.depth);
    }
    bool inPlace = reached;
    for (const Target& target : targets) {
        const bool still = !target.enabled || target.padlocked || target.chosen;
        const Trial trial = target.padlocked  ? Trial{"padlocked"}
                            : !target.enabled ? Trial{"disabled"}
                            : target.chosen   ? Trial{"already chosen"}
                                              : TryTarget(player, place, target, depth, std::exchange(inPlace, false));
        const auto* quiet = Naming(QuietButtons(), target);
        const bool allowed = quiet != nullptr;
        fmt::print("{}: {}: {}{}\n", place.title, target.path, trial.outcome,
                   allowed && (still || trial.outcome == "nothing") ? " (allowed: " + quiet->second + ")" : "");
        // A disabled button without a padlock is waiting for something the account lacks, which is the game's to say.
        if ((target.padlocked || trial.outcome == "nothing") && !allowed) {
            faults.push_back(fmt::format("on {}, {} {}", place.title, target.path, trial.outcome));
        }
        if (trial.opensPopup && place.level < kPopupLevels) {
            Place popup = place;
            popup.taps.push_back(target.path);
            popup.title = fmt::format("{} > {}", place.title, target.name);
            popup.above = depth;
            ++popup.level;
            WalkPlace(player, popup, faults, true);
        }
    }
}

void Walk(Player& player, Words& words) {
    Place page;
    page.from = WayIn();
    while (!words.IsEmpty()) {
        page.taps.push_back(words.Take());
    }
    std::vector<std::string> steps = page.taps;
    steps.insert(steps.begin(), page.from.empty() ? "lobby" : page.from);
    page.title = fmt::format("{}", fmt::join(page.from.empty() && !page.taps.empty() ? page.taps : steps, " > "));
    std::vector<std::string> faults;
    WalkPlace(player, page, faults, false);
    RunScript(player, "home");
    if (!faults.empty()) {
        throw Failure("these buttons do nothing, or these texts do not fit:\n{}", fmt::join(faults, "\n"));
    }
}

void Quiet(Player&, Words& words) {
    const std::string name = words.Take();
    QuietButtons()[name] = words.TakeRest();
}

void From(Player&, Words& words) {
    WayIn() = words.TakeRest();
}

void Fits(Player&, Words& words) {
    const std::vector<std::string> excepted = TakeFitExceptions(words);
    FitExceptions().insert(FitExceptions().end(), excepted.begin(), excepted.end());
}

void Last(Player&, Words& words) {
    const std::string name = words.Take();
    LastButtons()[name] = words.TakeRest();
}

[[maybe_unused]] const bool kRegistered = RegisterCommands({
    {"walk", "[TAP...]", &Walk},
    {"walk quiet", "NAME REASON", &Quiet},
    {"walk last", "NAME REASON", &Last},
    {"walk from", "COMMAND[; COMMAND...]", &From},
    {"walk fits", "except NAME \"REASON\"...", &Fits},
});

}  // namespace
}  // namespace ff::drive
