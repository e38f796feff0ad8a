// The check that every shown text fits where the layout means it to, in whatever language the game speaks.
#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "engine/text/Strings.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextFit.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Failure.h"

namespace ff::drive {
namespace {

// Whether the object lies at or below one of that name, "(Clone)" aside.
bool IsAtOrBelow(const Object* object, std::string_view name) {
    for (; object; object = object->Parent()) {
        std::string_view own = object->Name();
        if (own.ends_with("(Clone)")) {
            own.remove_suffix(std::string_view("(Clone)").size());
        }
        if (own == name) {
            return true;
        }
    }
    return false;
}

// fits [except NAME "REASON"]...: each exception names what the player would accept as it is, and why.
void ExpectFits(Player& player, Words& words) {
    std::vector<std::string> excepted;
    if (words.TakeIf("except")) {
        while (!words.IsEmpty()) {
            excepted.push_back(words.Take());
            if (!words.NextIsQuoted()) {
                throw Failure("the exception {} gives no reason in quotes", excepted.back());
            }
            words.Take();
        }
    }
    player.Start();
    std::string found;
    for (const Misfit& misfit : FindMisfits()) {
        const Object* owner = misfit.label ? &misfit.label->Owner() : nullptr;
        const bool known = std::ranges::any_of(excepted, [&](const std::string& name) {
            return IsAtOrBelow(owner, name) || IsAtOrBelow(misfit.other.Get(), name);
        });
        if (!known) {
            found += fmt::format("\n  {}", Describe(misfit));
        }
    }
    if (!found.empty()) {
        throw Failure("these texts do not fit:{}", found);
    }
}

[[maybe_unused]] const bool kRegistered = RegisterCommands({
    {"fits", "[except NAME \"REASON\"]...", &ExpectFits},
});

}  // namespace
}  // namespace ff::drive
