// The motorcycle rider on the shipped hero and motorbike: choosing an entry point, the guards on the enter key,
// the rider states the animator sees, the get-on matching, the hand and foot IK, forced exits and the vehicle
// weapon toggle.
#include "addon/core/qvDrawHideShooterWeapons.h"
#include "addon/core/qvShooterMeleeInput.h"
#include "addon/core/qvThirdPersonController.h"
#include "addon/vehicles/qvMotorcycle.h"
#include "addon/vehicles/qvMotorcycleInput.h"
#include "addon/vehicles/qvMotorcycleRiderShooter.h"
#include "addon/vehicles/qvVWGunLauncher.h"
#include "addon/vehicles/qvVWLauncher.h"
#include "addon/vehicles/qvVehicleAssistant.h"
#include "addon/vehicles/qvVehicleGetOnOff.h"
#include "addon/vehicles/qvVehicleRider.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/InputDriver.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "packages/thirdperson/Ragdoll.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

using namespace engine;

namespace {

using RidingState = qvMotorcycleRider::MotorcycleRidingState;

class MotorcycleRiderTest : public testing_support::EngineFixture {
protected:
    void SetUp() override { Reload(); }

    // A fresh gameplay scene, its hero, rider and motorbike.
    void Reload() {
        // The objects are looked up again after every load, and the second of running time lets
        // the scene set itself up first. The ASSERT macros return from the function they stand in,
        // so this method has to stay void.
        SceneManager::LoadScene("GamePlay");
        RunFor(1.0);
        hub = PlayerSkinsHandler::Instance.Resolve();
        ASSERT_NE(hub, nullptr) << log().Dump();
        hero = hub->SelectedPlayer.Resolve();
        bikeObject = GameObject::Find("Motorbike");
        ASSERT_TRUE(hero != nullptr && bikeObject != nullptr);
        rider = hero->GetComponent<qvMotorcycleRiderShooter>();
        bike = bikeObject->GetComponent<qvMotorcycle>();
        getOnOff = bikeObject->GetComponent<qvVehicleGetOnOff>();
        ASSERT_TRUE(rider != nullptr && bike != nullptr && getOnOff != nullptr);
        ASSERT_TRUE(rider->IsAvailable());
        ASSERT_EQ(getOnOff->entryPoints.size(), 2u);
    }

    // The key is down for one tick and up for the next, so two calls in a row register as two
    // separate presses. Callers find the game two frames further on.
    void PressKey(KeyCode key) {
        InputDriver::PressKey(key);
        Tick();
        InputDriver::ReleaseKey(key);
        Tick();
    }

    // The hero stands `offset` (ground plane) from entry point `index`.
    void StandBy(int index, Vector3 offset) {
        // The offset is added in world axes and does not turn with the bike, so the distances in
        // the tests hold only for the bike's orientation in the scene.
        const Vector3 point = getOnOff->entryPoints[static_cast<std::size_t>(index)].point->GetPosition();
        hero->GetTransform().SetPosition(point + offset);
    }

    // Uses the first entry point from half a metre away, which counts as a near get-on. Two
    // seconds cover the whole boarding, and the assertion dumps the log if the rider is not seated
    // by then.
    void MountAndRide() {
        StandBy(0, Vector3(-0.5f, 0.0f, 0.0f));
        PressKey(KeyCode::E);
        RunFor(2.0);
        ASSERT_EQ(rider->riderState, RidingState::Riding) << log().Dump();
    }

    // Reads the value the animator was given, which the tests compare separately from the rider's
    // own riderState field.
    [[nodiscard]] int AnimatorRiderState() const {
        return hero->GetComponent<Animator>()->GetInteger(qvMotorcycleRider::kRiderStateParameter);
    }

