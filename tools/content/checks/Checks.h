// What the game silently expects of its content. Each problem names the row that causes it.
#pragma once

#include "tools/content/sheets/GameData.h"

namespace ff::builder {

// Ids that rows refer to exist, and skills and fighters keep within what the battle can handle.
void CheckRows(const GameData& data, Problems& problems);

// The sprites, models, effects, sounds and scenes that rows name are among the built files.
void CheckAssets(const GameData& data, const FileSet& files, Problems& problems);

// Each hero's model has the bones and clips that the game uses, and its clips' events agree with the hero's skills.
void CheckModels(const GameData& data, const FileSet& files, Problems& problems);

// Layouts and scenes give text sizes by the names of the theme's type scale, so that screens share a few sizes.
void CheckLayouts(const Sources& sources, Problems& problems);

// All of them. Throws ContentError.
void CheckContent(const Sources& sources, const FileSet& files);

// The built file that the client would find under this path without an extension; empty when there is none.
std::string FindBuilt(const FileSet& files, const std::string& path);
bool HasSound(const FileSet& files, const std::string& name);
bool HasEffectRow(const GameData& data, std::string_view effectID);

inline const std::string kModelFolder = "bundled/BundleData/Arts/Character/Prefab/";

}  // namespace ff::builder
