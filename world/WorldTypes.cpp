#include "world/WorldTypes.h"

#include "engine/core/TypeTable.h"
#include "world/AIHelicopterController.h"
#include "world/BikeManager.h"
#include "world/BuffaloController.h"
#include "world/CanvasSortOrderToggle.h"
#include "world/CarCamera.h"
#include "world/CarHandler.h"
#include "world/FinishPointHandler.h"
#include "world/CharacterControl.h"
#include "world/CharacterModification.h"
#include "world/CircularMovement.h"
#include "world/CrocodileController.h"
#include "world/DccCamPosition.h"
#include "world/Dcc_DeadReset.h"
#include "world/Deadbody.h"
#include "world/DolphinController.h"
#include "world/DummyRobots.h"
#include "world/Enemy.h"
#include "world/FollowCamera.h"
#include "world/HandleTyreGrip.h"
#include "world/HelicopterController.h"
#include "world/Hit.h"
#include "world/Missile.h"
#include "world/PedestrianManager.h"
#include "world/QueuandDequeue.h"
#include "world/RobotController.h"
#include "world/TrafficCarSpawner.h"
#include "world/UIManager.h"
#include "world/VehicleHandler.h"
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
    registry.Add<FinishPointHandler>("FinishPointHandler");
    registry.Add<DummyRobots>("DummyRobots");
    registry.Add<CrocodileController>("CrocodileController");
    registry.Add<FollowCamera>("FollowCamera");
    registry.Add<AIHelicopterController>("AIHelicopterController");
    registry.Add<BikeManager>("BikeManager");
    registry.Add<CanvasSortOrderToggle>("CanvasSortOrderToggle");
    registry.Add<CarCamera>("CarCamera");
    registry.Add<CharacterControl>("CharacterControl");
    registry.Add<CharacterModification>("CharacterModification");
    registry.Add<CircularMovement>("CircularMovement");
    registry.Add<DccCamPosition>("DccCamPosition");
    registry.Add<Dcc_DeadReset>("Dcc_DeadReset");
    registry.Add<Deadbody>("Deadbody");
    registry.Add<Enemy>("Enemy");
    registry.Add<HandleTyreGrip>("HandleTyreGrip");
    registry.Add<Hit>("Hit");
    registry.Add<Missile>("Missile");
    registry.Add<QueuandDequeue>("QueuandDequeue");
    registry.Add<VehicleHandler>("VehicleHandler");
}
