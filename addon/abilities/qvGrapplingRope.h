#pragma once

#include "addon/core/qvBehaviour.h"
#include "addon/core/qvFloatMinMax.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "engine/ui/UIEvent.h"
#include "packages/thirdperson/InputBinding.h"

#include <string>

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Camera;
class GameObject;
class Image;
class Rigidbody;
class Sprite;
class Transform;
}  // namespace engine
class qvGrapplingRopeUI;
class qvScreenCrosshair;
class qvSpringRope;
class qvThirdPersonController;
class qvThirdPersonInput;

// The grappling rope: the aim press looks through the screen centre for an anchor on a building, the rope shoots
// out to that point half a second later, and the hero is pulled to it along a slightly lifted path, crouched and
// with gravity off, until it arrives, cancels, runs out of stamina, dies or another ability takes over. Ropes are
// unlimited, or counted with a maximum that collectables refill and a small panel shows. Lives on the hero beside
// the add-on's input and controller; the throw animation's events (ThrowRope, then ReadyToGrappleRope) move it on.
class qvGrapplingRope : public qvBehaviour {
public:
    enum class GrapplingRopeStateType { None = 0, Aiming = 1, Throw = 2, GrapplingMove = 3 };

    InputBinding aimInput{"T", "", ""};
    InputBinding throwInput{"Mouse0", "", ""};
    InputBinding cancelInput{"Y", "", ""};
    bool aimHoldingButton = false;
    std::string cameraState = "GrapplingRope";
    std::string aimingCameraState = "Aiming";
    float gravityMultiplier = 0.5f;        // the vertical speed held while throwing (meters per second)
    engine::Ref<qvSpringRope> springRope;  // its object also carries the ability's audio source
    bool useUnlimitedRope = true;
    int ropeAmount = 0;
    int ropeMaxAmount = 10;
    bool noDamageOnAction = true;   // while pulled
    bool noRagdollOnAction = true;  // while pulled
    engine::LayerMask targetLayerMask{1};
    engine::AnimationCurve moveSpeedCurve{{0.0f, 1.0f}, {0.95f, 1.5f}, {1.0f, 1.0f}};
    // Lift over the move, as a share of the rope's length.
    engine::AnimationCurve offsetYCurve{{0.0f, 0.0f, 0.0f, 0.35f}, {0.65f, 0.06f}, {1.0f, 0.0f}};
    qvFloatMinMax distanceLimit{1.0f, 20.0f, 0.0f};  // meters; current = the last aim distance
    float moveSpeed = 10.0f;                         // meters per second
    float grapplingStamina = 20.0f;                  // per second of the move; 0 or less: no stamina used
    float staminaRecoveryDelay = 1.5f;
    float timer = 0.0f;
    bool canMoveOnAiming = true;
    engine::Ref<engine::AudioClip> acThrowRope;
    engine::Ref<engine::AudioClip> acStartGrappling;
    float pitchRange = 0.2f;
    engine::UIEvent<> OnStartAction;
    engine::UIEvent<> OnCancelAction;
    engine::UIEvent<> OnMoving;
    engine::UIEvent<> OnFinishAction;
    engine::UIEvent<> OnRopeEmpty;
    engine::UIEvent<int> OnRopeCollected;
    bool allowFromVehicleRider = false;
    bool allowFromMotorcycle = true;
    bool allowFromWallRun = true;
    bool allowFromFreeClimb = true;
    float maxAimingAngleOnFreeClimb = 100.0f;  // degrees
    bool autoTransitToFreeClimb = true;
    std::string chainedAction = "This field is required in order to prevent compiler error.";
    // What the aim shows, the same objects as the gameplay hub's: the camera aimed through, the crosshair image,
    // its sprite and the rope image shown while an anchor is under the crosshair.
    engine::Ref<engine::Camera> targetCamera;
    engine::Ref<engine::Image> crosshairImage;
    engine::Ref<engine::Sprite> crosshairSprite;
    engine::Ref<engine::GameObject> RopeImage;
    bool debugMode = false;

