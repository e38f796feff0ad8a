// Keeps a second server off a database that one is using: each would keep accounts in memory and undo the other's
// changes. The lock lasts as long as its owner or the process, whichever ends first.
#pragma once

#include <filesystem>

namespace ff::server {

class DatabaseLock {
public:
    // Nothing to lock for an empty path, which is a database in memory. Throws std::runtime_error when another
    // holds the lock.
    explicit DatabaseLock(const std::filesystem::path& file);
    ~DatabaseLock();

    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

private:
    int _descriptor = -1;
};

}  // namespace ff::server
