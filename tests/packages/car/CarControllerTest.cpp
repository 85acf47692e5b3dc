/*
 * Builds a drivable car out of engine components and checks how it parks, drives, brakes, steers,
 * caps its speed, recovers from a rollover and is followed by a camera. SetUp assembles body, box
 * and wheels and lets physics run before a test begins. A test then feeds input, through the input
 * manager's axes or SetInputs, advances the simulation with Step and reads the wheels, transform
 * and rigidbody. The axes are static state outside the fixture, so the tests that set them return
 * them to zero at the end.
 */
#include "packages/car/CarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "packages/car/CarChaseCamera.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A 1200 kg car on four wheels standing on a flat ground, engine off.
class CarControllerTest : public testing_support::PhysicsFixture {
protected:
    void SetUp() override {
        MakeGround();
        GameObject& car = GameObject::Create("Car");
        car.GetTransform().SetPosition(Vector3(0.0f, 0.1f, 0.0f));
        Rigidbody& body = car.AddComponent<Rigidbody>();
        body.SetMass(1200.0f);
        car.AddComponent<BoxCollider>().SetSize(Vector3(1.9f, 1.1f, 4.4f));
        // The box spans 0.95 ± 0.55, so its underside is 0.40 above the car's origin. A wheel of
        // radius 0.35 centred at 0.65 reaches down to 0.30, which leaves the car standing on its
        // wheels and not on the box.
        car.GetComponent<BoxCollider>()->SetCenter(Vector3(0.0f, 0.95f, 0.0f));
        CarController& controller = car.AddComponent<CarController>();
        // Negative x is the left side and positive z the front. The four offsets mirror each
        // other, so nothing in the layout pulls the car sideways when it drives without steering.
        controller.frontLeftWheel = MakeWheel(car, "FL", Vector3(-0.85f, 0.0f, 1.35f));
        controller.frontRightWheel = MakeWheel(car, "FR", Vector3(0.85f, 0.0f, 1.35f));
        controller.rearLeftWheel = MakeWheel(car, "RL", Vector3(-0.85f, 0.0f, -1.35f));
        controller.rearRightWheel = MakeWheel(car, "RR", Vector3(0.85f, 0.0f, -1.35f));
        car_ = Ref<CarController>(controller);
        Step(50);  // settles on its springs
    }

    // The wheel is parented before its local position is set, so the offset is measured from the
    // car and not from the world.
    static Ref<WheelCollider> MakeWheel(GameObject& car, const char* name, Vector3 local) {
        GameObject& wheel = GameObject::Create(name);
        wheel.GetTransform().SetParent(&car.GetTransform(), false);
        wheel.GetTransform().SetLocalPosition(local);
        WheelCollider& collider = wheel.AddComponent<WheelCollider>();
        collider.center = Vector3(0.0f, 0.65f, 0.0f);
        collider.radius = 0.35f;
        return Ref<WheelCollider>(collider);
    }

    CarController& car() { return *car_; }
    Vector3 CarPosition() { return car().GetTransform().GetPosition(); }

    // Filled at the end of SetUp; car() dereferences it unchecked, so neither helper above may be
    // used earlier.
    Ref<CarController> car_;
};

// Full throttle is applied on purpose: the car has to stay put because of the stopped engine and
// the brakes, not for lack of input.
TEST_F(CarControllerTest, AParkedCarHoldsItsBrakesAndStaysPut) {
    const Vector3 start = CarPosition();
    CrossPlatformInputManager::SetAxis("Vertical", 1.0f);

    Step(100);

    EXPECT_LT(Vector3::Distance(CarPosition(), start), 0.05f) << "the engine is off";
    EXPECT_GT(car().rearLeftWheel->brakeTorque, 0.0f);
    EXPECT_TRUE(car().rearLeftWheel->isGrounded());
    CrossPlatformInputManager::SetAxis("Vertical", 0.0f);
}

TEST_F(CarControllerTest, WithTheEngineStartedTheThrottleDrivesItForwardAndTheBrakeStopsIt) {
    car().StartEngine();
    CrossPlatformInputManager::SetAxis("Vertical", 1.0f);
    Step(150);
    EXPECT_GT(CarPosition().z, 5.0f);
    EXPECT_GT(car().GetSpeed(), 10.0f);
    EXPECT_NEAR(CarPosition().x, 0.0f, 0.5f) << "straight ahead without steering";

    CrossPlatformInputManager::SetAxis("Vertical", -1.0f);
    // Five steps let the controller react while the car is still rolling, which is the condition
    // for the stick to brake.
    Step(5);
    EXPECT_GT(car().frontLeftWheel->brakeTorque, 0.0f) << "backwards on the stick brakes while rolling forward";
    EXPECT_FLOAT_EQ(car().rearLeftWheel->motorTorque, 0.0f);
    // Ends as soon as the speed has dropped to 1, or after 400 steps. If the car never slows, the
    // check below the loop fails instead of the test hanging.
    for (int i = 0; i < 400 && car().GetSpeed() > 1.0f; ++i) {
        Step();
    }
    EXPECT_LT(car().GetSpeed(), 3.6f);
    CrossPlatformInputManager::SetAxis("Vertical", 0.0f);
}