    // Run-time state, read by the motor, the other abilities and the tests.
    bool isAvailable = false;
    bool isOnAction = false;      // aiming, thrown or pulling
    bool isOnMoveAction = false;  // being pulled
    bool isAiming = false;
    bool isValidTarget = false;
    bool isThrowing = false;
    bool THrowRopeBool = false;  // spelling fixed by design: an anchor is under the crosshair
    engine::Vector3 lookAtOffset;
    engine::Ref<engine::Transform> rightHandTransform;
    engine::Ref<engine::Transform> leftHandTransform;
    engine::Vector3 aimPosition;
    float remainDistance = 0.0f;
    float targetDistance = 0.0f;
    float colliderRadius = 0.0f;
    engine::Vector3 startPosition;
    engine::Vector3 targetPosition;
    engine::Vector3 newPosition;  // the point on the straight line, before the lift

    [[nodiscard]] GrapplingRopeStateType GetGrapplingRopeState() const { return grapplingRopeState_; }
    // A new value is stored and written to the animator's "GrapplingRopeState"; the same value does nothing.
    void SetGrapplingRopeState(GrapplingRopeStateType value);
    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    // The remembered panel and crosshair; the first of their kind in the scene when none is remembered.
    [[nodiscard]] qvGrapplingRopeUI* GetGrapplingRopeUI();
    [[nodiscard]] qvScreenCrosshair* GetScreenCrosshair();

    // Adds `value` ropes, shows them, and raises OnRopeCollected.
    void SetAmount(int value);
    // Called by name half a second after a valid aim press: the throw animation starts.
    virtual void ThrowRopeNew();
    // Animation events of the throw: the rope leaves the hand, then the pull begins.
    virtual void ThrowRope();
    virtual void ReadyToGrappleRope();
    virtual void SetAimingMode(bool enable, bool isCancled);  // spelling fixed by design
    virtual void ReleaseHook(bool immediate);
    // Ends the pull (the hero falls or lands on its own). `byForce` records the hero as arrived.
    virtual void FinishGrapplingMove(bool byForce);
    // Ends the rope at once from any state but None, raising no event: another ability took over, or the hero
    // died. Gravity, input, camera and aim are given back and a throw still pending is called off.
    virtual void Interrupt();
    virtual void CheckChainedAction();
    [[nodiscard]] virtual bool GrapplingRopeAimingCondition() const;
    [[nodiscard]] virtual bool GrapplingRopeThrowCondition() const;

    static constexpr const char* kStateParameter = "GrapplingRopeState";
    static constexpr const char* kAnchorTag = "Buildings";
    static constexpr float kThrowDelay = 0.5f;  // seconds from the aim press to the throw

    static void Describe(engine::TypeTable<qvGrapplingRope>& table);

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    virtual engine::Routine StartAbilityRoutine();
    virtual void UpdateThrowInput();
    virtual void UpdateCancelInput();
    virtual void MoveAndRotate();
    virtual void UpdateAimPosition();
    virtual void UpdateGrapplingMove();

    [[nodiscard]] qvThirdPersonController* Controller() const;
    [[nodiscard]] engine::Animator* HeroAnimator() const;
    [[nodiscard]] engine::Rigidbody* HeroBody() const;

    engine::Ref<qvThirdPersonInput> tpInput;
    engine::Ref<engine::AudioSource> audioSource;

private:
    void ShowAmount();
    void PlayClip(const engine::Ref<engine::AudioClip>& clip);
    void ShowAnchor(bool valid);
    // Gravity, stance, input and camera back to the hero's own.
    void StandUp();
    [[nodiscard]] bool IsDead() const;

    GrapplingRopeStateType grapplingRopeState_ = GrapplingRopeStateType::None;
    engine::Ref<qvGrapplingRopeUI> grapplingRopeUI_;
    engine::Ref<qvScreenCrosshair> screenCrosshair_;
};
