#include "server/account/DatabaseLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace ff::server {

// Not SQLite's own locks, which are dropped when any descriptor of the file closes. This one is of the file itself
// and is closed only once the database is.
DatabaseLock::DatabaseLock(const std::filesystem::path& file) {
    if (file.empty()) {
        return;
    }
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    _descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_descriptor < 0 || flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        throw std::runtime_error(fmt::format("another fivefold-server uses the database {}", file.string()));
    }
}

DatabaseLock::~DatabaseLock() {
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

}  // namespace ff::server
