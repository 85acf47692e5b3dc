#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "hero/CharacterState.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class Collider;
class GameObject;
class LineRenderer;
class Material;
class PhysicMaterial;
class Renderer;
class Rigidbody;
class Text;
class Transform;
}  // namespace engine

class PlayerSkinsHandler;
class TrafficVehicle;
class UIManager;
class qvThirdPersonController;
class qvThirdPersonMotor;
class vGenericAnimation;
class vThirdPersonCamera;
class vThirdPersonInput;

// Turns the third-person controller's character into the super-hero: holds its combat state (locked target, held
// vehicle and stone, laser), builds the two limb hit boxes, and carries the flags the hub, the trigger router and
// the powers read and write. Lives on the hero's root beside the package controller, input and the add-on motor;
// exactly one per scene. The hub and the UI manager must exist before its start step.
class SuperHero_CharacterController final : public engine::Behaviour {
public:
    static constexpr float kSprintSpeed = 25.0f;  // meters per second, while sprinting and for the Brute
    static constexpr float kBruteJumpHeight = 15.0f;
    static constexpr float kDefaultSprintSpeed = 8.0f;  // meters per second, after a sprint
    static constexpr float kBruteGroundedDamping = 6.0f;
    static constexpr float kLaserWidth = 0.1f;      // meters
    static constexpr float kCameraSetDelay = 1.0f;  // seconds after the start step
    static constexpr float kStuckDistanceSquared = 1e-10f;
    static constexpr int kLimbLayer = 8;

    // The one hero controller: set at the creation step and never cleared.
    static inline engine::Ref<SuperHero_CharacterController> instance;

    CharacterState _CharacterState = CharacterState::None;

    // Bound at the start step, except the camera, which the scene sets.
    engine::Ref<qvThirdPersonController> _qvThirdPersonController;  // movement; disabled during runs to a target
    engine::Ref<qvThirdPersonMotor> _qvThirdPersonMotor;
    engine::Ref<vThirdPersonInput> cc;                  // bound only
    engine::Ref<vGenericAnimation> _vGenericAnimation;  // plays the clap
    engine::Ref<vThirdPersonCamera> _vThirdPersonCamera;
    engine::Ref<engine::Rigidbody> _rigidbody;  // the hero's body; runs set its velocity
    engine::Ref<PlayerSkinsHandler> _PlayerSkinsHandler;
    engine::Ref<UIManager> _UIManager;
    engine::Ref<engine::Transform> head;
    engine::Ref<engine::Transform> RightHand;
    engine::Ref<engine::Transform> RightFoot;
    engine::Ref<engine::GameObject> RightHandCollider;
    engine::Ref<engine::GameObject> RightFootCollider;
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::LineRenderer> lineRenderer;  // the laser's line

    // Set in the scene; no code writes them.
    engine::Ref<engine::Transform> VehiclePickPosition;
    engine::Ref<engine::Transform> VehicleSpwanPosition;  // spelling fixed by design
    engine::Ref<engine::Transform> RobotPosition;
    engine::Ref<engine::GameObject> PlayerFbx;
    engine::Ref<engine::GameObject> ParticleInstantiatedRobot;
    engine::Ref<engine::GameObject> CollsionDetection;  // spelling fixed by design
    engine::Ref<engine::Transform> handTransform;
    engine::Ref<engine::Transform> eyePosition;
    engine::Ref<engine::GameObject> stonePrefab;
    engine::Ref<engine::PhysicMaterial> stonePhysicsMaterial;
    engine::Ref<engine::GameObject> laserPrefab;
    engine::Ref<engine::GameObject> fireEffectPrefab;
    engine::Ref<engine::GameObject> fireEffectPedistian;  // spelling fixed by design
    engine::Ref<engine::GameObject> AreaDamageParticle;
    engine::Ref<engine::GameObject> UpwardParticle;
    engine::Ref<engine::GameObject> ClapParticle;
    engine::Ref<engine::Material> TranparentMaterial;  // spelling fixed by design
    engine::LayerMask targetLayer;
    engine::LayerMask PedistianLayer;
    engine::LayerMask fireEffectLayerMask;
    engine::Vector3 hitPosition;  // zero means no aim point

