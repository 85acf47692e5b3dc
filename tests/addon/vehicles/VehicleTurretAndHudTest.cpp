/*
 * Drives an automatic rocket turret, the ammunition panel of a car and a demo bench that switches
 * between launchers. The turret tests move a box that stands for the player and check when the
 * turret engages and how often its launcher goes off. The panel tests build a car with a gun and a
 * HUD on one rig, then change the driven state and run a frame to see the panel follow. In both
 * fixtures the component fields are set before the rig's Activate, so that start-up works on
 * finished wiring. The demo test needs no rig: bare launchers and a virtual button are enough.
 */
#include "addon/vehicles/qvCarAssistantDCC.h"
#include "addon/vehicles/qvDCCAmmo2DHUD.h"
#include "addon/vehicles/qvVWAITower.h"
#include "addon/vehicles/qvVWDemoTrigger.h"
#include "addon/vehicles/qvVWGroupingGunLauncher.h"
#include "addon/vehicles/qvVWGroupingGunWeapon.h"
#include "addon/vehicles/qvVWGunLauncher.h"
#include "addon/vehicles/qvVWRocketLauncher.h"
#include "addon/vehicles/qvVWRocketWeapon.h"
#include "addon/vehicles/qvVehicleAmmoItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "tests/support/PhysicsFixture.h"
#include "tests/support/ShooterRig.h"
#include "tests/support/VehicleWeaponRig.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::LauncherRig;

namespace {

// A turret with one rocket weapon of 50 rounds, plus a registered player. The launcher has
// isPlayer off, so it is the turret that runs it.
class VehicleTurretTest : public testing_support::PhysicsFixture {
protected:
    // The order matters: the registry exists before the turret is activated, and the player is
    // registered before the closing step, which gives the turret its first look at both.
    void SetUp() override {
        registry_ = &testing_support::MakeTargetRegistry();
        rig_ = std::make_unique<LauncherRig<qvVWRocketLauncher, qvVWRocketWeapon>>(std::vector<std::vector<int>>{{50}});
        rig_->launcher->isPlayer = false;
        tower = &rig_->mount->AddComponent<qvVWAITower>();
        tower->rocketLauncher = Ref<qvVWRocketLauncher>(rig_->launcher);
        tower->maxHealth = 300;
        // Deliberately different from maxHealth, so that the start-up test can tell that the
        // turret filled its health up to 300 instead of keeping what it was given.
        tower->currentHealth = 20.0f;
        rig_->Activate();
        player = &MakeBox("Player", Vector3::zero, Vector3(1.0f, 2.0f, 1.0f));
        registry_->SetPlayer(Ref<Transform>(&player->GetTransform()), Vector3::up);
        Step();
    }

    // Puts the player's feet `distance` meters out at `degrees` off the turret's forward axis, `height` up.
    void PlacePlayer(float degrees, float distance, float height = 0.0f) {
        // The angle runs from +Z towards +X: 0 degrees at 50 m gives x 0 and z 50, while 95
        // degrees gives x about 49.8 and z about -4.4, slightly behind. The player box is 2 high,
        // so its centre goes 1 above `height`.
        float radians = degrees * Mathf::Deg2Rad;
        player->GetTransform().SetPosition(
            Vector3(Mathf::Sin(radians) * distance, height + 1.0f, Mathf::Cos(radians) * distance));
        // Runs a step after the move, so that the caller checks the turret against the new
        // position.
        Step();
    }

