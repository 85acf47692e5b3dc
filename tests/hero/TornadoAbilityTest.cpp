#include "hero/TornadoAbility.h"

#include "engine/core/Transform.h"
#include "packages/traffic/TrafficVehicle.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float kTolerance = 1e-4f;
constexpr float kFrame = 0.02f;  // one fixed step per frame, so each frame's pushes act in the next one's step
const Vector3 kCentre(50.0f, 5.0f, 0.0f);

class TornadoAbilityTest : public testing_support::PhysicsFixture {
protected:
    TornadoAbility& MakeTornado(Vector3 position = kCentre) {
        GameObject& tornado = GameObject::Create("Tornado");
        tornado.GetTransform().SetPosition(position);
        return tornado.AddComponent<TornadoAbility>();
    }

    // A 1 kg traffic car floating without gravity, so each push shows up unchanged as velocity.
    Rigidbody& MakeCar(Vector3 offset, const char* tag = "TrafficCar") {
        GameObject& car = GameObject::Create("TrafficCar");
        car.SetTag(tag);
        car.GetTransform().SetPosition(kCentre + offset);
        car.AddComponent<BoxCollider>().SetSize(Vector3(0.5f, 0.5f, 0.5f));
        Rigidbody& body = car.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        car.AddComponent<TrafficVehicle>();
        return body;
    }

    void Frame() { Tick(kFrame); }
};

TEST_F(TornadoAbilityTest, ACarFarFromTheCentreIsDrawnInAndLiftedAndStopsDriving) {
    TornadoAbility& tornado = MakeTornado();
    Rigidbody& car = MakeCar(Vector3(5.0f, 0.0f, 0.0f));

    Frame();  // caught: the first pushes wait for the next step
    ASSERT_TRUE(tornado.IsHandling(Ref<Rigidbody>(car)));
    EXPECT_FALSE(car.GetComponent<TrafficVehicle>()->isDriving);
    Frame();

    // pullForce 10 and liftForce 5, each times the frame time, as accelerations over one 0.02 s step.
    const Vector3 expected(-10.0f * kFrame * kFrame, 5.0f * kFrame * kFrame, 0.0f);
    EXPECT_NEAR(Vector3::Distance(car.GetVelocity(), expected), 0.0f, kTolerance);
}

TEST_F(TornadoAbilityTest, AtTheCentreACarIsWhirledWhileTheSpinPointClimbsThenThrownOnceTheWhirlIsOver) {
    TornadoAbility& tornado = MakeTornado();
    Rigidbody& car = MakeCar(Vector3(0.5f, 0.0f, 0.0f));
    const Ref<Rigidbody> carRef(car);

    Frame();  // caught within 1 m: the whirl starts at once
    const float whirlStart = Time::time();
    Frame();
    // Inward is -x, so the whirl (inward x up) is -z; the spin point is still at the centre.
    const Vector3 whirl(-10.0f * kFrame * kFrame, 0.0f, -100.0f * kFrame * kFrame);
    EXPECT_NEAR(Vector3::Distance(car.GetVelocity(), whirl), 0.0f, kTolerance);

    // Held level with the centre; half way through, the spin point is 10 m up and pulls the car upward.
    car.SetIsKinematic(true);
    RunFor(whirlStart + 1.5f - kFrame - Time::time(), kFrame);
    car.SetIsKinematic(false);
    car.SetVelocity(Vector3::zero);
    Frame();
    Frame();
    EXPECT_NEAR(car.GetVelocity().y, 10.0f * kFrame * kFrame, 1e-5f);

    car.SetIsKinematic(true);
    RunFor(whirlStart + 2.96f - Time::time(), kFrame);
    ASSERT_TRUE(tornado.IsHandling(carRef));
    car.SetIsKinematic(false);
    car.SetVelocity(Vector3::zero);
    float thrownAt = 0.0f;
    for (int frame = 0; frame < 10 && thrownAt == 0.0f; ++frame) {
        Frame();
        thrownAt = tornado.IsHandling(carRef) ? 0.0f : Time::time() - whirlStart;
    }
    EXPECT_GE(thrownAt, 3.0f - 1e-3f) << "the whirl runs its 3 s";
    EXPECT_LE(thrownAt, 3.02f + 1e-3f) << "thrown in the first frame after them";
    Frame();
    EXPECT_GT(car.GetVelocity().x, 45.0f) << "pushForce 50 on a 1 kg car, outward";
}

