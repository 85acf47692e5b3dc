/*
 * Checks how a body moves: falling and resting, forces, explosions, constraints, sleep, drag,
 * friction, and kinematic motion. Tests place simple shapes through the fixture, act on the body,
 * run a number of fixed steps and compare with values computed by hand. Most calls that push a
 * body show their effect after the next step, so the order of act, step and check matters
 * throughout. Table tests destroy their body at the end of each row, as the next one is created at
 * the same place.
 */
#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace engine;
using testing_support::BodyKind;

namespace {

// Length of one fixed step in seconds. The expected values count on it, so ten steps are 0.2 s.
constexpr float kStep = 0.02f;
constexpr float kGravity = 9.81f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class RigidbodyTest : public testing_support::PhysicsFixture {
protected:
    // A weightless sphere of radius 0.5 far from everything, with no drag: its moment of inertia is
    // 0.4 m r^2 = 0.1 m.
    Rigidbody& MakeFloatingSphere(float mass) {
        // At a height of 50 nothing is near enough to touch, so the velocity changes only through
        // what a test does.
        GameObject& object = MakeSphere("Floating", Vector3(0.0f, 50.0f, 0.0f), 0.5f, BodyKind::Dynamic);
        Rigidbody& body = BodyOf(object);
        body.SetMass(mass);
        body.SetUseGravity(false);
        body.SetDrag(0.0f);
        body.SetAngularDrag(0.0f);
        return body;
    }
};

TEST_F(RigidbodyTest, AFallingBoxFollowsFreeFallThenLandsAndRests) {
    MakeGround();
    GameObject& box = MakeBox("Box", Vector3(0.0f, 5.0f, 0.0f), Vector3::one, BodyKind::Dynamic);
    Rigidbody& body = BodyOf(box);

    // The drop is 9.81 * 0.0004 * 55 = 0.216 m, against 0.196 m by the smooth formula. The gap of
    // 0.02 is why the second check allows 0.025.
    Step(10);
    // Each step adds g dt to the speed before moving, so after n steps the drop is g dt^2 n (n + 1) / 2, a
    // little more than g t^2 / 2 (0.196 m after 0.2 s).
    float expectedDrop = kGravity * kStep * kStep * 10.0f * 11.0f / 2.0f;
    EXPECT_NEAR(box.GetTransform().GetPosition().y, 5.0f - expectedDrop, 1e-3f);
    EXPECT_NEAR(5.0f - box.GetTransform().GetPosition().y, 0.5f * kGravity * 0.2f * 0.2f, 0.025f);
    EXPECT_NEAR(body.GetVelocity().y, -kGravity * 0.2f, 1e-3f);

    // The fall of 4.5 m takes about one second, so three more seconds leave time to land and
    // settle. A unit box at rest has its centre at 0.5.
    Step(150);
    ExpectNear(box.GetTransform().GetPosition(), Vector3(0.0f, 0.5f, 0.0f), 0.02f);
    EXPECT_LT(body.GetVelocity().magnitude(), 0.05f);
    EXPECT_LT(Quaternion::Angle(box.GetTransform().GetRotation(), Quaternion::identity), 1.0f);

    // A body that has stopped must also be put to sleep after a while, without sinking or
    // drifting.
    Step(150);
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_NEAR(box.GetTransform().GetPosition().y, 0.5f, 0.02f);
}

// One push and the velocities expected a single step later. The push is a function, so it runs on
// the body made for its own row.
struct ForceCase {
    const char* name;
    std::function<void(Rigidbody&)> push;
    Vector3 expectedVelocity;
    Vector3 expectedAngularVelocity;
};

TEST_F(RigidbodyTest, ForceModesGiveTheExpectedChangeAfterOneStep) {
    // Mass 2, radius 0.5: inertia 0.2 about every axis.
    const ForceCase cases[] = {
        {"force is spread over the step and divided by the mass",
         [](Rigidbody& b) {
             // 10 N for 0.02 s on 2 kg gives 10 * 0.02 / 2 = 0.1.
             b.AddForce({10, 0, 0}, ForceMode::Force);
         },
         {0.1f, 0, 0},
         {}},
        {"acceleration is spread over the step and ignores the mass",
         [](Rigidbody& b) {
             // The mass drops out: 10 * 0.02 = 0.2.
             b.AddForce({10, 0, 0}, ForceMode::Acceleration);
         },
         {0.2f, 0, 0},
         {}},
        {"impulse acts at once, divided by the mass",
         [](Rigidbody& b) {
             // The whole push counts in one go, whatever the length of the step: 10 / 2 = 5.
             b.AddForce({10, 0, 0}, ForceMode::Impulse);
         },
         {5, 0, 0},
         {}},
        {"velocity change acts at once and ignores the mass",
         [](Rigidbody& b) {
             b.AddForce({10, 0, 0}, ForceMode::VelocityChange);
         },
         {10, 0, 0},
         {}},
        {"two pushes in one frame add up",
         [](Rigidbody& b) {
             // Pushes made before the same step are summed, not replaced: 10 / 2 along x and 4 / 2
             // along z.
             b.AddForce({10, 0, 0}, ForceMode::Impulse);
             b.AddForce({0, 0, 4}, ForceMode::Impulse);
         },
         {5, 0, 2},
         {}},
        {"relative force follows the body's rotation",
         [](Rigidbody& b) {
             // A quarter turn about y takes the body's z axis to world x. The push comes right
             // after the turn, with no step between, so it must use the new rotation.
             b.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
             b.AddRelativeForce({0, 0, 10}, ForceMode::VelocityChange);
         },
         {10, 0, 0},
         {}},
        {"torque is spread over the step and divided by the inertia",
         [](Rigidbody& b) {
             // The inertia takes the place of the mass: 1 * 0.02 / 0.2 = 0.1.
             b.AddTorque({0, 1, 0}, ForceMode::Force);
         },
         {},
         {0, 0.1f, 0}},
        {"angular acceleration ignores the inertia",
         [](Rigidbody& b) {
             b.AddTorque({0, 1, 0}, ForceMode::Acceleration);
         },
         {},
         {0, 0.02f, 0}},
        {"angular impulse is divided by the inertia",
         [](Rigidbody& b) {
             // No step length here, so 1 / 0.2 = 5.
             b.AddTorque({0, 1, 0}, ForceMode::Impulse);
         },
         {},
         {0, 5, 0}},
        {"angular velocity change acts as given",
         [](Rigidbody& b) {
             b.AddTorque({0, 1, 0}, ForceMode::VelocityChange);
         },
         {},
         {0, 1, 0}},
        {"relative torque follows the body's rotation",
         [](Rigidbody& b) {
             b.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
             b.AddRelativeTorque({0, 0, 1}, ForceMode::VelocityChange);
         },
         {},
         {1, 0, 0}},
        {"an impulse off the centre both pushes and turns",
         [](Rigidbody& b) {
             // The arm (1, 0, 0) crossed with the push (0, 0, 10) gives a turning impulse of (0,
             // -10, 0). Divided by the inertia 0.2 that is -50 about y, while the push itself
             // gives 10 / 2 = 5 along z.
             b.AddForceAtPosition({0, 0, 10}, b.GetWorldCenterOfMass() + Vector3(1, 0, 0), ForceMode::Impulse);
         },
         {0, 0, 5},
         {0, -50, 0}},
    };
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody& body = MakeFloatingSphere(2.0f);
        // One step before the push lets the body enter the simulation at rest, so the next step
        // shows the push alone.
        Step();
        c.push(body);

        Step();

        ExpectNear(body.GetVelocity(), c.expectedVelocity, 1e-4f);
        ExpectNear(body.GetAngularVelocity(), c.expectedAngularVelocity, 1e-3f);
        // Without this the next row's sphere would be created inside this one, and the contact
        // would disturb the result.
        Object::DestroyImmediate(&body.GetGameObject());
    }
}

