/*
 * Takes the hero through lifting, dropping and throwing vehicles, checking the hub's charges and
 * buttons along the way. A stand lift has two steps: PicVehicleFollow makes a car and spends a
 * charge, and PickUpNearestVehicleOnStand attaches it to the hand. LiftFromStand runs both from a
 * dummy template, and the drop and throw tests continue from there. The car's body, materials and
 * remaining lifetime are then compared with values worked out from the hand, the target or the
 * camera.
 */
#include "hero/SuperHero_CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameplaySceneBuilder.h"
#include "tests/support/PowerTargets.h"
#include "world/TrafficCarSpawner.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace engine;
using testing_support::GameplaySceneBuilder;
using testing_support::PowerTargets;

namespace {

constexpr float kPhysicsStep = 0.02f;
// Turns a throw's impulse into the speed checked later: 25000 along the unit camera direction
// gives 25000 / 100 = 250 m/s.
constexpr float kCarMass = 100.0f;

// Charges of the scene builder: vehicle throw 7.
class VehiclesTest : public testing_support::EngineFixture {
protected:
    SuperHero_CharacterController& StartHero() {
        scene_ = GameplaySceneBuilder::Load();
        Tick();
        return *scene_.heroes[0].controller;
    }

    [[nodiscard]] PlayerSkinsHandler& Hub() { return *scene_.hub; }

    // An inactive dummy template: a floating body with one renderer painted `paint`.
    Ref<GameObject> MakeDummyTemplate(const char* name, const char* paint) {
        GameObject& dummy = GameObject::CreateInactive(name);
        Rigidbody& body = dummy.AddComponent<Rigidbody>();
        body.SetMass(kCarMass);
        // Without gravity, falling does not alter the speed that a throw gives the body.
        body.SetUseGravity(false);
        dummy.AddComponent<BoxCollider>();
        dummy.AddComponent<MeshRenderer>().SetMaterials({MakeMaterial(paint)});
        return Ref<GameObject>(dummy);
    }

    // One material per name for the whole test.
    Ref<Material> MakeMaterial(const char* name) {
        // Indexing adds an empty Ref for a new name, and the reference lets the created material
        // fill that slot. Later calls return the same material, so tests can compare paints by
        // identity.
        Ref<Material>& made = materials_[name];
        if (!made.IsValid()) {
            made = Ref<Material>(Material::Create(name));
        }
        return made;
    }

    // A stand lift with no traffic car in reach: the hub's only dummy comes down into the hands.
    GameObject& LiftFromStand(SuperHero_CharacterController& hero, const char* paint) {
        // Replacing the list with a single entry leaves the hero one template to choose. The two
        // calls after it must keep their order, as the second attaches what the first has made,
        // and the final dereference needs the lift to have succeeded.
        Hub().DummyVehicle = {MakeDummyTemplate("Dummy", paint)};
        hero.PicVehicleFollow();
        hero.PickUpNearestVehicleOnStand();
        return *hero.heldVehicle;
    }

    [[nodiscard]] static Ref<Material> PaintOf(const GameObject& car) {
        return car.GetComponent<MeshRenderer>()->sharedMaterials.at(0);
    }