    // These pointers do not own anything and are all replaced together by Reload. A copy taken
    // before a reload must not be used after it.
    PlayerSkinsHandler* hub = nullptr;
    GameObject* hero = nullptr;
    GameObject* bikeObject = nullptr;
    qvMotorcycleRiderShooter* rider = nullptr;
    qvMotorcycle* bike = nullptr;
    qvVehicleGetOnOff* getOnOff = nullptr;
};

// One hero position and the choice it should lead to. An empty expected means that no point is
// found, and then expectNear and expectedProportion are not looked at.
struct EntryCase {
    const char* Name;
    int standBy;  // entry point the offset is from
    Vector3 offset;
    bool leftTaken;
    std::optional<int> expected;
    bool expectNear;
    float expectedProportion;
};

// The two points are 1.8 m apart across the bike; squared distances decide.
const EntryCase kEntryCases[] = {
    {"next to the left point", 0, {-0.5f, 0.0f, 0.0f}, false, 0, true, 0.0f},
    {"next to the right point", 1, {0.5f, 0.0f, 0.0f}, false, 1, true, 0.0f},
    {"half way between them: a tie keeps the earlier point", 0, {0.9f, 0.0f, 0.0f}, false, 0, true, 0.0f},
    {"a taken point is skipped", 0, {-0.5f, 0.0f, 0.0f}, true, 1, false, 0.0f},
    {"exactly the near limit (2 m, squared 4) still counts as near", 0, {0.0f, 0.0f, -2.0f}, false, 0, true, 0.0f},
    {"just past the near limit is a far get-on", 0, {0.0f, 0.0f, -2.1f}, false, 0, false, 0.0f},
    {"squared 20 lifts half of the far curve", 0, {-4.0f, 0.0f, -2.0f}, false, 0, false, 0.5f},
    {"squared 999 or more is never chosen", 0, {-31.7f, 0.0f, 0.0f}, false, std::nullopt, false, 0.0f},
};

// Distances are compared squared. Standing at (-4, 0, -2) from the left point gives 16 + 4 = 20,
// hence a proportion of 0.5; 2.1 m gives 4.41, just over the near limit of 4. With the left point
// taken, the right one is 0.5 + 1.8 = 2.3 m away, squared 5.29, and so counts as far.
TEST_F(MotorcycleRiderTest, FindEntryPointTakesTheNearestFreePointBySquaredDistance) {
    for (const EntryCase& c : kEntryCases) {
        SCOPED_TRACE(c.Name);
        // All rows share one scene, and FindEntryPoint marks the point it picks with GetOn.
        // Without this reset a row would start from the marks of the row before it.
        for (EntryPoint& point : getOnOff->entryPoints) {
            point.hasTaken = false;
            point.entryState = EntryPoint::EntryState::None;
        }
        getOnOff->entryPoints[0].hasTaken = c.leftTaken;
        StandBy(c.standBy, c.offset);

        // Called directly and not through the enter key, so the hero stays on foot and can simply
        // be moved for the next row.
        const std::optional<int> found = rider->FindEntryPoint();

        EXPECT_EQ(found, c.expected);
        // The last row finds nothing, so the index must not be read without this check.
        if (found) {
            const EntryPoint& chosen = getOnOff->entryPoints[static_cast<std::size_t>(*found)];
            EXPECT_EQ(chosen.entryState, EntryPoint::EntryState::GetOn);
            EXPECT_EQ(chosen.isNearGetOn, c.expectNear);
            EXPECT_NEAR(rider->enterDistanceProportion, c.expectedProportion, 0.01f);
        }
    }
}

TEST_F(MotorcycleRiderTest, TheEnterKeyDoesNothingWithoutAMotorcycleToTake) {
    struct Guard {
        const char* Name;
        std::function<void()> Arrange;
    };
    // The lambdas capture this and not the pointers themselves. They run after Reload, so they act
    // on the scene just loaded and not on the one from the previous guard.
    const std::vector<Guard> guards = {
        {"the hub has no motorcycle", [this] { hub->MotorbikePrefab = {}; }},
        {"the motorcycle is wrecked", [this] { bike->isDead = true; }},
        {"the motorcycle lies overturned",
         [this] {
             // Half a turn about z puts the bike on its back. The flag is not set by the rotation
             // itself but by the bike as it runs, so a short time passes and the assertion
             // confirms the arrangement before the key is tried.
             bikeObject->GetTransform().SetRotation(Quaternion::Euler(0.0f, 0.0f, 180.0f));
             RunFor(0.1);
             ASSERT_TRUE(bike->isOverturned);
         }},
        {"the car rider is boarding a car",
         [this] {
             GameObject* car = GameObject::Find("RiderCar");
             hero->GetTransform().SetPosition(car->GetTransform().GetPosition() + Vector3(-2.0f, 0.0f, 0.0f));
             ASSERT_TRUE(hero->GetComponent<qvVehicleRider>()->EnterVehicle(
                 Ref<qvVehicleAssistant>(car->GetComponent<qvVehicleAssistant>())));
             // Boarding the car may leave the hero attached to it. Detaching him lets the final
             // parent check speak for the motorcycle alone, while the car rider is still busy.
             hero->GetTransform().SetParent(nullptr, true);
         }},
    };
    for (const Guard& guard : guards) {
        SCOPED_TRACE(guard.Name);
        // A wrecked or overturned bike would spoil the next guard, so each starts from a fresh
        // scene.
        Reload();
        guard.Arrange();
        // The hero stands where MountAndRide succeeds, so a refusal can only come from the guard.
        StandBy(0, Vector3(-0.5f, 0.0f, 0.0f));

        PressKey(KeyCode::E);

        EXPECT_EQ(rider->riderState, RidingState::None);
        EXPECT_EQ(hero->GetTransform().GetParent(), nullptr);
    }
}

TEST_F(MotorcycleRiderTest, TheAnimatorSeesTheRiderStatesOnFootGettingOnRidingGettingOff) {
    // Seeded with the current value, so that back() is valid from the start and only changes are
    // appended. The expected list therefore does not depend on how long each state lasts.
    std::vector<int> seen{AnimatorRiderState()};
    auto record = [&](double seconds) {
        // Samples after every tick, so a state lasting a single tick is still recorded. A call
        // with 0.05 makes three ticks, at t = 0, 0.02 and 0.04.
        for (double t = 0.0; t < seconds; t += 0.02) {
            Tick(0.02);
            if (AnimatorRiderState() != seen.back()) {
                seen.push_back(AnimatorRiderState());
            }
        }
    };
    StandBy(0, Vector3(-0.5f, 0.0f, 0.0f));
    // The key is driven by hand here because the ticks inside PressKey would pass without being
    // recorded.
    InputDriver::PressKey(KeyCode::E);
    record(0.05);
    InputDriver::ReleaseKey(KeyCode::E);
    record(2.0);
    EXPECT_EQ(hero->GetTransform().GetParent(), getOnOff->entryPoints[0].seat.Resolve());
    EXPECT_EQ(hero->GetTransform().GetLocalPosition(), Vector3::zero) << "seated exactly on the seat";
    EXPECT_TRUE(getOnOff->entryPoints[0].hasTaken);
    EXPECT_EQ(bike->rider, Ref<qvMotorcycleRider>(rider));

    InputDriver::PressKey(KeyCode::Q);
    record(0.05);
    InputDriver::ReleaseKey(KeyCode::Q);
    record(2.0);

    EXPECT_EQ(seen, (std::vector<int>{0, 2, 3, 4, 0}));
    EXPECT_EQ(hero->GetTransform().GetParent(), nullptr);
    EXPECT_FALSE(getOnOff->entryPoints[0].hasTaken);
    EXPECT_EQ(getOnOff->entryPoints[0].entryState, EntryPoint::EntryState::None);
    EXPECT_FALSE(hero->GetComponent<qvThirdPersonController>()->lockMovement);
    EXPECT_FALSE(rider->vcInput.IsValid()) << "a normal exit lets go of the bike";
}

TEST_F(MotorcycleRiderTest, ARagdollHitWhileRidingThrowsTheHeroOffAndLimp) {
    MountAndRide();
    DamageRecord hit(5);
    hit.activeRagdoll = true;

    // The hit enters through the controller, as ordinary damage does, and no frame runs before the
    // checks. The throw-off must therefore be complete when TakeDamage returns.
    hero->GetComponent<qvThirdPersonController>()->TakeDamage(hit);

    EXPECT_EQ(rider->riderState, RidingState::None);
    EXPECT_FALSE(rider->isOnAction);
    EXPECT_EQ(hero->GetTransform().GetParent(), nullptr);
    EXPECT_TRUE(hero->GetComponent<Ragdoll>()->IsActive());
    EXPECT_FALSE(bike->rider.IsValid());
    EXPECT_TRUE(rider->vcInput.IsValid()) << "a ragdoll exit keeps the bike and the point";
    EXPECT_NE(rider->GetEntryPoint(), nullptr);
}

TEST_F(MotorcycleRiderTest, ARagdollHitWhileGettingOnLeavesTheHeroBoarding) {
    StandBy(0, Vector3(-0.5f, 0.0f, 0.0f));
    PressKey(KeyCode::E);
    // The two ticks of PressKey leave the rider part way through boarding, and the test means
    // nothing outside that state.
    ASSERT_EQ(rider->riderState, RidingState::GetOn);
    DamageRecord hit(5);
    hit.activeRagdoll = true;

    // Handed straight to the rider's own handler, so that only its reaction is tested and the
    // controller's ragdoll plays no part.
    rider->onReceiveDamage(hit);

    EXPECT_EQ(rider->riderState, RidingState::GetOn);
    EXPECT_NE(hero->GetTransform().GetParent(), nullptr);
}

TEST_F(MotorcycleRiderTest, TheGetOnMatchSnapsOntoTheSeatTheFirstFrameItsCurveReachesOne) {
    StandBy(0, Vector3(-0.5f, 0.0f, 0.0f));
    PressKey(KeyCode::E);
    ASSERT_EQ(rider->riderState, RidingState::GetOn);
    const EntryPoint& point = getOnOff->entryPoints[0];
    // The target is worked out in world space from the bike's transform before any matching moves
    // the hero.
    const Vector3 seat = bikeObject->GetTransform().TransformPoint(point.seat->GetLocalPosition());

    rider->EvaluateToTargetPosition(0.3f);  // the shipped ground curve reaches 1 at 0.6
    // The flag is true while the match is still under way and drops to false after the snap, as
    // the checks further down show.
    EXPECT_TRUE(rider->finishMatchXZPosition);
    const Vector3 partWay = hero->GetTransform().GetPosition();
    // Height is left out, because only the ground-plane distance is of interest here; the hero
    // must still be over a centimetre short.
    EXPECT_GT((Vector3(partWay.x, 0.0f, partWay.z) - Vector3(seat.x, 0.0f, seat.z)).magnitude(), 0.01f);

    // 0.95 lies well past the 0.6 where the curve reaches 1, so this one call has to close the
    // whole remaining gap on all three axes.
    rider->EvaluateToTargetPosition(0.95f);
    const Vector3 snapped = hero->GetTransform().GetPosition();
    EXPECT_FALSE(rider->finishMatchXZPosition);
    EXPECT_FALSE(rider->finishMatchYPosition);
    EXPECT_NEAR(snapped.x, seat.x, 1e-4f);
    EXPECT_NEAR(snapped.z, seat.z, 1e-4f);
    EXPECT_NEAR(snapped.y, seat.y, 1e-4f);
}

TEST_F(MotorcycleRiderTest, HandsHoldTheGripsAndFeetTakeThePegsOnlyFromAThrottleOfATenth) {
    MountAndRide();
    Animator& animator = *hero->GetComponent<Animator>();
    struct ThrottleCase {
        float stick;
        float footWeight;
    };
    // 0.09 stays just under the threshold, and the final 0 follows full throttle to show that the
    // feet let go of the pegs again.
    for (const ThrottleCase c : {ThrottleCase{0.09f, 0.0f}, ThrottleCase{1.0f, 1.0f}, ThrottleCase{0.0f, 0.0f}}) {
        SCOPED_TRACE(c.stick);
        CrossPlatformInputManager::SetAxis("Vertical", c.stick);
        // The foot weight goes by the smoothed input, which trails the stick. The wait lets it
        // settle, and the first check below confirms which side of 0.1 it ended on.
        RunFor(1.5);
        EXPECT_EQ(rider->inputSmooth.z >= 0.1f, c.footWeight > 0.0f) << rider->inputSmooth.z;
        EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::LeftFoot), c.footWeight);
        EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::RightFoot), c.footWeight);
        EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::LeftHand), 1.0f);
        EXPECT_EQ(animator.GetIKPosition(AvatarIKGoal::RightHand), bike->ikRightHand->GetPosition());
    }
    // The axis belongs to a static input manager, so it is put back to rest.
    CrossPlatformInputManager::SetAxis("Vertical", 0.0f);
}

