#pragma once

#include "engine/anim/HumanBodyBones.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {

class Transform;

// Which transform under an animator plays each humanoid bone: a transform given directly, or a path of child
// names below the animator's object ("Armature/Hips/Spine/Head"). Bones left out are found by name instead
// (see Animator::GetBoneTransform). A value type: the Animator's `bones` field.
//
// Scene data: {"Head": {"ref": 12}, "RightHand": "Armature/Hips/Spine/RightArm/RightHand"}.
class HumanBoneMap final {
public:
    struct Entry {
        HumanBodyBones bone = HumanBodyBones::Hips;
        Ref<Transform> transform;  // wins over the path when set
        std::string path;
        [[nodiscard]] bool operator==(const Entry&) const = default;
    };

    // Replaces what the bone had.
    void SetTransform(HumanBodyBones bone, Ref<Transform> transform);
    void SetPath(HumanBodyBones bone, std::string path);
    void Remove(HumanBodyBones bone);

    [[nodiscard]] const Entry* FindEntry(HumanBodyBones bone) const;
    [[nodiscard]] const std::vector<Entry>& GetEntries() const { return entries_; }
    [[nodiscard]] bool IsEmpty() const { return entries_.empty(); }

    [[nodiscard]] bool operator==(const HumanBoneMap&) const = default;

private:
    Entry& FindOrAdd(HumanBodyBones bone);

    std::vector<Entry> entries_;
};

template <>
struct FieldCodec<HumanBoneMap> {
    static bool Read(const Value& v, HumanBoneMap& out, FieldContext& ctx);
    static Value Write(const HumanBoneMap& value, FieldContext& ctx);
};

}  // namespace engine
