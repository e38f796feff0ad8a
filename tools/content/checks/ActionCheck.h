// Follows an attack or a skill through its clips, as the battle would, to see that it lands its hits and then ends.
#pragma once

#include <functional>
#include <string>

#include "engine/anim/Clip.h"

namespace ff::builder {

// By short name ("attack_start"); null when the model has no such clip.
using ClipFinder = std::function<const Clip*(const std::string& shortName)>;

// What is wrong with the action that begins with that clip; empty when nothing is.
std::string ActionFault(const ClipFinder& findClip, std::string shortName, int count, bool isMissile);

}  // namespace ff::builder
