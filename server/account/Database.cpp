/*
 * Runs each statement on one SQLite connection: prepare, bind, step through the rows, finalize.
 * Binder and ReadRow convert values on the way in and out, and Check turns a failing status into
 * an exception. Transact puts BEGIN and COMMIT around a callback, so whatever the callback runs
 * through the same object joins the transaction.
 */
#include "server/account/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace ff::server {
namespace {

struct Binder {
    sqlite3_stmt* statement;
    int position;

    int operator()(int64_t number) const { return sqlite3_bind_int64(statement, position, number); }
    int operator()(const std::string& text) const {
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must outlive
        // the statement, as Run's parameters do.
        return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(const Database::Bytes& bytes) const {
        return sqlite3_bind_blob64(statement, position, bytes.data.data(), bytes.data.size(), SQLITE_STATIC);
    }
};

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        // The pointer is null for NULL and for an empty value, so both become an empty string. The
        // explicit length keeps bytes after an embedded zero.
        row.emplace_back(bytes ? bytes : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : _handle(nullptr, sqlite3_close) {
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    sqlite3* handle = nullptr;
    const int status = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &handle);
    // Owned before the check, since a failed open can still leave a handle to close, and Check
    // reads its message from it.
    _handle.reset(handle);
    Check(status);
    // A commit survives the death of the process without waiting for the disk each time.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
}

std::vector<Database::Row> Database::Run(const char* statement, const std::vector<Parameter>& parameters) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(_handle.get(), statement, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);

    int position = 0;
    for (const Parameter& parameter : parameters) {
        // SQLite counts parameters from 1, hence the increment before use.
        Check(std::visit(Binder{prepared, ++position}, parameter));
    }
    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        rows.push_back(ReadRow(prepared));
    }
    Check(status);
    return rows;
}

void Database::Transact(const std::function<void()>& work) {
    Run("BEGIN");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Not through Run, so that a failing rollback cannot replace the exception being passed
        // on.
        sqlite3_exec(_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) {
        throw std::runtime_error(fmt::format("the account database: {}", sqlite3_errmsg(_handle.get())));
    }
}

}  // namespace ff::server
