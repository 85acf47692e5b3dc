/*
 * Gives the engine's type registry the gameplay component classes, each under a string equal to
 * its class name. The registry belongs to the caller and is only filled here.
 */
#include "gameplay/GameplayTypes.h"

#include "engine/core/TypeTable.h"
#include "gameplay/BoatController.h"
#include "gameplay/BoatModeController.h"
#include "gameplay/Bottle.h"
#include "gameplay/BottleShootingGameManager.h"
#include "gameplay/CheckDistance.h"
#include "gameplay/Checkpoint.h"
#include "gameplay/DistanceTracker.h"
#include "gameplay/Duck.h"
#include "gameplay/DuckLevelManager.h"
#include "gameplay/DuckShootingGameManager.h"
#include "gameplay/FishBehavior.h"
#include "gameplay/FishModeController.h"
#include "gameplay/HelicopterModeController.h"
#include "gameplay/LevelManager.h"
#include "gameplay/MissionTrigger.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "gameplay/PopupPanelManager.h"
#include "gameplay/colliiondetection.h"
#include "gameplay/uGUITools.h"

// A new component needs both its include above and an Add line here. The compiler checks the type
// but not the string, so a mistyped name still builds and registers the class under the wrong
// name. Odd spellings such as "colliiondetection" match the class and its header, and have to be
// changed in all of those places or in none.
void RegisterGameplayTypes(engine::TypeRegistry& registry) {
    registry.Add<PlayerSkinsHandler>("PlayerSkinsHandler");
    registry.Add<CheckDistance>("CheckDistance");
    registry.Add<DistanceTracker>("DistanceTracker");
    registry.Add<HelicopterModeController>("HelicopterModeController");
    registry.Add<BoatModeController>("BoatModeController");
    registry.Add<FishModeController>("FishModeController");
    registry.Add<BottleShootingGameManager>("BottleShootingGameManager");
    registry.Add<DuckShootingGameManager>("DuckShootingGameManager");
    registry.Add<colliiondetection>("colliiondetection");
    registry.Add<LevelManager>("LevelManager");
    registry.Add<Bottle>("Bottle");
    registry.Add<DuckLevelManager>("DuckLevelManager");
    registry.Add<Duck>("Duck");
    registry.Add<BoatController>("BoatController");
    registry.Add<FishBehavior>("FishBehavior");
    registry.Add<Checkpoint>("Checkpoint");
    registry.Add<MissionTrigger>("MissionTrigger");
    registry.Add<PopupPanelManager>("PopupPanelManager");
    registry.Add<uGUITools>("uGUITools");
}
