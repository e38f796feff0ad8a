// How each kind of reward looks wherever the game shows one: the atlas of its icon, what its count stands for, and the
// keys of the texts that word it on the result screen, in a reward cell and in a mail. A new kind is one row.
#pragma once

#include <string>

#include "core/tables/Enums.h"

namespace ff {

// What the count that comes with a reward stands for, which also says how it is written.
enum class RewardCount : uint8_t {
    kAmount,   // So many of it: "1,200" in cells and mails, "1200" on the result screen.
    kHeroRow,  // The hero row given. The hero's own icon, name and grade show.
    kItemRow,  // The item row given, likewise.
    kNone,     // Nothing: a box whose contents are drawn when it is opened. Its row's name shows.
    kDays,     // Days of it, written "1000" in a mail's line and "1,000" in its confirmation.
};

// The atlas of the icon in the reward's own row. Heroes and items take theirs from their rows.
enum class RewardAtlas : uint8_t { kShared, kShop };

struct RewardLook {
    // A battle's result. A hero, an item and a box show as they are; an amount needs a key, or the battle leaves it
    // out. The icon is the reward row's own.
    struct Result {
        const char* tower = nullptr;      // {0} the row's name, {1} the count
        const char* daily = nullptr;      // {0} the count
        const char* dailyIcon = nullptr;  // In place of the row's icon.
    };

    // A mail's line and the words that confirm its take.
    struct Mail {
        // Before the text of `key`; {0} is the row's name, {1} the count.
        const char* lead = "";
        const char* key = nullptr;
        const char* received = nullptr;  // {0} the name, {1} the count. Null: the take has a screen of its own.
        const char* name = nullptr;      // The confirmation's name for the kind. Null: the row's name.
        bool takenByReceiveAll = false;
    };

    PresentItemType kind;
    RewardCount count;
    RewardAtlas atlas;
    Result result;
    // A reward cell's words: {0} the count, or for a hero its grade, title and name. Null: an amount is not shown,
    // anything else shows its row's name.
    const char* cell;
    Mail mail;
};

// Null for a value outside the enumeration.
const RewardLook* FindRewardLook(PresentItemType kind);

// The name of the atlas, from LinkObjects.
const std::string& AtlasName(RewardAtlas atlas);

}  // namespace ff
