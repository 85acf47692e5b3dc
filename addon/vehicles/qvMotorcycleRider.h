#pragma once

#include "addon/core/qvBehaviour.h"
#include "addon/core/qvFloatMinMax.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "packages/thirdperson/DamageRecord.h"
#include "packages/thirdperson/InputBinding.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Camera;
class Collider;
}  // namespace engine
class HeadTrack;
class Ragdoll;
class qvMotorcycle;
class qvMotorcycleBase;
class qvMotorcycleInput;
class qvThirdPersonController;
class qvThirdPersonInput;
class qvVehicleGetOnOff;
struct EntryPoint;

// An animator state by name and by hash. Made from an empty name it holds no name and the hash -1.
struct AnimationHash {
    std::string animationState;
    int animationHash = -1;

    AnimationHash() = default;
    explicit AnimationHash(std::string_view name);
};

// The hero's ability to ride the add-on's motorcycle: gets the hero onto the hub's motorcycle at the nearest
// free entry point, keeps the hero seated while riding, and gets the hero off again by key or by force (a hit
// that knocks the hero into a ragdoll, an overturned or wrecked bike). The rider state is shown to the animator
// as "RiderState": 0 on foot, 2 getting on, 3 riding, 4 getting off (1 is never set). Lives on the hero beside
// the add-on's controller and input; only the most derived rider is placed there. Unavailable until its start
// routine, at the end of the first frame, has found the hero's input.
class qvMotorcycleRider : public qvBehaviour {
public:
    enum class MotorcycleRidingState { None = 0, GetOn = 2, Riding = 3, GetOff = 4 };

    static constexpr const char* kRiderStateParameter = "RiderState";
    static constexpr int kInventoryCameraLayer = 30;
    static constexpr float kNoEntryPointDistance = 999.0f;  // squared meters: farther points are never chosen
    static constexpr int kVehicleColliderSlots = 16;
    static constexpr const char* kHubMotorcycleField = "MotorbikePrefab";  // the hub's motorcycle in the world

    InputBinding horizontalInput{"Horizontal", "LeftAnalogHorizontal", "Horizontal"};
    InputBinding verticallInput{"Vertical", "LeftAnalogVertical", "Vertical"};  // spelling fixed by design
    float moveInputSmoothDamp = 3.0f;                      // per second, for the animator's input values
    InputBinding LeftControlInput{"LeftControl", "", ""};  // declared; not read
    InputBinding enterInput{"E", "", ""};
    InputBinding exitInput{"Q", "", ""};
    bool applyVehicleSpeedOnExit = true;
    // min: squared distance up to which a get-on counts as near; max: scale of the far get-on's lift.
    qvFloatMinMax maxEnterDistance{4.0f, 10.0f, 0.0f};
    float towardVehicleRotationThreshold = 0.4f;  // normalised time until which the hero turns toward the seat
    AnimationHash getOnNearLeftAnimation;
    AnimationHash getOnNearRightAnimation;
    AnimationHash getOnFarLeftAnimation;
    AnimationHash getOnFarRightAnimation;
    AnimationHash getOffLeftAnimation;
    AnimationHash getOffRightAnimation;
    AnimationHash getOnDummyAnimation;
    AnimationHash getOffDummyAnimation;
    engine::LayerMask exitObstacleLayerMask{1};                               // what blocks getting off
    engine::Vector3 riderCenter;                                              // capsule centre while riding
    float riderHeight = 1.2f;                                                 // capsule height while riding, meters
    engine::Ref<engine::AudioSource> riderAudioSource;                        // declared; not read
    std::vector<engine::Ref<engine::AudioClip>> callingVehicleClipList;       // declared; not read
    std::string chainedAction = "Chained-Actions are provided as an option";  // a note for the editor
    // Getting on may interrupt that running ability.
    bool allowFromVehicleRider = true;
    bool allowFromGrapplingRope = true;
    bool allowFromGrapplingHook = true;
    bool allowFromSoftFlying = true;
    bool allowFromWallRun = true;
    bool allowFromFreeClimb = true;
    engine::Event<> OnStartGetOn;
    engine::Event<> OnFinishGetOn;
    engine::Event<> OnFailGetOn;  // never raised
    engine::Event<> OnStartGetOff;
    engine::Event<> OnFinishGetOff;
    engine::Event<> OnStartAnimation;
    engine::Event<> OnFinishAnimation;
    bool debugMode = false;

