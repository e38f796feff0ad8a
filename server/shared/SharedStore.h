// The state that players share, in tables of its own beside the accounts: profiles, and records on shelves. It
// works through the accounts' own connection, so that inside a request its writes join the request's transaction:
// they are committed together with the account before the reply leaves, and a handler that throws leaves neither.
//
//     const Guild& guild = Require(request.shared.Find(kGuilds, kNoScope, guildUid));
//     request.shared.Put(kGuildMembers, guildUid, request.account.uid, GuildMember{.joinedAt = request.now});
//     for (const auto& line : request.shared.List(kChat, channel, 20)) { ... }
#pragma once

#include <optional>
#include <string_view>

#include "server/account/Database.h"
#include "server/account/StoredJson.h"
#include "server/shared/SharedRecords.h"

namespace ff::server {

// A kind of record. A record is found by its shelf, a scope (a guild, a channel, a board or a player) and an id.
template <class T>
struct Shelf {
    std::string_view name;
};

inline constexpr int64_t kNoScope = 0;

// After each: what its scopes are; what its ids are.
inline constexpr Shelf<Guild> kGuilds{"guilds"};                           // No scope; guilds' uids.
inline constexpr Shelf<GuildMember> kGuildMembers{"guildMembers"};         // A guild's uid; players' uids.
inline constexpr Shelf<Relation> kGuildJoinRequests{"guildJoinRequests"};  // A guild's uid; the askers' uids.
inline constexpr Shelf<GuildBoss> kGuildBosses{"guildBosses"};             // No scope; guilds' uids.
inline constexpr Shelf<Relation> kFriends{"friends"};                      // A player's uid; the friends' uids.
inline constexpr Shelf<Relation> kFriendRequests{"friendRequests"};        // The uid of who is asked; the askers' uids.
inline constexpr Shelf<ChatLine> kChat{"chat"};                            // A channel; the lines' numbers.
inline constexpr Shelf<ChatLine> kGuildChat{"guildChat"};                  // A guild's uid; the lines' numbers.
inline constexpr Shelf<RankingRow> kRankings{"rankings"};                  // A RankingBoard; players' or guilds' uids.
inline constexpr Shelf<OwnedStage> kOwnedStages{"ownedStages"};            // No scope; stages, from 1.

template <class T>
struct Entry {
    int64_t scope;
    int64_t id;
    T value;
};

class SharedStore {
public:
    // Makes its tables in the database if they are not there.
    explicit SharedStore(Database& database);

    // --- Profiles, of real and simulated players

    std::optional<Profile> FindProfile(int64_t uid);
    // Ignores the case of Latin letters. None for an empty name.
    std::optional<Profile> FindProfileByNickname(const std::string& nickname);
    // In the order of their uids.
    std::vector<Profile> SimulatedProfiles();
    void SaveProfile(const Profile& profile);

    // --- Records

    template <class T>
    std::optional<T> Find(Shelf<T> shelf, int64_t scope, int64_t id) {
        const std::optional<std::string> data = FindData(shelf.name, scope, id);
        return data ? std::optional<T>(StoredFromJson<T>(*data)) : std::nullopt;
    }

    // Those in the scope, by the highest `order` first, then by id; `most` of them at the most.
    template <class T>
    std::vector<Entry<T>> List(Shelf<T> shelf, int64_t scope, int64_t most = -1) {
        return Entries<T>(ListData(shelf.name, scope, most));
    }

    // Those of every scope with this id, such as the guilds that a player belongs to.
    template <class T>
    std::vector<Entry<T>> WithId(Shelf<T> shelf, int64_t id) {
        return Entries<T>(DataWithId(shelf.name, id));
    }

    // Adds the record or replaces it.
    template <class T>
    void Put(Shelf<T> shelf, int64_t scope, int64_t id, const T& value, int64_t order = 0) {
        PutData(shelf.name, scope, id, StoredToJson(value), order);
    }

    // Under an id of its own, which orders it after every record appended before it. Only the newest `kept` of
    // the scope stay.
    template <class T>
    int64_t Append(Shelf<T> shelf, int64_t scope, const T& value, int64_t kept) {
        const int64_t id = NewId(shelf.name);
        PutData(shelf.name, scope, id, StoredToJson(value), id);
        Trim(shelf.name, scope, kept);
        return id;
    }

    template <class T>
    void Remove(Shelf<T> shelf, int64_t scope, int64_t id) {
        RemoveData(shelf.name, scope, id);
    }

    // An id that the shelf has never given before, from 1 up: for a new guild.
    template <class T>
    int64_t NewId(Shelf<T> shelf) {
        return NewId(shelf.name);
    }

private:
    template <class T>
    static std::vector<Entry<T>> Entries(const std::vector<Database::Row>& rows) {
        std::vector<Entry<T>> entries;
        for (const Database::Row& row : rows) {
            entries.push_back({std::stoll(row[0]), std::stoll(row[1]), StoredFromJson<T>(row[2])});
        }
        return entries;
    }

    std::optional<std::string> FindData(std::string_view shelf, int64_t scope, int64_t id);
    std::vector<Database::Row> ListData(std::string_view shelf, int64_t scope, int64_t most);
    std::vector<Database::Row> DataWithId(std::string_view shelf, int64_t id);
    void PutData(std::string_view shelf, int64_t scope, int64_t id, const std::string& data, int64_t order);
    void RemoveData(std::string_view shelf, int64_t scope, int64_t id);
    void Trim(std::string_view shelf, int64_t scope, int64_t kept);
    int64_t NewId(std::string_view shelf);
    std::vector<Profile> Profiles(const std::vector<Database::Row>& rows);

    Database& _database;
};

}  // namespace ff::server
