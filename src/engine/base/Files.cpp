/*
 * Reads and replaces whole files and works out the program's folders. A replacement is written to
 * a draft beside the target and then renamed over it, which is atomic within one file system, so
 * the old file stays intact until the new one is complete.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "engine/base/Log.h"

namespace ff {
namespace fs = std::filesystem;
namespace {

// A write may take only part of the bytes, so this goes on with the rest. An interrupted call,
// EINTR, wrote nothing and is tried again.
bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        bytes.remove_prefix(written < 0 ? 0 : static_cast<size_t>(written));
    }
    return true;
}

fs::path UserFolder(const char* variable, const char* belowHome) {
    // The XDG variables count only when they hold an absolute path; otherwise the folder below
    // HOME is used, or below the current one when HOME is unset.
    if (const char* folder = std::getenv(variable); folder && *folder == '/') {
        return fs::path(folder) / "fivefold";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome / "fivefold";
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(file.c_str(), "rb"), &std::fclose);
    // Measured once it is open, since the name may meanwhile be given to a newer file.
    struct stat status {};
    // A folder can also be opened for reading, so anything but a regular file is turned away here.
    if (!stream || fstat(fileno(stream.get()), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(status.st_size), '\0');
    // An empty file gives an empty string, not none; a file that shrank after being measured gives
    // none.
    if (std::fread(bytes.data(), 1, bytes.size(), stream.get()) != bytes.size()) {
        return std::nullopt;
    }
    return bytes;
}

bool ReplaceFile(const fs::path& file, std::string_view bytes, Durability durability, Access access) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);

    // One draft name for each thread of each process, so that two writers never share one.
    const std::string draft = fmt::format("{}.draft-{}", file.string(), gettid());
    // The user's mask is taken from 0666, so a mask of 022 gives 0644.
    const mode_t mode = access == Access::kOwnerOnly ? 0600 : 0666;
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    bool done = descriptor >= 0;
    // A draft that a crash left behind keeps the mode it was made with.
    if (done && access == Access::kOwnerOnly) {
        // Done before any byte is written, so the contents are never in a draft that others may
        // open.
        done = fchmod(descriptor, mode) == 0;
    }
    if (done) {
        done = WriteAll(descriptor, bytes) && (durability == Durability::kSurvivesCrash || fsync(descriptor) == 0);
        // close stands first in the condition so that it runs even after a failed write. Its own
        // failure also prevents the rename.
        done = close(descriptor) == 0 && done;
        done = done && std::rename(draft.c_str(), file.c_str()) == 0;
    }
    if (!done) {
        // Taken before logging and removing the draft, since both may change errno.
        const std::string reason = std::generic_category().message(errno);
        Log::Error("Cannot write {}: {}", file.string(), reason);
        fs::remove(draft, ignored);
    }
    return done;
}

fs::path ExecutableFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path ContentFolder() {
    // For an executable at /opt/game/bin/run this is /opt/game/content.
    return ExecutableFolder().parent_path() / "content";
}

fs::path UserDataFolder() {
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

fs::path UserCacheFolder() {
    return UserFolder("XDG_CACHE_HOME", ".cache");
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "fivefold-XXXXXX";
    // mkdtemp replaces the six X's in place, so name holds the real path afterwards.
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
    }
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace ff
