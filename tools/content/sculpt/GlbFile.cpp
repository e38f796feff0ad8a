/*
 * Encodes a GlbFile as one binary glTF, mirrored in x. The Encoder fills a single tinygltf model
 * in a fixed order: nodes first, so that their indexes match those in the GlbFile; then the skin,
 * which numbers the joints that skinned meshes look up; then the meshes, which append nodes of
 * their own; then the clips. Raw data from the skin, meshes and clips goes through Store into
 * buffer 0, and is referred to by accessor index from then on.
 */
#include "tools/content/sculpt/GlbFile.h"

#include <tiny_gltf.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_precision.hpp>

#include <algorithm>
#include <map>
#include <sstream>

#include "tools/content/pipeline/Problems.h"

namespace ff::builder {
namespace {

using Json = tinygltf::Value;

constexpr char kUnlit[] = "KHR_materials_unlit";

// glTF's x points the other way.
Vec3 Flipped(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

// Weld compares vertices byte by byte, so a field that brought padding with it could keep equal
// corners apart.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    glm::u8vec4 color;
    glm::u8vec4 joints;
};

template <class Value>
std::string Bytes(std::span<const Value> values) {
    return {reinterpret_cast<const char*>(values.data()), values.size_bytes()};
}

template <class Value>
std::vector<Value> Column(const std::vector<Vertex>& vertices, Value Vertex::*field) {
    std::vector<Value> values;
    for (const Vertex& vertex : vertices) {
        values.push_back(vertex.*field);
    }
    return values;
}

Json ToJson(const GlbEvent& event) {
    Json::Object fields{{"time", Json(double{event.seconds})}, {"name", Json(event.name)}};
    if (const auto* text = std::get_if<std::string>(&event.argument)) {
        fields["text"] = Json(*text);
    } else if (const auto* number = std::get_if<float>(&event.argument)) {
        fields["float"] = Json(double{*number});
    }
    return Json(fields);
}

class Encoder {
public:
    // Store writes to buffer 0 and AddNode to scene 0, so both must exist before anything is
    // added.
    explicit Encoder(const GlbFile& file) : _file(file) {
        _model.asset.generator = "fivefold-content";
        _model.buffers.emplace_back();
        _model.scenes.emplace_back();
        _model.defaultScene = 0;
    }

    std::string Encode() {
        std::ranges::for_each(_file.nodes, [&](const GlbNode& node) { AddNode(node); });
        AddSkin();
        std::ranges::for_each(_file.meshes, [&](const GlbMesh& mesh) { AddMesh(mesh); });
        std::ranges::for_each(_file.clips, [&](const GlbClip& clip) { AddClip(clip); });
        // The shadow refers to its node by name, so a radius above 0 needs at least one node in
        // the file.
        if (_file.shadowRadius > 0.0f) {
            const Json::Object shadow{{"type", Json(std::string("BlobShadow"))},
                                      {"radius", Json(double{_file.shadowRadius})},
                                      {"follow", Json(_file.nodes.front().name)}};
            _model.scenes[0].extras = Json(Json::Object{{"components", Json(Json::Array{Json(shadow)})}});
        }
        std::ostringstream stream;
        // The two flags ask for compact JSON and for the binary form.
        tinygltf::TinyGLTF().WriteGltfSceneToStream(&_model, stream, false, true);
        return stream.str();
    }

private:
    // Equal data is stored once, which makes copies of a clip and tracks that stand still nearly free.
    template <class Value>
    int Store(const std::vector<Value>& values, int componentType, int type, int target = 0) {
        std::string bytes = Bytes(std::span(values));
        // The new index is the number of accessors before the one below is appended. Type and
        // target belong to the key because equal bytes may serve different uses.
        const auto [known, isNew] = _stored.try_emplace({bytes, type, target}, std::ssize(_model.accessors));
        if (!isNew) {
            return known->second;
        }
        std::vector<unsigned char>& data = _model.buffers[0].data;
        tinygltf::BufferView& view = _model.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = bytes.size();
        view.target = target;
        // byteLength is already set, so the padding stays outside the view. Three 16-bit indices
        // take 6 bytes and are padded to 8, which keeps the next view on the 4-byte boundary that
        // floats need.
        bytes.resize((bytes.size() + 3) / 4 * 4);
        data.insert(data.end(), bytes.begin(), bytes.end());

        tinygltf::Accessor& accessor = _model.accessors.emplace_back();
        accessor.bufferView = static_cast<int>(_model.bufferViews.size()) - 1;
        accessor.componentType = componentType;
        accessor.type = type;
        accessor.count = values.size();
        return known->second;
    }

    int StoreVectors(const std::vector<Vec3>& vectors, int target = 0) {
        return Store(vectors, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, target);
    }

