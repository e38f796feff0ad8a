/*
 * Holds the tint and flash that mesh views read as they draw, and fills the object from a file
 * when a layout names one. A flash is stored with its end time, so nothing has to update it from
 * frame to frame.
 */
#include "engine/render/model/Model.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"

namespace ff {

REGISTER_COMPONENT(Model);

void Model::Flash(Color color, float seconds) {
    _flash = color;
    _flashSeconds = seconds;
    _flashEnd = Time::Now() + seconds;
}

Color Model::CurrentFlash() const {
    const auto left = static_cast<float>(_flashEnd - Time::Now());
    // Fades in a straight line: alpha 0.8 over 0.2 seconds is 0.4 after 0.1. A length of 0 leaves
    // no time, so it is never divided by.
    return _flash.WithAlpha(left > 0.0f ? _flash.a * left / _flashSeconds : 0.0f);
}

void Model::Configure(const Attributes& attributes) {
    // A layout could name itself, and never finish.
    Asset source;
    if (attributes.Read("source", source) && (source.path.ends_with(".glb") || attributes.Reject("source"))) {
        FillFromTemplate(source, Owner());
    }
    if (std::string clip; attributes.Read("play", clip)) {
        Owner().GetOrAdd<ClipPlayer>().SetDefaultClip(clip);
    }
}

}  // namespace ff
