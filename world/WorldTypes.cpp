#include "world/WorldTypes.h"

#include "engine/core/TypeTable.h"
#include "world/BuffaloController.h"
#include "world/CarHandler.h"
#include "world/CrocodileController.h"
#include "world/DolphinController.h"
#include "world/DummyRobots.h"
#include "world/FollowCamera.h"
#include "world/HelicopterController.h"
#include "world/PedestrianManager.h"
#include "world/RobotController.h"
#include "world/TrafficCarSpawner.h"
#include "world/UIManager.h"
#include "world/VehicleSpawner.h"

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
    registry.Add<CrocodileController>("CrocodileController");
    registry.Add<FollowCamera>("FollowCamera");
}
