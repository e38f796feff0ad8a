// Whole files, and the folders that programs find them in.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ff {

// None when the file is absent or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

enum class Durability {
    kSurvivesPowerLoss,  // Waits for the disk.
    kSurvivesCrash,      // Enough for what can be made again.
};

enum class Access {
    kShared,     // Readable by others, as the user's mask allows.
    kOwnerOnly,  // For what others must not read; never readable by them, not even for a moment.
};

// Whatever happens meanwhile, readers see the old bytes or the new. Makes missing folders, and logs a failure.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes,
                 Durability durability = Durability::kSurvivesCrash, Access access = Access::kShared);

std::filesystem::path ExecutableFolder();
// The built content: "content" beside the folder of the executable.
std::filesystem::path ContentFolder();
// Fivefold's folder below the user's XDG data folder.
std::filesystem::path UserDataFolder();
std::filesystem::path UserCacheFolder();

// A new empty folder, removed with all it holds when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace ff