    // State.
    engine::Ref<engine::GameObject> currentTarget;  // locked target
    engine::Ref<engine::GameObject> heldVehicle;    // the vehicle in the hands (being lifted or held)
    // The last dummy car (or wreck explosion) a power, a laser kill or a sprint hit made. Kept apart from
    // heldVehicle so that making one never replaces the car in the hands.
    engine::Ref<engine::GameObject> lastPowerDummy;
    std::vector<engine::Ref<engine::GameObject>> heldVehicles;  // dummies awaiting timed destruction
    engine::Ref<engine::GameObject> currentStone;
    bool attackbool = false;       // a run, attack window or sprint is under way; blocks target focus
    bool PickVehicleBool = false;  // running to a vehicle to lift it
    bool PunchAttackBool = false;  // running to a target to punch it
    bool VehicleFocus = false;     // a power is active
    bool isVehiclePickedUp = false;
    bool isStonePickedUp = false;
    bool LaserBool = false;
    bool isMovementStopped = false;  // the inactivity watchdog is idle
    bool isRopeAttached = false;
    bool isRotating = false;
    int index = 0;  // next melee attack, 0..3
    engine::Vector3 throwDirection;
    engine::Vector3 direction;
    engine::Vector3 endPosition;   // laser end point
    engine::Vector3 lastPosition;  // position at the last watchdog check
    engine::Ref<engine::GameObject> laserInstance;
    engine::Ref<engine::GameObject> fireEffectInstance;
    std::vector<engine::Ref<engine::Collider>> colliders;  // last filtered overlap results
    std::vector<engine::Ref<engine::Collider>> hitColliders;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::vector<std::vector<engine::Ref<engine::Material>>> materialsList;

    // Tuning.
    std::string TrafficCarTag = "TrafficCar";
    float maxLockDistance = 100.0f;  // meters
    float rotationSpeed = 5.0f;
    float CollisonAttackForce = 10.0f;  // spelling fixed by design
    float BlastForce = 10.0f;
    float attackForceMultipier = 10.0f;  // spelling fixed by design
    float upwardForce = 2.0f;
    float radius = 5.0f;  // meters
    float forceMagnitude = 10.0f;
    float triangleDistance = 3.0f;
    float triangleHeight = 5.0f;
    float triangleAngle = 45.0f;  // degrees
    float UpwardRadius = 0.0f;    // meters
    float reduceTime = 0.3f;      // seconds
    float dragSpeed = 2.0f;
    float StoneupwardForce = 2.0f;
    float StoneForwardForce = 2.0f;
    float throwDelay = 1.5f;  // seconds
    float pullSpeed = 5.0f;
    float throwForce = 10.0f;
    float rotationStartDistance = 2.0f;  // meters
    float checkInterval = 2.0f;          // seconds between watchdog checks
    float fireEffectDuration = 2.0f;     // seconds

    // Operations callable by name (also bound to the hub's buttons and to animation events).
    void CharaceterSelectState(int state);  // spelling fixed by design
    void CameraSetDelay();
    void StartSprint();
    void StopSprint();
    void Drag();
    void DisableWait();
    void Vehilceinhand();     // spelling fixed by design
    void ChekMovmentDelay();  // spelling fixed by design
    void CheckPlayerMovement();
    void StopPlayerMovement();
    void CreateLaser();
    void UpdateLaser();
    void DestroyLaser();

    // Target focus, punch run and melee attacks (SuperHero_CharacterControllerMelee.cpp).
    static constexpr float kRunSpeed = 25.0f;            // meters per second while running to a target
    static constexpr float kRunInputMagnitude = 1.5f;    // "InputMagnitude" while running
    static constexpr float kPunchArriveDistance = 4.0f;  // meters
    static constexpr float kSprintHitUpwardForce = 1000.0f;
    static constexpr float kSprintHitRemovalDelay = 1.0f;  // seconds
    void VehicleFocusUpdate();
    void PunchBoolFollow();
    void ForwardToPunch();
    // The trigger router's contacts (its volume moves with the hero).
    void k_OnCollisionEnter(engine::Ref<engine::Collider> collision);
    void k_OnCollisionStay(engine::Ref<engine::Collider> collision);
    void k_OnTriggerExit(engine::Ref<engine::Collider> collision);
    void ChooseAttak();  // spelling fixed by design
    void PushBackPunch();
    void PushUpPunch();
    void PushBackKick();
    void PushupKick();
    void PushRollPunch();
    void DisableHandAndFootCollider();
    void CancelPunchVehicle();

