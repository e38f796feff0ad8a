// Scene changes. A scene is the packaged layout scenes/<name>.xml, built as one top-level object of that name.
// Loading one first destroys every top-level object that is not kept across scenes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Signal.h"

namespace ff {

struct SceneLoad {
    float progress = 0.0f;  // 0 to 1
    bool done = false;      // The scene stands, or it failed.
    bool failed = false;    // It is missing or damaged, or a later load took its place.
};

// Use it as Service<Scenes>().
class Scenes : public Tracked {
public:
    Scenes();

    // Inside the call. A missing scene is logged and leaves the current one; any background load is dropped.
    bool Load(std::string_view name);
    bool Load(const Asset& file);

    // Reads the scene's files over the coming frames while the current scene goes on, then changes to it.
    std::shared_ptr<const SceneLoad> LoadInBackground(std::string_view name);
    std::shared_ptr<const SceneLoad> LoadInBackground(const Asset& file);
    void DropBackgroundLoad();

    // Already the new name while its objects are created.
    const std::string& Current() const { return _current; }

    Signal<const std::string&> loaded;

private:
    void ContinueLoading();

    std::string _current;
    std::shared_ptr<SceneLoad> _load;
    // The scene first, then the files it needs, as they come to light.
    std::vector<Asset> _files;
    size_t _preparedCount = 0;
};

}  // namespace ff
