#pragma once

#include "addon/vehicles/qvMotorcycleRider.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"

// The first concrete motorcycle rider: plays the get-on and get-off animations and blends the hero from where
// they put it onto the seat or the landing spot (target matching by the entry point's curves), places hands on
// the grips and feet on the pegs while riding, passes steering and throttle to the motorcycle, and tells the
// motorcycle when the ride starts and ends. No weapons: its weapon queries answer false.
class qvMotorcycleRiderBasic : public qvMotorcycleRider {
public:
    static constexpr const char* GETON_L_NEAR = "GetOnMotorcycle_L_Near";
    static constexpr const char* GETON_R_NEAR = "GetOnMotorcycle_R_Near";
    static constexpr const char* GETON_L_FAR = "GetOnMotorcycle_L_Far";
    static constexpr const char* GETON_R_FAR = "GetOnMotorcycle_R_Far";
    static constexpr const char* GETOFF_L = "GetOffMotorcycle_L";
    static constexpr const char* GETOFF_R = "GetOffMotorcycle_R";
    static constexpr const char* GETON_DUMMY = "GetOnMotorcycle_Dummy";
    static constexpr const char* GETOFF_DUMMY = "GetOffMotorcycle_Dummy";
    static constexpr float kCrossFadeSeconds = 0.25f;
    static constexpr float kFeetOnPegsThrottle = 0.1f;  // smoothed throttle from which the feet go on the pegs

    // Extra lift of a far get-on over normalised time, scaled by enterDistanceProportion.
    engine::AnimationCurve farGetInYCurve{
        {0.0f, 0.0f}, {0.1f, 0.01f, 0.25f, 0.25f}, {0.4f, 0.2f}, {0.8f, 0.0f}, {1.0f, 0.0f}};
    bool useTachometer = true;                   // declared; not read
    engine::Ref<qvMotorcycleInput> vcBikeInput;  // the ridden motorcycle's input, set at get-on

    [[nodiscard]] bool InActionAnimation() const override;
    void MoveInput() override;
    [[nodiscard]] bool HasWeapon() const override { return false; }
    [[nodiscard]] bool HasLeftHandWeapon() const override { return false; }
    [[nodiscard]] bool HasRightHandWeapon() const override { return false; }
    void EnterEntry(int entryIndex) override;
    void ExitEntry(bool byRagdoll) override;
    void EvaluateToTargetPosition(float normalizedTime) override;
    void EvaluateToTargetRotation(float normalizedTime) override;
    void EnterActionState() override;
    void ExitActionState(bool byRagdoll) override;

    static void Describe(engine::TypeTable<qvMotorcycleRiderBasic>& table);

protected:
    void FixedUpdate() override;
    void Update() override;
    void OnAnimatorIK(int layer) override;

    engine::Routine StartUpRoutine() override;
    // Hand IK for one goal: on its target when there is one and `free`, weights 0 otherwise.
    static void PlaceHand(engine::Animator& animator, engine::AvatarIKGoal goal,
                          const engine::Ref<engine::Transform>& target, bool free);
    // Feet on their targets when `onPegs`, weights 0 otherwise; feet without a target are left alone.
    void PlaceFeet(engine::Animator& animator, bool onPegs) const;
    // The IK step's guard: available, on action, riding, with a bike input; the animator or nullptr.
    [[nodiscard]] engine::Animator* RidingIKAnimator() const;
    [[nodiscard]] qvMotorcycle* GetRiddenMotorcycle() const;

private:
    void SetCollisionWithMotorcycle(bool ignore);
    [[nodiscard]] const AnimationHash& CurrentActionAnimation() const;
};
