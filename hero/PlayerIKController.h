#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Animator;
class Transform;
enum class AvatarIKGoal;
}  // namespace engine

// Pins both hands and both feet of an animated character to target points through the animator's IK goals,
// right hand, left hand, right foot, left foot, each with its position weight, position, rotation weight and
// rotation. Runs in the IK callback and again every frame. Lives beside the character's Animator; no code calls
// it.
class PlayerIKController final : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> rightHandTarget;
    engine::Ref<engine::Transform> leftHandTarget;
    engine::Ref<engine::Transform> rightFootTarget;
    engine::Ref<engine::Transform> leftFootTarget;
    float handIKWeight = 1.0f;
    float footIKWeight = 1.0f;

    void OnAnimatorIK(int layerIndex) override;

    static void Describe(engine::TypeTable<PlayerIKController>& table);

protected:
    void Start() override;
    void Update() override;

private:
    void SetGoal(engine::Animator& character, engine::AvatarIKGoal goal, engine::Ref<engine::Transform> goalTarget,
                 float weight) const;
};