    int StoreVertexBytes(const std::vector<glm::u8vec4>& values, bool normalized) {
        const int index =
            Store(values, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4, TINYGLTF_TARGET_ARRAY_BUFFER);
        _model.accessors[index].normalized = normalized;
        return index;
    }

    int StoreTimes(const std::vector<float>& times) {
        const int index = Store(times, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR);
        // glTF demands the range of the key times. Reading it from the two ends relies on times in
        // ascending order, with at least one entry.
        _model.accessors[index].minValues = {times.front()};
        _model.accessors[index].maxValues = {times.back()};
        return index;
    }

    tinygltf::Node& AddNode(const GlbNode& node) {
        std::vector<int>& siblings = node.parent < 0 ? _model.scenes[0].nodes : _model.nodes[node.parent].children;
        // The link is made before emplace_back, which may move the nodes and leave `siblings`
        // dangling. The returned reference likewise holds only until the next node is added.
        siblings.push_back(static_cast<int>(_model.nodes.size()));
        tinygltf::Node& added = _model.nodes.emplace_back();
        added.name = node.name;
        if (node.position != Vec3(0.0f)) {
            added.translation = {-node.position.x, node.position.y, node.position.z};
        }
        return added;
    }

    void AddSkin() {
        tinygltf::Skin skin;
        std::vector<Vec3> places;
        std::vector<Mat4> inverseBinds;
        for (const GlbNode& node : _file.nodes) {
            // Adds up the offsets from the top level down, which works because a parent comes
            // earlier in the list and nodes have no rotation at rest. An offset of 2 under a
            // parent at 3 gives 5.
            places.push_back(node.position + (node.parent < 0 ? Vec3(0.0f) : places[node.parent]));
            if (node.isJoint) {
                _joints[node.name] = static_cast<uint8_t>(skin.joints.size());
                // `places` has one entry for each node so far, so its last index is also the index
                // of this node in the model.
                skin.joints.push_back(static_cast<int>(places.size()) - 1);
                // At rest a joint is a pure translation, so its inverse is the translation by the
                // negated place.
                inverseBinds.push_back(glm::translate(Mat4(1.0f), -Flipped(places.back())));
            }
        }
        if (!skin.joints.empty()) {
            skin.inverseBindMatrices = Store(inverseBinds, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4);
            _model.skins.push_back(skin);
        }
    }

    // Meshes of one finish share a material. The lit finishes keep the glTF defaults apart from
    // the metallic factor; the others are drawn unlit.
    int MaterialFor(Finish finish) {
        const auto [known, isNew] = _materials.try_emplace(finish, std::ssize(_model.materials));
        if (!isNew) {
            return known->second;
        }
        tinygltf::Material& material = _model.materials.emplace_back();
        material.pbrMetallicRoughness.metallicFactor = 0.0;
        if (!IsLit(finish)) {
            // Assigned rather than appended, so that several unlit materials list the extension
            // once.
            _model.extensionsUsed = {kUnlit};
            material.extensions[kUnlit] = Json(Json::Object());
            material.alphaMode = finish == Finish::kBaked ? "OPAQUE" : "BLEND";
            material.doubleSided = finish != Finish::kBaked;
            material.extras = Json(Json::Object{{"fog", Json(false)}, {"additive", Json(finish == Finish::kAdditive)}});
        }
        return known->second;
    }

    static bool IsLit(Finish finish) { return finish == Finish::kSkinned || finish == Finish::kLit; }

    // Corners that agree in everything become one vertex.
    std::pair<std::vector<Vertex>, std::vector<uint16_t>> Weld(const GlbMesh& mesh) const {
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
        std::map<std::string, uint16_t> seen;
        for (const Face& face : mesh.surface) {
            // Only skinned faces have their bone looked up, and at() throws for a bone that
            // AddSkin did not register as a joint.
            const uint8_t joint = mesh.finish == Finish::kSkinned ? _joints.at(face.bone) : 0;
            // Flipping x turns a face inside out, and this order turns it back.
            for (const int index : {0, 2, 1}) {
                const Corner& corner = face.corners[index];
                // Unlit vertices get a zero normal, so that corners which differ in nothing else
                // can weld. Colours are clamped before the conversion to bytes, as lamplight may
                // take them above 1: 1.3 becomes 255, and 0.2 becomes 51.
                const Vertex vertex{Flipped(corner.position),
                                    IsLit(mesh.finish) ? Flipped(corner.normal) : Vec3(0.0f),
                                    glm::round(glm::clamp(corner.color, 0.0f, 1.0f) * 255.0f),
                                    {joint, 0, 0, 0}};
                const auto [known, isNew] = seen.try_emplace(Bytes(std::span(&vertex, 1)), vertices.size());
                if (isNew) {
                    vertices.push_back(vertex);
                }
                indices.push_back(known->second);
            }
        }
        // The index 65535 is reserved in 16-bit glTF indices. Checking after the loop is enough,
        // because indices that wrapped on the way are thrown out with the mesh.
        if (vertices.size() >= UINT16_MAX) {
            throw ContentError("The mesh " + mesh.name + " has too many vertices");
        }
        return {vertices, indices};
    }

