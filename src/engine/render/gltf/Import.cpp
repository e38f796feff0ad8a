// Reads a model's nodes and skins, and puts the whole together.
#include <algorithm>

#include "engine/assets/AssetCache.h"
#include "engine/base/Log.h"
#include "engine/render/Shaders.h"
#include "engine/render/gltf/Document.h"
#include "engine/scene/Services.h"

namespace ff::gltf {
namespace {

constexpr int kDeepestNode = 128;

// As a layout would write it.
std::string AttributeText(const tinygltf::Value& value) {
    if (value.IsBool()) {
        return value.Get<bool>() ? "true" : "false";
    }
    if (value.IsNumber()) {
        return fmt::format("{}", Number(value));
    }
    std::string text = value.Get<std::string>();
    for (const tinygltf::Value& item : value.Get<tinygltf::Value::Array>()) {
        text += (text.empty() ? "" : " ") + AttributeText(item);
    }
    return text;
}

// A full matrix, when there is one, replaces the separate position, rotation and scale. Mirroring
// comes last, so both forms go through it once.
void ReadTransform(const tinygltf::Node& source, ModelNode& node) {
    Vec4 position = ToVector(source.translation, 3, Vec4(0.0f));
    Vec4 rotation = ToVector(source.rotation, 4, Vec4(0, 0, 0, 1));
    node.scale = ToVector(source.scale, 3, Vec4(1.0f));
    if (source.matrix.size() == 16) {
        Mat4 matrix;
        for (int i = 0; i < 16; ++i) {
            matrix[i / 4][i % 4] = Number(tinygltf::Value(source.matrix[i]));
        }
        glm::mat3 axes(matrix);
        // A matrix that mirrors cannot become a rotation as it is. Negating all three scales turns
        // its axes back into one: diagonal 2, 3, -4 gives scales -2, -3, -4 and axes -1, -1, 1, a
        // half turn about z.
        const float handedness = glm::determinant(axes) < 0.0f ? -1.0f : 1.0f;
        for (int i = 0; i < 3; ++i) {
            // The small minimum keeps a flattened axis from causing a division by zero.
            node.scale[i] = std::max(glm::length(axes[i]), 1e-9f) * handedness;
            axes[i] /= node.scale[i];
        }
        const Quat turn = glm::quat_cast(axes);
        position = matrix[3];
        rotation = {turn.x, turn.y, turn.z, turn.w};
    }
    node.position = position * kMirrorPoint;
    // Mirroring in x reverses turns about y and z but keeps those about x, so just those two parts
    // change sign.
    rotation *= kMirrorRotation;
    // Quat takes w first, while the file and the vector keep it last.
    node.rotation = glm::normalize(Quat(rotation.w, rotation.x, rotation.y, rotation.z));
}

// Holds the state of a single import. _places leads from the file's node numbers to the model's,
// and everything that refers to a node goes through it or through _names.
class Importer {
public:
    explicit Importer(const Asset& file)
        : _file(file),
          _document(Parse(file.Read().value_or(""))),
          _places(_document.nodes.size(), -1),
          _names(_document.nodes.size()) {}

    // The order matters: every node must have its place before meshes are read, because a skin may
    // name joints anywhere in the scene, and clips need the final names. Call it once, as it moves
    // the model out.
    ModelData Import() {
        // A file without a default scene has -1 there and gets its first scene; one with no scenes
        // at all is refused.
        const tinygltf::Scene& scene = At(_document.scenes, std::max(_document.defaultScene, 0));
        _model.rootComponents = ReadComponents(scene.extras);
        for (const int index : scene.nodes) {
            AddNode(index, -1, 0);
        }
        for (size_t index = 0; index < _places.size(); ++index) {
            if (_places[index] >= 0 && _document.nodes[index].mesh >= 0) {
                AddMeshes(_document.nodes[index], _model.nodes[_places[index]]);
            }
        }
        for (const tinygltf::Animation& animation : _document.animations) {
            _model.clips.push_back(ReadClip(_document, animation, _names));
        }
        return std::move(_model);
    }

private:
    // Clips find their nodes by name, and a file may leave a name out or repeat it. Its first bearer keeps it.
    std::string NameOf(int index) const {
        // A second "Arm" at index 7 becomes "Arm.7", and an unnamed node 5 becomes "Node5". The
        // result is never empty, since an empty entry in _names marks a node that is left out.
        const std::string& name = _document.nodes[index].name;
        const bool isTaken = std::ranges::find(_names, name) != _names.end();
        return name.empty() ? fmt::format("Node{}", index) : isTaken ? fmt::format("{}.{}", name, index) : name;
    }

