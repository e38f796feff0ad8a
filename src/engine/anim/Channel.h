// The values of an object that can be animated, each read and written as four numbers.
#pragma once

#include "engine/base/Math.h"

namespace ff {

class Object;

// Colour and alpha belong to the first Tintable on the object, or else below it.
enum class Channel {
    kPosition,
    kWorldPosition,
    kRotation,  // A quaternion: x, y, z, w.
    kEuler,
    kScale,
    kColor,
    kAlpha,
    kActive,
    kFieldOfView,
};

Vec4 ReadChannel(const Object& object, Channel channel);
void WriteChannel(Object& object, Channel channel, Vec4 value);
// Rotations go the short way round.
Vec4 BlendChannel(Channel channel, Vec4 from, Vec4 to, float fraction);

}  // namespace ff