TEST_F(MotorcycleRiderTest, TheWeaponToggleHandsTheFireButtonsToTheBikeLockingAndHidingTheHerosWeapons) {
    // Both launchers are cleared first, since the toggle is refused only when the bike has no
    // weapon at all.
    bike->gunLauncher = {};
    bike->rocketLauncher = {};
    MountAndRide();
    PressKey(KeyCode::CapsLock);
    EXPECT_FALSE(rider->isVehicleWeaponMode) << "a bike without weapons keeps the hero's";

    bike->gunLauncher = Ref<qvVWLauncher>(bikeObject->AddComponent<qvVWGunLauncher>());
    PressKey(KeyCode::CapsLock);
    // Hiding the hero's weapons takes some time, so isHidden is read only after this wait.
    RunFor(0.6);

    EXPECT_TRUE(rider->isVehicleWeaponMode);
    const qvShooterMeleeInput* shooter = hero->GetComponent<qvShooterMeleeInput>();
    EXPECT_TRUE(shooter->IsShooterInputLocked());
    EXPECT_TRUE(shooter->GetLockMeleeInput());
    EXPECT_TRUE(hero->GetComponent<qvDrawHideShooterWeapons>()->isHidden);

    // The second press must undo both locks, or the hero would be left unable to use his own
    // weapons.
    PressKey(KeyCode::CapsLock);
    EXPECT_FALSE(rider->isVehicleWeaponMode);
    EXPECT_FALSE(shooter->IsShooterInputLocked());
    EXPECT_FALSE(shooter->GetLockMeleeInput());
}

}  // namespace
