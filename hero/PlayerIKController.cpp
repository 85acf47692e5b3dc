/*
 * Copies the position and rotation of four scene targets into the animator's IK goals. Start only
 * reports empty targets; the pinning happens in OnAnimatorIK, which Update also calls directly.
 * Both paths end in SetGoal, once per limb, and keep no state between calls.
 */
#include "hero/PlayerIKController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <string_view>

using namespace engine;

// A target the scene left empty would leave its goal where it was; saying so once beats a silent limb.
void PlayerIKController::Start() {
    // Without an animator no limb is pinned at all, so warnings about single targets would be
    // noise.
    if (!animator.IsValid()) {
        return;
    }
    const std::pair<std::string_view, Ref<Transform>> targets[] = {
        {"rightHandTarget", rightHandTarget},
        {"leftHandTarget", leftHandTarget},
        {"rightFootTarget", rightFootTarget},
        {"leftFootTarget", leftFootTarget},
    };
    for (const auto& [name, goalTarget] : targets) {
        if (!goalTarget.IsValid()) {
            Debug::LogWarning("PlayerIKController: {} is unset on '{}'; that limb is not pinned", name,
                              GetGameObject().GetName());
        }
    }
}

void PlayerIKController::Update() {
    // The layer index is ignored by the callback, so the 0 is only a placeholder.
    OnAnimatorIK(0);
}

void PlayerIKController::OnAnimatorIK(int /*layerIndex*/) {
    Animator* character = animator.Resolve();
    if (character == nullptr) {
        return;
    }
    // Hands share one weight and feet another, so the two pairs can be blended separately.
    SetGoal(*character, AvatarIKGoal::RightHand, rightHandTarget, handIKWeight);
    SetGoal(*character, AvatarIKGoal::LeftHand, leftHandTarget, handIKWeight);
    SetGoal(*character, AvatarIKGoal::RightFoot, rightFootTarget, footIKWeight);
    SetGoal(*character, AvatarIKGoal::LeftFoot, leftFootTarget, footIKWeight);
}

void PlayerIKController::SetGoal(Animator& character, AvatarIKGoal goal, Ref<Transform> goalTarget,
                                 float weight) const {
    const Transform* pin = goalTarget.Resolve();
    // An empty target skips the weights too, so the limb is not pulled to a default point.
    if (pin == nullptr) {
        return;
    }
    // The same weight drives position and rotation: 1 holds the limb on its target, 0 leaves it to
    // the animation, and 0.5 blends halfway.
    character.SetIKPositionWeight(goal, weight);
    character.SetIKPosition(goal, pin->GetPosition());
    character.SetIKRotationWeight(goal, weight);
    character.SetIKRotation(goal, pin->GetRotation());
}

void PlayerIKController::Describe(TypeTable<PlayerIKController>& table) {
    table.Field("animator", &PlayerIKController::animator);
    table.Field("rightHandTarget", &PlayerIKController::rightHandTarget);
    table.Field("leftHandTarget", &PlayerIKController::leftHandTarget);
    table.Field("rightFootTarget", &PlayerIKController::rightFootTarget);
    table.Field("leftFootTarget", &PlayerIKController::leftFootTarget);
    table.Field("handIKWeight", &PlayerIKController::handIKWeight);
    table.Field("footIKWeight", &PlayerIKController::footIKWeight);
}