    void AddMesh(const GlbMesh& mesh) {
        const auto [vertices, indices] = Weld(mesh);
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = MaterialFor(mesh.finish);
        primitive.indices = Store(indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR,
                                  TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);

        auto& attributes = primitive.attributes;
        attributes["POSITION"] = StoreVectors(Column(vertices, &Vertex::position), TINYGLTF_TARGET_ARRAY_BUFFER);
        const Bounds bounds = BoundsOf(mesh.surface);
        // Negating x swaps its two ends: a surface from -1 to 3 runs from -3 to 1 in the file.
        _model.accessors[attributes["POSITION"]].minValues = {-bounds.high.x, bounds.low.y, bounds.low.z};
        _model.accessors[attributes["POSITION"]].maxValues = {-bounds.low.x, bounds.high.y, bounds.high.z};
        attributes["COLOR_0"] = StoreVertexBytes(Column(vertices, &Vertex::color), true);
        if (IsLit(mesh.finish)) {
            attributes["NORMAL"] = StoreVectors(Column(vertices, &Vertex::normal), TINYGLTF_TARGET_ARRAY_BUFFER);
        }

        tinygltf::Node& node = AddNode({.name = mesh.name});
        if (mesh.finish == Finish::kSkinned) {
            attributes["JOINTS_0"] = StoreVertexBytes(Column(vertices, &Vertex::joints), false);
            // Each vertex follows one joint entirely: 255 means 1 in a normalized byte, and the
            // other three joints weigh 0.
            attributes["WEIGHTS_0"] = StoreVertexBytes(std::vector(vertices.size(), glm::u8vec4(255, 0, 0, 0)), true);
            // AddSkin makes at most one skin, so its index is 0.
            node.skin = 0;
        }
        node.mesh = static_cast<int>(_model.meshes.size());
        _model.meshes.emplace_back().primitives.push_back(primitive);
    }

    int StoreValues(GlbTrack::Property property, std::vector<Vec4> values) {
        if (property == GlbTrack::Property::kRotation) {
            for (Vec4& rotation : values) {
                // Mirroring x reverses turns about y and z but not those about x: 90 degrees about
                // y becomes -90 degrees.
                rotation *= Vec4(1.0f, -1.0f, -1.0f, 1.0f);
            }
            return Store(values, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4);
        }
        std::vector<Vec3> vectors;
        for (const Vec4& value : values) {
            vectors.push_back(property == GlbTrack::Property::kPosition ? Flipped(value) : Vec3(value));
        }
        return StoreVectors(vectors);
    }

    void AddClip(const GlbClip& clip) {
        constexpr const char* kPaths[] = {"translation", "rotation", "scale"};
        tinygltf::Animation animation;
        animation.name = clip.name;
        for (const GlbTrack& track : clip.tracks) {
            tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
            channel.sampler = static_cast<int>(animation.samplers.size());
            // The file's index fits the model because Encode adds the file's nodes before any mesh
            // appends its own.
            channel.target_node = track.node;
            channel.target_path = kPaths[static_cast<int>(track.property)];

            // A track that stands still is cut to one key at 0 seconds. Times and values shrink
            // together, since a sampler needs as many of one as of the other. The track must have
            // at least one value.
            const bool moves = std::ranges::count(track.values, track.values.front()) != std::ssize(track.values);
            tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
            sampler.input = StoreTimes(moves ? clip.times : std::vector{0.0f});
            sampler.output = StoreValues(track.property, moves ? track.values : std::vector{track.values.front()});
        }

        // The length is stored apart from the samplers, because a clip whose tracks all stand
        // still keeps no key at its end.
        Json::Object extras{{"loop", Json(clip.loops)}, {"length", Json(double{clip.times.back()})}};
        if (!clip.events.empty()) {
            Json::Array events;
            std::ranges::transform(clip.events, std::back_inserter(events), ToJson);
            extras["events"] = Json(events);
        }
        animation.extras = Json(extras);
        _model.animations.push_back(std::move(animation));
    }

    const GlbFile& _file;
    tinygltf::Model _model;
    std::map<std::tuple<std::string, int, int>, int> _stored;
    std::map<std::string, uint8_t> _joints;
    std::map<Finish, int> _materials;
};

}  // namespace

std::string GlbFile::Encode() const {
    return Encoder(*this).Encode();
}

}  // namespace ff::builder
