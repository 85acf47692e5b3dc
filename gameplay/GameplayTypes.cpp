#include "gameplay/GameplayTypes.h"

#include "engine/core/TypeTable.h"
#include "gameplay/BoatModeController.h"
#include "gameplay/BottleShootingGameManager.h"
#include "gameplay/CheckDistance.h"
#include "gameplay/DistanceTracker.h"
#include "gameplay/DuckShootingGameManager.h"
#include "gameplay/FishModeController.h"
#include "gameplay/HelicopterModeController.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "gameplay/colliiondetection.h"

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
}
