/*
 * Turns each camera into steps of a DrawList, which run only later, so a step copies whatever the
 * next camera will change. BeginPicture comes first and sets the rectangle from which DrawCamera
 * works out its viewport and view. Whether a painter hands over models or the world is walked,
 * drawables pass through Enqueue, which gives them a sort key, and DrawQueue, which draws and
 * empties the queue. Quads wait in a batch, so the clip and clearing steps flush it first to keep
 * the order.
 */
#include "engine/render/RenderPass.h"

#include <GLES3/gl3.h>

#include "engine/base/Guard.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Gpu.h"
#include "engine/render/Shown.h"
#include "engine/render/effects/Shapes.h"
#include "engine/scene/World.h"

namespace ff {
namespace {

// How far in front of and behind its root a model in a screen may reach, in screen half-heights.
constexpr float kModelReach = 8.0f;

// Rectangles that do not meet give a size of 0, never a negative one, which glScissor refuses: 0
// to 10 and 20 to 25 give max(10 - 20, 0) = 0.
PixelRect Intersection(PixelRect a, PixelRect b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    return {x, y, std::max(std::min(a.x + a.width, b.x + b.width) - x, 0),
            std::max(std::min(a.y + a.height, b.y + b.height) - y, 0)};
}

// A model that stands in a screen is not also part of the world.
bool BelongsToPainter(const Object& object) {
    return std::ranges::any_of(Shown<Camera>::All(), [&object](const Camera* camera) {
        return camera->GetPainter() && object.IsWithin(camera->Owner());
    });
}

bool HoldsPainter(const Object& object) {
    return std::ranges::any_of(Shown<Camera>::All(), [&object](const Camera* camera) {
        return camera->GetPainter() && camera->Owner().IsWithin(object);
    });
}

void Clear(Gpu& gpu, Color color, GLbitfield buffers) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    // glClear leaves depth as it is while depth writing is off, so this must come first.
    gpu.SetDepthWrite(true);
    glClear(buffers);
}

}  // namespace

// Members are built in the order the class declares them, so the list must stay ahead of the
// quads, and both ahead of the meshes, which are given them.
RenderPass::RenderPass(Gpu& gpu) : _gpu(gpu), _quads(gpu, _list), _meshes(gpu, _quads, _list) {}

