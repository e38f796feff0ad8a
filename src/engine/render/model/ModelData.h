// The contents of a model file in our own axes, checked and ready to be made into objects.
#pragma once

#include <optional>

#include "engine/anim/Clip.h"
#include "engine/render/model/Mesh.h"
#include "engine/scene/Attributes.h"

namespace ff {

struct MeshPart {
    Mesh mesh;
    Material material;
};

struct Skin {
    // Indices of nodes.
    std::vector<int> joints;
    // From the mesh's space to each joint's.
    std::vector<Mat4> inverseBinds;
};

struct ComponentRecipe {
    std::string type;
    Attributes attributes;
};

struct ModelNode {
    std::string name;
    // Comes earlier in the list; -1 for the model's root.
    int parent = -1;
    Vec3 position{0.0f};
    Quat rotation;
    Vec3 scale{1.0f};
    bool active = true;
    std::vector<std::shared_ptr<const MeshPart>> parts;
    std::shared_ptr<const Skin> skin;
    std::vector<ComponentRecipe> components;
};

struct ModelData {
    std::vector<ModelNode> nodes;
    std::vector<ComponentRecipe> rootComponents;
    Clips clips;
};

// Reads a .glb file, once for each world. Null, and logged, when it is damaged.
std::shared_ptr<const ModelData> LoadModel(const Asset& file);

}  // namespace ff