TEST_F(TornadoAbilityTest, EachCarIsCaughtOnceAndOnlyTaggedCarsWithABodyAreCaught) {
    TornadoAbility& tornado = MakeTornado();
    Rigidbody& twoBoxes = MakeCar(Vector3(3.0f, 0.0f, 0.0f));
    GameObject& bumper = GameObject::Create("Bumper");
    bumper.SetTag("TrafficCar");
    bumper.GetTransform().SetParent(&twoBoxes.GetTransform(), false);
    bumper.GetTransform().SetLocalPosition(Vector3(0.0f, 0.0f, 0.6f));
    bumper.AddComponent<BoxCollider>().SetSize(Vector3(0.5f, 0.5f, 0.5f));
    Rigidbody& other = MakeCar(Vector3(-3.0f, 0.0f, 0.0f));
    Rigidbody& untagged = MakeCar(Vector3(0.0f, 0.0f, 3.0f), "Untagged");
    Rigidbody& outside = MakeCar(Vector3(0.0f, 0.0f, 10.5f));
    GameObject& bodiless = GameObject::Create("Wreck");
    bodiless.SetTag("TrafficCar");
    bodiless.GetTransform().SetPosition(kCentre + Vector3(0.0f, 0.0f, -3.0f));
    bodiless.AddComponent<BoxCollider>();

    Frame();
    Frame();
    Frame();

    EXPECT_EQ(tornado.vehicles.size(), 2u);
    EXPECT_TRUE(tornado.IsHandling(Ref<Rigidbody>(twoBoxes)));
    EXPECT_TRUE(tornado.IsHandling(Ref<Rigidbody>(other)));
    EXPECT_FALSE(tornado.IsHandling(Ref<Rigidbody>(untagged)));
    EXPECT_FALSE(tornado.IsHandling(Ref<Rigidbody>(outside)));
    // One routine per car: two frames of pushes, not four.
    EXPECT_NEAR(twoBoxes.GetVelocity().x, -2.0f * 10.0f * kFrame * kFrame, kTolerance);
    EXPECT_NEAR(other.GetVelocity().x, 2.0f * 10.0f * kFrame * kFrame, kTolerance);
}

struct DestroyedCase {
    const char* Name;
    Vector3 Offset;  // from the centre: far is the approach, near the whirl
};

const DestroyedCase kDestroyedCases[] = {
    {"during the approach", {5.0f, 0.0f, 0.0f}},
    {"during the whirl", {0.5f, 0.0f, 0.0f}},
};

TEST_F(TornadoAbilityTest, ACarDestroyedMidRoutineEndsItsRoutineAndLeavesTheList) {
    for (const DestroyedCase& c : kDestroyedCases) {
        SCOPED_TRACE(c.Name);
        TornadoAbility& tornado = MakeTornado();
        Rigidbody& car = MakeCar(c.Offset);
        const Ref<Rigidbody> carRef(car);
        RunFor(0.2, kFrame);
        ASSERT_TRUE(tornado.IsHandling(carRef));

        Object::Destroy(Ref<Object>(&car.GetGameObject()));
        Frame();
        Frame();

        EXPECT_FALSE(carRef.IsValid());
        EXPECT_TRUE(tornado.vehicles.empty()) << "no stale entry is kept";
        RunFor(3.5, kFrame);  // past where a whirl would have thrown it
        EXPECT_TRUE(tornado.vehicles.empty());
        Object::Destroy(Ref<Object>(&tornado.GetGameObject()));
        Frame();
    }
}

TEST_F(TornadoAbilityTest, ACarThrownWithinReachIsCaughtAgainAndTwoTornadoesMayShareACar) {
    TornadoAbility& first = MakeTornado();
    TornadoAbility& second = MakeTornado(kCentre + Vector3(1.0f, 0.0f, 0.0f));
    Rigidbody& car = MakeCar(Vector3(0.5f, 0.0f, 0.0f));
    car.SetIsKinematic(true);  // stays within reach of both
    const Ref<Rigidbody> carRef(car);

    Frame();
    EXPECT_TRUE(first.IsHandling(carRef));
    EXPECT_TRUE(second.IsHandling(carRef)) << "each tornado keeps its own list";

    RunFor(3.1, kFrame);
    EXPECT_TRUE(first.IsHandling(carRef)) << "thrown, then caught again the next frame";
}

}  // namespace
