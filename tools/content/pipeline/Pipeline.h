// Runs the steps that are out of date, checks what all of them made, and brings the output folder up to date.
#pragma once

#include "tools/content/pipeline/Step.h"

namespace ff::builder {

struct Pipeline {
    std::vector<Step> steps;
    // Sees every file that the steps emitted, and throws ContentError to refuse them.
    std::function<void(const Sources&, const FileSet&)> check;

    // Returns the names of the steps that had to run. After a ContentError the published files are as they were.
    std::vector<std::string> Build(const Sources& sources, const std::filesystem::path& out) const;
};

}  // namespace ff::builder
