// What the scripted player does with its hands. All of it goes through the same events as a real pointer and keyboard.
#include "engine/platform/Application.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/Unicode.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiTree.h"
#include "tools/drive/Player.h"

namespace ff::drive {
namespace {

// A quarter of a second at the default frame rate.
constexpr int kDragFrames = 15;
constexpr float kRestSeconds = 0.3f;
constexpr float kWheelSeconds = 0.5f;
// Long enough for a window's opening tween.
constexpr float kShowSeconds = 0.4f;

// Covers no text at all, letters outside ASCII, brackets, braces and a percent sign that
// formatting might take up, and a run of 31 digits.
constexpr std::string_view kMonkeyTexts[] = {
    "", "7", "Monkey", "원숭이 ★", "[ff0000]{0} %s \\", "0123456789012345678901234567890"};

// Judges by what would take the tap, not by where the avoided objects lie: an avoided object
// covered by something else does not count, and a point with no hit area is free.
bool IsAvoided(Vec2 point, const std::vector<Object*>& avoided) {
    const HitArea* hit = TopmostHit(point);
    return hit && std::ranges::any_of(avoided, [hit](const Object* object) { return hit->Owner().IsWithin(*object); });
}

// A reachable point of a random control; failing that, anywhere but where the avoided objects take the tap.
Vec2 RandomTarget(Random& dice, const std::vector<Object*>& avoided) {
    std::vector<HitArea*> areas = World::Current().Root().GetAllInChildren<HitArea>(Hidden::kSkipped);
    // Areas without a listener on their own object are not worth aiming at.
    std::erase_if(areas, [](const HitArea* area) { return !area->Owner().Get<PointerListener>(); });
    while (!areas.empty()) {
        // Moves the drawn area to the back, where it can be popped if it has no usable point. Each
        // area is thus tried once at most, and the loop ends.
        std::swap(areas[dice.Range(0, static_cast<int>(areas.size()))], areas.back());
        if (const std::optional<Vec2> point = ReachablePoint(*areas.back()); point && !IsAvoided(*point, avoided)) {
            return *point;
        }
        areas.pop_back();
    }
    Vec2 point;
    do {
        point = {dice.Range(0.0f, kScreenSize.x), dice.Range(0.0f, kScreenSize.y)};
    } while (IsAvoided(point, avoided));
    return point;
}

}  // namespace

// Starts before pushing, or the frame that loads the first scene would already use up the event.
// Each event then gets a step of its own, so every action takes game time.
void Player::Act(InputEvent event) {
    Start();
    Service<Input>().Push(std::move(event));
    Step();
}

// Only the press is told to the message watch, not the moves or the release, so a whole tap or
// drag counts as one action. The point is kept because Release lets go wherever the pointer was
// last.
void Player::PressAt(Vec2 point) {
    _messages.OnPlayerAction();
    _pointer = point;
    Act(PointerEvent{PointerEvent::Phase::kDown, point});
}

void Player::MoveTo(Vec2 point) {
    _pointer = point;
    Act(PointerEvent{PointerEvent::Phase::kMove, point});
}

void Player::Release() {
    Act(PointerEvent{PointerEvent::Phase::kUp, _pointer});
}

void Player::TapAt(Vec2 point) {
    PressAt(point);
    Release();
}

void Player::DragFrom(Vec2 point, Vec2 distance) {
    PressAt(point);
    // Counts from 1, so the last move lands exactly on the end: a distance of 300 goes in 15 moves
    // of 20.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        MoveTo(point + distance * static_cast<float>(frame) / static_cast<float>(kDragFrames));
    }
    Wait(kRestSeconds);
    Release();
}

// Starts here already, because TapPoint looks for the object before PressAt gets to run. Drag and
// Wheel do so for the same reason.
void Player::Press(std::string_view name) {
    Start();
    PressAt(TapPoint(name));
}

void Player::Tap(std::string_view name) {
    Press(name);
    Release();
}

void Player::Drag(std::string_view name, Vec2 distance) {
    Start();
    DragFrom(DragPoint(name), distance);
}

