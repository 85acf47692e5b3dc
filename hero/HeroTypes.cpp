#include "hero/HeroTypes.h"

#include "engine/core/TypeTable.h"
#include "hero/FootCollider.h"
#include "hero/TouchJoystick.h"

void RegisterHeroTypes(engine::TypeRegistry& registry) {
    registry.Add<TouchJoystick>("TouchJoystick");
    registry.Add<FootCollider>("FootCollider");
}
