/*
 * Covers the hero's melee side: the rotation of attacks, the punch run and its cancelling, running
 * into traffic, and blows landed through FootCollider; the last tests cover the focus ray that
 * picks the target and aims the laser. MeleeTest builds the scene, and FocusTest adds a camera, a
 * crosshair and layer masks to it. A blow takes effect in stages, first the push, later the
 * explosion and the spent charge, so the tests let time run between their checks.
 */
#include "hero/SuperHero_CharacterController.h"

#include "addon/core/qvThirdPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/FootCollider.h"
#include "packages/thirdperson/vHealthController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameplaySceneBuilder.h"
#include "tests/support/PowerTargets.h"
#include "tests/support/UiBuilder.h"
#include "world/UIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using testing_support::GameplaySceneBuilder;
using testing_support::PowerTargets;

namespace {

constexpr float kPhysicsStep = 0.02f;

// Charges of the scene builder: punch follow 8.
class MeleeTest : public testing_support::EngineFixture {
protected:
    // Each call loads the scene anew and gives it one frame; Hub() reads the stored scene, so it
    // can be used only after this.
    SuperHero_CharacterController& StartHero() {
        scene_ = GameplaySceneBuilder::Load();
        Tick();
        return *scene_.heroes[0].controller;
    }

    [[nodiscard]] PlayerSkinsHandler& Hub() { return *scene_.hub; }

    // The attacks played so far, by the name their log line starts with.
    [[nodiscard]] std::vector<std::string> AttacksLogged() {
        std::vector<std::string> attacks;
        for (const LogEntry& entry : log().Entries()) {
            // Everything before the marker is the attack's name: "PushUpPunch: Time: 0.6" yields
            // "PushUpPunch". Lines without the marker are left out, and the log's order is the
            // order of play.
            const std::size_t at = entry.message.find(": Time: ");
            if (at != std::string::npos) {
                attacks.push_back(entry.message.substr(0, at));
            }
        }
        return attacks;
    }

    // A traffic car whose collider hangs on a child, as the shipped cars are built.
    static Ref<Collider> AddBodyCollider(GameObject& car) {
        GameObject& body = GameObject::Create("Body");
        // With false the child keeps its local pose, a zero offset, so the collider sits exactly
        // on the car. The push worked out in the collision test relies on that.
        body.GetTransform().SetParent(&car.GetTransform(), false);
        body.SetTag("TrafficCar");
        return Ref<Collider>(body.AddComponent<BoxCollider>());
    }

