#pragma once

#include "addon/core/qvThirdPersonMotor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/AnimatorStateWatcher.h"

namespace engine {
class Animator;
}

// The animator layer of the character: writes the locomotion state into the animator's parameters each frame,
// plays the death, roll and hit-reaction states, and keeps the state-info watcher. Lives on the character with
// its Animator; the controller above calls UpdateAnimator from its Update.
class vThirdPersonAnimator : public qvThirdPersonMotor {
public:
    engine::Ref<engine::Animator> animator;  // bound at start from the same object
    AnimatorStateWatcher animatorStateInfos;

    // Writes the locomotion parameters (damped input floats, state bools); nothing while disableAnimations.
    virtual void UpdateAnimator();
    // Puts the input floats back to 0.
    virtual void ResetInputAnimatorParameters();
    // Plays the death state once and stops the locomotion.
    virtual void DeadAnimation();
    // Damage through the motor, then the hit reaction when it hurt and the damage asks for one.
    void TakeDamage(DamageRecord damage) override;

    static void Describe(engine::TypeTable<vThirdPersonAnimator>& table);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Plays `stateName` on the base layer when the controller has it; false (and nothing played) otherwise.
    bool TryCrossFade(std::string_view stateName, float fixedSeconds);

    bool deathPlayed_ = false;

private:
    void OnDied(engine::Ref<engine::GameObject> dying);
};
