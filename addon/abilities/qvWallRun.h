#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/UIEvent.h"
#include "packages/thirdperson/InputBinding.h"

#include <optional>
#include <string>

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine
class qvThirdPersonController;
class qvThirdPersonInput;

// Running along walls tagged "WallRun", with jumps from one wall to the one across. Lives on the hero beside the
// add-on's input and controller. Each fixed step it looks for a tagged wall 45 degrees ahead to the hero's left
// and right; with one found and the hero moving and free to act, it holds the hero on the wall with gravity off
// and the locomotion locked, and carries it along the wall while the stick is held (the run animation's motion,
// which our animations do not carry). Walls on both sides at once never start a run. The animator shows the run
// through "WallRunState" and is sped through "AnimationSpeed".
class qvWallRun : public qvBehaviour {
public:
    // The animator's "WallRunState".
    enum class WallRunStateType { None = 0, RunL = 1, RunR = 2, Jump = 3 };

    InputBinding forwardInput{"W", "", ""};  // a press also counts as the wall-jump press
    InputBinding leftInput{"A", "", ""};
    InputBinding rightInput{"D", "", ""};
    InputBinding sprintInput{"LeftShift", "LeftStickClick", "LeftStickClick"};
    InputBinding wallJumpInput{"Space", "X", "X"};
    engine::LayerMask moveStopLayerMask{1};
    float maxMoveStopCheckDistance = 3.0f;
    float moveStopWeight = 0.0f;
    std::string wallRunTag = "WallRun";
    engine::LayerMask wallLayer{1};
    float minGroundDistance = 0.3f;
    float maxWallDistance = 1.2f;  // metres: length of the left and right wall rays
    float wallRunHeight = 1.5f;    // metres above the start point the run aims for
    float wallRunPositioningSpeed = 3.0f;
    float wallRunSpeed = 5.0f;        // metres per second along the wall
    float wallRunSprintSpeed = 8.0f;  // with the sprint held
    float wallRunTime = 0.0f;         // seconds; 0 is no limit
    bool useSprintToStartWallRun = false;
    std::string cameraStateLSide = "WallRunL";
    std::string cameraStateRSide = "WallRunR";
    bool useWallJump = true;
    bool useCameraDirectionForWallJump = false;
    bool cancelWhenWallJumpFail = true;
    float maxWallJumpDistance = 10.0f;     // metres: the forward check ray and the wall-jump ray
    float wallJumpSpeed = 12.0f;           // metres per second of the jump across
    float wallJumpAnimationLength = 1.0f;  // seconds of the jump animation at speed 1
    float wallExitTime = 0.3f;
    float wallRunStamina = 5.0f;        // per second of running
    float wallRunSprintStamina = 8.0f;  // per second with the sprint held
    float wallJumpStamina = 10.0f;      // needed to jump
    float staminaRecoveryDelay = 2.5f;
    std::string chainedAction = "Chained-Actions are provided as an option";
    bool allowFromGrapplingHook = true;  // a wall run may cut a running hook
    bool allowFromGrapplingRope = true;  // a wall run may cut a running rope
    engine::UIEvent<> OnStartAction;
    engine::UIEvent<> OnFinishAction;
    bool debugMode = false;
    float wallRunUpwardSpeed = 3.0f;  // metres per second towards the run's height

    // Run-time state, read by the motor, the input, the other abilities and the tests.
    bool isAvailable = false;
    bool isOnAction = false;
    bool canStartAction = false;
    bool hasLeftWall = false;
    bool hasRightWall = false;
    float wallRunTimer = 0.0f;
    float wallExitTimer = 0.0f;
    std::optional<engine::RaycastHit> wallHit;
    engine::Vector3 wallRunDirection;
    engine::Vector3 wallJumpDirection;
    engine::Vector3 wallJumpStartPoint;
    float wallRunTargetHeight = 0.0f;
    float wallDistance = 0.0f;
    bool StartClimb = false;

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    [[nodiscard]] virtual float GetAnimationSpeed() const;
    virtual void SetAnimationSpeed(float value);
    [[nodiscard]] bool IsOnAction() const { return isOnAction; }
    void SetIsOnAction(bool value) { isOnAction = value; }
    [[nodiscard]] WallRunStateType GetWallRunState() const { return wallRunState_; }
    void SetWallRunState(WallRunStateType value);
    [[nodiscard]] engine::Vector3 WallCheckPosition() const;
    [[nodiscard]] engine::Vector3 LeftWallCheckDirection() const;
    [[nodiscard]] engine::Vector3 RightWallCheckDirection() const;
    [[nodiscard]] float WallJumpRemainDistance() const;

    // Offered the jump press first: true when the wall run used it (running, or starting now).
    virtual bool JumpInput();
    // Jumps to the wall across when its input is pressed during a run.
    virtual void WallJumpInput();
    virtual void CheckForWall();
    // Starts a run now when the start condition holds.
    virtual void StartWallRun();
    // True when a run could start now; also stored in canStartAction.
    virtual bool WallRunStartCondition();
    // As the run starts: ends a running hook or rope when allowed.
    virtual void CheckChainedAction();
    virtual void SetCameraState();
    virtual void SetCapsuleCollider(bool activated);
    // Takes this step's stamina; true while some is left.
    virtual bool StaminaConsumption();
    virtual void WallRunControl();
    // The design's velocity-driven control, kept for rigs whose run animation carries no motion of its own.
    virtual void WallRunControlBackup();
    virtual void EnterActionState(bool triggeredByJoystick);
    // Ends the run. Not triggered by the stick, it ends only when the run time is up, no wall is known or the
    // stamina is out.
    virtual void ExitActionState(bool triggeredByJoystick);
    // Ends a running run whatever its state: another ability has taken the hero over.
    virtual void Interrupt();
    // Pushes the stick forward, for scripted starts.
    void StartRun();

    static void Describe(engine::TypeTable<qvWallRun>& table);

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    engine::Routine StartAbilityRoutine();
    [[nodiscard]] qvThirdPersonController* Controller() const;
    [[nodiscard]] engine::Animator* HeroAnimator() const;
    [[nodiscard]] engine::Rigidbody* Body() const;
    // The nearest hit of a ray that skips the hero's own colliders and triggers.
    [[nodiscard]] std::optional<engine::RaycastHit> CastWallRay(engine::Vector3 origin, engine::Vector3 direction,
                                                                float distance) const;
    [[nodiscard]] bool IsTagged(const std::optional<engine::RaycastHit>& hit) const;
    // The wall the fixed step looks at: along the running side while on action, else the first tagged wall ahead
    // or to either side.
    [[nodiscard]] std::optional<engine::RaycastHit> CheckRay() const;
    [[nodiscard]] bool IsMoving() const;
    void AlignRunDirection();
    void EndRun();

    engine::Ref<qvThirdPersonInput> tpInput;

private:
    WallRunStateType wallRunState_ = WallRunStateType::None;
    float wallJumpDistance_ = 0.0f;  // metres to the wall the jump goes to
};
