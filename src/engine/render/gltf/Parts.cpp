// Reads meshes and their materials.
#include <numeric>

#include "engine/render/Colors.h"
#include "engine/render/Texture.h"
#include "engine/render/gltf/Document.h"

namespace ff::gltf {
namespace {

// Only a picture stored in a buffer view can be read; one without has a negative view index, which
// At refuses.
std::shared_ptr<const Texture> ReadTexture(const Document& document, int index) {
    const tinygltf::Texture& source = At(document.textures, index);
    const tinygltf::Image& image = At(document.images, source.source);
    const std::span<const unsigned char> bytes = ViewBytes(document, image.bufferView);
    const auto texture = Texture::Decode({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, image.name);
    Require(texture != nullptr, "a picture cannot be read");
    // The horizontal wrap mode decides for both directions. A texture without a sampler repeats.
    texture->SetRepeating(source.sampler < 0 ||
                          At(document.samplers, source.sampler).wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE);
    return texture;
}

// Without a material the defaults apply, except that a skinned mesh gets a rim. The rim member in
// extras can override that in either direction.
Material ReadMaterial(const Document& document, int index, bool skinned, Textures& textures) {
    Material material{.rim = skinned};
    if (index < 0) {
        return material;
    }
    const tinygltf::Material& source = At(document.materials, index);
    material.color = ToColor(ToVector(source.pbrMetallicRoughness.baseColorFactor, 4, Vec4(1.0f)));
    material.emissive = ToVector(source.emissiveFactor, 3, Vec4(0.0f));
    material.lit = !source.extensions.contains("KHR_materials_unlit");
    material.rim = Flag(source.extras, "rim", skinned);
    material.fogged = Flag(source.extras, "fog", true);
    material.doubleSided = source.doubleSided;
    // The additive flag outranks the alpha mode. Otherwise any mode but OPAQUE, MASK included,
    // blends normally.
    if (Flag(source.extras, "additive", false)) {
        material.blend = Material::Blend::kAdditive;
    } else if (source.alphaMode != "OPAQUE") {
        material.blend = Material::Blend::kNormal;
    }
    if (const int picture = source.pbrMetallicRoughness.baseColorTexture.index; picture >= 0) {
        // The map is keyed by texture index and shared across the whole import, so later materials
        // with the same index reuse the decoded picture.
        if (!textures.contains(picture)) {
            textures[picture] = ReadTexture(document, picture);
        }
        material.texture = textures[picture];
    }
    return material;
}

// Empty when the primitive has none of that name.
std::vector<Vec4> ReadAttribute(const Document& document, const tinygltf::Primitive& primitive, const char* name) {
    const auto attribute = primitive.attributes.find(name);
    return attribute == primitive.attributes.end() ? std::vector<Vec4>{} : ReadVectors(document, attribute->second);
}

// The heaviest joint goes first, and takes whatever rounding leaves over.
void SetJoints(MeshVertex& vertex, Vec4 joints, Vec4 weights, size_t jointCount) {
    weights = glm::clamp(weights, 0.0f, 1.0f);
    // The minimum avoids dividing by zero when every weight is 0. Slot 0 then keeps its full
    // weight, on joint 0.
    const float total = std::max(weights.x + weights.y + weights.z + weights.w, 1e-6f);
    std::array order{0, 1, 2, 3};
    // Sorts the slot numbers, not the weights: 0.2, 0.5, 0.3, 0 gives the order 1, 2, 0, 3.
    std::ranges::sort(order, std::greater(), [&weights](int i) { return weights[i]; });
    for (int slot = 0; slot < 4; ++slot) {
        // A joint with no weight is replaced by 0, so a stray index in an unused slot does not
        // make the file fail the check below.
        const float joint = weights[order[slot]] > 0.0f ? joints[order[slot]] : 0.0f;
        Require(joint >= 0.0f && joint < jointCount, "a vertex follows a joint that its skin lacks");
        vertex.joints[slot] = static_cast<uint8_t>(joint);
        if (slot > 0) {
            vertex.weights[slot] = ToByte(weights[order[slot]] / total);
            // Only slots 1 to 3 are rounded. Slot 0 gives up exactly what they take, so the sum
            // stays what slot 0 began with.
            vertex.weights[0] -= vertex.weights[slot];
        }
    }
}

std::vector<MeshVertex> ReadVertices(const Document& document, const tinygltf::Primitive& primitive,
                                     size_t jointCount) {
    const std::vector<Vec4> positions = ReadAttribute(document, primitive, "POSITION");
    // An absent attribute is filled with the fallback for every vertex; one that is present must
    // match the positions in number, and the resize then changes nothing.
    const auto read = [&](const char* name, Vec4 fallback) {
        std::vector<Vec4> values = ReadAttribute(document, primitive, name);
        Require(values.empty() || values.size() == positions.size(), "a mesh's attributes differ in length");
        values.resize(positions.size(), fallback);
        return values;
    };
    const auto normals = read("NORMAL", Vec4(0.0f));
    const auto uvs = read("TEXCOORD_0", Vec4(0.0f));
    const auto colors = read("COLOR_0", Vec4(1.0f));
    const auto joints = read("JOINTS_0", Vec4(0.0f));
    // Together with the joints' fallback, a vertex without weights follows joint 0 entirely.
    const auto weights = read("WEIGHTS_0", Vec4(1, 0, 0, 0));

    std::vector<MeshVertex> vertices;
    vertices.reserve(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        vertices.push_back({positions[i] * kMirrorPoint, normals[i] * kMirrorPoint, uvs[i], ToBytes(colors[i])});
        if (jointCount > 0) {
            SetJoints(vertices.back(), joints[i], weights[i], jointCount);
        }
    }
    return vertices;
}

std::vector<uint32_t> ReadIndices(const Document& document, int accessor, size_t vertexCount) {
    // Without an accessor the vertices are used in order, 0, 1, 2 and so on.
    std::vector<uint32_t> indices(accessor < 0 ? vertexCount : 0);
    std::iota(indices.begin(), indices.end(), 0u);
    if (accessor >= 0) {
        for (const Vec4& index : ReadVectors(document, accessor)) {
            // With this check later code can index the vertices directly. A mesh without positions
            // has no vertices, so it fails here or at the check for whole triangles.
            Require(index.x >= 0.0f && index.x < vertexCount, "a triangle uses a vertex that is not there");
            indices.push_back(static_cast<uint32_t>(index.x));
        }
    }
    Require(!indices.empty() && indices.size() % 3 == 0, "a mesh does not consist of whole triangles");
    return indices;
}

// Adds to what is there, so the normals must start at zero, as ReadVertices leaves them when the
// file has none. The sums are not normalised: a cross product grows with its triangle's area, so
// larger triangles count for more.
void ComputeNormals(std::vector<MeshVertex>& vertices, const std::vector<uint32_t>& indices) {
    for (size_t i = 0; i < indices.size(); i += 3) {
        const std::array corners{&vertices[indices[i]], &vertices[indices[i + 1]], &vertices[indices[i + 2]]};
        const Vec3 first = corners[0]->position;
        // The third corner comes before the second because mirroring reversed the winding. A
        // triangle (0,0,0), (1,0,0), (0,1,0) faces +z in the file; its second corner is now
        // (-1,0,0), and this order still gives +z.
        const Vec3 normal = glm::cross(corners[2]->position - first, corners[1]->position - first);
        for (MeshVertex* corner : corners) {
            corner->normal += normal;
        }
    }
}

}  // namespace

std::shared_ptr<const MeshPart> ReadPart(const Document& document, const tinygltf::Primitive& primitive, size_t joints,
                                         Textures& textures) {
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "only triangles are supported");
    // Vertices come first, since their number is the limit for the indices.
    std::vector<MeshVertex> vertices = ReadVertices(document, primitive, joints);
    std::vector<uint32_t> indices = ReadIndices(document, primitive.indices, vertices.size());
    if (!primitive.attributes.contains("NORMAL")) {
        ComputeNormals(vertices, indices);
    }
    return std::make_shared<MeshPart>(Mesh(std::move(vertices), std::move(indices)),
                                      ReadMaterial(document, primitive.material, joints > 0, textures));
}

}  // namespace ff::gltf
