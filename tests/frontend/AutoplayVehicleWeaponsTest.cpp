/*
 * Plays the vehicle weapons segment and checks both sides of the range: the bench firing its
 * launchers and the turret firing at the hero. All objects and components are looked up and
 * asserted before the script starts, so a missing one fails with the log instead of in the middle
 * of the run. What shows only for a while, such as the ammo panel or the launcher in use, is
 * gathered in a loop; ammunition, wreck and detector are read at the end.
 */
#include "addon/vehicles/qvVWAITower.h"
#include "addon/vehicles/qvVWDeadExplosion.h"
#include "addon/vehicles/qvVWDemoTrigger.h"
#include "addon/vehicles/qvVWGunLauncher.h"
#include "addon/vehicles/qvVWRocketDetector.h"
#include "addon/vehicles/qvVWRocketLauncher.h"
#include "addon/vehicles/qvVehicleRider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "frontend/AutoplayPlayer.h"
#include "frontend/AutoplayScripts.h"
#include "tests/frontend/RoadFixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

class AutoplayVehicleWeaponsTest : public testing_support::RoadFixture {};

TEST_F(AutoplayVehicleWeaponsTest, TheBenchFiresEveryLauncherAtTheRangeAndTheTurretFiresAtTheHero) {
    SceneManager::LoadScene("GamePlay");
    RunUntil(1.0);
    GameObject* bench = GameObject::Find("VehicleWeaponsBench");
    GameObject* gunMount = GameObject::Find("WeaponCar/GunMount");
    GameObject* turretHead = GameObject::Find("RocketTurret/TurretHead");
    GameObject* wreck = GameObject::Find("TargetWreck");
    GameObject* canvas = GameObject::Find("VehicleWeaponsCanvas");
    // A missing canvas is passed on as null, so the one assertion below covers it along with the
    // panel.
    Transform* panelTransform = canvas != nullptr ? canvas->GetTransform().Find("AmmoPanel") : nullptr;
    GameObject* panel = panelTransform != nullptr ? &panelTransform->GetGameObject() : nullptr;
    ASSERT_TRUE(bench != nullptr && gunMount != nullptr && turretHead != nullptr && wreck != nullptr &&
                panel != nullptr)
        << log().Dump();
    auto* demo = bench->GetComponent<qvVWDemoTrigger>();
    auto* gun = gunMount->GetComponent<qvVWGunLauncher>();
    auto* turretLauncher = turretHead->GetComponent<qvVWRocketLauncher>();
    auto* wreckExplosion = wreck->GetComponent<qvVWDeadExplosion>();
    ASSERT_TRUE(demo != nullptr && gun != nullptr && turretLauncher != nullptr && wreckExplosion != nullptr);
    const int startRounds = gun->remainAmmo;
    int turretLaunches = 0;
    turretLauncher->OnLaunch.Subscribe([&turretLaunches] { ++turretLaunches; });
    // The same launcher is seen on many samples, so a set leaves one entry for each. Five
    // different ones are expected.
    std::set<qvVWLauncher*> launchersThatFired;
    AutoplayPlayer& player = AutoplayPlayer::Install(GetEngine(), AutoplayScripts::GetVehicleWeaponsSegment());

    bool panelShown = false;
    // A launcher can be noticed only while it is the current one, so the loop samples every 0.05
    // seconds to catch it before the bench moves on.
    for (double t = 1.0; t < 60.0 && !player.IsFinished(); t += 0.05) {
        RunUntil(t);
        panelShown = panelShown || panel->IsActiveSelf();
        if (qvVWLauncher* current = demo->currentLauncher.Resolve();
            current != nullptr && current->shootTimestamp > 0.0f) {
            launchersThatFired.insert(current);
        }
    }

    EXPECT_TRUE(player.IsFinished());
    EXPECT_TRUE(panelShown);
    EXPECT_FALSE(panel->IsActiveSelf()) << "the car was left";
    EXPECT_LT(gun->remainAmmo, startRounds);
    EXPECT_EQ(launchersThatFired.size(), 5u);
    EXPECT_EQ(demo->currentLauncherIndex, qvVWDemoTrigger::LauncherType::Machinegun);
    EXPECT_TRUE(wreckExplosion->isTriggered) << "the rockets blew the wreck up";
    // The point is written out here, not read from the scene before the run, so moving the wreck
    // in the scene means changing it here too.
    EXPECT_GT(Vector3::Distance(wreck->GetTransform().GetPosition(), Vector3(25.0f, 0.05f, -65.0f)), 1.0f)
        << "and threw it";
    EXPECT_GE(turretLaunches, 1);
    const GameObject* hero = GameObject::FindWithTag("Player");
    const qvVWRocketDetector* detector = hero != nullptr ? hero->GetComponent<qvVWRocketDetector>() : nullptr;
    ASSERT_NE(detector, nullptr) << "the rider's detector stays";
    EXPECT_TRUE(detector->vehicleRider.IsValid());
    // Compares addresses: the detector must point at the turret's own transform, not just at
    // something near it.
    EXPECT_EQ(detector->targetRocket.Resolve(), &GameObject::Find("RocketTurret")->GetTransform())
        << "the turret's launches warned the hero";
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

}  // namespace