    // Lifting and throwing vehicles, the rope pull (SuperHero_CharacterControllerVehicles.cpp).
    static constexpr float kStandReach = 10.0f;       // meters around the hero a stand lift looks
    static constexpr float kStandDummyHeight = 8.0f;  // meters above the hero a made dummy appears
    static constexpr int kStandDummyCount = 12;       // the hub's dummy templates a stand lift picks from
    static constexpr float kThrowAtTargetForce = 3000.0f;
    static constexpr float kThrowFreeForce = 25000.0f;
    static constexpr float kThrowRemovalDelay = 1.0f;  // seconds
    static constexpr float kDropRemovalDelay = 2.0f;
    static constexpr int kHeldVehicleLayer = 2;
    void PicVehicleFollow();
    void MoveTowardVehicle();
    void PickNearestVehicle();
    void PickNearestVehicleOnStand();
    // The lift animation's attach events: one for a lift from a stand, one for a lift at the target. The lift
    // state carries both; each acts only on a lift of its own kind.
    void PickUpNearestVehicleOnStand();
    void PickUpNearestVehicle();
    void PickUpNearestVehicleAreaCheck();
    void DropVehicleWithDrag();
    void CancelVehiclePick();
    void ThrowVehcileButton();  // spelling fixed by design
    void ThrowHeldVehicle();
    void ThrowRopeToPullVehicle();
    void PullObject();
    void RotateObject(float distance);
    void ThrowObject();
    void UpdateRopePosition();

    // Stones (SuperHero_CharacterControllerStones.cpp).
    static constexpr float kStoneRaise = 0.7f;  // meters above the hand a picked stone appears
    static constexpr float kStoneMass = 0.5f;
    static constexpr float kStoneDrag = 0.5f;
    static constexpr float kStoneAngularDrag = 2.0f;
    static constexpr float kStoneAtTargetForce = 7.0f;
    static constexpr float kStoneFreeForce = 70.0f;
    static constexpr float kStoneAimForce = 4.0f;
    static constexpr float kPickStoneButtonDelay = 2.0f;  // seconds after a drop or throw
    void PickUpStone();
    void DropStoneWithDrag();
    void ThrowStone();
    void ApplyPhysicsMaterialToStone(engine::Ref<engine::GameObject> stone);
    engine::Routine DelayedThrowStone();
    void StopDelayStonePick();
    void PickStoneButtonEnable();

    // Area powers and laser targets (SuperHero_CharacterControllerAreaPowers.cpp). Each "...Button" operation is
    // the hub button's half (animation, particle, buttons off); the other half runs from the animation's event
    // by name and applies the forces, brings the buttons back and spends the charge.
    static constexpr int kEnemyDamage = 200;
    static constexpr float kAtomicRushForce = 4000.0f;
    static constexpr float kAtomicRushHeight = 1.0f;      // capsule height while the rush plays
    static constexpr float kPowerEffectsOffDelay = 2.0f;  // seconds
    static constexpr float kGroundProbeRadius = 0.2f;     // meters around the feet
    void ApplyForForceToNearbyVehiclesButton();
    void ApplyForceToNearbyVehicles();
    void ApplyForwardForceToNearbyVehiclesButton();
    void ApplyForwardForceToObjectsInArea();
    void ForceAppliedUpwardDirectionButton();
    void ForceAppliedUpwardDirection();
    engine::Routine DisableCameraRotate();
    engine::Routine DisableAroundParticle();
    void DisbaleRotateCamera();  // spelling fixed by design
    void InstantiateDummyCar();
    void DestroyVehicleWithLaser();
    void FireUpPedestrian(engine::Ref<engine::GameObject> enemy);
    void ApplyFireEffect(engine::Vector3 position);
    // Blows a released dummy up after `seconds` unless it has already left heldVehicles.
    engine::Routine DestroyHeldVehicleAfterSeconds(engine::Ref<engine::GameObject> vehicle, float seconds);
    // The package motor's grounded state, or without a motor, whether something other than the hero is under
    // its feet.
    [[nodiscard]] bool IsGrounded() const;

    // True when the object's layer (modulo 32) is in the mask.
    [[nodiscard]] static bool IsInLayerMask(const engine::GameObject& obj, engine::LayerMask mask);

    static void Describe(engine::TypeTable<SuperHero_CharacterController>& table);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    // World triggers the hero's body touches: the matching enter buttons and reward or mission panels
    // (SuperHero_CharacterControllerTriggers.cpp).
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void BindBones();
    void BuildLimbBox(engine::Transform* bone, const char* objectName, engine::Vector3 size,
                      engine::Ref<engine::GameObject>& built);
    void ApplyBruteTuning();
    void UpdateLaserInput();
    void LaserKeyStep(bool down, bool held, bool up);
    void SetRotateWithCamera(bool rotate);
    void StopWatchdog();

