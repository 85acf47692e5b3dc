/*
 * Converts bone numbers to names and back through one table: a number indexes it directly, a name
 * is searched for. Both directions depend on the table's order matching the enumerators, so a new
 * bone must take the same position in both; 18 gives "RightHand", and "RightHand" gives 18.
 */
#include "engine/anim/HumanBodyBones.h"

#include <array>

namespace engine {
namespace {

// In enumerator order, so a bone's number indexes its name.
constexpr std::array<std::string_view, 55> kBoneNames = {
    "Hips",
    "LeftUpperLeg",
    "RightUpperLeg",
    "LeftLowerLeg",
    "RightLowerLeg",
    "LeftFoot",
    "RightFoot",
    "Spine",
    "Chest",
    "Neck",
    "Head",
    "LeftShoulder",
    "RightShoulder",
    "LeftUpperArm",
    "RightUpperArm",
    "LeftLowerArm",
    "RightLowerArm",
    "LeftHand",
    "RightHand",
    "LeftToes",
    "RightToes",
    "LeftEye",
    "RightEye",
    "Jaw",
    "LeftThumbProximal",
    "LeftThumbIntermediate",
    "LeftThumbDistal",
    "LeftIndexProximal",
    "LeftIndexIntermediate",
    "LeftIndexDistal",
    "LeftMiddleProximal",
    "LeftMiddleIntermediate",
    "LeftMiddleDistal",
    "LeftRingProximal",
    "LeftRingIntermediate",
    "LeftRingDistal",
    "LeftLittleProximal",
    "LeftLittleIntermediate",
    "LeftLittleDistal",
    "RightThumbProximal",
    "RightThumbIntermediate",
    "RightThumbDistal",
    "RightIndexProximal",
    "RightIndexIntermediate",
    "RightIndexDistal",
    "RightMiddleProximal",
    "RightMiddleIntermediate",
    "RightMiddleDistal",
    "RightRingProximal",
    "RightRingIntermediate",
    "RightRingDistal",
    "RightLittleProximal",
    "RightLittleIntermediate",
    "RightLittleDistal",
    "UpperChest",
};

}  // namespace

std::string_view GetHumanBoneName(HumanBodyBones bone) {
    // A negative value becomes a huge unsigned index, so the single upper bound below rejects it
    // as well. LastBone is 55, equal to the table's size, and so gets the empty name.
    auto index = static_cast<std::size_t>(bone);
    return index < kBoneNames.size() ? kBoneNames[index] : std::string_view();
}

std::optional<HumanBodyBones> ParseHumanBoneName(std::string_view name) {
    for (std::size_t i = 0; i < kBoneNames.size(); ++i) {
        // The match is exact and case-sensitive: "RightHand" stops at index 18, while "righthand"
        // runs through all 55 names and gives nullopt.
        if (kBoneNames[i] == name) {
            return static_cast<HumanBodyBones>(i);
        }
    }
    return std::nullopt;
}

}  // namespace engine
