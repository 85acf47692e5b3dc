/*
 * Puts the vehicle add-on's components into the type registry, pairing each class with the name it
 * is registered under. The list holds no more than that pairing: a class states its own fields,
 * operations and base in its static Describe. Plain records such as qvVehicleEntry and
 * VehicleEntrySeat do not appear, because they travel through their FieldCodec inside the
 * component that owns them. A new component needs its header above and a line in the function
 * below.
 */
#include "addon/vehicles/VehicleTypes.h"

#include "addon/vehicles/ExplosionFuse.h"
#include "addon/vehicles/ProjectileImpactSpawner.h"
#include "addon/vehicles/qvBoostExplostionPlayer.h"
#include "addon/vehicles/qvBoostOneShotPlayer.h"
#include "addon/vehicles/qvBoostPlayer.h"
#include "addon/vehicles/qvBrakeLight.h"
#include "addon/vehicles/qvCarAssistantDCC.h"
#include "addon/vehicles/qvDCCAmmo2DHUD.h"
#include "addon/vehicles/qvExhaustManager.h"
#include "addon/vehicles/qvGroundSmokeEmitter.h"
#include "addon/vehicles/qvHeadLight.h"
#include "addon/vehicles/qvMotorcycle.h"
#include "addon/vehicles/qvMotorcycleBase.h"
#include "addon/vehicles/qvMotorcycleInput.h"
#include "addon/vehicles/qvMotorcycleRearAxle.h"
#include "addon/vehicles/qvMotorcycleRider.h"
#include "addon/vehicles/qvMotorcycleRiderBasic.h"
#include "addon/vehicles/qvMotorcycleRiderMelee.h"
#include "addon/vehicles/qvMotorcycleRiderShooter.h"
#include "addon/vehicles/qvMotorcycleShockAbsorber.h"
#include "addon/vehicles/qvMotorcycleWheel.h"
#include "addon/vehicles/qvSpeedometer.h"
#include "addon/vehicles/qvVWAITower.h"
#include "addon/vehicles/qvVWDeadExplosion.h"
#include "addon/vehicles/qvVWDealExplosionDamage.h"
#include "addon/vehicles/qvVWDealPhysicalDamage.h"
#include "addon/vehicles/qvVWDemoTrigger.h"
#include "addon/vehicles/qvVWExternalForceReceiver.h"
#include "addon/vehicles/qvVWGroupingGunLauncher.h"
#include "addon/vehicles/qvVWGroupingGunWeapon.h"
#include "addon/vehicles/qvVWGunLauncher.h"
#include "addon/vehicles/qvVWLauncher.h"
#include "addon/vehicles/qvVWPredictionHomingRocketProjectile.h"
#include "addon/vehicles/qvVWRocketDetector.h"
#include "addon/vehicles/qvVWRocketLauncher.h"
#include "addon/vehicles/qvVWRocketProjectile.h"
#include "addon/vehicles/qvVWRocketWeapon.h"
#include "addon/vehicles/qvVehicleAmmoItem.h"
#include "addon/vehicles/qvVehicleAssistant.h"
#include "addon/vehicles/qvVehicleGetOnOff.h"
#include "addon/vehicles/qvVehicleLight.h"
#include "addon/vehicles/qvVehicleRider.h"
#include "addon/vehicles/qvVehicleRiderMelee.h"
#include "addon/vehicles/qvVehicleRiderShooter.h"
#include "addon/vehicles/qvVehicleStatus.h"
#include "engine/core/TypeInfo.h"

