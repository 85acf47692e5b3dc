/*
 * Adds the ability components to the type registry, one line for each class, under a text name.
 * Each line pairs a class with a string of the same spelling; the two are written separately, so
 * the compiler does not notice when they drift apart. The wave data at the end is handled
 * differently, by a call that registers a loader for its assets. The whole list runs in one call
 * and keeps no state of its own, so a new ability needs its header above and a line in the
 * function.
 */
#include "addon/abilities/AbilityTypes.h"

#include "addon/abilities/qvAngelWing.h"
#include "addon/abilities/qvGrapplingHook.h"
#include "addon/abilities/qvGrapplingHookCollectable.h"
#include "addon/abilities/qvGrapplingHookTarget.h"
#include "addon/abilities/qvGrapplingHookUI.h"
#include "addon/abilities/qvGrapplingRope.h"
#include "addon/abilities/qvGrapplingRopeCollectable.h"
#include "addon/abilities/qvGrapplingRopeUI.h"
#include "addon/abilities/qvHookSpringRope.h"
#include "addon/abilities/qvIndicator.h"
#include "addon/abilities/qvJumpForce.h"
#include "addon/abilities/qvJumpForceTarget.h"
#include "addon/abilities/qvLandingRoll.h"
#include "addon/abilities/qvLockOn.h"
#include "addon/abilities/qvLockOnBasic.h"
#include "addon/abilities/qvLockOnMelee.h"
#include "addon/abilities/qvLockOnShooter.h"
#include "addon/abilities/qvMSwimmingDivingTrigger.h"
#include "addon/abilities/qvMSwimmingExitWaterTrigger.h"
#include "addon/abilities/qvMultiJump.h"
#include "addon/abilities/qvOxygenItem.h"
#include "addon/abilities/qvParticleSizeAdjuster.h"
#include "addon/abilities/qvProjectileWaterSplash.h"
#include "addon/abilities/qvRagdollWaterResistance.h"
#include "addon/abilities/qvRope.h"
#include "addon/abilities/qvScreenCrosshair.h"
#include "addon/abilities/qvSimpleDemoFish.h"
#include "addon/abilities/qvSimpleDemoFlock.h"
#include "addon/abilities/qvSoftFlying.h"
#include "addon/abilities/qvSoftFlyingMelee.h"
#include "addon/abilities/qvSoftFlyingShooter.h"
#include "addon/abilities/qvSoftFlyingWindFxManager.h"
#include "addon/abilities/qvSpringRope.h"
#include "addon/abilities/qvSwimming.h"
#include "addon/abilities/qvSwimmingMelee.h"
#include "addon/abilities/qvSwimmingShooter.h"
#include "addon/abilities/qvTarget.h"
#include "addon/abilities/qvTargetManager.h"
#include "addon/abilities/qvWallRun.h"
#include "addon/abilities/qvWaterAmbient.h"
#include "addon/abilities/qvWaveInteractionData.h"
#include "addon/abilities/qvWaveObjectBuoyancy.h"
#include "engine/core/TypeInfo.h"

// Nothing is checked or returned here: a class left out still compiles as usual and is merely not
// added under its name.
void RegisterAbilityTypes(engine::TypeRegistry& registry) {
    registry.Add<qvHookSpringRope>("qvHookSpringRope");
    registry.Add<qvSpringRope>("qvSpringRope");
    registry.Add<qvRope>("qvRope");
    registry.Add<qvGrapplingHook>("qvGrapplingHook");
    registry.Add<qvGrapplingHookTarget>("qvGrapplingHookTarget");
    registry.Add<qvGrapplingHookUI>("qvGrapplingHookUI");
    registry.Add<qvGrapplingHookCollectable>("qvGrapplingHookCollectable");
    registry.Add<qvGrapplingRope>("qvGrapplingRope");
    registry.Add<qvGrapplingRopeUI>("qvGrapplingRopeUI");
    registry.Add<qvGrapplingRopeCollectable>("qvGrapplingRopeCollectable");
    registry.Add<qvScreenCrosshair>("qvScreenCrosshair");
    registry.Add<qvLandingRoll>("qvLandingRoll");
    registry.Add<qvJumpForce>("qvJumpForce");
    registry.Add<qvJumpForceTarget>("qvJumpForceTarget");
    registry.Add<qvLockOn>("qvLockOn");
    // Variants have lines of their own beside the plain class: the line for qvLockOn does not
    // cover qvLockOnMelee, since each Add names one type.
    registry.Add<qvLockOnBasic>("qvLockOnBasic");
    registry.Add<qvLockOnMelee>("qvLockOnMelee");
    registry.Add<qvLockOnShooter>("qvLockOnShooter");
    registry.Add<qvTargetManager>("qvTargetManager");
    registry.Add<qvTarget>("qvTarget");
    registry.Add<qvIndicator>("qvIndicator");
    registry.Add<qvMultiJump>("qvMultiJump");
    registry.Add<qvAngelWing>("qvAngelWing");
    registry.Add<qvSoftFlying>("qvSoftFlying");
    registry.Add<qvSoftFlyingMelee>("qvSoftFlyingMelee");
    registry.Add<qvSoftFlyingShooter>("qvSoftFlyingShooter");
    registry.Add<qvSoftFlyingWindFxManager>("qvSoftFlyingWindFxManager");
    registry.Add<qvSimpleDemoFish>("qvSimpleDemoFish");
    registry.Add<qvSimpleDemoFlock>("qvSimpleDemoFlock");
    registry.Add<qvSwimming>("qvSwimming");
    registry.Add<qvSwimmingMelee>("qvSwimmingMelee");
    registry.Add<qvSwimmingShooter>("qvSwimmingShooter");
    registry.Add<qvMSwimmingDivingTrigger>("qvMSwimmingDivingTrigger");
    registry.Add<qvMSwimmingExitWaterTrigger>("qvMSwimmingExitWaterTrigger");
    registry.Add<qvOxygenItem>("qvOxygenItem");
    registry.Add<qvProjectileWaterSplash>("qvProjectileWaterSplash");
    registry.Add<qvWaterAmbient>("qvWaterAmbient");
    registry.Add<qvRagdollWaterResistance>("qvRagdollWaterResistance");
    registry.Add<qvWaveObjectBuoyancy>("qvWaveObjectBuoyancy");
    registry.Add<qvParticleSizeAdjuster>("qvParticleSizeAdjuster");
    registry.Add<qvWallRun>("qvWallRun");
    // This call is not given the registry, so unlike the lines above it passes no name and no type
    // to `registry`. Dropping it would leave the component lines intact but take away the
    // registration of the loader for these assets.
    qvWaveInteractionData::RegisterAssetLoader();
}