TEST_F(CarControllerTest, SteeringTurnsTheFrontWheelsWithinTheSteerAngleAndTheCarWithThem) {
    car().steerAngle = 20.0f;
    car().StartEngine();
    CrossPlatformInputManager::SetAxis("Vertical", 0.6f);
    CrossPlatformInputManager::SetAxis("Horizontal", 1.0f);

    Step(150);

    EXPECT_FLOAT_EQ(car().frontLeftWheel->steerAngle, 20.0f);
    // Only the front pair steers; a rear wheel must keep its zero angle even at full lock.
    EXPECT_FLOAT_EQ(car().rearLeftWheel->steerAngle, 0.0f);
    EXPECT_GT(car().GetTransform().GetEulerAngles().y, 10.0f) << "a right turn";
    // Positive x is the car's right at the start, so this shows that it travelled into the turn
    // and did not just rotate.
    EXPECT_GT(CarPosition().x, 0.5f);
    CrossPlatformInputManager::SetAxis("Vertical", 0.0f);
    CrossPlatformInputManager::SetAxis("Horizontal", 0.0f);
}

TEST_F(CarControllerTest, TheMotorLetsGoAtTheMaximumSpeed) {
    car().maxspeed = 20.0f;
    car().StartEngine();
    // One call stands for the whole run: nothing repeats it during the 400 steps and the axes stay
    // untouched.
    car().SetInputs(1.0f, 0.0f, 0.0f);

    Step(400);

    EXPECT_LT(car().GetSpeed(), 21.0f);
    // The lower bound keeps the cap honest, because a car that never pulled away would also stay
    // below 21.
    EXPECT_GT(car().GetSpeed(), 12.0f);
}

TEST_F(CarControllerTest, ResetPutsAnOverturnedCarBackOnItsWheelsFacingTheSameWay) {
    Transform& transform = car().GetTransform();
    transform.SetRotation(Quaternion::Euler(0.0f, 40.0f, 170.0f));
    // The rigidbody is given the same rotation as the transform, so both agree on the overturned
    // pose before the reset.
    car().GetComponent<Rigidbody>()->SetRotation(transform.GetRotation());
    const Vector3 before = CarPosition();

    // No step follows, so the reset has to take effect within the call: yaw 40 stays, roll 170
    // goes, the car rises by 1 and its velocity is cleared.
    car().ResetCar();

    EXPECT_NEAR(transform.GetEulerAngles().y, 40.0f, 0.5f);
    EXPECT_NEAR(transform.GetUp().y, 1.0f, 1e-4f);
    EXPECT_NEAR(CarPosition().y, before.y + 1.0f, 1e-4f);
    EXPECT_EQ(car().GetComponent<Rigidbody>()->GetVelocity(), Vector3::zero);
}

TEST_F(CarControllerTest, TheChaseCameraSitsBehindAndAboveTheCarAndBackFurtherWhileReversing) {
    GameObject& cameraObject = GameObject::Create("CarCamera");
    CarChaseCamera& camera = cameraObject.AddComponent<CarChaseCamera>();
    camera.distance = 6.0f;
    camera.reverseDistance = 9.0f;
    camera.height = 2.0f;
    camera.SetTarget(Ref<Transform>(car().GetTransform()));

    camera.SnapToTarget();
    EXPECT_NEAR(cameraObject.GetTransform().GetPosition().z, CarPosition().z - 6.0f, 0.01f);
    EXPECT_NEAR(cameraObject.GetTransform().GetPosition().y, CarPosition().y + 2.0f, 0.01f);
    // Aimed at the car's origin from 6 behind and 2 above, the forward z would be 6 / √40, about
    // 0.95, so 0.9 leaves room for the downward tilt.
    EXPECT_GT(cameraObject.GetTransform().GetForward().z, 0.9f);

    // Without a step the car does not move; the backward velocity alone makes the next snap use
    // reverseDistance in place of distance.
    car().GetComponent<Rigidbody>()->SetVelocity(Vector3(0.0f, 0.0f, -3.0f));
    camera.SnapToTarget();
    EXPECT_NEAR(cameraObject.GetTransform().GetPosition().z, CarPosition().z - 9.0f, 0.01f);
}

}  // namespace
