// A model written the way a 3D tool would: in centimetres and z-up below a root matrix, with interleaved vertices, an
// embedded picture, blended weights, a spline, a repeated name, a stray edge and no extras.
//
// It is a square two units wide that stands on the origin and faces +Z: red and green above, blue and white below. Its
// top edge follows the two joints by halves, and the clip "H01_stand" lifts the upper joint by four units.
#pragma once

#include "engine/render/Image.h"
#include "tests/engine/render/Banner.h"

namespace ff {

inline constexpr std::string_view kExportedJson = R"({"asset": {"version": "2.0", "generator": "by hand"},
"scene": 0, "scenes": [{"name": "Scene", "nodes": [0]}],
"nodes": [{"name": "Armature", "matrix": [0.01, 0, 0, 0, 0, 0, -0.01, 0, 0, 0.01, 0, 0, 0, 0, 0, 1], "children": [1, 3]},
          {"name": "Bone", "children": [2, 4]},
          {"name": "Bone", "translation": [0, 0, 200]},
          {"mesh": 0, "skin": 0},
          {"name": "Shot", "matrix": [0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 100, -50, 0, 1]}],
"skins": [{"joints": [1, 2], "inverseBindMatrices": 4}],
"meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1, "JOINTS_0": 2, "WEIGHTS_0": 3},
                            "indices": 7, "material": 0},
                           {"attributes": {"POSITION": 0}, "mode": 1}]}],
"materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}, "metallicFactor": 0},
               "extensions": {"KHR_materials_unlit": {}}}],
"textures": [{"source": 0, "sampler": 0}], "samplers": [{"wrapS": 33071, "wrapT": 33071}],
"images": [{"bufferView": 3, "mimeType": "image/png"}],
"animations": [{"name": "H01_stand", "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}],
                "samplers": [{"input": 5, "output": 6, "interpolation": "CUBICSPLINE"}]}],
"accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
              {"bufferView": 0, "byteOffset": 12, "componentType": 5126, "count": 4, "type": "VEC2"},
              {"bufferView": 0, "byteOffset": 20, "componentType": 5123, "count": 4, "type": "VEC4"},
              {"bufferView": 0, "byteOffset": 28, "componentType": 5126, "count": 4, "type": "VEC4"},
              {"bufferView": 1, "componentType": 5126, "count": 2, "type": "MAT4"},
              {"bufferView": 1, "byteOffset": 128, "componentType": 5126, "count": 2, "type": "SCALAR",
               "min": [0], "max": [2]},
              {"bufferView": 1, "byteOffset": 136, "componentType": 5126, "count": 6, "type": "VEC3"},
              {"bufferView": 2, "componentType": 5125, "count": 6, "type": "SCALAR"}],
"bufferViews": [{"buffer": 0, "byteLength": 176, "byteStride": 44}, {"buffer": 0, "byteOffset": 176, "byteLength": 208},
                {"buffer": 0, "byteOffset": 384, "byteLength": 24},
                {"buffer": 0, "byteOffset": 408, "byteLength": PICTURE}],
"buffers": [{"byteLength": TOTAL}]})";

inline std::string ExportedBytes() {
    struct Vertex {
        float position[3];
        float uv[2];
        uint16_t joints[4];
        float weights[4];
    };
    constexpr Vertex kVertices[] = {
        {{-100, 0, 0}, {0, 1}, {1, 0}, {0, 1}},
        {{100, 0, 0}, {1, 1}, {0}, {1}},
        {{100, 0, 200}, {1, 0}, {0, 1}, {0.5, 0.5}},
        {{-100, 0, 200}, {0, 0}, {0, 0, 0, 1}, {0.5, 0, 0, 0.5}},
    };
    constexpr float kFloats[] = {
        1, 0, 0, 0, 0, 1,   0, 0, 0, 0, 1, 0, 0, 0, 0,    1,        // The lower joint's inverse bind.
        1, 0, 0, 0, 0, 1,   0, 0, 0, 0, 1, 0, 0, 0, -200, 1,        // The upper one's.
        0, 2,                                                       // Key times.
        0, 0, 0, 0, 0, 200, 0, 0, 0, 0, 0, 0, 0, 0, 600,  0, 0, 0,  // Key values, each between its tangents.
    };
    constexpr uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
    constexpr uint32_t kQuarters[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};

    Image picture(8, 8);
    for (int pixel = 0; pixel < 64; ++pixel) {
        picture.Set(pixel % 8, pixel / 8, Color::FromHex(kQuarters[pixel / 32 * 2 + pixel % 8 / 4]));
    }
    const std::string png = picture.EncodePng();
    const std::string data = BytesOf(kVertices) + BytesOf(kFloats) + BytesOf(kIndices) + png;
    const std::string json = ReplaceAll(kExportedJson, "PICTURE", std::to_string(png.size()));
    return GlbBytes(ReplaceAll(json, "TOTAL", std::to_string(data.size())), data);
}

}  // namespace ff
