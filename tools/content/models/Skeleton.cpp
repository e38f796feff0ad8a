/*
 * Places a figure's joints from its rig and turns them into the offsets from parent to child that
 * the model's nodes hold.
 */
#include "tools/content/models/Skeleton.h"

namespace ff::builder {

Skeleton Skeleton::FromRig(const Element& rig) {
    Skeleton skeleton;
    auto& joints = skeleton.joints;
    // Bone lists a parent before its children and a right bone just before its left, so both
    // joints read here are already set. A right arm at (-0.3, 1.2, 0) puts the left one at (0.3,
    // 1.2, 0).
    for (int bone = kHips; bone < kBoneCount; ++bone) {
        const std::string name(kBones[bone].name);
        const bool isLeft = name.ends_with('L');
        joints[bone] = isLeft ? joints[bone - 1] * Vec3(-1, 1, 1) : rig.Vector(name, joints[kBones[bone].parent]);
    }
    return skeleton;
}

std::map<std::string, Vec3> Skeleton::JointsByName() const {
    std::map<std::string, Vec3> named;
    for (int bone = 0; bone < kBoneCount; ++bone) {
        named.emplace(kBones[bone].name, joints[bone]);
    }
    return named;
}

Vec3 Skeleton::Offset(int bone) const {
    return bone == kBody ? joints[bone] : joints[bone] - joints[kBones[bone].parent];
}

std::vector<GlbNode> Skeleton::Nodes() const {
    std::vector<GlbNode> nodes;
    for (int bone = 0; bone < kBoneCount; ++bone) {
        nodes.push_back({std::string(kBones[bone].name), kBones[bone].parent, Offset(bone), true});
    }
    return nodes;
}

}  // namespace ff::builder
