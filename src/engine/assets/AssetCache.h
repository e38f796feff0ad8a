// What has been made from files, so that each is read once. Use it as Service<AssetCache<T>>().
#pragma once

#include <map>

#include "engine/assets/Asset.h"

namespace ff {

template <class T>
class AssetCache {
public:
    // Loads again when the file's source has been replaced, as a bundle is by a newer one.
    template <class Load>
    const T& Get(const Asset& file, Load load) {
        Entry& entry = _entries[file.Id()];
        if (entry.source.lock() != file.source) {
            entry = {file.source, load()};
        }
        return entry.value;
    }

    // Lets go of what was made from the file; the next Get makes it again.
    void Forget(const Asset& file) { _entries.erase(file.Id()); }

private:
    struct Entry {
        std::weak_ptr<const AssetSource> source;
        T value;
    };

    std::map<std::string, Entry> _entries;
};

}  // namespace ff
