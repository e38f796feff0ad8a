/*
 * Photographs one model at a time in a world that lasts as long as the studio, with a single light
 * made at the start. Each portrait brings in its own model and camera and destroys both after
 * drawing, so that they don't show up in the next.
 */
#include "tools/content/models/Studio.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"
#include "tools/content/pipeline/Problems.h"

namespace ff::builder {
namespace {

Vec3 PlaceOf(Object& model, std::string_view marker, Vec3 fallback) {
    const Object* found = model.Find(marker);
    return found ? found->Position() : fallback;
}

}  // namespace

Studio::Studio() : _window({.size = {64, 64}, .offscreen = true}) {
    Object::Create("Light").Add<Environment>({{"sun", "0.15 0.6 0.8"}, {"shade", "b4aecc"}});
}

Image Studio::Portrait(const Asset& model, int pixels) {
    Object* sitter = Instantiate(model);
    if (!sitter) {
        throw ContentError({"models/" + model.path}, "the model cannot be read");
    }
    if (auto* player = sitter->Get<ClipPlayer>()) {
        // All forms of a hero share one clip name: "H01_3" gives "H01_stand". A name without an
        // underscore is used whole.
        const std::string name = model.Stem();
        player->CrossFade(name.substr(0, name.find('_')) + "_stand", 0.0f);
        _world.Step(0.01f);
    }

    const Vec3 top = PlaceOf(*sitter, "Top", Vec3(0.0f, 2.0f, 0.0f));
    // The fallbacks grow with the figure's height. With no markers at all, the top is (0, 2, 0),
    // the face (0, 1.4, 0) and the camera stands at (1.4, 1.8, 3.4).
    const Vec3 face = PlaceOf(*sitter, "Face", top * 0.7f);
    Object& tripod = Object::Create("Tripod");
    tripod.SetPosition(PlaceOf(*sitter, "PortraitCamera", face + Vec3(0.7f, 0.2f, 1.7f) * top.y));
    tripod.LookAt(face);
    const Camera& camera = tripod.Add<Camera>({{"fov", "22"}, {"clear", "depth"}});
    Image portrait = Service<Renderer>().DrawToImage(camera, pixels, pixels);
    tripod.Destroy();
    sitter->Destroy();
    return portrait;
}

}  // namespace ff::builder
