#include "packages/thirdperson/ThirdPersonTypes.h"

#include "engine/core/TypeInfo.h"
#include "packages/thirdperson/AICompanion.h"
#include "packages/thirdperson/AIHeadTrack.h"
#include "packages/thirdperson/AIShooterManager.h"
#include "packages/thirdperson/AIStateMachineController.h"
#include "packages/thirdperson/Waypoint.h"
#include "packages/thirdperson/WaypointArea.h"

// The AI classes that stand on the engine and the package alone; the AI character chain, which interleaves the
// package's layers and the add-on's from qvCharacter on, is registered by the add-on core.
void RegisterThirdPersonAITypes(engine::TypeRegistry& registry) {
    registry.Add<AIShooterManager>("AIShooterManager");
    registry.Add<AICompanion>("AICompanion");
    registry.Add<AIHeadTrack>("AIHeadTrack");
    registry.Add<AIStateMachineController>("AIStateMachineController");
    registry.Add<Waypoint>("Waypoint");
    registry.Add<WaypointArea>("WaypointArea");
}
