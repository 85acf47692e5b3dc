#include "world/WorldTypes.h"

#include "engine/core/TypeTable.h"
#include "world/ASH_FlyingEnemyAI.h"
#include "world/BuffaloController.h"
#include "world/CarHandler.h"
#include "world/DolphinController.h"
#include "world/DummyRobots.h"
#include "world/HelicopterController.h"
#include "world/PedestrianManager.h"
#include "world/RobotController.h"
#include "world/TrafficCarSpawner.h"
#include "world/UIManager.h"
#include "packages/thirdperson/WaypointArea.h"
#include "world/VehicleSpawner.h"
#include "world/vGroupAI.h"
#include "world/vManualPosition.h"
#include "world/vObjectPooling.h"
#include "world/vObjectPoolingZone.h"
#include "world/vSpawnerSettings.h"
#include "world/vZonePosition.h"

void RegisterWorldTypes(engine::TypeRegistry& registry) {
    registry.Add<UIManager>("UIManager");
    registry.Add<TrafficCarSpawner>("TrafficCarSpawner");
    registry.Add<BuffaloController>("BuffaloController");
    registry.Add<RobotController>("RobotController");
    registry.Add<DolphinController>("DolphinController");
    registry.Add<HelicopterController>("HelicopterController");
    registry.Add<VehicleSpawner>("VehicleSpawner");
    registry.Add<PedestrianManager>("PedestrianManager");
    registry.Add<CarHandler>("CarHandler");
    registry.Add<DummyRobots>("DummyRobots");
    registry.Add<ASH_FlyingEnemyAI>("ASH_FlyingEnemyAI");
    registry.Add<vGroupAI>("vGroupAI");
    registry.Add<vSpawnerSettings>("vSpawnerSettings");
    registry.Add<vManualPosition>("vManualPosition");
    registry.Add<vZonePosition>("vZonePosition");
    registry.Add<vObjectPooling>("vObjectPooling");
    registry.Add<vObjectPoolingZone>("vObjectPoolingZone");
}
