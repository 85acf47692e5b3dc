// What the gameplay scene sets for the weapon car, its launchers and panel, the bench, the range, the turret and
// the heroes' rocket detectors.
#include "tests/support/SceneWiring.h"

namespace {

// The three racks on the car share qvVWRocketLauncher, and each has a child called RocketTube, so
// only the rack's name in the path separates plain, homing and prediction rockets.
// VehicleWeaponsBench lists five launcher fields, a number that matches the five mounts on
// WeaponCar, while the car's own qvCarAssistantDCC lists just gunLauncher and rocketLauncher.
// Dotted names reach into a nested member: GunMount lists only horizontalRotator.rotator,
// TurretHead also verticalRotator.rotator, and the other mounts list no rotator. TurretTube lists
// projectile without dummyRocket, unlike the tubes on the car.
const testing_support::SceneWiring kVehicleWeaponsWiring{
    "vehicle weapons",
    {
        {"GamePlay", "WeaponCar", "qvCarAssistantDCC", {"gunLauncher", "rocketLauncher"}},
        {"GamePlay",
         "WeaponCar/GunMount",
         "qvVWGunLauncher",
         {"weaponHolderContainerList", "angleReference", "horizontalRotator.rotator"}},
        {"GamePlay", "WeaponCar/GunMount/GunLeft", "vShooterWeaponBase", {"projectile"}},
        {"GamePlay", "WeaponCar/GunMount/GunRight", "vShooterWeaponBase", {"projectile"}},
        {"GamePlay",
         "WeaponCar/GroupingMount",
         "qvVWGroupingGunLauncher",
         {"weaponHolderContainerList", "angleReference"}},
        {"GamePlay", "WeaponCar/GroupingMount/GroupingGun", "qvVWGroupingGunWeapon", {"projectile"}},
        {"GamePlay", "WeaponCar/RocketRack", "qvVWRocketLauncher", {"weaponHolderContainerList", "angleReference"}},
        {"GamePlay", "WeaponCar/RocketRack/RocketTube", "qvVWRocketWeapon", {"projectile", "dummyRocket"}},
        {"GamePlay",
         "WeaponCar/HomingRocketRack",
         "qvVWRocketLauncher",
         {"weaponHolderContainerList", "angleReference"}},
        {"GamePlay", "WeaponCar/HomingRocketRack/RocketTube", "qvVWRocketWeapon", {"projectile", "dummyRocket"}},
        {"GamePlay",
         "WeaponCar/PredictionRocketRack",
         "qvVWRocketLauncher",
         {"weaponHolderContainerList", "angleReference"}},
        {"GamePlay", "WeaponCar/PredictionRocketRack/RocketTube", "qvVWRocketWeapon", {"projectile", "dummyRocket"}},
        {"GamePlay", "WeaponCar/AmmoHUD", "qvDCCAmmo2DHUD", {"ammoPanel", "weaponItemPrefab"}},
        {"GamePlay",
         "VehicleWeaponsBench",
         "qvVWDemoTrigger",
         {"gunLauncher", "groupingGunLauncher", "rocketLauncher", "homingRocketLauncher",
          "predictionHomingRocketLauncher", "weaponNameText"}},
        {"GamePlay", "TargetCrate0", "qvVWExternalForceReceiver", {}},
        {"GamePlay", "TargetCrate1", "qvVWExternalForceReceiver", {}},
        {"GamePlay", "TargetWreck", "qvVWDeadExplosion", {"explosionFx"}},
        {"GamePlay", "TargetWreck", "qvVWDealPhysicalDamage", {}},
        {"GamePlay", "RocketTurret", "qvVWAITower", {"rocketLauncher", "myTarget"}},
        {"GamePlay",
         "RocketTurret/TurretHead",
         "qvVWRocketLauncher",
         {"weaponHolderContainerList", "angleReference", "horizontalRotator.rotator", "verticalRotator.rotator"}},
        {"GamePlay", "RocketTurret/TurretHead/TurretTube", "qvVWRocketWeapon", {"projectile"}},
        {"GamePlay", "Hero0", "qvVWRocketDetector", {}},
        {"GamePlay", "Hero1", "qvVWRocketDetector", {}},
    }};

}  // namespace
