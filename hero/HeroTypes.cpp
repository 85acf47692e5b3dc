#include "hero/HeroTypes.h"

#include "engine/core/TypeTable.h"
#include "hero/FootCollider.h"
#include "hero/PowerStonePunch.h"
#include "hero/StonePhysics.h"
#include "hero/SuperHero_CharacterController.h"
#include "hero/TouchJoystick.h"

void RegisterHeroTypes(engine::TypeRegistry& registry) {
    registry.Add<TouchJoystick>("TouchJoystick");
    registry.Add<FootCollider>("FootCollider");
    registry.Add<StonePhysics>("StonePhysics");
    registry.Add<PowerStonePunch>("PowerStonePunch");
    registry.Add<SuperHero_CharacterController>("SuperHero_CharacterController");
}
