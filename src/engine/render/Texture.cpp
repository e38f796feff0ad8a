/*
 * Queues picture edits in memory and sends them to a GL texture when it is bound. Updates are
 * checked for size, then queued with a new stamp; binding makes the texture if there is none yet,
 * uploads the queue in order and empties it. Only that last step touches GL, so everything before
 * it can run without a context. The queue and the GL name are mutable because binding is const.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <array>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Gpu.h"

namespace ff {
namespace {

// Filtering straight alpha would bleed the colour of transparent pixels into the edges.
void Premultiply(std::vector<uint8_t>& pixels) {
    // Adding 127 before dividing rounds to nearest: 200 at alpha 128 gives 25727 / 255, so 100.
    // The loop ends on pointer equality, so the size must be a multiple of four.
    for (uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        if (pixel[3] != 255) {
            for (int channel = 0; channel < 3; ++channel) {
                pixel[channel] = static_cast<uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
            }
        }
    }
}

// Clearing new storage where it lives is far quicker than sending it a picture of nothing, which for a shared page is
// 16 MB to allocate and copy. The frame being drawn keeps its framebuffer, clear colour and scissor.
void ClearStorage(Gpu& gpu, GLuint texture) {
    GLint drawing = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    std::array<GLfloat, 4> colour{};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, colour.data());
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);

    const GpuName frame = gpu.Make(GpuName::Kind::kFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame.Id());
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // A scissor left on would confine the clear to its rectangle and leave the rest of the storage
    // unwritten.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
    glClearColor(colour[0], colour[1], colour[2], colour[3]);
    if (scissored) {
        glEnable(GL_SCISSOR_TEST);
    }
}

}  // namespace

Texture::Texture(int width, int height, Format format)
    : _width(width), _height(height), _format(format), _stamp(NewDrawStamp()) {}

Texture::Texture(Image image) : Texture(image.width, image.height) {
    // This patch covers the whole texture, so Create has no need to clear the storage first.
    _waiting.push_back({0, 0, _width, _height, std::move(image.pixels)});
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes, std::string_view name) {
    std::optional<Image> image = Image::Decode(bytes, name);
    return image ? std::make_shared<Texture>(std::move(*image)) : nullptr;
}

void Texture::Update(int x, int y, int width, int height, std::span<const uint8_t> pixels) {
    if (Fits(x, y, width, height, pixels.size())) {
        Wait({x, y, width, height, {pixels.begin(), pixels.end()}});
    }
}

void Texture::Update(int x, int y, Image&& image) {
    if (Fits(x, y, image.width, image.height, image.pixels.size())) {
        Wait({x, y, image.width, image.height, std::move(image.pixels)});
    }
}

// The sizes must match exactly: 16 x 16 takes 1024 bytes in colour and 256 as coverage. An update
// that fails is logged and dropped whole, leaving the queue and the stamp as they were.
bool Texture::Fits(int x, int y, int width, int height, size_t pixelBytes) const {
    const bool inside = std::min({x, y, width, height}) >= 0 && x + width <= _width && y + height <= _height;
    if (!inside || std::cmp_not_equal(pixelBytes, width * height * PixelBytes())) {
        Log::Fault("An update of {} x {} at ({}, {}) does not fit its texture or its pixels", width, height, x, y);
        return false;
    }
    return true;
}

void Texture::SetRepeating(bool repeating) {
    _repeating = repeating;
    _stamp = NewDrawStamp();
}

void Texture::Wait(Patch patch) {
    // A patch of full size that passed Fits can only lie at (0, 0), so it hides whatever was
    // queued before it.
    if (patch.width == _width && patch.height == _height) {
        _waiting.clear();
    }
    _stamp = NewDrawStamp();
    _waiting.push_back(std::move(patch));
}

void Texture::Bind(Gpu& gpu) const {
    if (!_name) {
        Create(gpu);
    }
    glBindTexture(GL_TEXTURE_2D, _name.Id());
    // Queue order matters, since a later patch may overlap an earlier one. Premultiplying changes
    // the patch in place, so each must be uploaded once and then dropped.
    for (Patch& patch : _waiting) {
        if (_format == Format::kColor) {
            Premultiply(patch.pixels);
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height,
                        _format == Format::kColor ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, patch.pixels.data());
    }
    _waiting.clear();
}

void Texture::Create(Gpu& gpu) const {
    _name = gpu.Make(GpuName::Kind::kTexture);
    glBindTexture(GL_TEXTURE_2D, _name.Id());
    // This storage is immutable, so the size and format stay fixed for the life of the name.
    glTexStorage2D(GL_TEXTURE_2D, 1, _format == Format::kColor ? GL_RGBA8 : GL_R8, _width, _height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        // The wrap mode is read only here, so a later change to it does not reach the GL texture.
        glTexParameteri(GL_TEXTURE_2D, axis, _repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    // Coverage of 128 reads as 128 in all four channels, which is white at half opacity already
    // premultiplied. That is why Bind leaves these pixels alone.
    if (_format == Format::kCoverage) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }

    // New storage holds anything at all.
    const bool isCovered = !_waiting.empty() && _waiting.front().width == _width && _waiting.front().height == _height;
    // Looking at the front patch is enough, because Wait empties the queue before adding one of
    // full size.
    if (_clearsStorage && !isCovered) {
        ClearStorage(gpu, _name.Id());
    }
}

}  // namespace ff