    GameplaySceneBuilder::Scene scene_;
};

TEST_F(MeleeTest, TheRotationPlaysFourAttacksInTurnWithTheirHitWindowsThenStartsOver) {
    SuperHero_CharacterController& hero = StartHero();
    ASSERT_TRUE(hero.RightHandCollider.IsValid());

    // Five calls for four attacks: the fifth shows that the rotation starts over.
    for (int run = 0; run < 5; ++run) {
        hero.ChooseAttak();
    }

    const std::vector<std::string> expected{"PushBackPunch", "PushUpPunch", "PushBackKick", "PushupKick",
                                            "PushBackPunch"};
    EXPECT_EQ(AttacksLogged(), expected);
    // abs(animation time - 0.3)
    EXPECT_TRUE(log().Has(LogLevel::Info, "PushBackPunch: Time: 0.56"));
    EXPECT_TRUE(log().Has(LogLevel::Info, "PushUpPunch: Time: 0.6"));
    EXPECT_TRUE(log().Has(LogLevel::Info, "PushBackKick: Time: 0.19"));
    EXPECT_TRUE(log().Has(LogLevel::Info, "PushupKick: Time: 0.4"));
    // The rotation has wrapped, so index stands at 1 and not at 5.
    EXPECT_EQ(hero.index, 1);
    EXPECT_TRUE(hero.RightHandCollider->GetComponent<BoxCollider>()->IsEnabled()) << "kicks strike with the hand";
    EXPECT_FALSE(hero.RightFootCollider->GetComponent<BoxCollider>()->IsEnabled());

    hero.DisableHandAndFootCollider();
    EXPECT_FALSE(hero.RightHandCollider->GetComponent<BoxCollider>()->IsEnabled());
}

TEST_F(MeleeTest, APunchButtonWithoutATargetDoesNothing) {
    SuperHero_CharacterController& hero = StartHero();

    // StartHero sets no currentTarget, so there is nobody to run to; the flags stay down and the
    // punch button stays on show.
    hero.PunchBoolFollow();

    EXPECT_FALSE(hero.attackbool);
    EXPECT_FALSE(hero.PunchAttackBool);
    EXPECT_TRUE(Hub().PunchFollowButton->IsActiveSelf());
}

TEST_F(MeleeTest, CancellingAPunchRunGivesEverythingBack) {
    SuperHero_CharacterController& hero = StartHero();
    // Twenty units away, so the run is still under way when it is cancelled a frame later.
    Ref<vHealthController> enemy = PowerTargets::MakeEnemy(Vector3(0.0f, 1.0f, 20.0f));
    hero.currentTarget = Ref<GameObject>(&enemy->GetGameObject());
    // Kept apart from currentTarget, which the cancel clears, so the body can still be asked
    // whether it was released.
    Rigidbody& targetBody = *enemy->GetComponent<Rigidbody>();

    hero.PunchBoolFollow();
    Tick();
    ASSERT_TRUE(hero.PunchAttackBool);
    EXPECT_TRUE(targetBody.IsKinematic()) << "the target is held still for the run";
    EXPECT_FALSE(hero._qvThirdPersonController->IsEnabled()) << "the run drives the hero";
    EXPECT_TRUE(Hub().CancelPunchButton->IsActiveSelf());
    EXPECT_FALSE(Hub().AreaDamage_Button->IsInteractable());

    // Each thing the run took has to be undone here: the target's kinematic state, the hero's own
    // controller, the swapped punch buttons and the locked abilities. Whatever was left behind
    // would stay with the player or the target after the run.
    hero.CancelPunchVehicle();

    EXPECT_FALSE(hero.attackbool);
    EXPECT_FALSE(hero.PunchAttackBool);
    EXPECT_FALSE(hero.VehicleFocus);
    EXPECT_FALSE(hero.currentTarget.IsValid());
    EXPECT_FALSE(targetBody.IsKinematic());
    EXPECT_TRUE(hero._qvThirdPersonController->IsEnabled());
    EXPECT_FALSE(Hub().CancelPunchButton->IsActiveSelf());
    EXPECT_TRUE(Hub().PunchFollowButton->IsActiveSelf());
    EXPECT_TRUE(Hub().AreaDamage_Button->IsInteractable());
}

TEST_F(MeleeTest, RunningIntoATrafficCarSwapsItForItsDummyPushesItAndBlowsItUpASecondLater) {
    SuperHero_CharacterController& hero = StartHero();
    PowerTargets::TrafficCar car = PowerTargets::MakeTrafficCar(Vector3(0.0f, 1.0f, 3.0f));
    Ref<Collider> body = AddBodyCollider(*car.car);
    // Fills heldVehicle beforehand, so the test can tell that the hit leaves it alone while the
    // dummy goes to heldVehicles and lastPowerDummy.
    GameObject& inHands = GameObject::Create("CarInTheHands");
    hero.heldVehicle = Ref<GameObject>(inHands);
    hero.attackbool = true;
    Tick();

    // The handler is called directly with the child's collider, so no real contact is needed; the
    // car has to be found from that child.
    hero.k_OnCollisionEnter(body);

    ASSERT_EQ(hero.heldVehicles.size(), 1u);
    Ref<GameObject> dummy = hero.heldVehicles[0];
    EXPECT_EQ(hero.lastPowerDummy, dummy);
    EXPECT_EQ(hero.heldVehicle, Ref<GameObject>(inHands)) << "a hit never replaces the car in the hands";
    Tick(kPhysicsStep);
    EXPECT_FALSE(car.car.IsValid()) << "the traffic car leaves traffic";
    // The 1 kg dummy: CollisonAttackForce 10 along the line from the hero to the collider, and 1000 up.
    const Vector3 expected = Vector3(0.0f, 1.0f, 3.0f).normalized() * 10.0f + Vector3::up * 1000.0f;
    const Vector3 velocity = dummy->GetComponent<Rigidbody>()->GetVelocity();
    // Worked through: (0, 1, 3) has length 3.162, so the part along the line is (0, 3.16, 9.49).
    // With the 1000 up, y comes to about 1003.16 and z to 9.49.
    EXPECT_NEAR(velocity.y, expected.y, 0.01f);
    EXPECT_NEAR(velocity.z, expected.z, 0.01f);

    // Counting the physics step, the dummy is checked 0.92 and 1.12 seconds after the hit, on
    // either side of its one-second fuse.
    RunFor(0.9);
    EXPECT_TRUE(dummy.IsValid());
    RunFor(0.2);
    EXPECT_FALSE(dummy.IsValid());
    EXPECT_EQ(PowerTargets::CountActiveNamed("Explosion(Clone)"), 1);
}

TEST_F(MeleeTest, AHeroPunchPushesTheTargetCarThenBlowsItUpAndSpendsOnePunch) {
    SuperHero_CharacterController& hero = StartHero();
    PowerTargets::TrafficCar car = PowerTargets::MakeTrafficCar(Vector3(0.0f, 1.0f, 2.0f));
    hero.currentTarget = car.car;
    FootCollider& hand = *hero.RightHandCollider->GetComponent<FootCollider>();

    // The argument is a delay before the blow. The run of 0.21 seconds ends just after it, and one
    // physics step then turns the push into velocity.
    hand.EnableThis(0.2f);
    RunFor(0.21);
    ASSERT_TRUE(car.car.IsValid());
    Tick(kPhysicsStep);
    const Vector3 velocity = car.car->GetComponent<Rigidbody>()->GetVelocity();
    EXPECT_GT(velocity.z, 10000.0f) << "pushed along the hit line with 100000";
    // The target is let go as soon as the car is pushed, while the charge is still unspent.
    EXPECT_FALSE(hero.currentTarget.IsValid());
    EXPECT_EQ(Hub().PunchFollowCounter, 8) << "not spent before the blow lands";

    // The later stage: the car gives way to an explosion, and the counter goes from 8 to 7 in the
    // hub and in the saved preferences.
    RunFor(0.6);
    EXPECT_FALSE(car.car.IsValid());
    EXPECT_EQ(PowerTargets::CountActiveNamed("Explosion(Clone)"), 1);
    EXPECT_EQ(Hub().PunchFollowCounter, 7);
    EXPECT_EQ(PlayerPrefs::GetInt("PunchFollowCounter"), 7);
}

TEST_F(MeleeTest, APunchOnABodyThatIsNoVehicleStillSpendsThePunch) {
    SuperHero_CharacterController& hero = StartHero();
    Ref<vHealthController> enemy = PowerTargets::MakeEnemy(Vector3(0.0f, 1.0f, 2.0f));
    hero.currentTarget = Ref<GameObject>(&enemy->GetGameObject());

    // With no delay, the run of 0.6 seconds covers the blow and its later stage together. The
    // enemy has no vehicle to blow up and survives, but the charge is spent all the same.
    hero.RightHandCollider->GetComponent<FootCollider>()->EnableThis(0.0f);
    RunFor(0.6);

    EXPECT_TRUE(enemy.IsValid());
    EXPECT_EQ(Hub().PunchFollowCounter, 7);
}

TEST_F(MeleeTest, TheGorillasBlowEndsThereAndNeverSpendsTheHerosPunch) {
    SuperHero_CharacterController& hero = StartHero();
    PowerTargets::TrafficCar car = PowerTargets::MakeTrafficCar(Vector3(0.0f, 1.0f, 2.0f));
    Hub().GorillaSpawnBool = true;
    Hub().GorillaAttackBool = true;
    // The gorilla's target comes from the UI manager, and hero.currentTarget stays unset. The same
    // FootCollider deals the blow; with the two gorilla flags raised, it destroys this car, clears
    // TraficCarPos and leaves the hero's 8 charges alone.
    scene_.uiManager->TraficCarPos = Ref<Transform>(car.car->GetTransform());

    hero.RightHandCollider->GetComponent<FootCollider>()->EnableThis(0.0f);
    RunFor(0.6);

    EXPECT_FALSE(car.car.IsValid());
    EXPECT_EQ(PowerTargets::CountActiveNamed("Explosion(Clone)"), 1) << "blown up once";
    EXPECT_EQ(Hub().PunchFollowCounter, 8);
    EXPECT_FALSE(scene_.uiManager->TraficCarPos.IsValid());
}

// The focus ray: from an aiming camera behind the hero through a crosshair in the middle of the screen, straight
// down the street (+z). Cars sit on layer 11, people on 12, burnable surfaces on 13.
class FocusTest : public MeleeTest {
protected:
    SuperHero_CharacterController& AimHero() {
        SuperHero_CharacterController& hero = StartHero();
        GameObject& aim = GameObject::Create("AimCamera");
        // The same height as the boxes, so the ray down the street runs through their middle.
        aim.GetTransform().SetPosition(Vector3(0.0f, 1.0f, -5.0f));
        Hub().targetCamera = Ref<Camera>(aim.AddComponent<Camera>());
        GameObject& canvas = testing_support::MakeCanvas("AimCanvas").GetGameObject();
        Hub().crosshair =
            Ref<RectTransform>(testing_support::MakeElement("Crosshair", canvas).GetComponent<RectTransform>());
        // Each mask lets through a single layer, so the layer an object is put on decides which of
        // the three kinds of target it can be.
        hero.targetLayer.value = 1 << kCarLayer;
        hero.PedistianLayer.value = 1 << kPeopleLayer;
        hero.fireEffectLayerMask.value = 1 << kSurfaceLayer;
        return hero;
    }