    // Shared by the runs, lifts, throws and cancels (SuperHero_CharacterControllerControls.cpp).
    [[nodiscard]] PlayerSkinsHandler* Hub() const;
    void SetHubObjectShown(engine::Ref<engine::GameObject> PlayerSkinsHandler::*object, bool shown) const;
    void SetHubButtonInteractable(engine::Ref<engine::Button> PlayerSkinsHandler::*button, bool on) const;
    void SetCarEnterButtonsShown(bool shown) const;
    [[nodiscard]] bool IsFlying() const;
    // MotorbikeBool follows Flying: the bike may be called again once the hero is back on foot.
    void SetMotorbikeFromFlying() const;
    void SetControlsEnabled(bool enabled);
    void SetInputMagnitude(float magnitude) const;
    void StopHeroBody();
    void SetTargetKinematic(bool kinematic) const;
    // Turns the hero toward `to` and runs there at kRunSpeed.
    void RunToward(engine::Vector3 to);
    // Keeps the heading, drops any pitch a run or a lift left.
    void LevelHero();
    void SetOutline(engine::Ref<engine::GameObject> object, bool on) const;
    void PlayAnimatorBool(const char* parameter, bool value) const;

    // Target focus.
    void LockTarget(engine::GameObject& target);
    void ReleaseTarget();
    [[nodiscard]] bool IsRunUnderWay() const { return PunchAttackBool || PickVehicleBool; }
    void OpenHandHitWindow(const char* attack, float animationTime);
    // An attack has opened the hand box and the attack animation has not ended yet.
    [[nodiscard]] bool IsHandWindowOpen() const;
    void SprintHit(engine::Collider& collider);
    [[nodiscard]] static bool IsBelow(const engine::Collider& collider, const engine::GameObject& target, int levels);

    // Vehicles.
    enum class LiftSource { None, Stand, Target };
    // Replaces a traffic car by its dummy in the world (not in the hands); nullptr when it has none.
    engine::GameObject* MakeDummyOf(TrafficVehicle& vehicle);
    void AttachVehicle(engine::GameObject* candidate, LiftSource source);
    void SaveAndHideMaterials(engine::GameObject& vehicle);
    void RestoreMaterials();
    // What drops and throws share once the car has left the hands.
    void ReleaseHeldVehicle(engine::GameObject& vehicle, float removalDelay);
    [[nodiscard]] engine::Vector3 FreeThrowDirection(engine::Vector3 from) const;
    void SetCameraLimits(float yMin, float yMax) const;
    void SetCameraDistance(float distance) const;
    void SetCameraCulling(int mask) const;

    // Stones: what a drop and a throw share once the stone has left the hand.
    void ReleaseStone();

    // Area powers. Area rage and atomic rush name each enemy they hit in the log; the clap does not.
    enum class HitLog { Quiet, NameTheEnemy };
    [[nodiscard]] bool IsPowerBlocked() const;
    [[nodiscard]] std::vector<engine::Ref<engine::Collider>> FindPowerTargets(float reach) const;
    [[nodiscard]] engine::Rigidbody* PowerBodyOf(const engine::Collider& collider, HitLog hitLog);
    void DamageEnemy(const engine::Collider& collider, HitLog hitLog) const;
    void GiveDamage(engine::GameObject& enemy) const;
    void SpendCharge(int PlayerSkinsHandler::*counter, engine::Ref<engine::Text> PlayerSkinsHandler::*text,
                     const char* key) const;
    void EndPower();
    // The button half's animation must reach the effect's event. Watches the power's animator state; when the
    // layer leaves it first (a roll, a fall, death), the power ends as a skipped one does.
    void WatchPowerState(const char* state, engine::Ref<engine::GameObject> particle);
    engine::Routine PowerStateWatchRoutine(std::string state, engine::Ref<engine::GameObject> particle);
    [[nodiscard]] bool IsInAnimatorState(const std::string& state) const;
    // The effect's event arrived (or the power was skipped): the watch on its state ends.
    void ClearPendingPower();
    void SkipPower(engine::Ref<engine::GameObject> particle);
    [[nodiscard]] engine::Animator* FindAnimator() const;
    void SetParticleActive(engine::Ref<engine::GameObject> particle, bool active) const;
    void PlayAnimatorState(const char* state) const;
    void PlayClap() const;

    std::string pendingPowerState_;             // the power animation whose event has not run yet; empty when none
    LiftSource liftSource_ = LiftSource::None;  // the lift whose attach event has not run yet
    engine::RoutineHandle powerStateWatch_;
};
