#include "addon/abilities/AbilityTypes.h"

#include "addon/abilities/qvGrapplingHook.h"
#include "addon/abilities/qvGrapplingRope.h"
#include "addon/abilities/qvLandingRoll.h"
#include "addon/abilities/qvIndicator.h"
#include "addon/abilities/qvLockOn.h"
#include "addon/abilities/qvLockOnBasic.h"
#include "addon/abilities/qvLockOnMelee.h"
#include "addon/abilities/qvLockOnShooter.h"
#include "addon/abilities/qvMultiJump.h"
#include "addon/abilities/qvSoftFlying.h"
#include "addon/abilities/qvSwimming.h"
#include "addon/abilities/qvTarget.h"
#include "addon/abilities/qvTargetManager.h"
#include "addon/abilities/qvWallRun.h"
#include "engine/core/TypeInfo.h"

void RegisterAbilityTypes(engine::TypeRegistry& registry) {
    registry.Add<qvGrapplingHook>("qvGrapplingHook");
    registry.Add<qvGrapplingRope>("qvGrapplingRope");
    registry.Add<qvLandingRoll>("qvLandingRoll");
    registry.Add<qvLockOn>("qvLockOn");
    registry.Add<qvLockOnBasic>("qvLockOnBasic");
    registry.Add<qvLockOnMelee>("qvLockOnMelee");
    registry.Add<qvLockOnShooter>("qvLockOnShooter");
    registry.Add<qvTargetManager>("qvTargetManager");
    registry.Add<qvTarget>("qvTarget");
    registry.Add<qvIndicator>("qvIndicator");
    registry.Add<qvMultiJump>("qvMultiJump");
    registry.Add<qvSoftFlying>("qvSoftFlying");
    registry.Add<qvSwimming>("qvSwimming");
    registry.Add<qvWallRun>("qvWallRun");
}
