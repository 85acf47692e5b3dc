#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "engine/ui/UIEvent.h"
#include "packages/thirdperson/InputBinding.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Camera;
class Rigidbody;
class Transform;
}  // namespace engine
class qvGrapplingHookTarget;
class qvGrapplingHookUI;
class qvHookSpringRope;
class qvThirdPersonController;
class qvThirdPersonInput;

// The grappling hook: the hero throws a hook at the nearest hook target in sight, and is then carried in a straight
// line to a point at that target, crouched and with gravity off, until it arrives, cancels, runs out of stamina,
// dies or another ability takes over. Hooks are unlimited, or counted with a maximum that collectables refill and a
// small panel shows. Lives on the hero beside the add-on's input and controller; the throw animation's events
// (ThrowHook, then ReadyToGrapple) move it on from the throw to the move.
class qvGrapplingHook : public qvBehaviour {
public:
    enum class GrapplingHookStateType { None = 0, Throw = 1, GrapplingMove = 2 };
    // Each value's name is also the animator state the move plays.
    enum class GrapplingAnimationType {
        GrapplingTwistFlip = 0,
        GrapplingSwing = 1,
        GrapplingUp = 2,
        GrapplingNormal = 3
    };

    InputBinding throwInput{"Y", "", ""};
    InputBinding cancelInput{"Y", "", ""};
    std::string cameraState = "GrapplingHookMove";
    float gravityMultiplier = 0.5f;            // the vertical speed held while throwing (meters per second)
    engine::Ref<qvHookSpringRope> springRope;  // its object also carries the ability's audio source
    engine::Ref<engine::Transform> leftHandTransform;
    engine::Ref<engine::Transform> rightHandTransform;
    std::string grapplingHookTargetTag = "GrapplingTarget";
    engine::LayerMask findTargetLayerMask{-257};  // every layer but 8; set again at start
    bool useUnlimitedHook = true;
    int hookAmount = 0;
    int hookMaxAmount = 10;
    float grapplingStamina = 20.0f;  // per second of the move; 0 or less: no stamina used
    float staminaRecoveryDelay = 1.5f;
    bool noDamageOnAction = true;            // while carried
    bool noActiveRagdollWhileAction = true;  // while carried
    engine::Ref<engine::AudioClip> acThrowHook;
    engine::Ref<engine::AudioClip> acStartGrappling;
    float pitchRange = 0.2f;
    bool allowFromVehicleRider = false;
    bool allowFromMotorcycle = true;
    bool allowFromSoftFlying = true;
    bool allowFromAboveWater = true;
    bool allowFromUnderWater = true;
    bool allowFromWallRun = true;
    bool allowFromFreeClimb = true;
    engine::UIEvent<> OnStartAction;
    engine::UIEvent<> OnMoving;
    engine::UIEvent<> OnFinishAction;
    engine::UIEvent<> OnHookEmpty;
    engine::UIEvent<int> OnHookCollected;
    bool debugMode = false;

    // Run-time state, read by the motor, the other abilities and the tests.
    bool isAvailable = false;
    bool isOnAction = false;      // hook out or move running
    bool isOnMoveAction = false;  // being carried
    bool isThrowing = false;
    float lookAngleH = 0.0f;
    engine::Vector3 lookAtOffset;
    float remainDistance = 0.0f;
    float targetDistance = 0.0f;
    float timer = 0.0f;
    engine::Vector3 startPosition;
    engine::Vector3 targetPosition;
    engine::Vector3 newPosition;
    float colliderRadius = 0.0f;
    std::vector<engine::Ref<qvGrapplingHookTarget>> grapplingHookTargets;
    engine::Ref<qvGrapplingHookTarget> currentTarget;
    engine::Ref<qvGrapplingHookTarget> prevTarget;
    int DestinationChnage = 0;  // spelling fixed by design: which end of the target the next move goes to

    [[nodiscard]] GrapplingHookStateType GetGrapplingHookState() const { return grapplingHookState_; }
    // A new value is stored and written to the animator's "GrapplingHookState"; the same value does nothing.
    void SetGrapplingHookState(GrapplingHookStateType value);
    [[nodiscard]] float GetLookAngleH() const { return lookAngleH; }
    // Stored and written to the animator's "LookAngleH".
    void SetLookAngleH(float value);
    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    [[nodiscard]] bool IsOnAction() const { return isOnAction; }
    void SetIsOnAction(bool value) { isOnAction = value; }
    // The remembered counter panel; the first in the scene when none is remembered.
    [[nodiscard]] qvGrapplingHookUI* GetGrapplingHookUI();

    // Adds `value` hooks, shows them, and raises OnHookCollected.
    void SetAmount(int value);
    virtual void SetMainCamera(engine::Ref<engine::Camera> camera);
    // Animation events of the throw: the hook leaves the hand, then the move begins.
    virtual void ThrowHook();
    virtual void ReadyToGrapple();
    // Lets the rope go: at once when `immediate`, else it winds back into the hand.
    virtual void ReleaseHook(bool immediate);
    // Ends the move (the hero falls or lands on its own). `byForce` records the hero as arrived.
    virtual void FinishGrapplingMove(bool byForce);
    // Ends the hook at once from any state but None, raising no event: another ability took over, or the hero died.
    virtual void Interrupt();
    // As the move starts: ends each running action the hook is allowed to take over from.
    virtual void CheckChainedAction();
    // True when a throw may start now (a target, no throw under way, nothing in the way that forbids it).
    [[nodiscard]] virtual bool GrapplingHookThrowCondition() const;

    // The animator parameter names the hook writes.
    static constexpr const char* kStateParameter = "GrapplingHookState";
    static constexpr const char* kLookAngleParameter = "LookAngleH";

    static void Describe(engine::TypeTable<qvGrapplingHook>& table);

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // Waits for the end of the first frame, then binds the hero's parts and becomes available.
    virtual engine::Routine StartAbilityRoutine();
    virtual void CreateGrapplingHookTargetList();
    virtual void UpdateThrowInput();
    virtual void UpdateCancelInput();
    virtual void MoveAndRotate();
    virtual void UpdateGrapplingMove();

    [[nodiscard]] qvThirdPersonController* Controller() const;
    [[nodiscard]] engine::Animator* HeroAnimator() const;
    [[nodiscard]] engine::Rigidbody* HeroBody() const;
    void ShowAmount();
    // The throw and move-start clips at a random pitch.
    void PlayClip(const engine::Ref<engine::AudioClip>& clip);
    // Both of the move's ends give the controller back its animation, its gravity, its input and its camera.
    void StandUp();

    engine::Ref<qvThirdPersonInput> tpInput;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Camera> mainCamera;

private:
    // The nearest target when it is on screen and in sight, else none; only the nearest one is ever tested.
    [[nodiscard]] engine::Ref<qvGrapplingHookTarget> FindGrapplingHookTarget();
    [[nodiscard]] bool StaminaBlocks() const;

    GrapplingHookStateType grapplingHookState_ = GrapplingHookStateType::None;
    engine::Ref<qvGrapplingHookUI> grapplingHookUI_;
    bool targetsGathered_ = false;
};