    // Owns the rig. The raw pointers below own nothing; SetUp fills them in and they are null
    // before it.
    std::unique_ptr<LauncherRig<qvVWRocketLauncher, qvVWRocketWeapon>> rig_;
    qvVWAITower* tower = nullptr;
    GameObject* player = nullptr;
    qvTargetManager* registry_ = nullptr;
};

TEST_F(VehicleTurretTest, StartsWithItsOwnHealthAndItsLauncherOn) {
    EXPECT_FLOAT_EQ(tower->GetCurrentHealth(), 300.0f);
    EXPECT_TRUE(tower->IsAvailable());
    EXPECT_TRUE(rig_->launcher->isOnAction);
    // The launcher must name the turret itself as the sender of its rockets, not the mount's
    // parent or nothing.
    EXPECT_EQ(rig_->launcher->sender.Resolve(), &tower->GetTransform());
}

using VehicleTurretWithoutRegistryTest = testing_support::PhysicsFixture;

// The turret finds its player through the lock-on's registry; in a scene without one it never comes on.
TEST_F(VehicleTurretWithoutRegistryTest, StaysUnavailable) {
    // Same wiring as the fixture above, but with no call to MakeTargetRegistry and no player. The
    // single step gives the turret its chance to come on.
    LauncherRig<qvVWRocketLauncher, qvVWRocketWeapon> rig(std::vector<std::vector<int>>{{50}});
    rig.launcher->isPlayer = false;
    qvVWAITower& tower = rig.mount->AddComponent<qvVWAITower>();
    tower.rocketLauncher = Ref<qvVWRocketLauncher>(rig.launcher);
    rig.Activate();
    Step();
    EXPECT_FALSE(tower.IsAvailable());
    EXPECT_FALSE(rig.launcher->isOnAction);
}

// Range, cone and sight must all agree before FindTarget returns true. Each row spoils at most one
// or two of them.
TEST_F(VehicleTurretTest, EngagesThePlayerOnlyWithinRangeConeAndSight) {
    struct Case {
        const char* name;
        float degrees;
        float distance;
        float height;
        bool wall;
        bool useObscured;
        bool engaged;
    };
    // The fixture leaves the turret's range and cone at their defaults, and the rows bracket them:
    // 8 m is too near, 30 and 50 m are accepted, 120 m is too far; 89 degrees is inside the cone
    // and 95 outside. Changing those defaults means revisiting this table.
    const Case cases[] = {
        {"too close", 0.0f, 8.0f, 0.0f, false, true, false},
        {"in range", 0.0f, 50.0f, 0.0f, false, true, true},
        {"too far", 0.0f, 120.0f, 0.0f, false, true, false},
        {"outside the cone", 95.0f, 50.0f, 0.0f, false, true, false},
        {"outside the cone and high", 95.0f, 50.0f, 30.0f, false, true, false},
        {"behind a wall", 89.0f, 30.0f, 0.0f, true, true, false},
        {"behind a wall, sight not needed", 89.0f, 30.0f, 0.0f, true, false, true},
        {"high up straight ahead", 0.0f, 50.0f, 30.0f, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* wall = nullptr;
        if (c.wall) {
            // At 89 degrees and 30 m the player stands at about x 30, z 0.5. The wall at x 15 is 6
            // wide and 6 high, so it cuts the line of sight about halfway.
            wall = &MakeBox("Wall", Vector3(15.0f, 1.0f, 0.0f), Vector3(1.0f, 6.0f, 6.0f));
        }
        tower->useObscured = c.useObscured;
        PlacePlayer(c.degrees, c.distance, c.height);
        EXPECT_EQ(tower->FindTarget(), c.engaged);
        // Shows that height does not count in the angle: straight ahead at 50 m and 30 m up, an
        // angle measured in space would be about 31 degrees, yet it has to stay below 0.5.
        EXPECT_LT(tower->targetAngle.current, c.degrees + 0.5f);
        if (wall != nullptr) {
            // The wall belongs to this row only; the step lets the removal take effect before the
            // next one.
            Object::Destroy(Ref<Object>(wall));
            Step();
        }
    }
}

TEST_F(VehicleTurretTest, FiresAtTheLaunchersRateWhileEngagedAndNotOnceDead) {
    rig_->launcher->shootFrequency = 2.0f;
    int launches = 0;
    // Subscribed before the player comes into range, so that no launch goes uncounted.
    rig_->launcher->OnLaunch.Subscribe([&launches] { ++launches; });
    PlacePlayer(0.0f, 40.0f);
    RunFor(5.0);
    // At one launch every 2 s, a shot right at the start would make three in 5 s (0, 2 and 4 s).
    // Two means that the first shot waits as well.
    EXPECT_EQ(launches, 2);
    // 1000 damage is far beyond the 300 health. The next 5 s would be long enough for more
    // launches if the turret were still engaged.
    tower->TakeDamage(DamageRecord(1000));
    RunFor(5.0);
    EXPECT_EQ(launches, 2);
}

// Builds cars with a HUD on demand, since the number of rounds differs from case to case.
class VehicleAmmoHudTest : public testing_support::EngineFixture {
protected:
    // Borrowed pointers to what MakeCar built; they are meant for use until the next MakeCar call
    // replaces the rig.
    struct Car {
        qvCarAssistantDCC* car = nullptr;
        qvDCCAmmo2DHUD* hud = nullptr;
        GameObject* panel = nullptr;
    };

    Car MakeCar(int rounds) {
        // A second call replaces the earlier rig. The new one is built before the old one is
        // released, so both exist for a moment.
        rig_ =
            std::make_unique<LauncherRig<qvVWGunLauncher, vShooterWeaponBase>>(std::vector<std::vector<int>>{{rounds}});
        rig_->launcher->weaponName = "Cannon";
        Car made;
        made.car = &rig_->mount->AddComponent<qvCarAssistantDCC>();
        made.car->gunLauncher = Ref<qvVWGunLauncher>(rig_->launcher);
        GameObject& hudObject = GameObject::Create("AmmoHUD");
        // The HUD sits below the mount that carries the car. The loose HUD in a later test has no
        // such parent and switches itself off.
        hudObject.GetTransform().SetParent(&rig_->mount->GetTransform(), false);
        made.hud = &hudObject.AddComponent<qvDCCAmmo2DHUD>();
        // The panel is a separate object, not a child or parent of the HUD's object, so hiding it
        // leaves the HUD running and able to show it again.
        made.panel = &GameObject::Create("AmmoPanel");
        made.hud->ammoPanel = Ref<Transform>(&made.panel->GetTransform());
        made.hud->weaponItemPrefab = Ref<GameObject>(&MakeItemTemplate());
        rig_->Activate();
        // Gives the HUD time to set up its `cannon` line, which the panel test asserts straight
        // after MakeCar returns.
        RunFrames(2);
        return made;
    }

    // Makes the line the HUD uses as its prefab: a parent with two child texts, both wired to the
    // qvVehicleAmmoItem. The wiring has to be complete here because the tests read both texts
    // through `cannon`.
    GameObject& MakeItemTemplate() {
        GameObject& line = World::Current().CreateTemplateObject("AmmoLine");
        GameObject& name = World::Current().CreateTemplateObject("Name");
        GameObject& amount = World::Current().CreateTemplateObject("Amount");
        name.GetTransform().SetParent(&line.GetTransform(), false);
        amount.GetTransform().SetParent(&line.GetTransform(), false);
        auto& item = line.AddComponent<qvVehicleAmmoItem>();
        item.nameText = Ref<Text>(&name.AddComponent<Text>());
        item.amountText = Ref<Text>(&amount.AddComponent<Text>());
        return line;
    }

    std::unique_ptr<LauncherRig<qvVWGunLauncher, vShooterWeaponBase>> rig_;
};

TEST_F(VehicleAmmoHudTest, ThePanelShowsTheGunWhileTheCarIsDriven) {
    // Unlimited ammunition is shown as a dash instead of its marker value; a counted supply is
    // shown as the plain number.
    const std::pair<int, const char*> cases[] = {{qvVWLauncher::INFINITE_AMMO, "-"}, {250, "250"}};
    for (auto [rounds, shown] : cases) {
        SCOPED_TRACE(shown);
        Car made = MakeCar(rounds);
        ASSERT_TRUE(made.hud->cannon);
        EXPECT_EQ(made.hud->cannon->nameText->text, "Cannon");
        EXPECT_FALSE(made.panel->IsActiveSelf()) << "nobody drives yet";
        made.car->SetDriven(true);
        // The panel follows the driven state when the HUD updates, so each SetDriven needs a frame
        // before the check.
        Tick();
        EXPECT_TRUE(made.panel->IsActiveSelf());
        EXPECT_EQ(made.hud->cannon->amountText->text, shown);
        made.car->SetDriven(false);
        Tick();
        EXPECT_FALSE(made.panel->IsActiveSelf());
    }
    EXPECT_EQ(qvDCCAmmo2DHUD::AmmoText(7), "7");
}

TEST_F(VehicleAmmoHudTest, AHudWithoutACarSwitchesItselfOff) {
    GameObject& loose = GameObject::Create("LooseHUD");
    auto& hud = loose.AddComponent<qvDCCAmmo2DHUD>();
    // The panel is assigned, yet the HUD stands on a root object with no car above it.
    hud.ammoPanel = Ref<Transform>(&GameObject::Create("Panel").GetTransform());
    RunFrames(2);
    EXPECT_FALSE(hud.IsEnabled());
}

TEST_F(VehicleAmmoHudTest, TheDemoToggleWalksEveryLauncherAndBackToTheMachineGun) {
    GameObject& bench = GameObject::Create("Bench");
    auto& demo = bench.AddComponent<qvVWDemoTrigger>();
    // The last argument is the virtual button that is registered below and pressed in the loop.
    demo.toggleLauncherInput = InputBinding("", "", "DemoToggle");
    demo.lockCursor = false;
    GameObject& mounts = GameObject::Create("Mounts");
    // These launchers have no holders or weapons. That is enough here, since the test looks only
    // at the selection and the name text.
    demo.gunLauncher = Ref<qvVWGunLauncher>(&mounts.AddComponent<qvVWGunLauncher>());
    demo.groupingGunLauncher = Ref<qvVWGroupingGunLauncher>(&mounts.AddComponent<qvVWGroupingGunLauncher>());
    demo.rocketLauncher = Ref<qvVWRocketLauncher>(&mounts.AddComponent<qvVWRocketLauncher>());
    demo.homingRocketLauncher = Ref<qvVWRocketLauncher>(&mounts.AddComponent<qvVWRocketLauncher>());
    demo.predictionHomingRocketLauncher = Ref<qvVWRocketLauncher>(&mounts.AddComponent<qvVWRocketLauncher>());
    auto& text = GameObject::Create("WeaponName").AddComponent<Text>();
    demo.weaponNameText = Ref<Text>(&text);
    demo.gunLauncher->weaponName = "MG";
    demo.homingRocketLauncher->weaponName = "Homing";
    CrossPlatformInputManager::RegisterVirtualButton("DemoToggle");
    Tick();
    EXPECT_EQ(text.text, "Current Weapon: MG");
    // Starting from the machine gun, four presses visit the other launchers and the fifth wraps
    // round to the first. The order of the rows is the order the toggle must follow.
    const std::pair<qvVWDemoTrigger::LauncherType, qvVWLauncher*> walk[] = {
        {qvVWDemoTrigger::LauncherType::GroupingMachinegun, demo.groupingGunLauncher.Resolve()},
        {qvVWDemoTrigger::LauncherType::Rocket, demo.rocketLauncher.Resolve()},
        {qvVWDemoTrigger::LauncherType::HomingRocket, demo.homingRocketLauncher.Resolve()},
        {qvVWDemoTrigger::LauncherType::PreditionHomingRocket, demo.predictionHomingRocketLauncher.Resolve()},
        {qvVWDemoTrigger::LauncherType::Machinegun, demo.gunLauncher.Resolve()},
    };
    for (auto [type, launcher] : walk) {
        testing_support::PressVirtualButton(GetEngine(), "DemoToggle");
        EXPECT_EQ(demo.currentLauncherIndex, type);
        EXPECT_EQ(demo.currentLauncher.Resolve(), launcher);
        if (type == qvVWDemoTrigger::LauncherType::HomingRocket) {
            EXPECT_EQ(text.text, "Current Weapon: Homing");
        }
    }
    // Buttons are registered through static calls, so this one is taken back here and does not
    // linger for later tests.
    CrossPlatformInputManager::UnRegisterVirtualButton("DemoToggle");
}

}  // namespace