    // Run-time state.
    bool isAvailable = false;
    bool isOnAction = false;      // seated and riding
    engine::Vector3 input;        // x steering, z throttle
    engine::Vector3 inputSmooth;  // what the animator is given
    bool lockInput = false;
    bool lockMoveInput = false;
    engine::Ref<qvThirdPersonInput> tpInput;
    engine::Ref<HeadTrack> headTrack;
    engine::Ref<Ragdoll> ragdoll;
    engine::Ref<qvMotorcycleInput> vcInput;  // set while boarding and riding
    engine::Ref<engine::Camera> inventoryCamera;
    float oldInventoryCameraY = 0.0f;
    float deltaTime = 0.0f;
    engine::Ref<qvVehicleGetOnOff> vehicleGetOnOff;
    int entryPointIndex = -1;                                     // the chosen point of vehicleGetOnOff, -1 for none
    int targetLayerMask = 0;                                      // not read
    std::vector<engine::Ref<engine::Collider>> vehicleColliders;  // slot 0: the motorcycle's collider
    bool finishMatchRotation = false;
    bool finishMatchXZPosition = false;
    bool finishMatchYPosition = false;
    float oldHeadTrackStrafeBodyWeight = 0.0f;
    float oldHeadTrackAimingBodyWeight = 0.0f;
    float oldHeadTrackFreeBodyWeight = 0.0f;
    int riderStateHash = 0;
    MotorcycleRidingState riderState = MotorcycleRidingState::None;
    bool _isPlayingAnimation = false;
    float enterDistanceProportion = 0.0f;  // 0 for a near get-on, toward 1 for a far one
    engine::Vector3 exitWorldPoint;        // where a get-off ends

    qvMotorcycleRider();

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    [[nodiscard]] bool IsOnAction() const { return isOnAction; }
    void SetIsOnAction(bool value) { isOnAction = value; }
    [[nodiscard]] MotorcycleRidingState RiderState() const { return riderState; }
    // Writes the animator's "RiderState" when the value changes.
    void SetRiderState(MotorcycleRidingState value);
    // True while a get-on or get-off animation plays (raises OnStartAnimation the first time it sees one).
    [[nodiscard]] virtual bool IsPlayingAnimation();
    virtual void SetIsPlayingAnimation(bool value);
    // True while the animator's base layer plays the get-on or get-off state in use.
    [[nodiscard]] virtual bool InActionAnimation() const = 0;

    virtual void InputHandle();
    virtual void MoveInput() = 0;
    virtual void UpdateAnimator(float stepSeconds);
    [[nodiscard]] virtual bool HasWeapon() const = 0;
    [[nodiscard]] virtual bool HasLeftHandWeapon() const = 0;
    [[nodiscard]] virtual bool HasRightHandWeapon() const = 0;
    [[nodiscard]] virtual bool EnterEntryCondition() const;
    // Ends the abilities getting on may interrupt.
    virtual void CheckChainedAction();
    virtual void EnterInput();
    virtual void ExitInput();
    // The nearest free entry point of the hub's motorcycle (an index into vehicleGetOnOff's points), chosen for
    // the ride; empty when there is none to take.
    virtual std::optional<int> FindEntryPoint();
    virtual void EnterEntry(int entryIndex);
    virtual void ExitEntry(bool byRagdoll);
    virtual void EvaluateToTargetPosition(float normalizedTime);
    virtual void EvaluateToTargetRotation(float normalizedTime);
    virtual void FinishEnterExitAction();
    // True when nothing stands over the chosen point's landing spot.
    [[nodiscard]] virtual bool CheckExitPoint() const;
    virtual void SetRiderCapsuleCollider();
    virtual void onReceiveDamage(DamageRecord damage);
    // Off the motorcycle at once; with `ragdolled` the hero goes limp.
    virtual void ExitByForce(bool ragdolled);
    virtual void EnterActionState();
    virtual void ExitActionState(bool byRagdoll);

    // The chosen entry point; nullptr when none is chosen or its vehicle is gone. Do not keep it.
    [[nodiscard]] EntryPoint* GetEntryPoint() const;
    // The motorcycle being boarded or ridden, or nullptr.
    [[nodiscard]] qvMotorcycle* GetMotorcycle() const;
    [[nodiscard]] qvThirdPersonController* GetController() const;
    [[nodiscard]] engine::Animator* GetControllerAnimator() const;

    static void Describe(engine::TypeTable<qvMotorcycleRider>& table);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // Waits for the end of the first frame, then binds the hero's input, damage and optional parts.
    virtual engine::Routine StartUpRoutine();
    // Locks the controller for the rider's own moves: no input, movement, rotation, ground check or animation
    // of its own; kinematic without gravity.
    void LockController();
    void UnlockController();

private:
    void FindInventoryCamera();
    void SaveAndClearHeadTrackWeights();
    void RestoreHeadTrackWeights();
    void SetInventoryCameraHeight(float height);

    bool exitMessageLogged_ = false;
};
