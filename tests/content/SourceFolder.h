// A throwaway pair of source and output folders for the builder's tests.
#pragma once

#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "tools/content/pipeline/Step.h"

namespace ff::builder {

class SourceFolder : public testing::Test {
protected:
    void Write(const std::string& path, std::string_view text) { WriteFile(_sources.Root() / path, text); }

    // The message with which `work` is refused; empty when it is not.
    template <class Work>
    static std::string Refusal(Work work) {
        try {
            work();
        } catch (const ContentError& error) {
            return error.what();
        }
        return "";
    }

    const TemporaryFolder _root;
    const Sources _sources{_root.Path() / "source"};
    const std::filesystem::path _out = _root.Path() / "out";
};

}  // namespace ff::builder
