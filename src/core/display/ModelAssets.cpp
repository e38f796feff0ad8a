/*
 * Finds clips and effect templates by path and puts them on a model. Clips are loaded on first use
 * and then stay with the player, while effects are instantiated anew on each call. SpawnEffect
 * joins the other effect helpers: sound first, then template, bone and placement.
 */
#include "core/display/ModelAssets.h"

#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "core/tables/SkillRows.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "engine/text/Strings.h"

namespace ff {

std::string ModelCode(const Object& model) {
    const std::string name = ReplaceAll(model.Name(), "(Clone)", "");
    // Without an underscore, find gives npos and substr keeps the whole name.
    return name.substr(0, name.find('_'));
}

bool PlayModelClip(ClipPlayer& player, std::string_view clipName, float speed) {
    if (!player.HasClip(clipName)) {
        const std::string path =
            fmt::format("BundleData/Arts/Character/Animation/{}/{}", ModelCode(player.Owner()), clipName);
        const std::shared_ptr<const Clip> clip = LoadClip(ResourceManager::Instance->RetrieveObject<ClipAsset>(path));
        if (!clip) {
            return false;
        }
        // Stored under the name asked for, so the next call finds it with HasClip and skips the
        // bundles.
        player.AddClip(clip, clipName);
    }
    player.SetDefaultClip(clipName);
    return player.Play(clipName, speed);
}

Asset EffectTemplate(const EffectInfo& row) {
    return ResourceManager::Instance->RetrieveObject<Template>(row.PrefabPath);
}

Object* AttachEffect(const Asset& file, Object& parent) {
    Object* effect = Instantiate(file, &parent);
    if (effect) {
        // Clears whatever offset, turn or scale the new copy has, so that it sits exactly on the
        // parent.
        effect->SetLocalPosition(Vec3(0.0f));
        effect->SetLocalEuler(Vec3(0.0f));
        effect->SetLocalScale(Vec3(1.0f));
        effect->SetLayerRecursively(parent.Layer());
    }
    return effect;
}

Object* SpawnEffect(const EffectInfo* row, Object& model, bool attach) {
    if (!row) {
        return nullptr;
    }
    // The sound comes before the template check, so it plays even when the effect itself can't be
    // shown.
    if (!row->EffectSound.empty()) {
        SoundManager::Instance->PlaySound(row->EffectSound);
    }
    const Asset file = EffectTemplate(*row);
    if (!file) {
        Log::Fault("Effect Prefab Not Found Path : {}", row->PrefabPath);
        return nullptr;
    }

    Object* bone = model.Find(row->Bone);
    if (!bone) {
        Log::Error("Add Effect Not Found Attach Bone : {}", row->Bone);
    }
    if (attach) {
        // Without the bone the effect becomes the model's sibling and keeps its template's own
        // placement and layer.
        return bone ? AttachEffect(file, *bone) : Instantiate(file, model.Parent());
    }
    Object* effect = Instantiate(file);
    if (effect) {
        // A detached effect takes its place from the bone but its rotation from the model, and
        // doesn't follow either afterwards.
        effect->SetPosition(bone ? bone->Position() : model.Position());
        effect->SetRotation(model.Rotation());
        // Otherwise the camera that shows the model might not show its effect.
        effect->SetLayerRecursively(model.Layer());
    }
    return effect;
}

}  // namespace ff
