/*
 * Replaces the current scene, either within one call or spread over several. Both ways end in Load
 * with an asset, which drops any pending background load, clears the old objects, builds the new
 * root and emits loaded. A background load keeps a growing list of files, prepares a few in each
 * kBegin phase, and builds the scene in the call after the last file. The caller follows it
 * through the shared SceneLoad.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

namespace ff {
namespace {

// Counted in files rather than in time, so that a run can be repeated frame for frame.
constexpr int kFilesPerFrame = 2;

Asset FindScene(std::string_view name) {
    Asset file = PackagedAsset(fmt::format("scenes/{}.xml", name));
    if (!file) {
        Log::Fault("There is no scene named \"{}\"", name);
    }
    return file;
}

}  // namespace

Scenes::Scenes() {
    World::Current().On(Phase::kBegin).Connect(*this, &Scenes::ContinueLoading);
}

bool Scenes::Load(std::string_view name) {
    return Load(FindScene(name));
}

bool Scenes::Load(const Asset& file) {
    // Copied, because the caller's may belong to something that this load ends.
    const Asset scene = file;  // NOLINT(performance-unnecessary-copy-initialization)
    DropBackgroundLoad();
    if (!scene) {
        return false;
    }
    World::Current().DestroySceneObjects();
    const std::string name = scene.Stem();
    _current = name;
    bool whole = false;
    // A file that fails to fill the root gives false, but by now the old objects are gone and
    // loaded is emitted all the same.
    Object::Build(name, nullptr, [&](Object& root) { whole = FillFromTemplate(scene, root); });
    loaded.Emit(name);
    return whole;
}

std::shared_ptr<const SceneLoad> Scenes::LoadInBackground(std::string_view name) {
    return LoadInBackground(FindScene(name));
}

std::shared_ptr<const SceneLoad> Scenes::LoadInBackground(const Asset& file) {
    DropBackgroundLoad();
    _load = std::make_shared<SceneLoad>();
    // A file that is none is accepted too: it needs no others, and the load fails once Load turns
    // it down.
    _files = {file};
    _preparedCount = 0;
    return _load;
}

void Scenes::DropBackgroundLoad() {
    if (const auto load = std::exchange(_load, nullptr)) {
        // Whoever still holds the handle sees the load end instead of waiting for good.
        load->done = true;
        load->failed = true;
    }
    _files.clear();
}

void Scenes::ContinueLoading() {
    if (!_load) {
        return;
    }
    if (_preparedCount == _files.size()) {
        // Taken out first, or the DropBackgroundLoad inside Load would mark this very load as
        // failed.
        const auto load = std::exchange(_load, nullptr);
        load->failed = !Load(_files.front());
        load->progress = 1.0f;
        load->done = true;
        return;
    }
    for (int i = 0; i < kFilesPerFrame && _preparedCount < _files.size(); ++i) {
        for (Asset& needed : PrepareTemplate(_files[_preparedCount++])) {
            // The check keeps files that need each other from being queued for ever.
            if (std::ranges::find(_files, needed) == _files.end()) {
                _files.push_back(std::move(needed));
            }
        }
    }
    // Building the objects is the last step.
    const float share = static_cast<float>(_preparedCount) / static_cast<float>(_files.size() + 1);
    // New files can lower the share: 4 of 5 prepared is 4/6, but if the fifth brings in six more,
    // the next call ends at 6/12. The maximum keeps progress from going back.
    _load->progress = std::max(_load->progress, share);
}

}  // namespace ff
