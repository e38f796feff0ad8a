// Pixels in memory: decoded pictures, screenshots and the sources of textures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace ff {

// Four bytes a pixel (red, green, blue, straight alpha), top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Image() = default;
    // Fully transparent.
    Image(int width, int height);

    // Reads PNG or JPEG. Damaged data gives none and a logged error that carries the name.
    static std::optional<Image> Decode(std::string_view bytes, std::string_view name);

    std::string EncodePng() const;
    // Makes missing folders. A failure is logged.
    bool SavePng(const std::filesystem::path& path) const;

    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
};

// Whether every pixel of four bytes, alpha last, is fully opaque.
bool HasFullAlpha(std::span<const uint8_t> pixels);
// Whether every pixel is opaque white, so that a picture of them shows nothing but the colour that it is drawn in.
bool IsAllWhite(std::span<const uint8_t> pixels);

}  // namespace ff
