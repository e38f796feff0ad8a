/*
 * Gives animation one form for quite different properties: ReadChannel packs a property into four
 * numbers, BlendChannel mixes two such values, and WriteChannel unpacks the result onto the
 * object. Reading and writing must agree on the packing of each channel. An object that lacks the
 * needed Tintable or Camera is left alone when written.
 */
#include "engine/anim/Channel.h"

#include "engine/anim/Tintable.h"
#include "engine/render/Camera.h"
#include "engine/render/Colors.h"
#include "engine/scene/Object.h"

namespace ff {
namespace {

Color ColorOf(const Object& object) {
    const Tintable* target = object.GetInChildren<Tintable>();
    return target ? target->GetColor() : Color{};
}

void Tint(Object& object, Color color) {
    if (Tintable* target = object.GetInChildren<Tintable>()) {
        target->SetColor(color);
    }
}

}  // namespace

Vec4 ReadChannel(const Object& object, Channel channel) {
    const Quat& rotation = object.LocalRotation();
    switch (channel) {
        case Channel::kPosition:
            return {object.LocalPosition(), 0.0f};
        case Channel::kWorldPosition:
            return {object.Position(), 0.0f};
        case Channel::kRotation:
            return {rotation.x, rotation.y, rotation.z, rotation.w};
        case Channel::kEuler:
            return {object.LocalEuler(), 0.0f};
        case Channel::kScale:
            return {object.LocalScale(), 0.0f};
        case Channel::kColor:
            return ToVec4(ColorOf(object));
        case Channel::kAlpha:
            // A single number fills all four places; WriteChannel takes it back from x.
            return Vec4(ColorOf(object).a);
        case Channel::kActive:
            return Vec4(object.IsActiveSelf() ? 1.0f : 0.0f);
        case Channel::kFieldOfView:
            break;
    }
    const Camera* camera = object.Get<Camera>();
    return Vec4(camera ? camera->lens.fieldOfView : 0.0f);
}

void WriteChannel(Object& object, Channel channel, Vec4 value) {
    switch (channel) {
        case Channel::kPosition:
            return object.SetLocalPosition(value);
        case Channel::kWorldPosition:
            return object.SetPosition(value);
        case Channel::kRotation:
            // The constructor takes w first although the channel stores it last. Blending in a
            // straight line also shortens a quaternion, so it is normalised: halfway between two
            // that are 90 degrees apart, the length is only about 0.92.
            return object.SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
        case Channel::kEuler:
            return object.SetLocalEuler(value);
        case Channel::kScale:
            return object.SetLocalScale(value);
        case Channel::kColor:
            return Tint(object, ToColor(value));
        case Channel::kAlpha:
            // Reads the present colour first, so a fade keeps the tint.
            return Tint(object, ColorOf(object).WithAlpha(value.x));
        case Channel::kActive:
            // Blended values lie between 0 and 1, so the switch comes past the middle.
            return object.SetActive(value.x > 0.5f);
        case Channel::kFieldOfView:
            break;
    }
    if (Camera* camera = object.Get<Camera>()) {
        camera->lens.fieldOfView = value.x;
    }
}

Vec4 BlendChannel(Channel channel, Vec4 from, Vec4 to, float fraction) {
    // A quaternion and its negative are the same rotation, and a negative dot product means the
    // other sign is nearer. Euler angles get no such care: halfway from 350 to 10 is 180.
    if (channel == Channel::kRotation && glm::dot(from, to) < 0.0f) {
        from = -from;
    }
    return glm::mix(from, to, fraction);
}

}  // namespace ff
