// The template format ".glb": makes objects from a model.
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/render/model/MeshView.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Templates.h"

namespace ff {
namespace {

constexpr float kFadeSeconds = 0.1f;

void AddComponents(const std::vector<ComponentRecipe>& recipes, Object& object) {
    for (const ComponentRecipe& recipe : recipes) {
        // An unknown type is logged and passed over, so the model's other components are still
        // added.
        if (const ComponentFactory factory = FindComponentType(recipe.type)) {
            object.AddComponent(factory, [&recipe](Component& added) { added.ApplyAttributes(recipe.attributes); });
        } else {
            Log::Fault("{}: there is no component named \"{}\"", recipe.attributes.File().Id(), recipe.type);
        }
    }
}

// Returns one object for each node, at the node's own index. A parent is looked up while the list
// is still growing, which is why it has to come before its children.
std::vector<Object*> MakeObjects(const ModelData& data, Object& root) {
    std::vector<Object*> objects;
    for (const ModelNode& node : data.nodes) {
        Object& object = Object::Create(node.name, node.parent < 0 ? &root : objects[node.parent]);
        object.SetLocalPosition(node.position);
        object.SetLocalRotation(node.rotation);
        object.SetLocalScale(node.scale);
        object.SetActive(node.active);
        objects.push_back(&object);
    }
    return objects;
}

void AddMeshes(const ModelNode& node, Object& object, const std::vector<Object*>& objects, Model& model) {
    std::vector<Handle<Object>> joints;
    // Without a skin the loop does not run, and each view gets a null skin and no joints, which
    // MeshView draws as a rigid mesh.
    for (size_t i = 0; node.skin && i < node.skin->joints.size(); ++i) {
        joints.emplace_back(objects[node.skin->joints[i]]);
    }
    for (const auto& part : node.parts) {
        MeshView& view = object.Add<MeshView>();
        view.Show(part, &model);
        view.SetSkin(node.skin, joints);
    }
}

bool FillFromModel(const Asset& file, Object& root) {
    const std::shared_ptr<const ModelData> data = LoadModel(file);
    // A model that cannot be loaded leaves root untouched.
    if (!data) {
        return false;
    }
    Model& model = root.GetOrAdd<Model>();
    // All objects are made before any mesh is added, because a skin may name joints that come
    // later in the list than its own node.
    const std::vector<Object*> objects = MakeObjects(*data, root);
    for (size_t i = 0; i < objects.size(); ++i) {
        AddMeshes(data->nodes[i], *objects[i], objects, model);
        AddComponents(data->nodes[i].components, *objects[i]);
    }
    AddComponents(data->rootComponents, root);

    if (!data->clips.empty()) {
        // Model::Configure also uses GetOrAdd, so its default clip goes to this same player.
        ClipPlayer& player = root.GetOrAdd<ClipPlayer>();
        player.SetFadeSeconds(kFadeSeconds);
        for (const auto& clip : data->clips) {
            player.AddClip(clip);
        }
    }
    return true;
}

std::vector<Asset> PrepareModel(const Asset& file) {
    // Called only for its effect: a file is read once for each world, so FillFromModel then finds
    // it loaded.
    LoadModel(file);
    return {};
}

// Initialising this constant registers the format as the program starts, so no other code has to
// name these functions.
[[maybe_unused]] const bool kRegistered = RegisterTemplateFormat({".glb", &FillFromModel, &PrepareModel});

}  // namespace
}  // namespace ff
