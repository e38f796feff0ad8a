// The one skeleton that all figures share. A boar's arms are its forelegs, and a cape is a tail.
#pragma once

#include "tools/content/sculpt/GlbFile.h"
#include "tools/content/sculpt/Recipes.h"

#include <map>

namespace ff::builder {

enum Bone {
    kBody,
    kHips,
    kChest,
    kHead,
    kEyes,
    kJaw,
    kTail,
    kArmR,
    kArmL,
    kHandR,
    kHandL,
    kLegR,
    kLegL,
    kWingR,
    kWingL,
    kBoneCount,
};

struct BoneInfo {
    std::string_view name;
    int parent;
};

// In the order of Bone. A left bone follows its right one.
constexpr BoneInfo kBones[kBoneCount] = {
    {"Body", -1},     {"Hips", kBody},  {"Chest", kHips}, {"Head", kChest},  {"Eyes", kHead},
    {"Jaw", kHead},   {"Tail", kChest}, {"ArmR", kChest}, {"ArmL", kChest},  {"HandR", kArmR},
    {"HandL", kArmL}, {"LegR", kHips},  {"LegL", kHips},  {"WingR", kChest}, {"WingL", kChest},
};

// Where a figure's joints are at rest, measured from between its feet.
struct Skeleton {
    std::array<Vec3, kBoneCount> joints;

    // A <Rig> places the middle and the right side; the left mirrors it.
    static Skeleton FromRig(const Element& rig);

    std::map<std::string, Vec3> JointsByName() const;
    Vec3 Offset(int bone) const;
    // One node for each bone, in the order of Bone.
    std::vector<GlbNode> Nodes() const;
};

}  // namespace ff::builder