    static GameObject& MakeBox(const char* name, const char* tag, int layer, float z) {
        GameObject& box = GameObject::Create(name);
        box.SetTag(tag);
        box.SetLayer(layer);
        box.GetTransform().SetPosition(Vector3(0.0f, 1.0f, z));
        // Two units wide, so the face towards the camera is one unit nearer than the centre: a box
        // at 10 is hit at 9.
        box.AddComponent<BoxCollider>().SetSize(Vector3(2.0f, 2.0f, 2.0f));
        return box;
    }

    // The rows of kFocusCases write these numbers out, so a change here has to be made there too.
    static constexpr int kCarLayer = 11;
    static constexpr int kPeopleLayer = 12;
    static constexpr int kSurfaceLayer = 13;
};

// Untouched means that endPosition keeps the value it had before the update, which is neither a
// hit nor the end of the ray.
enum class LaserEnd { AtTheHit, AtTheFarEnd, Untouched };

struct FocusCase {
    const char* Name;
    const char* Tag;
    int Layer;
    bool Laser;
    bool Locked;  // the hit object becomes the target
    LaserEnd End;
};

// Rows come in contrasting groups: car-layer objects differ only by tag, people likewise, and the
// two fire surfaces only by the laser being on or off.
const FocusCase kFocusCases[] = {
    {"a traffic car", "TrafficCar", 11, false, true, LaserEnd::AtTheHit},
    {"an enemy", "Enemy", 12, false, true, LaserEnd::Untouched},
    {"a passer-by", "Untagged", 12, false, false, LaserEnd::AtTheFarEnd},
    {"a fire surface with the laser on", "Untagged", 13, true, true, LaserEnd::AtTheHit},
    {"a fire surface with the laser off", "Untagged", 13, false, false, LaserEnd::AtTheFarEnd},
    {"any other car-layer object", "Untagged", 11, false, false, LaserEnd::AtTheFarEnd},
};

TEST_F(FocusTest, TheFocusRayLocksWhatItsTableSaysAndAimsTheLaser) {
    for (const FocusCase& c : kFocusCases) {
        SCOPED_TRACE(c.Name);
        SuperHero_CharacterController& hero = AimHero();
        GameObject& thing = MakeBox("Thing", c.Tag, c.Layer, 10.0f);
        hero.LaserBool = c.Laser;
        // The step comes before the marker is set, so whatever the frame itself writes to
        // endPosition cannot be mistaken for the result of the call below.
        Tick(kPhysicsStep);
        // The ray runs along x = 0, so no hit or far end can equal this point by chance.
        const Vector3 marker(7.0f, 7.0f, 7.0f);
        hero.endPosition = marker;

        hero.VehicleFocusUpdate();

        EXPECT_EQ(hero.currentTarget == Ref<GameObject>(thing), c.Locked);
        switch (c.End) {
            case LaserEnd::AtTheHit: EXPECT_NEAR(hero.endPosition.z, 9.0f, 0.01f) << "the box's near face"; break;
            case LaserEnd::AtTheFarEnd:
                // From the camera at z = -5, a ray of 100 units ends at 95.
                EXPECT_NEAR(hero.endPosition.z, 95.0f, 0.5f) << "the ray's length from the camera";
                break;
            case LaserEnd::Untouched: EXPECT_EQ(hero.endPosition, marker); break;
        }
        if (c.Locked && !c.Laser) {
            EXPECT_FALSE(Hub().RopeBool) << "a lock takes the rope away";
        }
        // Removed so that it cannot block the ray of the next case.
        Object::DestroyImmediate(Ref<Object>(&thing));
    }
}

TEST_F(FocusTest, TheLaserLineEndsWhereTheFocusRayHits) {
    SuperHero_CharacterController& hero = AimHero();
    MakeBox("Car", "TrafficCar", kCarLayer, 20.0f);
    LineRenderer& line = GameObject::Create("LaserLine").AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    hero.lineRenderer = Ref<LineRenderer>(line);
    hero.eyePosition = hero.head;
    Tick(kPhysicsStep);

    // The order matters: the focus update sets endPosition, and the laser update then carries it
    // over to the line.
    hero.VehicleFocusUpdate();
    hero.UpdateLaser();

    // Point 1 is the beam's far end. The car's centre is at 20, so its near face, where the ray
    // stops, is at 19.
    EXPECT_NEAR(hero.lineRenderer->GetPosition(1).z, 19.0f, 0.01f);
}

}  // namespace
