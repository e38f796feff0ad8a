// An asset source whose files are strings in the test.
#pragma once

#include <map>

#include "engine/assets/Asset.h"

namespace ff {

// Answers lookups from a map that the test fills directly, so a change to it shows at the next
// call.
class MemorySource : public AssetSource {
public:
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::string, std::less<>> files;

    const std::string& Name() const override { return _name; }
    bool Contains(std::string_view path) const override { return files.contains(path); }

    std::optional<std::string> Read(std::string_view path) const override {
        const auto file = files.find(path);
        return file == files.end() ? std::nullopt : std::optional(file->second);
    }

    std::vector<std::string> List(std::string_view folder) const override {
        std::vector<std::string> paths;
        for (const auto& [path, bytes] : files) {
            // The added slash keeps "ui" from matching "uikit/a.xml", while "ui/a.xml" and
            // "ui/b/c.xml" both match.
            if (folder.empty() || path.starts_with(std::string(folder) + "/")) {
                paths.push_back(path);
            }
        }
        return paths;
    }

private:
    std::string _name = "memory";
};

}  // namespace ff
