/*
 * Implements the `fits` command on two functions that other commands can call too: one reads the
 * exceptions from the script, the other lists the misfits that no exception covers. The command
 * reads its words before it starts the player, then fails with the whole list if it is not empty.
 */
#include "tools/drive/Fits.h"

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
    // Climbs from the object itself to the root; a null object matches nothing.
    for (; object; object = object->Parent()) {
        std::string_view own = object->Name();
        // One suffix is dropped, and from the object's name only: Popup matches Popup(Clone), but
        // an exception written as Popup(Clone) does not.
        if (own.ends_with("(Clone)")) {
            own.remove_suffix(std::string_view("(Clone)").size());
        }
        if (own == name) {
            return true;
        }
    }
    return false;
}

void ExpectFits(Player& player, Words& words) {
    const std::vector<std::string> excepted = TakeFitExceptions(words);
    player.Start();
    if (const std::string found = UnfitTexts(excepted); !found.empty()) {
        throw Failure("these texts do not fit:\n{}", found);
    }
}

[[maybe_unused]] const bool kRegistered = RegisterCommands({
    {"fits", "[except NAME \"REASON\"]...", &ExpectFits},
});

}  // namespace

std::vector<std::string> TakeFitExceptions(Words& words) {
    std::vector<std::string> excepted;
    if (!words.TakeIf("except")) {
        return excepted;
    }
    // Reads pairs up to the end of the words, so exceptions must come last. The reason has to be
    // there, but is dropped.
    while (!words.IsEmpty()) {
        excepted.push_back(words.Take());
        if (!words.NextIsQuoted()) {
            throw Failure("the exception {} gives no reason in quotes", excepted.back());
        }
        words.Take();
    }
    return excepted;
}

std::string UnfitTexts(const std::vector<std::string>& excepted) {
    std::string found;
    for (const Misfit& misfit : FindMisfits()) {
        // A misfit may come without a label; the null owner then matches no exception.
        const Object* owner = misfit.label ? &misfit.label->Owner() : nullptr;
        const bool known = std::ranges::any_of(excepted, [&](const std::string& name) {
            // An exception for either side is enough: the text's own object or the other one
            // involved.
            return IsAtOrBelow(owner, name) || IsAtOrBelow(misfit.other.Get(), name);
        });
        if (!known) {
            found += fmt::format("  {}\n", Describe(misfit));
        }
    }
    return found;
}

}  // namespace ff::drive