TEST_F(RigidbodyTest, ForcesAddedBetweenStepsWaitForTheNextStep) {
    Rigidbody& body = MakeFloatingSphere(1.0f);
    Step();

    // Even a velocity change is held back until a step runs, so the getter still returns zero
    // straight after the call.
    body.AddForce({0, 0, 3}, ForceMode::VelocityChange);
    EXPECT_EQ(body.GetVelocity(), Vector3::zero);
    // Frame time adds up: the first 0.01 s is kept, and the second completes the 0.02 s that a
    // step needs.
    Tick(0.01);  // half a step: no fixed step runs yet
    EXPECT_EQ(body.GetVelocity(), Vector3::zero);
    Tick(0.01);

    ExpectNear(body.GetVelocity(), {0, 0, 3}, 1e-5f);
}

// One explosion beside a sphere of 1 kg, so the velocity equals the impulse received.
struct ExplosionCase {
    const char* name;
    float surfaceDistance;  // from the explosion to the sphere's nearest point
    float radius;
    float upwardsModifier;
    Vector3 expectedVelocity;
};

TEST_F(RigidbodyTest, ExplosionForceFallsOffWithDistanceAndStopsAtTheRadius) {
    const float kForce = 10.0f;
    // The strength falls in a straight line with the distance to the surface: 10 * (1 - 2.5 / 5) =
    // 5. In the last row the blast centre acts as if it were 3 m lower. The sphere's centre is
    // then 3 m across and 3 m up from it, a push at 45 degrees, while the strength stays that of
    // 2.5 m.
    const ExplosionCase cases[] = {
        {"touching the body: full strength", 0.0f, 5.0f, 0.0f, {10, 0, 0}},
        {"half way to the radius: half strength", 2.5f, 5.0f, 0.0f, {5, 0, 0}},
        {"at the radius: nothing left", 5.0f, 5.0f, 0.0f, {0, 0, 0}},
        {"beyond the radius: nothing", 6.0f, 5.0f, 0.0f, {0, 0, 0}},
        {"radius 0: full strength at any distance", 40.0f, 0.0f, 0.0f, {10, 0, 0}},
        {"the upwards modifier lifts the push", 2.5f, 5.0f, 3.0f, {5 * 0.70710678f, 5 * 0.70710678f, 0}},
    };
    for (const ExplosionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody& body = MakeFloatingSphere(1.0f);
        Vector3 center = body.GetWorldCenterOfMass();
        Step();

        // The distance in the table runs to the surface, so the radius 0.5 is added to place the
        // explosion relative to the centre.
        body.AddExplosionForce(kForce, center - Vector3(0.5f + c.surfaceDistance, 0, 0), c.radius, c.upwardsModifier,
                               ForceMode::Impulse);
        Step();

        ExpectNear(body.GetVelocity(), c.expectedVelocity, 1e-3f);
        Object::DestroyImmediate(&body.GetGameObject());
    }
}

