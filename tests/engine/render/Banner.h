// A tiny model for tests: a red banner one unit square that faces +Z, whose top edge follows the joint "Arm". The clip
// "reach" carries that edge two units up and two towards the model's left.
#pragma once

#include "engine/text/Strings.h"
#include "tests/support/engine/MemorySource.h"

namespace ff {

// The accessors describe the arrays in BannerBytes byte by byte: four corners take 48 bytes, two
// matrices end at 176, two key times at 184 and two key values at 208, where the joints and
// indices begin. A change to either side needs the same change in the other.
inline constexpr std::string_view kBannerJson = R"({"asset": {"version": "2.0"},
"scenes": [{"nodes": [0, 3]}],
"nodes": [{"name": "Root", "children": [1]},
          {"name": "Arm", "translation": [0, 1, 0], "children": [2]},
          {"name": "Hit", "translation": [1, 0, 0], "rotation": [0, 0.7071068, 0, 0.7071068],
           "extras": {"active": false, "components": [{"type": "Camera", "fov": 25, "viewport": [0, 0, 0.5, 1]}]}},
          {"name": "Cloth", "mesh": 0, "skin": 0}],
"skins": [{"joints": [0, 1], "inverseBindMatrices": 3}],
"meshes": [{"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1}, "indices": 2, "material": 0}]}],
"materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}, "extensions": {"KHR_materials_unlit": {}}}],
"animations": [{"name": "reach", "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}],
                "samplers": [{"input": 4, "output": 5}],
                "extras": {"events": [{"time": 0.5, "name": "AddEffect", "int": 35}]}}],
"accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
              {"bufferView": 1, "componentType": 5121, "count": 4, "type": "VEC4"},
              {"bufferView": 1, "byteOffset": 16, "componentType": 5121, "count": 6, "type": "SCALAR"},
              {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 2, "type": "MAT4"},
              {"bufferView": 0, "byteOffset": 176, "componentType": 5126, "count": 2, "type": "SCALAR"},
              {"bufferView": 0, "byteOffset": 184, "componentType": 5126, "count": 2, "type": "VEC3"}],
"bufferViews": [{"buffer": 0, "byteLength": 208}, {"buffer": 0, "byteOffset": 208, "byteLength": 24}],
"buffers": [{"byteLength": 232}]})";

// Copies the value's memory as it lies, so it suits plain numbers and arrays of them. GLB numbers
// are little-endian, so this relies on a little-endian machine.
inline std::string BytesOf(const auto& value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

inline std::string GlbBytes(const std::string& json, const std::string& data) {
    const auto chunk = [](std::string_view type, std::string contents) {
        // Chunks must be a multiple of four bytes long: 5 becomes (5 + 3) / 4 * 4 = 8. This comes
        // before the length is written, so that the length includes the padding.
        contents.resize((contents.size() + 3) / 4 * 4, ' ');
        return BytesOf(static_cast<uint32_t>(contents.size())).append(type) + contents;
    };
    // The explicit 4 keeps the zero byte in the chunk's type, which would otherwise be a byte
    // short.
    const std::string chunks = chunk("JSON", json) + chunk({"BIN\0", 4}, data);
    // The 12 is this header itself: mark, version and total length, four bytes each.
    return "glTF" + BytesOf(uint32_t{2}) + BytesOf(static_cast<uint32_t>(12 + chunks.size())) + chunks;
}

// The file's bytes, with one piece of the text above replaced.
inline std::string BannerBytes(std::string_view from = "asset", std::string_view to = "asset") {
    // The -1 cancels the joint's resting height of 1, so the top edge stays at y = 1 until the
    // joint moves.
    constexpr float kFloats[] = {
        -0.5, 0, 0, 0.5, 0, 0, 0.5, 1, 0, -0.5, 1, 0,               // Corners.
        1,    0, 0, 0,   0, 1, 0,   0, 0, 0,    1, 0, 0, 0,  0, 1,  // Root's inverse bind.
        1,    0, 0, 0,   0, 1, 0,   0, 0, 0,    1, 0, 0, -1, 0, 1,  // Arm's.
        0,    1,                                                    // Key times.
        0,    1, 0, 2,   3, 0,                                      // Key values.
    };
    // Four joint bytes for each corner, then six indices. The language fills the last two of the
    // 24 bytes with zeros, and the 232 in the JSON counts them.
    constexpr char kJointsAndIndices[24] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 2, 0, 2, 3};

    // Lengths are computed after the replacement, so the new text may be longer or shorter.
    return GlbBytes(ReplaceAll(kBannerJson, from, to), BytesOf(kFloats) + BytesOf(kJointsAndIndices));
}

inline Asset BannerFile(std::string bytes = BannerBytes()) {
    // Each call makes its own source, so a test with altered bytes does not affect another's
    // banner.
    const auto source = std::make_shared<MemorySource>();
    source->files["Banner.glb"] = std::move(bytes);
    return {source, "Banner.glb"};
}

}  // namespace ff
