// What the gameplay scene sets for the hub's motorbike, bodies, rides, teleports and runs.
#include "tests/support/SceneWiring.h"

namespace {

// PlayerSkinsHandler sits on an object that has the same name as its scene, hence GamePlay twice.
// Its fields are split by topic over several tables, so this long list is only the part for bodies
// and rides. An object may have several rows, one per component: Gorilla has the heroes'
// SuperHero_CharacterController with the same four fields and also a BuffaloController, and
// Helicopter0 has a HelicopterController and a RobotController with guns. Component names do not
// always follow the object: Shark shares CrocodileController, CrocodileCamera uses
// DolphineCameraFollow and Boat0 uses CarController.
const testing_support::SceneWiring kHubBodiesWiring{
    "hub bodies and rides",
    {
        {"GamePlay", "GamePlay", "PlayerSkinsHandler",
         {"MotorbikePrefab", "MotorCycleCanvas", "MotorCycleEnterButton", "MotorCycleExitButton", "RobotCanvas",
          "DinoCanvas", "BuffaloCanvas", "GorillaCanvas", "HelicopterCanvas", "CrocodileCanvas",
          "ThirdPersonControls", "PlayerJoystick", "PlayerMeleeControls", "SpwanDinoButton", "SpwanBullButton",
          "GorillaButton", "GorillaAttackButton", "HelicopterButton", "HelicopterExitButton", "CrocodileButton",
          "CrocodileExitButton", "BoatButton", "BoatExitButton", "Robots", "Dinos", "Buffalo", "Gorilla",
          "Helicopter", "DummyHelicopter", "HelicopterCamera", "Crocodile", "DummyCrocodile", "CrocodileSprtes",
          "CrocodileCamera", "Boat", "DummyBoat", "MobileCars", "teleportLocations", "MegaRampVehiclePoint",
          "MegaRamps", "MegaRampVehicles", "CarParkingVehiclePoints", "CarParking", "TankMissionSpwanPoint",
          "TankMissionVehiclePoints", "TankMissionVehicles", "TankMission", "MegaRampSkipButton",
          "MegaRampResetButton", "CarParkingSkipButton", "CarParkingResetButton", "MegaRampSuccessPannel",
          "MegaRampFailPannel", "CarParkingSuccessPannel", "CarParkingFailPannel", "MegaRampPannel",
          "CarParkingPannel"}},
        {"GamePlay", "Hero0", "SuperHero_CharacterController",
         {"RobotPosition", "VehicleSpwanPosition", "ParticleInstantiatedRobot", "PlayerFbx"}},
        {"GamePlay", "Hero1", "SuperHero_CharacterController",
         {"RobotPosition", "VehicleSpwanPosition", "ParticleInstantiatedRobot", "PlayerFbx"}},
        {"GamePlay", "Gorilla", "SuperHero_CharacterController",
         {"RobotPosition", "VehicleSpwanPosition", "ParticleInstantiatedRobot", "PlayerFbx"}},
        {"GamePlay", "Gorilla", "BuffaloController", {}},
        {"GamePlay", "Helicopter0", "HelicopterController", {}},
        {"GamePlay", "Helicopter0", "RobotController", {"guns"}},
        {"GamePlay", "HelicopterCamera", "FollowTargetCamera", {}},
        {"GamePlay", "CrocodileCamera", "DolphineCameraFollow", {}},
        {"GamePlay", "Dolphin", "DolphinController", {}},
        {"GamePlay", "Crocodile", "CrocodileController", {}},
        {"GamePlay", "Shark", "CrocodileController", {}},
        {"GamePlay", "Boat0", "CarController", {}},
        {"GamePlay", "FreeHelicopterMarker", "DummyRobots", {}},
        {"GamePlay", "MegaRampMarker", "DummyRobots", {}},
        {"GamePlay", "CarParkingMarker", "DummyRobots", {}},
    }};

}  // namespace