// Adds to the registry passed in and keeps nothing itself. There is no result to check and no test
// for a name already present, so the function is written to run once per registry.
void RegisterAddonVehicleTypes(engine::TypeRegistry& registry) {
    // The name is a separate string, so renaming a class in code does not change it. Here each
    // string equals its class name, and data that refers to a type by name depends on it staying
    // the same.
    registry.Add<qvVehicleAssistant>("qvVehicleAssistant");
    registry.Add<qvVehicleRider>("qvVehicleRider");
    registry.Add<qvVehicleRiderMelee>("qvVehicleRiderMelee");
    registry.Add<qvVehicleRiderShooter>("qvVehicleRiderShooter");
    registry.Add<qvVehicleGetOnOff>("qvVehicleGetOnOff");
    registry.Add<qvMotorcycleRider>("qvMotorcycleRider");
    registry.Add<qvMotorcycleRiderBasic>("qvMotorcycleRiderBasic");
    registry.Add<qvMotorcycleRiderMelee>("qvMotorcycleRiderMelee");
    registry.Add<qvMotorcycleRiderShooter>("qvMotorcycleRiderShooter");
    registry.Add<qvVWDeadExplosion>("qvVWDeadExplosion");
    registry.Add<qvVWLauncher>("qvVWLauncher");
    registry.Add<qvVWRocketLauncher>("qvVWRocketLauncher");
    registry.Add<qvVWGunLauncher>("qvVWGunLauncher");
    registry.Add<qvVWGroupingGunLauncher>("qvVWGroupingGunLauncher");
    registry.Add<qvVWGroupingGunWeapon>("qvVWGroupingGunWeapon");
    registry.Add<qvVWRocketWeapon>("qvVWRocketWeapon");
    registry.Add<qvVWRocketProjectile>("qvVWRocketProjectile");
    // This class has no header of its own in the list above; its definition arrives through
    // another of the included headers, so removing one that looks unneeded can break this line.
    registry.Add<qvVWHomingRocketProjectile>("qvVWHomingRocketProjectile");
    registry.Add<qvVWPredictionHomingRocketProjectile>("qvVWPredictionHomingRocketProjectile");
    registry.Add<qvVWRocketDetector>("qvVWRocketDetector");
    // Also defined by way of another included header, like the homing projectile.
    registry.Add<qvVWDealDamage>("qvVWDealDamage");
    registry.Add<qvVWDealExplosionDamage>("qvVWDealExplosionDamage");
    registry.Add<qvVWDealPhysicalDamage>("qvVWDealPhysicalDamage");
    registry.Add<qvVWExternalForceReceiver>("qvVWExternalForceReceiver");
    registry.Add<qvVWAITower>("qvVWAITower");
    // Its Describe names qvVehicleAssistant as the base, which the first line of the list has
    // already added by this point.
    registry.Add<qvCarAssistantDCC>("qvCarAssistantDCC");
    registry.Add<qvDCCAmmo2DHUD>("qvDCCAmmo2DHUD");
    // Its Describe is defined beside that of qvDCCAmmo2DHUD, the HUD that creates these items from
    // a prefab.
    registry.Add<qvVehicleAmmoItem>("qvVehicleAmmoItem");
    registry.Add<qvVWDemoTrigger>("qvVWDemoTrigger");
    registry.Add<ProjectileImpactSpawner>("ProjectileImpactSpawner");
    registry.Add<ExplosionFuse>("ExplosionFuse");
    registry.Add<qvMotorcycleBase>("qvMotorcycleBase");
    registry.Add<qvMotorcycle>("qvMotorcycle");
    registry.Add<qvMotorcycleWheel>("qvMotorcycleWheel");
    registry.Add<qvMotorcycleRearAxle>("qvMotorcycleRearAxle");
    registry.Add<qvMotorcycleShockAbsorber>("qvMotorcycleShockAbsorber");
    registry.Add<qvMotorcycleInput>("qvMotorcycleInput");
    // This player and the one-shot player name qvParticlePlayer as their base, and the burst
    // player names qvBehaviour. Neither base is added here, so they have to be in the registry
    // beforehand.
    registry.Add<qvBoostPlayer>("qvBoostPlayer");
    registry.Add<qvBoostOneShotPlayer>("qvBoostOneShotPlayer");
    // The spelling matches the class, and both must be kept together.
    registry.Add<qvBoostExplostionPlayer>("qvBoostExplostionPlayer");
    registry.Add<qvExhaustManager>("qvExhaustManager");
    registry.Add<qvGroundSmokeEmitter>("qvGroundSmokeEmitter");
    registry.Add<qvVehicleLight>("qvVehicleLight");
    // Describes no fields of its own, just its base qvVehicleLight, which is added on the line
    // before.
    registry.Add<qvBrakeLight>("qvBrakeLight");
    registry.Add<qvHeadLight>("qvHeadLight");
    registry.Add<qvSpeedometer>("qvSpeedometer");
    registry.Add<qvVehicleStatus>("qvVehicleStatus");
}