// One set of frozen axes with a push and a spin. The last two vectors are flags for each axis, not
// amounts.
struct ConstraintCase {
    const char* name;
    RigidbodyConstraints constraints;
    Vector3 push;         // velocity change
    Vector3 spin;         // angular velocity change
    Vector3 movingAxes;   // 1 where the position must change, 0 where it must not
    Vector3 turningAxes;  // 1 where the angular velocity may be non-zero
};

TEST_F(RigidbodyTest, ConstraintsFreezeTheChosenAxes) {
    const ConstraintCase cases[] = {
        {"frozen height: gravity and pushes leave y alone",
         RigidbodyConstraints::FreezePositionY,
         {3, 3, 3},
         {},
         {1, 0, 1},
         {1, 1, 1}},
        {"frozen x and z: only y moves",
         RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ,
         {3, 3, 3},
         {},
         {0, 1, 0},
         {1, 1, 1}},
        {"frozen rotation: no spin at all", RigidbodyConstraints::FreezeRotation, {}, {2, 2, 2}, {0, 1, 0}, {0, 0, 0}},
        {"frozen yaw only", RigidbodyConstraints::FreezeRotationY, {}, {2, 2, 2}, {0, 1, 0}, {1, 0, 1}},
        {"frozen everything", RigidbodyConstraints::FreezeAll, {3, 3, 3}, {2, 2, 2}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const ConstraintCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& object = MakeSphere("Frozen", Vector3(0, 50, 0), 0.5f, BodyKind::Dynamic);
        Rigidbody& body = BodyOf(object);
        body.SetConstraints(c.constraints);
        Vector3 start = object.GetTransform().GetPosition();
        Quaternion startRotation = object.GetTransform().GetRotation();
        // Both are applied before the first step, so the constraints have to hold from the very
        // first movement.
        body.AddForce(c.push, ForceMode::VelocityChange);
        body.AddTorque(c.spin, ForceMode::VelocityChange);

        // Ten steps are 0.2 s. A push of 3 m/s moves a free axis about 0.6 m, and gravity alone
        // drops the body about 0.2 m, both above the limit of 0.1 used below.
        Step(10);

        Vector3 moved = object.GetTransform().GetPosition() - start;
        Vector3 spin = body.GetAngularVelocity();
        for (int axis = 0; axis < 3; ++axis) {
            SCOPED_TRACE(axis);
            if (c.movingAxes[axis] == 0.0f) {
                // A frozen axis is compared exactly. Even rounding noise would show that the axis
                // took part in the solving.
                EXPECT_EQ(moved[axis], 0.0f);
            } else {
                EXPECT_GT(std::fabs(moved[axis]), 0.1f);
            }
            // A free axis is not required to spin, since some rows apply no spin at all.
            if (c.turningAxes[axis] == 0.0f) {
                EXPECT_EQ(spin[axis], 0.0f);
            }
        }
        // With all three axes frozen the rotation must also be unchanged, not just the spin at the
        // end.
        if (c.turningAxes == Vector3::zero) {
            EXPECT_TRUE(object.GetTransform().GetRotation() == startRotation);
        }
        Object::DestroyImmediate(&object);
    }
}

TEST_F(RigidbodyTest, VelocitySetOnAFrozenAxisIsDropped) {
    GameObject& object = MakeSphere("Frozen", Vector3(0, 50, 0), 0.5f, BodyKind::Dynamic);
    Rigidbody& body = BodyOf(object);
    body.SetConstraints(RigidbodyConstraints::FreezePositionY);
    Step();

    // The y part goes against the constraint and must vanish, while x is kept: 1 m/s for five
    // steps gives 0.1 m. Gravity must not move the frozen height either.
    body.SetVelocity({1, 5, 0});
    Step(5);

    EXPECT_EQ(body.GetVelocity().y, 0.0f);
    EXPECT_EQ(object.GetTransform().GetPosition().y, 50.0f);
    EXPECT_NEAR(object.GetTransform().GetPosition().x, 0.1f, 1e-4f);
}

// One call with a bad value and the text that the warning must contain, which names the method
// that was called.
struct RefusalCase {
    const char* name;
    std::function<void(Rigidbody&)> act;
    const char* warning;
};

TEST_F(RigidbodyTest, NonFiniteInputIsRefusedWithAWarning) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The rows with a mass of zero and a negative drag use finite numbers that are out of range,
    // and must be refused in the same way.
    const RefusalCase cases[] = {
        {"force",
         [nan](Rigidbody& b) {
             b.AddForce({nan, 0, 0});
         },
         "Rigidbody.AddForce"},
        {"relative force",
         [inf](Rigidbody& b) {
             b.AddRelativeForce({0, inf, 0}, ForceMode::Impulse);
         },
         "Rigidbody.AddRelativeForce"},
        {"torque",
         [inf](Rigidbody& b) {
             b.AddTorque({0, 0, -inf});
         },
         "Rigidbody.AddTorque"},
        {"relative torque",
         [nan](Rigidbody& b) {
             b.AddRelativeTorque({nan, nan, nan});
         },
         "Rigidbody.AddRelativeTorque"},
        {"force at a non-finite point",
         [nan](Rigidbody& b) {
             b.AddForceAtPosition({1, 0, 0}, {nan, 0, 0});
         },
         "Rigidbody.AddForceAtPosition"},
        {"explosion strength",
         [nan](Rigidbody& b) {
             b.AddExplosionForce(nan, {0, 0, 0}, 5.0f);
         },
         "Rigidbody.AddExplosionForce"},
        {"velocity",
         [nan](Rigidbody& b) {
             b.SetVelocity({0, nan, 0});
         },
         "Rigidbody.SetVelocity"},
        {"angular velocity",
         [inf](Rigidbody& b) {
             b.SetAngularVelocity({inf, 0, 0});
         },
         "Rigidbody.SetAngularVelocity"},
        {"move target",
         [inf](Rigidbody& b) {
             b.MovePosition({inf, 0, 0});
         },
         "Rigidbody.MovePosition"},
        {"mass of zero", [](Rigidbody& b) { b.SetMass(0.0f); }, "Rigidbody.SetMass"},
        {"negative drag", [](Rigidbody& b) { b.SetDrag(-1.0f); }, "Rigidbody.SetDrag"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody& body = MakeFloatingSphere(1.0f);
        // A known velocity makes any effect visible, including a reset to zero. A negative drag
        // that was accepted would raise it to about 1.02.
        body.SetVelocity({1, 0, 0});
        Step();
        // Clears what the setup may have logged, so the warning found below comes from the call
        // under test.
        log().Clear();

        c.act(body);
        Step();

        ExpectWarning(c.warning);
        ExpectNear(body.GetVelocity(), {1, 0, 0}, 1e-5f);
        // A NaN that reached the body would spread to its position in the next step, and infinity
        // would do the same.
        EXPECT_TRUE(IsFinite(body.GetTransform().GetPosition()));
        EXPECT_EQ(body.GetMass(), 1.0f);
        Object::DestroyImmediate(&body.GetGameObject());
    }
}

TEST_F(RigidbodyTest, AKinematicBodyMovedByMovePositionPushesDynamicBodies) {
    MakeGround();
    GameObject& pusher = MakeBox("Pusher", Vector3(-2, 0.5f, 0), Vector3::one, BodyKind::Kinematic);
    GameObject& crate = MakeBox("Crate", Vector3(0, 0.5f, 0), Vector3::one, BodyKind::Dynamic);
    // Lets both boxes settle on the ground before the pushing begins.
    Step(10);

    for (int i = 1; i <= 50; ++i) {
        // Each target is 0.05 m further on, a speed of 2.5 m/s, and is set anew before every step.
        // The last one is -2 + 0.05 * 50 = 0.5.
        BodyOf(pusher).MovePosition(Vector3(-2.0f + 0.05f * static_cast<float>(i), 0.5f, 0));
        Step();
    }

    // Pushed along, never pushed back, never falling.
    ExpectNear(pusher.GetTransform().GetPosition(), Vector3(0.5f, 0.5f, 0), 1e-4f);
    // The pusher's front face ends at x = 1, so the crate's centre must be near 1.5 or beyond. The
    // limit leaves a little room for overlap.
    EXPECT_GT(crate.GetTransform().GetPosition().x, 1.4f);
    // A kinematic body has to ignore forces, even one as large as this.
    BodyOf(pusher).AddForce({0, 1000, 0}, ForceMode::Impulse);
    Step(5);
    EXPECT_NEAR(pusher.GetTransform().GetPosition().y, 0.5f, 1e-5f);
}

TEST_F(RigidbodyTest, KinematicBodiesFollowTheirTransform) {
    GameObject& platform = MakeBox("Platform", Vector3(0, 10, 0), Vector3(4, 0.2f, 4), BodyKind::Kinematic);
    Step();

    // Unlike a move through the body, setting the transform is a jump. The platform is simply at
    // the new place and gains no velocity from the distance covered.
    platform.GetTransform().SetPosition(Vector3(3, 10, 0));
    Step(5);

    ExpectNear(platform.GetTransform().GetPosition(), Vector3(3, 10, 0), 1e-5f);
    EXPECT_EQ(BodyOf(platform).GetVelocity(), Vector3::zero);
}

TEST_F(RigidbodyTest, ATransformSetByGameCodeTeleportsADynamicBodyAndKeepsItsVelocity) {
    GameObject& ball = MakeSphere("Ball", Vector3(0, 20, 0), 0.5f, BodyKind::Dynamic);
    Step(5);
    // Taken before the jump, because the check below needs the speed the ball had while falling.
    Vector3 velocity = BodyOf(ball).GetVelocity();

    ball.GetTransform().SetPosition(Vector3(40, 20, 0));
    Step();

    EXPECT_NEAR(ball.GetTransform().GetPosition().x, 40.0f, 1e-4f);
    // The next step starts at the new height with the old speed: after five steps that is -0.981,
    // so y is about 20 + (-0.981 - 0.196) * 0.02 = 19.976.
    EXPECT_NEAR(ball.GetTransform().GetPosition().y, 20.0f + (velocity.y - kGravity * kStep) * kStep, 1e-3f);
}

TEST_F(RigidbodyTest, SleepingBodiesStayPutUntilWokenOrPushed) {
    GameObject& ball = MakeSphere("Ball", Vector3(0, 20, 0), 0.5f, BodyKind::Dynamic);
    Rigidbody& body = BodyOf(ball);
    Step();

    body.Sleep();
    Step(10);
    EXPECT_TRUE(body.IsSleeping());
    // The one step before sleeping dropped the ball by 9.81 * 0.02 * 0.02 = 0.004 m. The ten steps
    // asleep add nothing.
    EXPECT_NEAR(ball.GetTransform().GetPosition().y, 20.0f - kGravity * kStep * kStep, 1e-4f);

    body.WakeUp();
    // Awake again, the ball falls about 0.2 m in ten steps, enough to pass 19.9.
    Step(10);
    EXPECT_FALSE(body.IsSleeping());
    EXPECT_LT(ball.GetTransform().GetPosition().y, 19.9f);

    body.Sleep();
    // A push wakes the body without a call to WakeUp, and the push itself is not lost.
    body.AddForce({0, 0, 5}, ForceMode::VelocityChange);
    Step();
    EXPECT_FALSE(body.IsSleeping());
    EXPECT_GT(body.GetVelocity().z, 4.9f);
}

TEST_F(RigidbodyTest, CollidersOnChildObjectsMoveAsOneBody) {
    MakeGround();
    GameObject& car = GameObject::Create("Car");
    car.GetTransform().SetPosition(Vector3(0, 3, 0));
    Rigidbody& body = car.AddComponent<Rigidbody>();
    // The halves reach from -1.5 to -0.5 and from 0.5 to 1.5. The car object has no collider of
    // its own, so what holds it up is the children's boxes.
    for (float x : {-1.0f, 1.0f}) {
        GameObject& part = GameObject::Create("Part");
        part.GetTransform().SetParent(&car.GetTransform(), false);
        part.GetTransform().SetLocalPosition(Vector3(x, 0, 0));
        part.AddComponent<BoxCollider>().SetSize(Vector3(1, 1, 1));
    }

    Step(150);

    // Both halves rest on the ground, the body between them, the children where they were placed.
    ExpectNear(car.GetTransform().GetPosition(), Vector3(0, 0.5f, 0), 0.03f);
    // The halves are equal and placed to either side, so the centre of mass falls in the gap
    // between them, at the car's origin.
    ExpectNear(body.GetCenterOfMass(), Vector3::zero, 1e-5f);
    // The body moves the car's transform and the children follow it. Their local positions must
    // not pick up any of the fall.
    ExpectNear(car.GetTransform().GetChild(0)->GetLocalPosition(), Vector3(-1, 0, 0), 1e-5f);
    EXPECT_EQ(car.GetTransform().GetChild(0)->GetGameObject().GetComponent<BoxCollider>()->GetAttachedRigidbody(),
              &body);
}

TEST_F(RigidbodyTest, RemovingTheBodyLeavesItsCollidersStatic) {
    MakeGround();
    GameObject& box = MakeBox("Box", Vector3(0, 5, 0), Vector3::one, BodyKind::Dynamic);
    Object::Destroy(&BodyOf(box));
    Step();  // the body goes at the end of this frame, after its step
    float heightWhenRemoved = box.GetTransform().GetPosition().y;

    Step(50);

    EXPECT_EQ(box.GetComponent<Rigidbody>(), nullptr);
    // Compared exactly, as a static collider may not move at all, although the box hangs in the
    // air.
    EXPECT_EQ(box.GetTransform().GetPosition().y, heightWhenRemoved);
    // And it still blocks what falls onto it.
    GameObject& ball = MakeSphere("Ball", Vector3(0, heightWhenRemoved + 3, 0), 0.5f, BodyKind::Dynamic);
    Step(150);
    // The box reaches 0.5 above its centre and the ball's radius is 0.5, so the ball comes to rest
    // 1 m higher than the box.
    EXPECT_NEAR(ball.GetTransform().GetPosition().y, heightWhenRemoved + 1.0f, 0.03f);
}

TEST_F(RigidbodyTest, DragSlowsABodyByTheEnginesRule) {
    Rigidbody& body = MakeFloatingSphere(1.0f);
    body.SetDrag(5.0f);
    body.SetVelocity({10, 0, 0});
    Step();
    // Drag takes off a fixed share of the speed in each step: 1 - 5 * 0.02 = 0.9, so 10 becomes 9.
    // After five steps it is 10 * 0.9^5 = 5.905.
    EXPECT_NEAR(body.GetVelocity().x, 10.0f * (1.0f - 5.0f * kStep), 1e-3f);
    Step(4);
    EXPECT_NEAR(body.GetVelocity().x, 10.0f * std::pow(1.0f - 5.0f * kStep, 5.0f), 1e-3f);
}

}  // namespace

