// The clips and effects that a hero's model takes from the bundles, on a screen and in battle alike.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace ff {

class ClipPlayer;
class Object;
struct EffectInfo;

// What the names of a model's clips begin with: "H01_2(Clone)" gives "H01".
std::string ModelCode(const Object& model);

// By its full name, from the model or else from the bundles; it becomes the default clip. False when neither has it.
bool PlayModelClip(ClipPlayer& player, std::string_view clipName, float speed = 1.0f);

// None when the bundles lack it.
Asset EffectTemplate(const EffectInfo& row);
// A copy at the parent's origin and on its layer. Null when the template is damaged.
Object* AttachEffect(const Asset& file, Object& parent);
// Plays the row's sound and shows its effect at the row's bone, which an attached effect follows. Null without a row,
// and, as a fault, without a template.
Object* SpawnEffect(const EffectInfo* row, Object& model, bool attach);

}  // namespace ff
