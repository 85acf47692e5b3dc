/*
 * Adds the world's component classes to the type registry, pairing each class with a string name.
 * It is one straight list with no branches and no state of its own; what a class publishes is left
 * to that class, as with the Describe functions of the spawner and weather components. A new world
 * component needs both its include above the function and a line inside it.
 */
#include "world/WorldTypes.h"

#include "packages/thirdperson/WaypointArea.h"
#include "world/AIDolphinController.h"
#include "world/AIHelicopterController.h"
#include "world/ASH_FlyingEnemyAI.h"
#include "world/AirplaneController.h"
#include "world/BikeManager.h"
#include "world/Boat.h"
#include "world/BoatFoamGenerator.h"
#include "world/BuffaloController.h"
#include "world/CanvasSortOrderToggle.h"
#include "world/CarCamera.h"
#include "world/CarHandler.h"
#include "world/CharacterControl.h"
#include "world/CharacterModification.h"
#include "world/CircularMovement.h"
#include "world/ControlPanel.h"
#include "world/CrocodileController.h"
#include "world/DccCamPosition.h"
#include "world/Dcc_DeadReset.h"
#include "world/Deadbody.h"
#include "world/DolphinController.h"
#include "world/DolphineCameraFollow.h"
#include "world/DummyRobots.h"
#include "world/Enemy.h"
#include "world/Engine.h"
#include "world/FinishPointHandler.h"
#include "world/FollowTargetCamera.h"
#include "world/FollowTargetCameraPlane.h"
#include "world/HandleTyreGrip.h"
#include "world/HeliRotorController.h"
#include "world/HelicopterController.h"
#include "world/Hit.h"
#include "world/JetSkiController.h"
#include "world/LookAtTargetController.h"
#include "world/Missile.h"
#include "world/ObjectSpawner.h"
#include "world/PedestrianManager.h"
#include "world/QueuandDequeue.h"
#include "world/RobotController.h"
#include "world/TrafficCarSpawner.h"
#include "world/UIManager.h"
#include "world/VehicleHandler.h"
#include "world/VehicleSpawner.h"
#include "world/WakeGenerator.h"
#include "world/WaterHeightCalculator.h"
#include "world/WeatherManager.h"
#include "world/vGroupAI.h"
#include "world/vManualPosition.h"
#include "world/vObjectPooling.h"
#include "world/vObjectPoolingZone.h"
#include "world/vSpawnerSettings.h"
#include "world/vZonePosition.h"

// The registry is borrowed for the call and nothing here keeps a reference to it. Each class and
// each name appears once in the list, and a new entry should keep it so.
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
    registry.Add<DolphineCameraFollow>("DolphineCameraFollow");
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
    // Each string repeats its class name letter for letter, unusual spellings included, so
    // correcting the spelling of a class is a separate decision from changing its registered name.
    registry.Add<QueuandDequeue>("QueuandDequeue");
    registry.Add<VehicleHandler>("VehicleHandler");
    registry.Add<AIDolphinController>("AIDolphinController");
    registry.Add<AirplaneController>("AirplaneController");
    registry.Add<Boat>("Boat");
    registry.Add<BoatFoamGenerator>("BoatFoamGenerator");
    registry.Add<ControlPanel>("ControlPanel");
    // The leading :: picks the class from the global namespace explicitly, apart from anything of
    // the engine's own; the registered name carries no qualifier.
    registry.Add<::Engine>("Engine");
    registry.Add<FollowTargetCamera>("FollowTargetCamera");
    registry.Add<FollowTargetCameraPlane>("FollowTargetCameraPlane");
    registry.Add<HeliRotorController>("HeliRotorController");
    registry.Add<JetSkiController>("JetSkiController");
    registry.Add<LookAtTargetController>("LookAtTargetController");
    registry.Add<ObjectSpawner>("ObjectSpawner");
    registry.Add<WakeGenerator>("WakeGenerator");
    registry.Add<WaterHeightCalculator>("WaterHeightCalculator");
    registry.Add<WeatherManager>("WeatherManager");
    registry.Add<ASH_FlyingEnemyAI>("ASH_FlyingEnemyAI");
    registry.Add<vGroupAI>("vGroupAI");
    registry.Add<vSpawnerSettings>("vSpawnerSettings");
    // Components that the spawner adds from code at run time are listed too, not just those placed
    // in a scene: this watcher, the zone part and the pooling part.
    registry.Add<vManualPosition>("vManualPosition");
    registry.Add<vZonePosition>("vZonePosition");
    // The two pooling parts share a template base, but it is the concrete classes that are
    // registered, each under its own name. The base has no entry here.
    registry.Add<vObjectPooling>("vObjectPooling");
    registry.Add<vObjectPoolingZone>("vObjectPoolingZone");
}
