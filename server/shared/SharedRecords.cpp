/*
 * Derives what others see from what is stored: a public profile from an account, and a stage's
 * waiting gold from the time of its last collection. Both functions only read their arguments.
 */
#include "server/shared/SharedRecords.h"

#include <algorithm>

namespace ff::server {

Profile ProfileOf(const Account& account) {
    Profile profile{.uid = account.uid,
                    .nickname = account.nickname,
                    .level = account.level,
                    .lastLoginAt = account.membership.lastLoginAt,
                    .selectedDeck = account.selectedDeck,
                    .decks = account.decks,
                    .heroes = account.heroes,
                    .commander = account.commander};
    // A visitor sees the whole collection and what each hero wears; what lies in the bag stays private.
    std::ranges::copy_if(account.items, std::back_inserter(profile.items),
                         [](const ItemInfo& item) { return item.equipHeroUID != kNotWorn; });
    const std::vector<CardInfo> team = account.Team(account.selectedDeck);
    // The first hero of the selected deck's team stands for the player; an empty team gives -1.
    profile.profileHeroTID = team.empty() ? -1 : team.front()._baseUID;
    return profile;
}

namespace {

constexpr int64_t kGoldPerHour = 120;
constexpr int64_t kHoursStored = 24;
constexpr int64_t kSecondsPerHour = 60 * 60;

}  // namespace

int64_t StoredGold(const OwnedStage& stage, int64_t now) {
    // Only full hours count: 90 minutes give 120 gold, and 30 hours are cut to 24 and give 2,880.
    // A collection time in the future gives 0.
    const int64_t hours = std::clamp<int64_t>((now - stage.collectedAt) / kSecondsPerHour, 0, kHoursStored);
    return hours * kGoldPerHour;
}

}  // namespace ff::server
