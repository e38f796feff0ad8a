/*
 * Edits the player's account and the server's shared records so that a list in the game has a
 * chosen number of rows to show. The functions share one signature, a request and a row count, and
 * write straight into the state that the request refers to. Where records belong to made-up
 * players or guilds, a loop runs over a fixed range of uids, saving those below the count and
 * removing the rest, so that a short list can follow a long one. The account's own heroes and
 * items are trimmed or cleared first and then filled up.
 */
#include "tools/bench/ListRows.h"

#include <algorithm>
#include <map>

#include "core/data/Table.h"
#include "core/inventory/CardInven.h"
#include "modes/rankings/ArenaRankPanel.h"
#include "server/Server.h"
#include "server/game/Friends.h"
#include "server/game/Guilds.h"
#include "server/game/Request.h"
#include "server/game/Rewards.h"
#include "server/shared/SharedRecords.h"
#include "shop/missions/MissionUI.h"
#include "social/guild/GuildRankUI.h"

namespace ff::bench {

using server::Request;

namespace {

// Free swords of the grade that the box lists first, at the enchant level given: one to work on, and `rows` more that
// its enhancement or combination offers.
void ArrangeSwords(Request& request, size_t rows, uint8_t enchant) {
    server::Account& account = request.account;
    // Every item that no hero wears goes, not only swords, so nothing left over adds to the rows
    // offered.
    std::erase_if(account.items, [](const ItemInfo& item) { return item.equipHeroUID == server::kNotWorn; });
    const RowPtr<ItemData> sword = request.tables.Find<ItemData>(kBenchSword);
    // The bound is inclusive because the sword being worked on is not a row itself: 20 rows need
    // 21 swords.
    for (size_t i = 0; i <= rows; ++i) {
        server::AddItem(request, *sword).enchant = enchant;
    }
    // Worn items were kept and count towards the size, so the capacity follows the whole list and
    // not `rows`. It is only ever raised.
    account.itemCapacity = std::max<int16_t>(account.itemCapacity, static_cast<int16_t>(account.items.size()));
}

// `rows` free copies of one hero, at +5 and level 30, in place of the free ones that the account had of it. The most
// transcended of them stays, or the first where none is, since it may be the hero whose page lists the others: the
// veteran's Cinder transcended 45 times may come after a plain copy.
void ArrangeCopies(Request& request, size_t rows, int32_t heroID) {
    server::Account& account = request.account;
    std::vector<const CardInfo*> free;
    for (const CardInfo& hero : account.heroes) {
        if (hero._baseUID == heroID && !hero._isLock && !account.IsInAnyDeck(hero._slot)) {
            free.push_back(&hero);
        }
    }
    // On a tie max_element gives the first, which is how a plain copy is kept when none is
    // transcended. With values 0, 45 and 0 the second stays and the other two go. With no free
    // copy at all it gives the end, and nothing is spared or removed.
    const auto kept = std::ranges::max_element(free, {}, [](const CardInfo* hero) { return hero->_beyond; });
    // Slots are gathered before anything is removed, because `free` points into the account's hero
    // list and removing a hero from that list can leave those pointers stale.
    std::vector<int16_t> spare;
    for (auto copy = free.begin(); copy != free.end(); ++copy) {
        if (copy != kept) {
            spare.push_back((*copy)->_slot);
        }
    }
    for (const int16_t slot : spare) {
        account.RemoveHero(slot);
    }
    for (size_t i = 0; i < rows; ++i) {
        CardInfo& copy = account.AddHero(heroID);
        copy._enchant = CardInfoEnum::eMaxEnchant;
        copy._level = CardInfoEnum::eCombinationLevel;
    }
    account.heroCapacity = std::max<int16_t>(account.heroCapacity, static_cast<int16_t>(account.heroes.size()));
}

// So many guilds of names that a search for "Found" lists, and no more; with `felled`, each felled its boss today,
// sooner than any simulated guild.
void ArrangeFoundGuilds(Request& request, size_t rows, bool felled) {
    // The first second of today, as the server counts days, from which the felling times below are
    // measured.
    const int64_t dayStart = server::DayOf(request.now) * server::kSecondsPerDay;
    for (size_t i = 0; i < kFoundGuilds; ++i) {
        const int64_t uid = kFirstFoundGuildUid + static_cast<int64_t>(i);
        // Guilds past the count lose their boss record along with the guild itself, so a longer
        // list arranged earlier leaves neither in the search nor in the boss ranking.
        if (i >= rows) {
            request.shared.Remove(server::kGuilds, server::kNoScope, uid);
            request.shared.Remove(server::kGuildBosses, server::kNoScope, uid);
            continue;
        }
        server::SaveGuild(request, uid, {.name = fmt::format("Found{}", i), .masterUid = BenchPlayer(request, i)});
        if (felled) {
            request.shared.Put(server::kGuildBosses, server::kNoScope, uid,
                               server::GuildBoss{.day = server::DayOf(request.now),
                                                 .damage = 1,
                                                 .clearedAt = dayStart + 1 + static_cast<int64_t>(i)});
        }
    }
}

}  // namespace

// Here `rows` is the account's whole number of heroes, those it already had included. Surplus ones
// are taken from the back, so the earliest stay.
void ArrangeHeroes(Request& request, size_t rows) {
    server::Account& account = request.account;
    account.heroCapacity = std::max<int16_t>(account.heroCapacity, static_cast<int16_t>(rows));
    while (account.heroes.size() > rows) {
        account.RemoveHero(account.heroes.back()._slot);
    }
    while (account.heroes.size() < rows) {
        // The second argument runs from 1 to 5 and round again with the number held: an account
        // with 7 heroes asks for 3 next. A long list is therefore a mix and not one kind repeated.
        account.AddHero(server::RandomHero(request, 1 + static_cast<int>(account.heroes.size() % 5)).ID);
    }
}

void ArrangeMaterials(Request& request, size_t rows) {
    ArrangeHeroes(request, rows);
    // Heroes that the account already had are reset as well, so all rows start from the same
    // enchant level.
    for (CardInfo& hero : request.account.heroes) {
        hero._enchant = 0;
    }
}

// Worn items stay and come on top of `rows`: with 4 worn and 300 asked for, the account ends with
// 304.
void ArrangeItems(Request& request, size_t rows) {
    server::Account& account = request.account;
    std::erase_if(account.items, [](const ItemInfo& item) { return item.equipHeroUID == server::kNotWorn; });
    for (size_t i = 0; i < rows; ++i) {
        server::AddItem(request, server::RandomItem(request, 1 + static_cast<int>(i % 5)));
    }
    account.itemCapacity = std::max<int16_t>(account.itemCapacity, static_cast<int16_t>(account.items.size()));
}

void ArrangeEnchantMaterials(Request& request, size_t rows) {
    ArrangeSwords(request, rows, 0);
}

void ArrangeSynthesisMaterials(Request& request, size_t rows) {
    ArrangeSwords(request, rows, CardInfoEnum::eMaxEnchant);
}

void ArrangeSixStars(Request& request, size_t rows) {
    ArrangeCopies(request, rows, kSixStar);
}

void ArrangeCinders(Request& request, size_t rows) {
    ArrangeCopies(request, rows, kTranscendedCinder);
}

void ArrangeCombinable(Request& request, size_t rows) {
    ArrangeCopies(request, rows, kCombinable);
}

void ArrangeNovices(Request& request, size_t rows) {
    ArrangeCopies(request, rows, kNovice);
}

void ArrangeCubes(Request& request, size_t rows) {
    ArrangeCopies(request, rows, kAttackerCube);
}

// The heroes belong to another player's profile, not to the account. The profile is built anew and
// saved whole, so a smaller count needs no removal; slots are the indices, which keeps them
// distinct.
void ArrangeVisitedHeroes(Request& request, size_t rows) {
    server::Profile profile{.uid = BenchPlayer(request, kVisitedPlayer),
                            .nickname = fmt::format("Bench{}", kVisitedPlayer),
                            .level = 30,
                            .lastLoginAt = request.now,
                            .simulated = true};
    for (size_t i = 0; i < rows; ++i) {
        CardInfo hero;
        hero._baseUID = server::RandomHero(request, 1 + static_cast<int>(i % 5)).ID;
        hero._slot = static_cast<int16_t>(i);
        hero._level = 1;
        profile.heroes.push_back(hero);
    }
    request.shared.SaveProfile(profile);
}

void ArrangeFriends(Request& request, size_t rows) {
    const int64_t own = request.account.uid;
    // Existing friends are dropped first, so the list holds the bench players alone and its length
    // does not depend on what the account had before.
    for (const auto& friendship : request.shared.List(server::kFriends, own)) {
        server::Unfriend(request.shared, own, friendship.id);
    }
    for (size_t i = 0; i < rows; ++i) {
        server::Befriend(request.shared, own, BenchPlayer(request, i), request.now);
    }
}

void ArrangeMembers(Request& request, size_t rows) {
    LeadBenchGuild(request);
    // One row is left for the guild's leader, so 30 rows save 29 bench players. Comparing `i + 1`
    // with `rows` also works for 0 rows, where `rows - 1` would wrap round to a huge unsigned
    // number.
    for (size_t i = 0; i + 1 < GuildEnum::kMaxGuildMember; ++i) {
        const int64_t uid = BenchPlayer(request, i);
        if (i + 1 < rows) {
            server::SaveMember(request, kBenchGuildUid, uid, {.joinedAt = request.now});
        } else {
            request.shared.Remove(server::kGuildMembers, kBenchGuildUid, uid);
        }
    }
}

void ArrangeGuilds(Request& request, size_t rows) {
    for (size_t i = 0; i < GuildRankUI::kRankedGuilds; ++i) {
        // Starts one past the bench guild's uid, so that guild is never overwritten or removed
        // here.
        const int64_t uid = kBenchGuildUid + 1 + static_cast<int64_t>(i);
        if (i >= rows) {
            request.shared.Remove(server::kGuilds, server::kNoScope, uid);
            continue;
        }
        server::SaveGuild(request, uid,
                          {.name = fmt::format("Ranked{}", i),
                           .masterUid = BenchPlayer(request, i),
                           .points = static_cast<int64_t>(100'000 + i)});
    }
}

// Tops the board up to `rows` instead of replacing it. Rows of bench players from an earlier call
// are removed first, or they would be counted as already listed. With 10 others on the board and
// 50 rows wanted, 40 players are added; if the others already reach the count, none are.
void ArrangeArena(Request& request, size_t rows) {
    for (size_t i = 0; i < ArenaRankPanel::kRows; ++i) {
        const int64_t uid = kFirstBenchUid + static_cast<int64_t>(i);
        request.shared.Remove(server::kRankings, server::kArenaBoard, uid);
    }
    size_t listed = request.shared.List(server::kRankings, server::kArenaBoard).size();
    for (size_t i = 0; listed < rows; ++i, ++listed) {
        server::Profile profile{.uid = BenchPlayer(request, i),
                                .nickname = fmt::format("Bench{}", i),
                                .level = 30,
                                .lastLoginAt = request.now,
                                .simulated = true};
        for (int place = 0; place < server::kDeckSize; ++place) {
            CardInfo hero;
            hero._baseUID = server::RandomHero(request, 1 + place).ID;
            hero._slot = static_cast<int16_t>(place);
            profile.heroes.push_back(hero);
            // The decks lie one after another in a single array, so the arena deck begins at its
            // number times the deck size. The entry holds a hero's slot, which must match the one
            // given to the hero above.
            profile.decks._card.at(server::kArenaDeck * server::kDeckSize + place) = hero._slot;
        }
        request.shared.SaveProfile(profile);
        const auto points = static_cast<int64_t>(5000 + i);
        request.shared.Put(server::kRankings, server::kArenaBoard, profile.uid, server::RankingRow{points}, points);
    }
}

void ArrangeVisitedGuild(Request& request, size_t rows) {
    server::SaveGuild(request, kVisitedGuildUid,
                      {.name = "Visited", .masterUid = BenchPlayer(request, 0), .points = 10'000'000});
    // The master is one of the rows here, as player 0, unlike in ArrangeMembers, where the leader
    // comes on top of the players saved.
    for (size_t i = 0; i < GuildEnum::kMaxGuildMember; ++i) {
        const int64_t uid = BenchPlayer(request, i);
        if (i < rows) {
            server::SaveMember(request, kVisitedGuildUid, uid,
                               {.type = i == 0 ? kGuildMaster : kGuildNormalMember, .joinedAt = request.now});
        } else {
            request.shared.Remove(server::kGuildMembers, kVisitedGuildUid, uid);
        }
    }
}

void ArrangeSearch(Request& request, size_t rows) {
    ArrangeFoundGuilds(request, rows, false);
}

// Uses the same guilds as ArrangeSearch, but with today's boss felled, and sets up the bench guild
// first.
void ArrangeBossRanking(Request& request, size_t rows) {
    LeadBenchGuild(request);
    ArrangeFoundGuilds(request, rows, true);
}

void ArrangeApplicants(Request& request, size_t rows) {
    LeadBenchGuild(request);
    // Runs to the limit on join requests, so applications from a longer list are withdrawn, and a
    // count above the limit gives no more than the limit.
    for (size_t i = 0; i < GuildEnum::kMaxGuildJoinRequest; ++i) {
        const int64_t uid = BenchPlayer(request, i);
        if (i < rows) {
            request.shared.Put(server::kGuildJoinRequests, kBenchGuildUid, uid, server::Relation{.since = request.now});
        } else {
            request.shared.Remove(server::kGuildJoinRequests, kBenchGuildUid, uid);
        }
    }
}

// The row count is ignored: the list gets one entry for every mission in the table.
void ArrangeMissions(Request& request, size_t) {
    // The goal of the first mission in each group, the one with no predecessor. It is gathered in
    // a pass of its own, so the result does not depend on the order of the table's rows.
    std::map<int32_t, int64_t> firstGoals;
    for (const RowPtr<NormalMissionData>& row : request.tables.Rows<NormalMissionData>()) {
        if (row->PrevID == -1) {
            firstGoals[row->Group] = row->Count;
        }
    }
    std::vector<MissionData>& begun = request.account.progress.normalMissions;
    begun.clear();
    for (const RowPtr<NormalMissionData>& row : request.tables.Rows<NormalMissionData>()) {
        // A whole group shares the progress that just completes its first mission. With goals of
        // 10, 50 and 100, each entry has a count of 10, and only the first is clear. A group
        // without a first mission gets 0 from the map.
        const int64_t count = firstGoals[row->Group];
        begun.push_back({.uid = static_cast<int16_t>(row->ID), .curCount = count, .isClear = count >= row->Count});
    }
}

}  // namespace ff::bench