void RenderPass::BeginPicture(PixelRect picture, Color ground) {
    _list.Clear();
    _quads.BeginPicture();
    _meshes.BeginPicture();
    _picture = picture;
    _depthWritten = false;
    _list.Prepare(
        [this, ground] {
            _gpu.Forget();
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthFunc(GL_LEQUAL);
            glDisable(GL_DITHER);
            // glClear obeys the scissor, so a box left from earlier would keep the rest uncleared.
            glDisable(GL_SCISSOR_TEST);
            Clear(_gpu, ground, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        },
        picture, ground);
    _meshes.WarmUpMet();
}

void RenderPass::DrawCamera(const Camera& camera) {
    _viewport = ToPixels(camera.viewport);
    if (_viewport.width <= 0 || _viewport.height <= 0) {
        return;
    }
    ++_gpu.counters.cameras;
    // The factor below is the picture's shape over the screen's: were the screen 16:9, a square
    // image would give 9 / 16 = 0.5625.
    _view = camera.GetView();
    // An image need not have the screen's shape.
    _view.aspect *= (kScreenSize.y * _picture.width) / (kScreenSize.x * _picture.height);
    _viewportIsWhole = _viewport == _picture;
    _list.Prepare(
        [viewport = _viewport] {
            glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
            glEnable(GL_SCISSOR_TEST);
        },
        _viewport);
    SetClip(std::nullopt);

    const bool hasSky = camera.clear == Camera::Clear::kSky && !camera.GetPainter();
    const Environment* sky = hasSky ? Environment::Current() : nullptr;
    if (camera.clear == Camera::Clear::kColor || (hasSky && !sky)) {
        ClearColor(camera.background);
    }
    if (camera.GetPainter()) {
        _quads.Begin(_view.WorldToClip(), false);
        Guarded("a camera's painter", [&] { camera.GetPainter()(*this); });
        DrawLooseModels(camera);
    } else {
        DrawWorld(camera, sky);
    }
    // Quads still waiting belong under this camera's clip. The scissor goes off after them, as it
    // would also crop the blits that copy a finished picture.
    _quads.Flush();
    _quads.SetCovering(false);
    _list.Prepare([] { glDisable(GL_SCISSOR_TEST); });
}

void RenderPass::SetClip(const std::optional<Box2>& box) {
    const PixelRect whole = Intersection(_viewport, _picture);
    Scissor(box ? Intersection(whole, ToPixels({box->min / kScreenSize, box->max / kScreenSize})) : whole);
    _quads.SetCovering(!box && _viewportIsWhole);
}

void RenderPass::DrawModels(const Object& root, float opacity) {
    const View flat = _view;
    // An orthographic view gets a depth range for this model alone: a root at distance 100 is
    // drawn between 92 and 108. Depths from different ranges do not compare, so FreshenDepth has
    // to wipe those of the model before.
    if (_view.lens.IsOrthographic()) {
        const float distance = _view.WorldToViewport(root.Position()).z;
        _view.lens.nearPlane = distance - kModelReach;
        _view.lens.farPlane = distance + kModelReach;
    }
    _opacity = opacity;
    for (const Drawable* drawable : Shown<Drawable>::All()) {
        if (drawable->Owner().IsWithin(root)) {
            Enqueue(*drawable);
        }
    }
    if (!_queue.empty()) {
        FreshenDepth();
        Lighting lighting;
        // Turned with the view, so that a model is lit from the same side whichever way the camera
        // looks.
        lighting.sun = _view.rotation * Vec3(-0.55f, 0.5f, -0.65f);
        DrawQueue(lighting, nullptr);
        // DrawQueue has left the batch depth tested and on the narrowed range; the painter's next
        // quads need the flat view back.
        _quads.Begin(flat.WorldToClip(), false);
    }
    _opacity = 1.0f;
    _view = flat;
}

// The effects of a model in a screen are often made outside the screen's tree, and only put on its layer.
void RenderPass::DrawLooseModels(const Camera& camera) {
    for (const auto& object : World::Current().Root().Children()) {
        const int layer = object->Layer();
        if (layer != kDefaultLayer && Camera::ForLayer(layer) == &camera && !HoldsPainter(*object)) {
            SetClip(std::nullopt);
            DrawModels(*object);
        }
    }
}

PixelRect RenderPass::ToPixels(const Box2& fractions) const {
    const Vec2 size(_picture.width, _picture.height);
    // Edges are rounded, not sizes, so neighbours meet exactly: halves of 101 pixels share the
    // edge at 51 and are 51 and 50 wide. The clamp keeps even an infinite box within an int.
    const glm::ivec2 low = glm::round(glm::clamp(fractions.min, -8.0f, 8.0f) * size);
    const glm::ivec2 high = glm::round(glm::clamp(fractions.max, -8.0f, 8.0f) * size);
    return {_picture.x + low.x, _picture.y + low.y, high.x - low.x, high.y - low.y};
}

void RenderPass::Scissor(PixelRect rect) {
    _quads.Flush();
    _list.Prepare([rect] { glScissor(rect.x, rect.y, rect.width, rect.height); }, rect);
}

// Within the current clip. A clearing of the whole picture hides all that came before it.
void RenderPass::ClearColor(Color color) {
    // Needs the clip box lifted, as DrawCamera has done: _viewportIsWhole tells nothing of a box,
    // and drawing still seen around it would count as hidden.
    _quads.Flush();
    if (_viewportIsWhole) {
        _list.Cover();
    }
    _list.Prepare([this, color] { Clear(_gpu, color, GL_COLOR_BUFFER_BIT); }, color);
}

void RenderPass::FreshenDepth() {
    if (std::exchange(_depthWritten, false)) {
        // Clearing all of it is faster than clearing a part.
        _quads.Flush();
        _list.Prepare([this] {
            glDisable(GL_SCISSOR_TEST);
            Clear(_gpu, {}, GL_DEPTH_BUFFER_BIT);
            glEnable(GL_SCISSOR_TEST);
        });
    }
}

void RenderPass::DrawWorld(const Camera& camera, const Environment* sky) {
    if (camera.clear != Camera::Clear::kNone) {
        FreshenDepth();
    }
    for (const Drawable* drawable : Shown<Drawable>::All()) {
        if ((camera.layers & MaskOf(drawable->Owner().Layer())) && !BelongsToPainter(drawable->Owner())) {
            Enqueue(*drawable);
        }
    }
    const Environment* environment = Environment::Current();
    DrawQueue(environment ? environment->lighting : Lighting{}, sky);
}

void RenderPass::Enqueue(const Drawable& drawable) {
    Drawable::Place place = drawable.PlaceIn(_view);
    if (place.stage == Drawable::Stage::kNothing) {
        return;
    }
    // Solid things go near to far, which saves shading; the rest far to near.
    const float distance = glm::dot(place.centre - _view.position, _view.Forward());
    // A NaN would break the ordering that the sort relies on.
    if (std::isfinite(distance)) {
        const bool solid = place.stage == Drawable::Stage::kSolid;
        // Negating lets one ascending sort do both: at distances 2 and 9 the solid keys are 2 and
        // 9, near first, the others -2 and -9, far first. The queue index settles ties, since the
        // sort is not stable and a still scene must list the same steps to keep its hash.
        _queue.push_back({&drawable, place.stage, solid ? distance : -distance, static_cast<int>(_queue.size())});
    }
}

void RenderPass::DrawQueue(const Lighting& lighting, const Environment* sky) {
    std::ranges::sort(_queue, {}, [](const Item& item) { return std::tuple(item.stage, item.distance, item.order); });
    const Mat4 worldToClip = _view.WorldToClip();
    _quads.Begin(worldToClip, true);
    _meshes.Begin(_view, lighting);

    auto item = _queue.begin();
    // Relies on kSolid sorting before every other queued stage.
    for (; item != _queue.end() && item->stage == Drawable::Stage::kSolid; ++item) {
        item->drawable->Draw(*this);
    }
    // The second such frame, so that the warming does not hold up the game's first picture.
    constexpr int kWarmingFrame = 2;
    if (item != _queue.begin() && _solidFrames < kWarmingFrame && ++_solidFrames == kWarmingFrame) {
        WarmUp();
    }
    if (sky) {
        DrawSky(*sky);
        _quads.Begin(worldToClip, true);
    }
    for (; item != _queue.end(); ++item) {
        item->drawable->Draw(*this);
    }
    _depthWritten = _depthWritten || _meshes.WroteDepth();
    _queue.clear();
}

// On the far plane, so that it fills only what the solid things have left.
void RenderPass::DrawSky(const Environment& sky) {
    constexpr float kFar = 0.999999f;
    const auto band = [this](float low, Color below, float high, Color above) {
        _quads.Add({{{{-1, low, kFar}, {}, below},
                     {{1, low, kFar}, {}, below},
                     {{1, high, kFar}, {}, above},
                     {{-1, high, kFar}, {}, above}}},
                   {});
    };
    const float horizon = sky.horizon * 2.0f - 1.0f;
    _quads.Begin(Mat4(1.0f), true);
    band(-1.0f, sky.skyBottom, horizon, sky.skyHorizon);
    band(horizon, sky.skyHorizon, 1.0f, sky.skyTop);
}

// A software rasteriser compiles its routines on first use. Have that done just after the first 3D scene appears,
// rather than at a battle's first hit.
void RenderPass::WarmUp() {
    // Quads already waiting are real drawing and must be counted, so they go ahead of the
    // snapshot.
    _quads.Flush();
    // Makes Renderer::Draw run this list even when its hash matches the window's; the warming
    // would otherwise be lost, as DrawQueue asks for it once.
    _list.Insist();
    _list.Prepare([this] { _beforeWarming = _gpu.counters; });
    const Texture& shapes = Service<ShapeAtlas>().Complete();
    const Texture* picture = &_warmingPicture;
    const Mat4 worldToClip = _view.WorldToClip();
    _meshes.WarmUp();
    // Depth tested comes last: without a sky, DrawQueue goes on with the batch as this loop leaves
    // it.
    for (const bool depthTested : {false, true}) {
        _quads.Begin(worldToClip, depthTested);
        for (const QuadStyle& style : {QuadStyle{}, {&shapes}, {picture}, {.texture = picture, .greyscale = true}}) {
            if (!depthTested || style.texture != picture) {
                // All four corners coincide, so no pixel changes.
                _quads.Add({}, style);
            }
        }
    }
    _quads.Flush();
    _list.Prepare([this] { _gpu.counters = _beforeWarming; });
}

}  // namespace ff