    GameplaySceneBuilder::Scene scene_;
    std::map<std::string, Ref<Material>> materials_;
};

TEST_F(VehiclesTest, AStandLiftWithNoCarNearMakesADummyAboveTheHeroAndPutsItInTheHands) {
    SuperHero_CharacterController& hero = StartHero();
    Hub().DummyVehicle = {MakeDummyTemplate("Dummy", "Red")};

    hero.PicVehicleFollow();

    ASSERT_TRUE(hero.heldVehicle.IsValid());
    EXPECT_EQ(hero.heldVehicle->GetTransform().GetPosition(), Vector3(0.0f, 8.0f, 0.0f));
    // The charge goes when the dummy is made, before it reaches the hands: 7 - 1 = 6.
    EXPECT_EQ(Hub().ThrowVehicleCounter, 6);
    EXPECT_EQ(PlayerPrefs::GetInt("ThrowVehicleCounter"), 6);

    hero.PickUpNearestVehicleOnStand();

    GameObject& car = *hero.heldVehicle;
    EXPECT_TRUE(hero.isVehiclePickedUp);
    EXPECT_EQ(car.GetTransform().GetParent(), hero.handTransform.Resolve());
    EXPECT_TRUE(car.GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_TRUE(Hub().ThrowVehicleButton->IsActiveSelf());
    EXPECT_TRUE(Hub().DropVehicleButton->IsActiveSelf());
}

TEST_F(VehiclesTest, EachLiftGivesBackTheCarsOwnMaterials) {
    SuperHero_CharacterController& hero = StartHero();
    hero.TranparentMaterial = MakeMaterial("SeeThrough");
    GameObject& first = LiftFromStand(hero, "Red");
    EXPECT_EQ(PaintOf(first), MakeMaterial("SeeThrough"));
    hero.DropVehicleWithDrag();
    EXPECT_EQ(PaintOf(first), MakeMaterial("Red"));

    GameObject& second = LiftFromStand(hero, "Blue");
    // One entry, not two: the red material saved by the first lift must be gone, or the drop could
    // paint the second car red.
    ASSERT_EQ(hero.materialsList.size(), 1u);
    hero.DropVehicleWithDrag();

    EXPECT_EQ(PaintOf(second), MakeMaterial("Blue"));
}

TEST_F(VehiclesTest, ADroppedCarLeavesWithTheDragVelocityAndGoesTwoSecondsLater) {
    SuperHero_CharacterController& hero = StartHero();
    // A Ref, since the car is destroyed before the test ends and its validity is what the last
    // checks read.
    Ref<GameObject> car(LiftFromStand(hero, "Red"));
    const Transform& hand = *hero.handTransform;
    const Vector3 expected = hand.GetForward() * 2.0f + Vector3::up * 2.0f + hand.GetRight() * 2.0f;

    hero.DropVehicleWithDrag();

    // Read without a tick in between, so neither drag nor a collision has altered the velocity.
    EXPECT_EQ(car->GetComponent<Rigidbody>()->GetVelocity(), expected);
    EXPECT_FALSE(hero.isVehiclePickedUp);
    EXPECT_FALSE(hero.heldVehicle.IsValid());
    EXPECT_EQ(car->GetTransform().GetParent(), nullptr);
    EXPECT_TRUE(Hub().PunchFollowButton->IsActiveSelf()) << "the punch button is back";
    EXPECT_FALSE(Hub().DropVehicleButton->IsActiveSelf());
    RunFor(1.9);
    EXPECT_TRUE(car.IsValid());
    RunFor(0.2);
    EXPECT_FALSE(car.IsValid());
}

struct ThrowCase {
    const char* Name;
    bool AtTarget;
    Vector3 HitPosition;
};

const ThrowCase kThrowCases[] = {
    {"at the target", true, Vector3::zero},
    {"along the camera with no aim point", false, Vector3::zero},
    {"at the aim point", false, Vector3(4.0f, 2.0f, 30.0f)},
};

TEST_F(VehiclesTest, AThrowPushesTheCarByTheOffsetTimesItsForce) {
    for (const ThrowCase& c : kThrowCases) {
        SCOPED_TRACE(c.Name);
        SuperHero_CharacterController& hero = StartHero();
        Ref<GameObject> car(LiftFromStand(hero, "Red"));
        GameObject& target = GameObject::Create("Target");
        target.GetTransform().SetPosition(Vector3(0.0f, 1.0f, 12.0f));
        hero.currentTarget = c.AtTarget ? Ref<GameObject>(target) : Ref<GameObject>();
        hero.hitPosition = c.HitPosition;
        const Vector3 hand = hero.handTransform->GetPosition();
        const Vector3 camera = Camera::main()->GetTransform().GetForward();
        // The offset keeps its length, so distance adds speed: a target 12 m away gets 12 * 3000 /
        // 100 = 360 m/s, and an aim point gets 250 m/s for each metre.
        const Vector3 impulse = c.AtTarget ? (target.GetTransform().GetPosition() - hand) * 3000.0f
                                : c.HitPosition == Vector3::zero ? camera * 25000.0f
                                                                 : (c.HitPosition - hand) * 25000.0f;

        hero.ThrowVehcileButton();
        Tick(kPhysicsStep);

        const Vector3 velocity = car->GetComponent<Rigidbody>()->GetVelocity();
        const Vector3 expected = impulse / kCarMass;
        EXPECT_NEAR(velocity.x, expected.x, 0.01f * expected.magnitude());
        EXPECT_NEAR(velocity.y, expected.y, 0.01f * expected.magnitude());
        EXPECT_NEAR(velocity.z, expected.z, 0.01f * expected.magnitude());
        EXPECT_FALSE(hero.PickVehicleBool);
        RunFor(1.1);
        EXPECT_FALSE(car.IsValid()) << "a thrown car goes a second later";
        // The car removes itself, but the target would stay, so it is destroyed before the next
        // case makes its own.
        Object::DestroyImmediate(Ref<Object>(&target));
    }
}

TEST_F(VehiclesTest, ALaserKillWhileACarIsHeldKeepsTheCarInTheHands) {
    SuperHero_CharacterController& hero = StartHero();
    Ref<GameObject> held(LiftFromStand(hero, "Red"));
    PowerTargets::TrafficCar other = PowerTargets::MakeTrafficCar(Vector3(0.0f, 1.0f, 15.0f));
    // The laser's victim is a different car from the held one, so clearing the hold must depend on
    // which car was hit and not merely on a kill.
    hero.currentTarget = other.car;
    hero.LaserBool = true;

    hero.DestroyVehicleWithLaser();

    EXPECT_EQ(hero.heldVehicle, held);
    EXPECT_TRUE(hero.isVehiclePickedUp);
}

TEST_F(VehiclesTest, ACarGoneBeforeTheAttachEventEndsTheLiftAndGivesTheControlsBack) {
    SuperHero_CharacterController& hero = StartHero();
    Hub().DummyVehicle = {MakeDummyTemplate("Dummy", "Red")};
    hero.PicVehicleFollow();
    // Removes the car between the two lift steps, so the attach call finds a dead reference and
    // has to undo the lift's state instead.
    Object::DestroyImmediate(Ref<Object>(hero.heldVehicle.Resolve()));

    hero.PickUpNearestVehicleOnStand();

    EXPECT_FALSE(hero.isVehiclePickedUp);
    EXPECT_FALSE(hero.VehicleFocus);
    EXPECT_TRUE(Hub().PickVehicleButton->IsActiveSelf());
    ExpectWarning("the lifted vehicle is gone");
}

TEST_F(VehiclesTest, ATrafficCarWithoutADummyIsNotLifted) {
    SuperHero_CharacterController& hero = StartHero();
    PowerTargets::TrafficCar car = PowerTargets::MakeTrafficCar(Vector3(0.0f, 1.0f, 3.0f));
    // The car is near and targeted, so the missing dummy is the reason the lift is refused.
    car.car->GetComponent<TrafficCarSpawner>()->DummyCar.Reset();
    hero.currentTarget = car.car;

    hero.PickNearestVehicle();

    EXPECT_FALSE(hero.heldVehicle.IsValid());
    EXPECT_TRUE(car.car.IsValid()) << "it stays in traffic";
    // Unchanged at 7, so the refusal costs no charge.
    EXPECT_EQ(Hub().ThrowVehicleCounter, 7);
    ExpectWarning("names no dummy car");
}

}  // namespace
