/*
 * Runs the addon motor on a capsule with a real rigidbody, for the steps that depend on colliders
 * or velocity: the head room check before standing up, and air control when a landing roll starts.
 * MakeCharacter lays the ground, adds the motor and lets the body settle; the tests then overwrite
 * the motor's fields and call one step directly.
 */
#include "addon/abilities/qvLandingRoll.h"
#include "addon/core/qvThirdPersonMotor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ThirdPersonRig.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Opens the protected steps, so a test can run one on its own.
class OpenMotor final : public qvThirdPersonMotor {
public:
    using qvThirdPersonMotor::AirControl;
};

// A capsule character with a real body on a ground plane.
class qvThirdPersonMotorPhysicsTest : public testing_support::EngineFixture {
protected:
    OpenMotor& MakeCharacter(Vector3 position) {
        testing_support::MakeGroundPlane(25.0f);
        GameObject& hero = testing_support::MakeCapsuleCharacter("Hero", position);
        OpenMotor& motor = hero.AddComponent<OpenMotor>();
        // Switched on after the motor is attached, so that the motor is there from the character's
        // first active step.
        hero.SetActive(true);
        RunFor(0.2);
        return motor;
    }

    // A slab whose underside is `height` meters above the ground.
    void MakeCeiling(float height) {
        GameObject& ceiling = GameObject::Create("Ceiling");
        // The position is the slab's center and the slab is 0.5 m thick, so a height of 1.6 puts
        // the center at 1.85 and the underside at 1.6.
        ceiling.GetTransform().SetPosition(Vector3(0.0f, height + 0.25f, 0.0f));
        ceiling.AddComponent<BoxCollider>().SetSize(Vector3(4.0f, 0.5f, 4.0f));
    }
};

struct CrouchExitCase {
    const char* name;
    float ceilingHeight;  // 0: none
    bool crouching;
    bool byForce;
    bool expectExit;
};

// Standing is 2 m; the head room probe reaches head-detect distance (0.95 m) above the capsule's middle sphere.
const CrouchExitCase kCrouchExitCases[] = {
    {"open sky", 0.0f, true, false, true},
    {"a low ceiling over a crouch", 1.6f, true, false, false},
    {"a high ceiling over a crouch", 4.0f, true, false, true},
    {"not crouching answers at once", 1.6f, false, false, true},
    {"forced while standing still checks", 1.6f, false, true, false},
};

// The 1.6 m ceiling blocks a crouching character but not one that is not crouching, where no probe
// is made; byForce asks for the probe in that case too.
TEST_F(qvThirdPersonMotorPhysicsTest, CanExitCrouchLooksForHeadRoom) {
    for (const CrouchExitCase& c : kCrouchExitCases) {
        SCOPED_TRACE(c.name);
        OpenMotor& motor = MakeCharacter(Vector3::zero);
        if (c.ceilingHeight > 0.0f) {
            MakeCeiling(c.ceilingHeight);
            Tick();
        }
        motor.isCrouching = c.crouching;
        // Emptied first, so that a collider found here afterwards must come from the head room
        // probe and not from the ground below.
        motor.groundHit = RaycastHit{};

        EXPECT_EQ(motor.CanExitCrouch(c.byForce), c.expectExit);
        if (!c.expectExit) {
            EXPECT_NE(motor.groundHit.collider.Resolve(), nullptr) << "the hit is kept in the ground-hit record";
        }
        // Each row lays its own ground and ceiling, so these must go along with the character.
        Object::DestroyImmediate(GameObject::Find("Ceiling"));
        Object::DestroyImmediate(GameObject::Find("Ground"));
        Object::DestroyImmediate(&motor.GetGameObject());
    }
}

TEST_F(qvThirdPersonMotorPhysicsTest, StartingTheLandingRollSkipsThePackagesAirControl) {
    OpenMotor& motor = MakeCharacter(Vector3(0.0f, 1.0f, 0.0f));
    qvLandingRoll& roll = motor.GetGameObject().AddComponent<qvLandingRoll>();
    roll.isAvailable = true;
    // The motor collects its abilities in its start step, which is already over, so the reference
    // is set by hand.
    motor.qixLandingRoll = &roll;
    Rigidbody& body = *motor.GetGameObject().GetComponent<Rigidbody>();
    // These values meet the roll's conditions: in the air, falling faster than 10 m/s, and 1 m
    // above the ground. Full forward input would steer the body toward +Z if the package's air
    // control ran.
    motor.isGrounded = false;
    motor.groundDistance = 1.0f;
    motor.verticalVelocity = -12.0f;
    motor.inputMagnitude = 1.0f;
    motor.moveDirection = Vector3::forward;
    body.SetVelocity(Vector3(0.0f, -12.0f, 0.0f));

    motor.AirControl();
    EXPECT_TRUE(roll.isOnAction);
    EXPECT_NEAR(body.GetVelocity().z, 0.0f, 1e-5f) << "no air steering on the step the roll starts";

    // The action flag stays on from the first call; with the ability unavailable that no longer
    // matters, and the package's steering runs.
    roll.isAvailable = false;
    motor.AirControl();
    EXPECT_GT(body.GetVelocity().z, 0.1f) << "without the roll the package steers in the air";
}

}  // namespace
