/*
 * Turns PNG or JPEG bytes into tightly packed RGBA rows, and such rows back into PNG. Decode takes
 * a surface from Load, converts its layout and copies the pixels out. EncodePng lends the pixels
 * to a surface and gathers the output in a string, which SavePng writes to disk.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "engine/base/Log.h"
#include "engine/render/Colors.h"

namespace ff {
namespace {

constexpr int kLargestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Pictures come from the network, so only the two expected decoders ever see them.
Surface Load(std::string_view bytes) {
    // The stream reads the caller's bytes in place, so they must stay until decoding is done.
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream) {
        return {nullptr, SDL_FreeSurface};
    }
    // IMG_isJPG puts the stream back where it was, so either decoder starts at the first byte.
    // Whatever is not JPEG is tried as PNG.
    return {IMG_isJPG(stream.get()) ? IMG_LoadJPG_RW(stream.get()) : IMG_LoadPNG_RW(stream.get()), SDL_FreeSurface};
}

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

Image::Image(int width, int height) : width(width), height(height), pixels(size_t{4} * width * height) {}

std::optional<Image> Image::Decode(std::string_view bytes, std::string_view name) {
    Surface surface = Load(bytes);
    if (surface && std::max(surface->w, surface->h) > kLargestSide) {
        Log::Error("The picture {} is too large", name);
        return std::nullopt;
    }
    if (surface) {
        // The old surface is freed only after the conversion has read it. A failed conversion
        // leaves null, which the next check reports.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        Log::Error("The picture {} is damaged: {}", name, SDL_GetError());
        return std::nullopt;
    }
    Image image(surface->w, surface->h);
    // A surface may pad its rows, so the source steps by its pitch and the target by exactly four
    // bytes a pixel.
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
    return image;
}

std::string Image::EncodePng() const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    // The 0 keeps SDL_image from closing the stream, which lives on this stack and has only its
    // write callback set.
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        return {};
    }
    return bytes;
}

bool Image::SavePng(const std::filesystem::path& path) const {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    const std::string bytes = EncodePng();
    std::ofstream file(path, std::ios::binary);
    // Flushing brings out a write error while it can still be reported.
    if (bytes.empty() || !(file << bytes << std::flush)) {
        Log::Error("Cannot write the picture {}", path.string());
        return false;
    }
    return true;
}

// Bounds are not checked: x and y must lie inside the picture.
Color Image::At(int x, int y) const {
    const uint8_t* pixel = &pixels[size_t{4} * (y * width + x)];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Image::Set(int x, int y, Color color) {
    std::ranges::copy(ToBytes(ToVec4(color)), &pixels[size_t{4} * (y * width + x)]);
}

bool HasFullAlpha(std::span<const uint8_t> pixels) {
    // Starts at the first alpha byte; an empty span counts as opaque.
    for (size_t i = 3; i < pixels.size(); i += 4) {
        if (pixels[i] != 255) {
            return false;
        }
    }
    return true;
}

bool IsAllWhite(std::span<const uint8_t> pixels) {
    return std::ranges::all_of(pixels, [](uint8_t byte) { return byte == 255; });
}

}  // namespace ff
