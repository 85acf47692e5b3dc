// The animator's hold on the rig: humanoid bones found by name under the animator, IK goals and hints, look-at and
// root motion values, which the IK callback and the game read and write.
#include "engine/anim/Animator.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

HumanBodyBones GetGoalBone(AvatarIKGoal goal) {
    switch (goal) {
        case AvatarIKGoal::LeftFoot: return HumanBodyBones::LeftFoot;
        case AvatarIKGoal::RightFoot: return HumanBodyBones::RightFoot;
        case AvatarIKGoal::LeftHand: return HumanBodyBones::LeftHand;
        case AvatarIKGoal::RightHand: return HumanBodyBones::RightHand;
    }
    // Reached only by a value outside the enum.
    return HumanBodyBones::LastBone;
}

// Searches depth first and never tests the root itself. A child's whole subtree is searched before
// its next sibling, so with duplicate names a deeper match under the first child wins over a
// direct second child.
Transform* FindDescendantNamed(const Transform& root, std::string_view name) {
    for (Transform* child : root.GetChildren()) {
        if (child->GetName() == name) {
            return child;
        }
        if (Transform* found = FindDescendantNamed(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The mask keeps the index within 0 to 3 even for a number cast to the enum: 4 wraps to 0 instead
// of indexing past the four goals.
std::size_t GoalIndex(AvatarIKGoal goal) {
    return static_cast<std::size_t>(goal) & 3u;
}

std::size_t HintIndex(AvatarIKHint hint) {
    return static_cast<std::size_t>(hint) & 3u;
}

}  // namespace

// Tries the bone map first: a direct reference, then the entry's path. The search by name is used
// only when the bone has no entry; an entry that leads nowhere gives nullptr. Callers must expect
// nullptr, as a non-humanoid animator returns it for every bone.
Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    if (!humanoid || GetHumanBoneName(bone).empty()) {
        return nullptr;
    }
    const HumanBoneMap::Entry* entry = bones.FindEntry(bone);
    if (entry == nullptr) {
        return FindBoneByName(bone);
    }
    if (Transform* transform = entry->transform.Resolve()) {
        return transform;
    }
    return entry->path.empty() ? nullptr : GetTransform().Find(entry->path);
}

// Once set, this position replaces the bone's own in GetIKPosition. Each goal setter also logs its
// write.
void Animator::SetIKPosition(AvatarIKGoal goal, Vector3 position) {
    ikGoals_[GoalIndex(goal)].position = position;
    RecordIKWrite(goal, AnimatorIKValue::Position);
}

void Animator::SetIKRotation(AvatarIKGoal goal, Quaternion rotation) {
    ikGoals_[GoalIndex(goal)].rotation = rotation;
    RecordIKWrite(goal, AnimatorIKValue::Rotation);
}

// Weights are clamped on the way in, so 1.5 is stored and read back as 1.
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    ikGoals_[GoalIndex(goal)].positionWeight = Mathf::Clamp01(weight);
    RecordIKWrite(goal, AnimatorIKValue::PositionWeight);
}

void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    ikGoals_[GoalIndex(goal)].rotationWeight = Mathf::Clamp01(weight);
    RecordIKWrite(goal, AnimatorIKValue::RotationWeight);
}

// Until a position is set, the goal follows its bone's current world position, or is zero when no
// bone is found. GetIKRotation has no such fallback and returns the stored value.
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const {
    const IKGoalValue& value = ikGoals_[GoalIndex(goal)];
    if (value.position) {
        return *value.position;
    }
    Transform* bone = GetBoneTransform(GetGoalBone(goal));
    return bone != nullptr ? bone->GetPosition() : Vector3::zero;
}

Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const {
    return ikGoals_[GoalIndex(goal)].rotation;
}

float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
    return ikGoals_[GoalIndex(goal)].positionWeight;
}

float Animator::GetIKRotationWeight(AvatarIKGoal goal) const {
    return ikGoals_[GoalIndex(goal)].rotationWeight;
}

// Keeps the most recent writes in call order, dropping the oldest entry once the log is full.
// Repeated writes to one goal each take an entry.
void Animator::RecordIKWrite(AvatarIKGoal goal, AnimatorIKValue value) {
    if (ikWrites_.size() >= kIKWriteLogLength) {
        ikWrites_.erase(ikWrites_.begin());
    }
    ikWrites_.push_back(AnimatorIKWrite{goal, value});
}

// Hint and look-at setters, unlike the goal setters, leave no entry in the write log.
void Animator::SetIKHintPosition(AvatarIKHint hint, Vector3 position) {
    ikHints_[HintIndex(hint)].position = position;
}

void Animator::SetIKHintPositionWeight(AvatarIKHint hint, float weight) {
    ikHints_[HintIndex(hint)].positionWeight = Mathf::Clamp01(weight);
}

Vector3 Animator::GetIKHintPosition(AvatarIKHint hint) const {
    return ikHints_[HintIndex(hint)].position;
}

float Animator::GetIKHintPositionWeight(AvatarIKHint hint) const {
    return ikHints_[HintIndex(hint)].positionWeight;
}

void Animator::SetLookAtPosition(Vector3 position) {
    lookAt_.position = position;
}

// Each weight is clamped to 0 to 1 on its own; they aren't scaled to add up to 1.
void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
    lookAt_.weight = Mathf::Clamp01(weight);
    lookAt_.bodyWeight = Mathf::Clamp01(bodyWeight);
    lookAt_.headWeight = Mathf::Clamp01(headWeight);
    lookAt_.eyesWeight = Mathf::Clamp01(eyesWeight);
    lookAt_.clampWeight = Mathf::Clamp01(clampWeight);
}

// Follows the transform until SetRootPosition stores a value, which then takes precedence. The
// setter itself doesn't move the transform; rotation works the same way.
Vector3 Animator::GetRootPosition() const {
    return rootPosition_.value_or(GetTransform().GetPosition());
}

void Animator::SetRootPosition(Vector3 position) {
    rootPosition_ = position;
}

Quaternion Animator::GetRootRotation() const {
    return rootRotation_.value_or(GetTransform().GetRotation());
}

void Animator::SetRootRotation(Quaternion rotation) {
    rootRotation_ = rotation;
}

// Expects a bone with a non-empty name, which GetBoneTransform checks before calling.
Transform* Animator::FindBoneByName(HumanBodyBones bone) const {
    return FindDescendantNamed(GetTransform(), GetHumanBoneName(bone));
}

}  // namespace engine