    void AddNode(int index, int parent, int depth) {
        const tinygltf::Node& source = At(_document.nodes, index);
        // A node that already has a place was reached twice, through a loop or a second parent.
        // The depth limit bounds the recursion, which a long chain of children could otherwise run
        // out of stack.
        Require(_places[index] < 0 && depth < kDeepestNode, "its nodes do not form a tree");
        // Taken before the node is added, so it is the index the node is about to get. A parent
        // thus always stands before its children in the list.
        _places[index] = static_cast<int>(_model.nodes.size());
        _names[index] = NameOf(index);

        ModelNode& node = _model.nodes.emplace_back(ModelNode{_names[index], parent});
        ReadTransform(source, node);
        node.active = Flag(source.extras, "active", true);
        node.components = ReadComponents(source.extras);
        for (const int child : source.children) {
            // Adding a child can move the list's storage, after which the node reference above is
            // invalid. Use nothing but indices from here on.
            AddNode(child, _places[index], depth + 1);
        }
    }

    std::vector<ComponentRecipe> ReadComponents(const tinygltf::Value& extras) const {
        std::vector<ComponentRecipe> recipes;
        for (const tinygltf::Value& source : Extra(extras, "components").Get<tinygltf::Value::Array>()) {
            ComponentRecipe recipe{Extra(source, "type").Get<std::string>(), Attributes(_file, 0)};
            // Every member becomes an attribute, the type included.
            for (const auto& [name, value] : source.Get<tinygltf::Value::Object>()) {
                recipe.attributes.Set(name, AttributeText(value));
            }
            // It could name this very file, and never finish.
            Require(!recipe.attributes.Has("source"), "a model cannot include another");
            recipes.push_back(std::move(recipe));
        }
        return recipes;
    }

    void AddMeshes(const tinygltf::Node& source, ModelNode& node) {
        if (source.skin >= 0) {
            node.skin = ReadSkin(At(_document.skins, source.skin));
        }
        // The skin is part of the key because a part depends on it: its vertices are checked
        // against the number of joints, and its material has a rim by default when skinned. Nodes
        // with the same pair share their parts.
        const auto [entry, fresh] = _meshes.try_emplace({source.mesh, source.skin});
        if (fresh) {
            for (const tinygltf::Primitive& primitive : At(_document.meshes, source.mesh).primitives) {
                // Tools write a mesh's stray points and edges as primitives of their own.
                if (primitive.mode >= TINYGLTF_MODE_TRIANGLES) {
                    entry->second.push_back(
                        ReadPart(_document, primitive, node.skin ? node.skin->joints.size() : 0, _textures));
                }
            }
        }
        node.parts = entry->second;
    }

    std::shared_ptr<const Skin> ReadSkin(const tinygltf::Skin& source) const {
        Require(!source.joints.empty() && source.joints.size() <= kMostJoints, "a skin has no joints, or too many");
        // Identity matrices stand in when the file supplies none.
        Skin skin{.inverseBinds = std::vector(source.joints.size(), Mat4(1.0f))};
        for (const int joint : source.joints) {
            // Nodes outside the chosen scene still have -1 here, and a skin cannot follow them.
            Require(At(_places, joint) >= 0, "a joint is not in the scene");
            skin.joints.push_back(_places[joint]);
        }
        if (source.inverseBindMatrices >= 0) {
            const std::vector<Vec4> columns = ReadVectors(_document, source.inverseBindMatrices);
            for (int i = 0; i < 4 * std::ssize(skin.joints); ++i) {
                // The matrices arrive as one flat run of columns, so i = 6 is column 2 of joint 1.
                // Mirroring both sides negates the x row and then the first column; their shared
                // corner changes sign twice and stays as it was. At refuses a list with too few
                // columns.
                skin.inverseBinds[i / 4][i % 4] = At(columns, i) * kMirrorPoint * kMirrorPoint[i % 4];
            }
        }
        return std::make_shared<Skin>(std::move(skin));
    }

    // The members are initialised in this order, and _places and _names take their size from
    // _document, so it has to stay ahead of them.
    const Asset& _file;
    Document _document;
    // For each of the file's nodes: its place among the model's, or -1, and its name there.
    std::vector<int> _places;
    std::vector<std::string> _names;
    // By mesh and skin.
    std::map<std::pair<int, int>, std::vector<std::shared_ptr<const MeshPart>>> _meshes;
    Textures _textures;
    ModelData _model;
};

}  // namespace
}  // namespace ff::gltf

namespace ff {

// Whatever the readers throw ends here: a damaged or unreadable file is logged by its id and
// yields null, so callers must be ready for that.
std::shared_ptr<const ModelData> LoadModel(const Asset& file) {
    using Loaded = std::shared_ptr<const ModelData>;
    return Service<AssetCache<Loaded>>().Get(file, [&file]() -> Loaded {
        try {
            return std::make_shared<ModelData>(gltf::Importer(file).Import());
        } catch (const std::exception& error) {
            Log::Error("The model {} is damaged: {}", file.Id(), error.what());
            return nullptr;
        }
    });
}

}  // namespace ff
