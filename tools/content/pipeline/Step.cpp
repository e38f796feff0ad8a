/*
 * Lists source files, files what a step emits under its destination folder, and spreads work over
 * the cores. The AddTo functions all end in one locked map, so the workers of a ParallelFor may
 * share an Output.
 */
#include "tools/content/pipeline/Step.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

namespace ff::builder {

std::vector<std::string> Sources::List(std::string_view folder, std::string_view suffix) const {
    std::vector<std::string> paths = ListFiles(_root, folder);
    std::erase_if(paths, [suffix](const std::string& path) { return !path.ends_with(suffix); });
    return paths;
}

void Output::AddToPackage(std::string_view path, std::string bytes) {
    Add(std::string(kPackageFolder).append(path), std::move(bytes));
}

void Output::AddToBundle(std::string_view path, std::string bytes) {
    Add(std::string(kBundledFolder).append(path), std::move(bytes));
}

void Output::AddToCdn(std::string_view path, std::string bytes) {
    Add(std::string(kCdnFolder).append(path), std::move(bytes));
}

void Output::Add(std::string path, std::string bytes) {
    const std::lock_guard lock(_mutex);
    // On a duplicate the first file stays in place. The path is copied, not moved, so that the
    // error can still name it.
    if (!_files.try_emplace(path, std::move(bytes)).second) {
        throw ContentError({path}, "is made twice");
    }
}

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0, hence the 1. A count of 0 starts no worker.
    std::vector<std::future<void>> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t index = next++; index < count; index = next++) {
                work(index);
            }
        });
    }
    // An error ends its own worker while the others take the remaining indexes. Leaving this loop
    // early still waits for them, because the destructor of an async future blocks, so `next` and
    // `work` outlive their use.
    for (std::future<void>& worker : workers) {
        worker.get();
    }
}

}  // namespace ff::builder
