#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class LineRenderer;
class Rigidbody;
class SpringJoint;
class Transform;
}  // namespace engine

// Rope swinging with keyboard and mouse. Every frame it aims a ray from the rope's start in a direction fixed to
// the body and remembers the last grappleable point it hit. While the swing key is held the body hangs from that
// point on a spring joint; D, A and W push it about, the space bar reels it in during the short window that
// opens with each swing, and S pays out cable. Stands alone on the body the scene gives it; no other code calls it.
class SwingingDone final : public engine::Behaviour {
public:
    // The joint of each swing, fixed by the game's feel.
    static constexpr float kJointSpring = 4.5f;
    static constexpr float kJointDamper = 7.0f;
    static constexpr float kJointMassScale = 4.5f;
    // Cable band of a swing, as fractions of the distance to the grapple point.
    static constexpr float kMaxDistanceFactor = 0.8f;
    static constexpr float kMinDistanceFactor = 0.25f;
    // The tighter top of the band while the reel-in window is open.
    static constexpr float kReelMaxDistanceFactor = 0.3f;
    // Share of the remaining way the drawn rope end travels per second.
    static constexpr float kRopeTravelSpeed = 8.0f;

    engine::Ref<engine::LineRenderer> lr;
    engine::Ref<engine::Transform> gunTip;  // start of the rope and of the aiming ray
    engine::Ref<engine::Transform> player;  // gets the joint; its rotation aims the ray
    engine::Ref<engine::Rigidbody> rb;      // takes the pushes
    engine::LayerMask whatIsGrappleable;
    float maxSwingDistance = 25.0f;    // meters
    float XrotationAngle = 0.0f;       // degrees of pitch of the aim, relative to the body
    float YrotationAngle = 0.0f;       // degrees of yaw of the aim, relative to the body
    engine::RaycastHit predictionHit;  // the last aim hit; its point is zero until one is found
    engine::Vector3 swingPoint;
    // Present exactly while swinging; it lives on the player's object.
    engine::Ref<engine::SpringJoint> joint;
    bool swinging = false;
    float horizontalThrustForce = 0.0f;
    float forwardThrustForce = 0.0f;
    float extendCableSpeed = 0.0f;  // meters added to the cable per frame while paying out
    engine::KeyCode swingKey = engine::KeyCode::Mouse0;
    float specialInputDuration = 2.0f;  // seconds of the reel-in window
    float currentSpecialInputTime = 0.0f;
    bool isSpecialInputActive = false;       // the reel-in window is open
    engine::Vector3 currentGrapplePosition;  // the drawn rope end, on its way to the grapple point
    float playerHeight = 0.0f;               // meters, for the ground test
    engine::LayerMask whatIsGround;
    bool grounded = false;
    float jumpForce = 0.0f;     // impulse, newton seconds
    float jumpCooldown = 0.0f;  // seconds; also closes the reel-in window
    bool readyToJump = false;   // true from the start step
    float swingCooldownTime = 2.0f;
    bool isSwingOnCooldown = false;
    bool activeGrapple = false;
    float sprintSpeed = 0.0f;
    float moveSpeed = 0.0f;

    void StartSwing();
    void StopSwing();
    void CheckForSwingPoints();
    void SwingGearMovement();
    // Closes the reel-in window; invoked by name after each swing start that opened it.
    void ResetJumpKey();
    // A jump off the swing while the reel-in window is open; scene-bound.
    void MyInput();
    void Jump();
    void ResetJump();
    void ResetRestrictions();
    void DoFov(float endValue);
    engine::Routine SwingCooldown();

    static void Describe(engine::TypeTable<SwingingDone>& table);

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void DrawRope();
    void ReelIn();
    void SetCableBand(float distance, float maxFactor);
    void RemoveJoint();
    void PushAlong(engine::Vector3 direction, float strength) const;
    [[nodiscard]] float DistanceToSwingPoint() const;
};
