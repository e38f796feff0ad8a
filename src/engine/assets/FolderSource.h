// The files that are below a folder when the source is made.
#pragma once

#include <filesystem>

#include "engine/assets/ListedSource.h"

namespace ff {

class FolderSource final : public ListedSource {
public:
    // A missing folder makes an empty source.
    explicit FolderSource(std::filesystem::path folder);

private:
    std::optional<std::string> ReadListed(const std::string& path) const override;

    std::filesystem::path _folder;
};

}  // namespace ff
