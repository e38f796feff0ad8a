/*
 * Joins the digests of all listed source files whose paths begin with a prefix, in the order of
 * the included list.
 */
#include "tools/content/pipeline/CodeDigests.h"

#include "tools/content/pipeline/Problems.h"

namespace ff::builder {

namespace {

struct CodeFile {
    std::string_view path;
    std::string_view digest;
};

constexpr CodeFile kCodeFiles[] = {
#include "CodeDigests.inc"
};

}  // namespace

std::string CodeDigest(std::string_view prefix) {
    std::string digests;
    for (const CodeFile& file : kCodeFiles) {
        if (file.path.starts_with(prefix)) {
            digests += file.digest;
        }
    }
    // Without this, a mistyped prefix would give a key that no longer follows the step's code.
    if (digests.empty()) {
        throw ContentError({std::string(prefix)}, "a step names this as its code, but there is none");
    }
    return digests;
}

}  // namespace ff::builder
