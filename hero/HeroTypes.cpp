/*
 * Ties each hero component class to the name the type registry knows it by, in a single pass over
 * the registry it is given.
 */
#include "hero/HeroTypes.h"

#include "engine/core/TypeTable.h"
#include "hero/CameraControll.h"
#include "hero/FootCollider.h"
#include "hero/PlayerIKController.h"
#include "hero/PlayerRotation.h"
#include "hero/PlayerWallRun.h"
#include "hero/PowerStonePunch.h"
#include "hero/StonePhysics.h"
#include "hero/SuperHero_CharacterController.h"
#include "hero/SwingingDone.h"
#include "hero/TornadoAbility.h"
#include "hero/TouchJoystick.h"
#include "hero/WallRun.h"

void RegisterHeroTypes(engine::TypeRegistry& registry) {
    // Each string repeats its class name, but the compiler does not compare the two. A renamed
    // class keeps its old string until someone edits it, and a new hero component needs its own
    // line here.
    registry.Add<TouchJoystick>("TouchJoystick");
    registry.Add<FootCollider>("FootCollider");
    registry.Add<StonePhysics>("StonePhysics");
    registry.Add<PowerStonePunch>("PowerStonePunch");
    registry.Add<SuperHero_CharacterController>("SuperHero_CharacterController");
    registry.Add<SwingingDone>("SwingingDone");
    registry.Add<TornadoAbility>("TornadoAbility");
    registry.Add<WallRun>("WallRun");
    registry.Add<PlayerWallRun>("PlayerWallRun");
    registry.Add<CameraControll>("CameraControll");
    registry.Add<PlayerIKController>("PlayerIKController");
    registry.Add<PlayerRotation>("PlayerRotation");
}
