#include "packages/thirdperson/ThirdPersonTypes.h"

#include "addon/core/qvAICompanion.h"
#include "addon/core/qvAIHeadtrack.h"
#include "addon/core/qvAIMotor.h"
#include "addon/core/qvAIShooterManager.h"
#include "addon/core/qvControlAI.h"
#include "addon/core/qvControlAICombat.h"
#include "addon/core/qvControlAIMelee.h"
#include "addon/core/qvControlAIShooter.h"
#include "engine/core/TypeInfo.h"
#include "packages/thirdperson/AICompanion.h"
#include "packages/thirdperson/AIController.h"
#include "packages/thirdperson/AIHeadTrack.h"
#include "packages/thirdperson/AIMotor.h"
#include "packages/thirdperson/AIShooterManager.h"
#include "packages/thirdperson/AIStateMachineController.h"
#include "packages/thirdperson/CombatAI.h"
#include "packages/thirdperson/MeleeAI.h"
#include "packages/thirdperson/ShooterAI.h"
#include "packages/thirdperson/Waypoint.h"
#include "packages/thirdperson/WaypointArea.h"

// The AI chain interleaves the package's layers and the add-on's, each after its base.
void RegisterThirdPersonAITypes(engine::TypeRegistry& registry) {
    registry.Add<AIMotor>("AIMotor");
    registry.Add<qvAIMotor>("qvAIMotor");
    registry.Add<AIController>("AIController");
    registry.Add<qvControlAI>("qvControlAI");
    registry.Add<CombatAI>("CombatAI");
    registry.Add<qvControlAICombat>("qvControlAICombat");
    registry.Add<MeleeAI>("MeleeAI");
    registry.Add<qvControlAIMelee>("qvControlAIMelee");
    registry.Add<ShooterAI>("ShooterAI");
    registry.Add<qvControlAIShooter>("qvControlAIShooter");
    registry.Add<AIShooterManager>("AIShooterManager");
    registry.Add<qvAIShooterManager>("qvAIShooterManager");

    registry.Add<AICompanion>("AICompanion");
    registry.Add<qvAICompanion>("qvAICompanion");
    registry.Add<AIHeadTrack>("AIHeadTrack");
    registry.Add<qvAIHeadtrack>("qvAIHeadtrack");
    registry.Add<AIStateMachineController>("AIStateMachineController");
    registry.Add<Waypoint>("Waypoint");
    registry.Add<WaypointArea>("WaypointArea");
}