void Player::Wheel(std::string_view name, float notches) {
    Start();
    _messages.OnPlayerAction();
    Act(WheelEvent{DragPoint(name), {0.0f, notches}});
    Wait(kWheelSeconds);
}

void Player::Type(std::string_view name, std::string_view text) {
    Tap(name);
    const TextInput* input = Service<UiInput>().Focus();
    if (!input) {
        throw Failure("{} takes no text", name);
    }
    // These keys are only queued, and Act plays them with the new text in a single frame.
    // Backspaces are counted in code points: three Hangul syllables are nine bytes of UTF-8 but
    // take three.
    Service<Input>().Push(KeyEvent{Key::kEnd});
    for (size_t count = ToUtf32(input->Value()).size(); count > 0; --count) {
        Service<Input>().Push(KeyEvent{Key::kBackspace});
    }
    Act(TextEvent{std::string(text)});
}

void Player::Compose(std::string_view name, const std::vector<std::string>& steps) {
    Tap(name);
    if (!Service<UiInput>().Focus()) {
        throw Failure("{} takes no text", name);
    }
    // Puts the cursor behind the text that is already there, so the steps add to it.
    Service<Input>().Push(KeyEvent{Key::kEnd});
    for (const std::string& step : steps) {
        // The steps "ㅎ", "하", "=하" send two compositions and then the finished text "하", one frame
        // each.
        if (step.starts_with('=')) {
            Act(TextEvent{step.substr(1)});
        } else {
            Act(CompositionEvent{step});
        }
    }
}

void Player::PressKey(Key key) {
    HoldKey(key);
    ReleaseKey(key);
}

void Player::HoldKey(Key key) {
    _messages.OnPlayerAction();
    Act(KeyEvent{key, true});
}

void Player::ReleaseKey(Key key) {
    Act(KeyEvent{key, false});
}

void Player::Monkey(int actions, std::string_view avoiding) {
    Random& dice = _monkeyDice;
    for (int done = 0; done < actions; ++done) {
        // Step no longer runs a game that has quit, so without a relaunch the remaining actions
        // would do nothing.
        if (Service<Application>().hasQuit) {
            Relaunch();
        }
        Start();
        // Looked up afresh for each action, since these are plain pointers and a step may destroy
        // what they point to.
        const std::vector<Object*> avoided = avoiding.empty() ? std::vector<Object*>() : FindShown(avoiding);
        // One roll picks the action. A roll of 30 types if a field has the focus and taps if not;
        // from 84 it drags, and from 94 it presses Back.
        const int roll = dice.Range(0, 100);
        if (Service<UiInput>().Focus() && roll < 50) {
            Act(TextEvent{std::string(kMonkeyTexts[dice.Range(0, static_cast<int>(std::size(kMonkeyTexts)))])});
            PressKey(Key::kEnter);
        } else if (roll < 84) {
            TapAt(RandomTarget(dice, avoided));
        } else if (roll < 94) {
            const Vec2 distance{dice.Range(-400.0f, 400.0f), dice.Range(-400.0f, 400.0f)};
            DragFrom(RandomTarget(dice, avoided), distance);
        } else {
            PressKey(Key::kBack);
        }
        // Mostly in haste, which is what finds faults.
        const float share = dice.Fraction();
        // Squaring favours short waits: 0.5 gives a quarter of a second, and 0.05 gives 0.0025,
        // for which Wait takes no step at the default frame rate.
        Wait(share * share);
    }
}

Object& Player::Show(std::string_view layoutName) {
    Start();
    if (_shown) {
        _shown->Destroy();
    }
    _shown = &Object::Create("Shown");
    _shown->KeepAcrossScenes();
    _shown->Add<UiRoot>({{"depth", "1000"}});
    const Handle<Object> object = Instantiate(layoutName, _shown);
    if (object) {
        object->SetActive(true);
    }
    // Waits before looking at the handle, so a layout that removes itself while opening fails just
    // like one that could not be made.
    Wait(kShowSeconds);
    if (!object) {
        throw Failure("layout {} cannot be shown", layoutName);
    }
    return *object;
}

}  // namespace ff::drive