namespace {

// One box sliding over the ground. A negative friction means that the box gets no material of its
// own.
struct FrictionCase {
    const char* name;
    float friction;  // of the box's material; the ground keeps the default 0.6
    PhysicMaterialCombine combine;
    float combinedFriction;  // what the two should slide with
};

TEST_F(RigidbodyTest, SlidingBoxesStopWhereTheirCombinedFrictionSays) {
    // The expected friction mixes the box's value with the ground's 0.6: the average of 0.2 and
    // 0.6 is 0.4, the minimum 0.2. The ground does not ask for a mode itself, so the mode on the
    // box has to win.
    const FrictionCase cases[] = {
        {"two default materials", -1.0f, PhysicMaterialCombine::Average, 0.6f},
        {"averaged with a slippery box", 0.2f, PhysicMaterialCombine::Average, 0.4f},
        {"the box asks for the minimum", 0.2f, PhysicMaterialCombine::Minimum, 0.2f},
        {"the box asks for the maximum", 0.9f, PhysicMaterialCombine::Maximum, 0.9f},
    };
    GameObject& ground = MakeGround();
    (void)ground;
    for (const FrictionCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& box = MakeBox("Slider", Vector3(-20, 0.5f, 0), Vector3::one, BodyKind::Dynamic);
        if (c.friction >= 0.0f) {
            auto material = std::make_unique<PhysicMaterial>("Slippery");
            material->dynamicFriction = c.friction;
            material->frictionCombine = c.combine;
            // The asset store takes over the material and the collider gets a reference to it. The
            // row's name serves as the key, so each material has its own entry.
            box.GetComponent<BoxCollider>()->SetSharedMaterial(
                Ref<PhysicMaterial>(&Assets::Add(c.name, std::move(material))));
        }
        // Lets the box settle on the ground, so that it slides from the start and does not drop
        // first.
        Step(10);
        BodyOf(box).SetVelocity({5, 0, 0});

        // Four seconds are enough for the slowest stop: at 0.2 the speed of 5 is gone after 5 /
        // (0.2 * 9.81) = 2.5 s.
        Step(200);

        // Sliding friction decelerates by mu g, so it stops after v^2 / (2 mu g).
        float expected = 25.0f / (2.0f * c.combinedFriction * kGravity);
        // The slide is measured from the starting point at x = -20. For 0.2 it is about 6.4 m and
        // for 0.6 about 2.1 m, with a tenth allowed either way.
        EXPECT_NEAR(box.GetTransform().GetPosition().x + 20.0f, expected, expected * 0.1f);
        Object::DestroyImmediate(&box);
    }
}

TEST_F(RigidbodyTest, MoveRotationTurnsAKinematicBodyThroughTheStep) {
    GameObject& door = MakeBox("Door", Vector3(0, 10, 0), Vector3(1, 2, 0.1f), BodyKind::Kinematic);
    Step();

    BodyOf(door).MoveRotation(Quaternion::Euler(0, 30, 0));
    Step();

    EXPECT_LT(Quaternion::Angle(door.GetTransform().GetRotation(), Quaternion::Euler(0, 30, 0)), 0.01f);
    // The turn is spread over one step, so the body carries a real angular velocity for it: 0.5236
    // rad / 0.02 s = 26.2 rad/s. This is what sets it apart from a jump of the transform.
    EXPECT_NEAR(BodyOf(door).GetAngularVelocity().y, 30.0f * Mathf::Deg2Rad / kStep, 0.01f);
}

}  // namespace

namespace {

class RigidbodyKinematicSwitchTest : public testing_support::PhysicsFixture {};

// A ragdoll's limbs leave kinematic and take the body's velocity in one go; the velocity must not go to the
// kinematic body that is about to be rebuilt.
TEST_F(RigidbodyKinematicSwitchTest, AVelocitySetRightAfterLeavingKinematicIsKept) {
    GameObject& ball = MakeSphere("Ball", Vector3(0, 5, 0), 0.25f, testing_support::BodyKind::Kinematic);
    Rigidbody& body = BodyOf(ball);
    body.SetUseGravity(false);
    // Runs the ball as a kinematic body first, so there is an existing one to switch over.
    Step(2);

    body.SetIsKinematic(false);
    // No step may come between these two calls, as their order within one frame is what is being
    // tested.
    body.SetVelocity(Vector3(3.0f, 0.0f, 0.0f));
    Step(10);

    EXPECT_NEAR(body.GetVelocity().x, 3.0f, 0.01f);
    // Ten steps at 3 m/s make 0.6 m. The position shows that the velocity drove the ball from the
    // first step on, and was not just stored.
    EXPECT_NEAR(ball.GetTransform().GetPosition().x, 3.0f * 10 * 0.02f, 0.02f);
}

}  // namespace
