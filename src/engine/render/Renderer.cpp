/*
 * Lists the cameras' drawing, then runs that list into the window, a smoothed target or an image.
 * Each public drawing call starts with Prepare, which makes the device on first use. Draw alone
 * compares the list's hash with _shown and updates it; the image calls draw into targets of their
 * own and leave it be.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/render/RenderPass.h"
#include "engine/render/RenderTarget.h"
#include "engine/text/Strings.h"

namespace ff {
namespace {

bool DrawsInSoftware() {
    const auto* description = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = ToLower(description ? description : "");
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "software"},
                               [&name](const char* word) { return name.find(word) != std::string::npos; });
}

}  // namespace

// The pass holds a reference to gpu, so gpu must stay first: it is then built before the rest and
// destroyed after them.
struct Renderer::Device {
    Gpu gpu;
    RenderPass pass{gpu};
    std::optional<RenderTarget> smoothed;
};

Renderer::Renderer() = default;
// Defined here because destroying the unique_ptr needs the whole of Device, which the header only
// declares.
Renderer::~Renderer() = default;

bool Renderer::Draw(int windowWidth, int windowHeight) {
    Device& device = Prepare();
    const PixelRect picture = Letterbox(windowWidth, windowHeight);
    const bool smooth = *_smoothEdges;
    DrawList& list = device.pass.List();
    ListCameras(smooth ? PixelRect{0, 0, picture.width, picture.height} : picture);
    // An empty step, only for the hash: a smoothed picture is listed at 0, 0 whatever the window,
    // so a change in the bars alone would otherwise go unnoticed.
    list.Prepare([] {}, windowWidth, windowHeight, smooth);
    const uint64_t hash = list.Hash();
    if (hash == _shown && !list.Insists()) {
        list.Clear();
        _counters = {};
        _hiddenSteps = 0;
        return false;
    }

    if (!smooth) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        RunList();
    } else {
        if (!device.smoothed || !device.smoothed->HasSize(picture.width, picture.height)) {
            device.smoothed.emplace(device.gpu, picture.width, picture.height, true);
        }
        device.smoothed->Bind();
        RunList();
        device.smoothed->CopyToWindow(picture);
    }
    _shown = hash;
    return true;
}

Image Renderer::Screenshot(int width, int height) {
    Device& device = Prepare();
    const RenderTarget target(device.gpu, width, height, *_smoothEdges);
    target.Bind();
    ListCameras({0, 0, width, height});
    RunList();
    return target.Read();
}

Image Renderer::DrawToImage(const Camera& camera, int width, int height) {
    Device& device = Prepare();
    const RenderTarget target(device.gpu, width, height, true);
    target.Bind();
    device.pass.BeginPicture({0, 0, width, height}, Color::FromHex(0x000000, 0.0f));
    device.pass.DrawCamera(camera);
    RunList();
    return target.Read();
}

Renderer::Device& Renderer::Prepare() {
    if (!_device) {
        _device = std::make_unique<Device>();
    }
    // An unset choice is settled here once, which needs the context current; SetSmoothEdges with
    // nullopt has it settled anew.
    if (!_smoothEdges) {
        _smoothEdges = !DrawsInSoftware();
    }
    _device->gpu.DeleteAbandoned();
    // DrawCamera counts cameras while listing, so the zeroing must come before the listing and not
    // just before the run.
    _device->gpu.counters = {};
    return *_device;
}

void Renderer::ListCameras(PixelRect picture) {
    _device->pass.BeginPicture(picture, Color::FromHex(0x000000));
    // By index: a painter may ask about the cameras, which puts them in order again.
    for (size_t i = 0; i < Camera::All().size(); ++i) {
        _device->pass.DrawCamera(*Camera::All()[i]);
    }
}

void Renderer::RunList() {
    DrawList& list = _device->pass.List();
    list.Run();
    _counters = _device->gpu.counters;
    _hiddenSteps = list.CoveredSteps();
}

}  // namespace ff
