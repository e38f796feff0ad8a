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
                    .commander = account.commander};
    std::ranges::copy_if(account.heroes, std::back_inserter(profile.heroes),
                         [&account](const CardInfo& hero) { return account.IsInAnyDeck(hero._slot); });
    std::ranges::copy_if(account.items, std::back_inserter(profile.items), [&account](const ItemInfo& item) {
        return item.equipHeroUID != kNotWorn && account.IsInAnyDeck(static_cast<int>(item.equipHeroUID));
    });
    const std::vector<CardInfo> team = account.Team(account.selectedDeck);
    profile.profileHeroTID = team.empty() ? -1 : team.front()._baseUID;
    return profile;
}

namespace {

constexpr int64_t kGoldPerHour = 120;
constexpr int64_t kHoursStored = 24;
constexpr int64_t kSecondsPerHour = 60 * 60;

}  // namespace

int64_t StoredGold(const OwnedStage& stage, int64_t now) {
    const int64_t hours = std::clamp<int64_t>((now - stage.collectedAt) / kSecondsPerHour, 0, kHoursStored);
    return hours * kGoldPerHour;
}

}  // namespace ff::server
