/*
 * Keeps accounts, logins and recent answers in SQLite, and holds loaded accounts in memory as
 * well. Find reads an account's row only when it is not in memory, and Save compares against that
 * copy, writing the row and the copy only on a change. Transact empties the memory when the work
 * throws, so that no value outlives a transaction that failed. Answers are kept as whole frames,
 * so that a resent request can get the same bytes again.
 */
#include "server/account/AccountStore.h"

#include <mbedtls/sha256.h>

#include "server/account/AccountJson.h"

namespace ff::server {
namespace {

constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS accounts (uid INTEGER PRIMARY KEY AUTOINCREMENT,"
    " nickname TEXT UNIQUE COLLATE NOCASE, state TEXT NOT NULL DEFAULT '{}')",
    "CREATE TABLE IF NOT EXISTS logins (digest BLOB, uid INTEGER, PRIMARY KEY (digest, uid))",
    "CREATE TABLE IF NOT EXISTS answers (uid INTEGER, sequence INTEGER, request INTEGER, frame BLOB)",
    "CREATE INDEX IF NOT EXISTS answers_by_number ON answers (uid, sequence)",
};

// The client waits for one request at a time, so a resend is never far behind.
constexpr int64_t kKeptSequenceNumbers = 32;

Database::Bytes Digest(const std::string& loginId) {
    std::array<unsigned char, 32> digest{};
    // The last argument, 0, selects SHA-256 rather than SHA-224. The digest is stored as 32 raw
    // bytes, not as hex text.
    mbedtls_sha256_ret(reinterpret_cast<const unsigned char*>(loginId.data()), loginId.size(), digest.data(), 0);
    return {std::string(digest.begin(), digest.end())};
}

}  // namespace

AccountStore::AccountStore(Database& database) : _database(database) {
    for (const char* statement : kSchema) {
        _database.Run(statement);
    }
}

void AccountStore::Transact(const std::function<void()>& work) {
    try {
        _database.Transact(work);
    } catch (...) {
        // Every loaded account is dropped, not only those that the work changed, so pointers from
        // Find must not be used after a failure.
        _loaded.clear();
        throw;
    }
}

const Account* AccountStore::Find(int64_t uid) {
    if (!_loaded.contains(uid)) {
        const auto rows = _database.Run("SELECT state FROM accounts WHERE uid = ?", {uid});
        if (rows.empty()) {
            return nullptr;
        }
        Account account = AccountFromJson(rows[0][0]);
        // The row's key decides: a row fresh from Create holds {}, which would read back with a
        // uid of 0.
        account.uid = uid;
        _loaded[uid] = std::move(account);
    }
    return &_loaded[uid];
}

const Account* AccountStore::FindByNickname(const std::string& nickname) {
    // The column is declared NOCASE, so names that differ only in the case of ASCII letters match
    // here and also count as duplicates.
    const auto rows = _database.Run("SELECT uid FROM accounts WHERE nickname = ?", {nickname});
    return rows.empty() ? nullptr : Find(std::stoll(rows[0][0]));
}

int64_t AccountStore::Create() {
    return std::stoll(_database.Run("INSERT INTO accounts DEFAULT VALUES RETURNING uid")[0][0]);
}

void AccountStore::Save(const Account& account) {
    // The account must already have its row, made by Create.
    if (account != *Find(account.uid)) {
        // An empty nickname is stored as NULL, because UNIQUE lets many rows hold NULL but only
        // one hold an empty text.
        _database.Run("UPDATE accounts SET nickname = NULLIF(?, ''), state = ? WHERE uid = ?",
                      {account.nickname, AccountToJson(account), account.uid});
        _loaded[account.uid] = account;
    }
}

std::vector<int64_t> AccountStore::AccountsOf(const std::string& loginId) {
    std::vector<int64_t> uids;
    for (const auto& row : _database.Run("SELECT uid FROM logins WHERE digest = ? ORDER BY uid", {Digest(loginId)})) {
        uids.push_back(std::stoll(row[0]));
    }
    return uids;
}

void AccountStore::AddLogin(const std::string& loginId, int64_t uid) {
    // The key is the pair, so one login id can have several accounts, and adding the same pair
    // again does nothing.
    _database.Run("INSERT OR IGNORE INTO logins VALUES (?, ?)", {Digest(loginId), uid});
}

Packets AccountStore::FindAnswer(int64_t uid, const CPacket& request) {
    // The type must match as well as the number, so a different request under a reused number does
    // not get this answer. Ordering by rowid returns the packets as they were inserted.
    const auto rows =
        _database.Run("SELECT frame FROM answers WHERE uid = ? AND sequence = ? AND request = ? ORDER BY rowid",
                      {uid, request.GetSequenceNumber(), static_cast<int64_t>(request.getType())});
    Packets answer;
    for (const Database::Row& row : rows) {
        const std::vector<uint8_t> frame(row[0].begin(), row[0].end());
        answer.emplace_back().SetBuffer(frame, 0, frame.size());
    }
    return answer;
}

void AccountStore::KeepAnswer(int64_t uid, const CPacket& request, const Packets& answer) {
    // For number 100, the delete below removes everything up to 68 and from 100 on, leaving 69 to
    // 99 beside the new answer.
    const int64_t sequence = request.GetSequenceNumber();
    // Only the numbers just below this one can come back, and a number names one request, so whatever else is kept
    // goes: also numbers above this one, which a client sends only after starting afresh.
    _database.Run("DELETE FROM answers WHERE uid = ? AND (sequence <= ? OR sequence >= ?)",
                  {uid, sequence - kKeptSequenceNumbers, sequence});
    // An answer without packets leaves no rows, so FindAnswer cannot tell it from a request never
    // seen.
    for (const CPacket& packet : answer) {
        const Database::Bytes frame{std::string(packet.getBuffer().begin(), packet.getBuffer().end())};
        _database.Run("INSERT INTO answers VALUES (?, ?, ?, ?)",
                      {uid, sequence, static_cast<int64_t>(request.getType()), frame});
    }
}

void AccountStore::ForgetAnswers(int64_t uid) {
    _database.Run("DELETE FROM answers WHERE uid = ?", {uid});
}

}  // namespace ff::server
