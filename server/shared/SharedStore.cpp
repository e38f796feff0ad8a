/*
 * Keeps the players' shared state in SQLite: profiles in a table of their own, and all other
 * records as JSON in one table keyed by shelf, scope and id. The typed templates of the header
 * turn values into JSON and back, and the functions here run the SQL on plain strings. Lists and
 * trimming share one order, the highest sort_order first and then the id, so what Trim keeps is
 * what a list shows first.
 */
#include "server/shared/SharedStore.h"

namespace ff::server {
namespace {

// Run at each start, and without effect on tables that exist. For that reason, a column changed
// here does not reach a database already made. The index on shelf and id serves DataWithId, as the
// primary key puts the scope before the id.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS profiles (uid INTEGER PRIMARY KEY, nickname TEXT COLLATE NOCASE,"
    " simulated INTEGER NOT NULL, data TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS profiles_by_nickname ON profiles (nickname)",
    "CREATE TABLE IF NOT EXISTS shared_records (shelf TEXT NOT NULL, scope INTEGER NOT NULL, id INTEGER NOT NULL,"
    " sort_order INTEGER NOT NULL, data TEXT NOT NULL, PRIMARY KEY (shelf, scope, id))",
    "CREATE INDEX IF NOT EXISTS shared_records_by_id ON shared_records (shelf, id)",
    "CREATE TABLE IF NOT EXISTS shared_ids (shelf TEXT PRIMARY KEY, last INTEGER NOT NULL)",
};

std::string Text(std::string_view text) {
    return std::string(text);
}

}  // namespace

SharedStore::SharedStore(Database& database) : _database(database) {
    for (const char* statement : kSchema) {
        _database.Run(statement);
    }
}

std::optional<Profile> SharedStore::FindProfile(int64_t uid) {
    const std::vector<Profile> found = Profiles(_database.Run("SELECT data FROM profiles WHERE uid = ?", {uid}));
    return found.empty() ? std::nullopt : std::optional(found[0]);
}

std::optional<Profile> SharedStore::FindProfileByNickname(const std::string& nickname) {
    if (nickname.empty()) {
        return std::nullopt;
    }
    // Nicknames are not unique in the table. The lowest uid wins, so an account comes before a
    // simulated player of the same name.
    const std::vector<Profile> found =
        Profiles(_database.Run("SELECT data FROM profiles WHERE nickname = ? ORDER BY uid LIMIT 1", {nickname}));
    return found.empty() ? std::nullopt : std::optional(found[0]);
}

std::vector<Profile> SharedStore::SimulatedProfiles() {
    return Profiles(_database.Run("SELECT data FROM profiles WHERE simulated ORDER BY uid"));
}

// An empty nickname is stored as NULL. Comparing the JSON alone is enough to spot a change, since
// it holds the nickname and the simulated flag too.
void SharedStore::SaveProfile(const Profile& profile) {
    // Unchanged profiles are not written again.
    _database.Run(
        "INSERT INTO profiles VALUES (?, NULLIF(?, ''), ?, ?) ON CONFLICT (uid) DO UPDATE SET"
        " nickname = excluded.nickname, simulated = excluded.simulated, data = excluded.data"
        " WHERE data IS NOT excluded.data",
        {profile.uid, profile.nickname, int64_t{profile.simulated}, StoredToJson(profile)});
}

// Reads the first column, so every query passed in must select data first.
std::vector<Profile> SharedStore::Profiles(const std::vector<Database::Row>& rows) {
    std::vector<Profile> profiles;
    for (const Database::Row& row : rows) {
        profiles.push_back(StoredFromJson<Profile>(row[0]));
    }
    return profiles;
}

std::optional<std::string> SharedStore::FindData(std::string_view shelf, int64_t scope, int64_t id) {
    const auto rows = _database.Run("SELECT data FROM shared_records WHERE shelf = ? AND scope = ? AND id = ?",
                                    {Text(shelf), scope, id});
    return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
}

// SQLite takes a negative LIMIT as none, so the header's default of -1 lists the whole scope.
std::vector<Database::Row> SharedStore::ListData(std::string_view shelf, int64_t scope, int64_t most) {
    return _database.Run(
        "SELECT scope, id, data FROM shared_records WHERE shelf = ? AND scope = ?"
        " ORDER BY sort_order DESC, id LIMIT ?",
        {Text(shelf), scope, most});
}

std::vector<Database::Row> SharedStore::DataWithId(std::string_view shelf, int64_t id) {
    return _database.Run("SELECT scope, id, data FROM shared_records WHERE shelf = ? AND id = ? ORDER BY scope",
                         {Text(shelf), id});
}

// The values follow the table's column order, with sort_order before data, although the parameters
// come the other way round. A replaced record takes the new order as well.
void SharedStore::PutData(std::string_view shelf, int64_t scope, int64_t id, const std::string& data, int64_t order) {
    _database.Run("INSERT OR REPLACE INTO shared_records VALUES (?, ?, ?, ?, ?)",
                  {Text(shelf), scope, id, order, data});
}

void SharedStore::RemoveData(std::string_view shelf, int64_t scope, int64_t id) {
    _database.Run("DELETE FROM shared_records WHERE shelf = ? AND scope = ? AND id = ?", {Text(shelf), scope, id});
}

// Deletes whatever is not among the first `kept` records of the scope. The inner ORDER BY must
// match that of ListData. For appended lines the order is the id, so the oldest go.
void SharedStore::Trim(std::string_view shelf, int64_t scope, int64_t kept) {
    _database.Run(
        "DELETE FROM shared_records WHERE shelf = ?1 AND scope = ?2 AND id NOT IN"
        " (SELECT id FROM shared_records WHERE shelf = ?1 AND scope = ?2 ORDER BY sort_order DESC, id LIMIT ?3)",
        {Text(shelf), scope, kept});
}

// One statement both counts up and returns the number: 1 for a shelf's first id, then 2, 3 and so
// on. The count lives apart from the records, so removing one does not free its id. It runs across
// all scopes of a shelf, so the ids within one scope may have gaps.
int64_t SharedStore::NewId(std::string_view shelf) {
    const auto rows = _database.Run(
        "INSERT INTO shared_ids VALUES (?, 1) ON CONFLICT (shelf) DO UPDATE SET last = last + 1 RETURNING last",
        {Text(shelf)});
    return std::stoll(rows.at(0)[0]);
}

}  // namespace ff::server
