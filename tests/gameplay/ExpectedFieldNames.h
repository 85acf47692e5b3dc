/*
 * Supplies three fixed lists of field names, one per component type, as a yardstick that is not
 * drawn from the reflection tables themselves. The lists are plain data, filled once at program
 * start and const from then on. Being inline as well, each vector is a single object for the whole
 * program, however many test sources include the header. A name is plain text, so case,
 * underscores and unusual spellings all count, and a change to a reflected field needs the same
 * change here. The lists are independent: crosshair, for example, stands in two of them and has to
 * be kept up in both.
 */
#pragma once

#include <string>
#include <vector>

// The fields scene data may set on the hub, the hero and the UI manager, in table order, written out by hand so
// that a field renamed, dropped or added in a reflection table shows up in a test as that one name.
namespace gameplay_fields {

// Keep the comma after each name. C++ joins neighbouring string literals, so without the one after
// "Boat" the list would still compile, with a single entry BoatDummyBoat and one name short.
// Several entries differ by very little and are separate fields: GunCounter and GunsCounter,
// PickStoneButton and PickStone_Button, LazerEyeButton and LazerEye_Button. Spellings such as
// _AbilitiesButon, SpwanRobotBool and CrocodileSprtes are keys, so tidying one here without the
// field makes the two sides differ. A new field goes in at the place it has in the table, not
// simply at the end. The static Instance that tests reach the hub through is not listed.
inline const std::vector<std::string> kHub = {
    "_PlayerHandler", "_AbilitiesButon", "_AttacksButon", "CharacterCounter", "SkinCounter", "HairCounter",
    "HelmetCounter", "AbilityCounter", "AttackCounter", "ThunderClapCounter", "AtomicRushCounter", "AreaRageCounter",
    "ThrowStoneCounter", "ThrowVehicleCounter", "PunchFollowCounter", "ThunderClapText", "AtomicRushText",
    "AreaRageText", "ThrowStoneText", "ThrowVehicleText", "PunchFollowText", "GunPrice", "GunCounter", "GunsCounter",
    "GunImageCount", "RewardCount", "AbiltitesRecount", "CarCounter", "BikeCounter", "HelicopterCount",
    "CrocodileCount", "BoatCount", "RobotCount", "DinoCount", "MobilePanelOpenCounter", "RampandParkingCount",
    "MegaRampCount", "MegaRampVehicleCount", "CarParkingCount", "CarParkingVehicleCount", "TankMissionCount",
    "VehicleRewardSpriteCount", "currentLocationIndex", "randomIndex", "currentClipIndex", "equipArea",
    "SelectedPlayer", "_SuperHeroController", "_vThirdPersonController", "_vThirdPersonAnimator", "cc",
    "_vGenericAnimation", "_qvThirdPersonMotor", "_qvVehicleRider", "_rigidbody", "_CharacterState",
    "_vThirdPersonCamera", "TrafficComponenet", "_bl_MiniMap", "_bl_MiniMapCanvas", "_PedestrianManager",
    "_CheckDistance", "_VehicleSpawner", "_UIManager", "_FishModeController", "_BoatModeController",
    "_HelicopterModeController", "_DistanceTracker", "_BottleShootingGameManager", "_DuckShootingGameManager",
    "BottleShootingBool", "DuckShootingBool", "MotorbikeBool", "SpwanRobotBool", "SpwanDinoBool", "BuffaloSpawnBool",
    "GorillaSpawnBool", "GorillaAttackBool", "HelicopterSpawnBool", "CrocodileSpawnBool", "CrocodileMissionBool",
    "BoatSpawnBool", "MegaRampBool", "PlayerMegaRampBool", "CarParkingBool", "PlayerCarParkingBool", "TankMissionBool",
    "Flying", "EquipGunBool", "GunBullets", "MoveJoyStickBool", "EnterHomeBool", "crosshairBool", "RopeBool",
    "ScrollBool", "SelectMobileCarsBool", "PannelSwitchBool", "PauseMediumBanner", "isMuted", "isLocked", "isShooting",
    "isIncreaseButton", "isPressing", "immediate", "RewardVideo_SpawnBike", "RewardVideo_SpawnRobot",
    "RewardVideo_SpawnDino", "RewardVideo_SpawnBull", "RewardVideo_SpawnGorilla", "RewardVideo_SpawnHelicopter",
    "RewardVideo_SpawnCrocodile", "RewardVideo_SpawnBoat", "Robot_Bullets", "Dino_Bullets", "RobotBulletCountBool",
    "CarBulletCountBool", "BikeBulletCountBool", "HelicopterBulletCountBool", "PickVehicleButton",
    "CancelVehicleButton", "DropVehicleButton", "ThrowVehicleButton", "PickStoneButton", "ThrowStoneButton",
    "DragStoneButton", "ThunderClapButton", "AtomicRushButton", "ThrowRopeButton", "LazerEyeButton", "AreaDamage",
    "PunchFollowButton", "CancelPunchButton", "FlyButton", "JumpButton", "PlayerAbilititesButton",
    "PlayerAttackButton", "PlayerGunsButton", "UnequipWeapnsButton", "IngameBikeButton", "IngameCarButton",
    "MotorCycleEnterButton", "MotorCycleExitButton", "MotorCycleSpwanButton", "SpwanRobotButton", "SpwanDinoButton",
    "SpwanBullButton", "GorillaButton", "GorillaAttackButton", "HelicopterButton", "HelicopterExitButton",
    "CrocodileButton", "CrocodileExitButton", "BoatButton", "BoatExitButton", "CarShootingButton", "MobileButton",
    "MuteButton", "MegaRampSkipButton", "MegaRampResetButton", "CarParkingSkipButton", "CarParkingResetButton",
    "TankMissionSkipButton", "TankMissionResetButton", "PickStone_Button", "LazerEye_Button", "ThunderClap_Button",
    "AtomicRush_Button", "AreaDamage_Button", "PlayerAbilitites_Button", "PlayerGuns_Button", "PickVehicle_Button",
    "PunchFollow_Button", "MotorCycleSpwan_Button", "ThirdPersonControls", "EnterHomeControls", "PlayerCanvas",
    "PlayerJoystick", "PlayerShootingControls", "PlayerMeleeControls", "VehicleTouchPad", "PlayerTouchPad",
    "PlayerAbilitiesPannel", "PlayerAttackPannel", "LoadingPannel", "LoadingPannelWait", "PausePannel",
    "MotorCycleCanvas", "RobotCanvas", "DinoCanvas", "BuffaloCanvas", "GorillaCanvas", "HelicopterCanvas",
    "CrocodileCanvas", "MobileCanvas", "MobileCarsPannel", "MobileBikesPannel", "MobileGunsPannel",
    "MobileAbilitesPannel", "MobileHelicoptersPannel", "MobileBoatPannel", "BikeRewardPannel",
    "BikeBulletRewardPannel", "BulletRewardPannel", "BulletText", "VehicleRewardPannel", "VehicleRewardImage",
    "VehicleRewardSprite", "VehicleBulletRewardPannel", "HelicopterBulletRewardPannel", "RobotRewardPannel",
    "RobotBulletRewardPannel", "DinoRewardPannel", "DinoBulletRewardPannel", "BuffaloRewardPannel",
    "GorillaRewardPannel", "HelicopterRewardPannel", "HelicopterRewardImage", "HelicopterRewardSprite",
    "CrocodileRewardPannel", "CrocodileRewardImage", "CrocodileRewardSprite", "BoatRewardPannel", "BoatRewardPImage",
    "BoatRewardSprite", "GunRewardPannel", "GunRewardImage", "GunRewardSprites", "AbilitiesRewardPannel",
    "AbiltiesImage", "AbilitiesRecountPannel", "AbiltiesRecountImage", "AbiltiesSprite", "CrocodileMissionPannel",
    "BottleMissionPannel", "VehicleMissionPannel", "HeliCopterMissionPannel", "BoatMissionPannel", "DuckMissionPannel",
    "MegaRampPannel", "CarParkingPannel", "TankMissioPannel", "MegaRampSuccessPannel", "MegaRampFailPannel",
    "CarParkingSuccessPannel", "CarParkingFailPannel", "MotorbikePrefab", "Robots", "InstantiatedRobot", "Dinos",
    "InstantiatedDino", "Buffalo", "InstantiatedBuffalo", "Gorilla", "InstantiatedGorilla", "Helicopter",
    "DummyHelicopter", "InstantiatedHelicopter", "HelicopterCamera", "Crocodile", "DummyCrocodile", "CrocodileSprtes",
    "InstantiatedCrocodile", "CrocodileCamera", "Boat", "DummyBoat", "InstantiatedBoat", "MobileCars", "MobileBikes",
    "DummyVehicle", "EnviormentBottleShooting", "EnviormentRobot", "EnviormentBull", "EnviormentGorilla",
    "EnviormentHeliCopter", "EnviormentCrocodile", "EnviormentBoat", "EnviormentDino", "teleportLocations",
    "MegaRampVehiclePoint", "MegaRamps", "MegaRampVehicles", "RampSpawnVehicle", "CarParkingVehiclePoints",
    "CarParking", "CarParkingSpawnVehicle", "TankMissionSpwanPoint", "TankMissionVehiclePoints", "TankMissionVehicles",
    "InstantiatedTankMissionVehicles", "TankMission", "TankMissionSpawnVehicle", "targetCamera", "crosshair",
    "crosshairImage", "RopeImage", "crosshairSprite", "HookSprite", "weaponWheel", "attackAnimations",
    "attackParticleSystem", "movementSmooth", "animationSmooth", "rotationSpeed", "walkSpeed", "runningSpeed",
    "crouchSpeed", "Lerp_defaultDistance", "default_Distance", "distance", "height", "Lerp_height", "rotationOffSet",
    "forward", "right", "Current_right", "InterstitalTimer", "MotorCycle_SpawnDistance", "changeInterval",
    "audioClips", "backgroundMusic", "MuteButtonSprite", "UnMuteButtonSprite", "scrollRect", "scrollDuration",
};

// What counts is that a field is in the table, not how its name sounds: currentTarget, isRotating
// and laserInstance stand here beside tuning values such as throwForce and dragSpeed. Some names,
// _rigidbody and rotationSpeed among them, are also in kHub but belong to another type, so
// renaming the hero's field changes this list alone. Watch the close pairs, heldVehicle with
// heldVehicles and colliders with hitColliders, which are separate entries. Capitals are uneven
// too: attackbool has a small b where LaserBool has a large one. Despite its name, attackbool is
// the flag that the sprint button test reads to tell whether the hero is sprinting.
inline const std::vector<std::string> kHero = {
    "_CharacterState", "_qvThirdPersonController", "_qvThirdPersonMotor", "cc", "_vGenericAnimation",
    "_vThirdPersonCamera", "_rigidbody", "_PlayerSkinsHandler", "_UIManager", "head", "RightHand", "RightFoot",
    "RightHandCollider", "RightFootCollider", "player", "lineRenderer", "VehiclePickPosition", "VehicleSpwanPosition",
    "RobotPosition", "PlayerFbx", "ParticleInstantiatedRobot", "CollsionDetection", "handTransform", "eyePosition",
    "stonePrefab", "stonePhysicsMaterial", "laserPrefab", "fireEffectPrefab", "fireEffectPedistian",
    "AreaDamageParticle", "UpwardParticle", "ClapParticle", "TranparentMaterial", "targetLayer", "PedistianLayer",
    "fireEffectLayerMask", "hitPosition", "currentTarget", "heldVehicle", "heldVehicles", "currentStone", "attackbool",
    "PickVehicleBool", "PunchAttackBool", "VehicleFocus", "isVehiclePickedUp", "isStonePickedUp", "LaserBool",
    "isMovementStopped", "isRopeAttached", "isRotating", "index", "throwDirection", "direction", "endPosition",
    "lastPosition", "laserInstance", "fireEffectInstance", "colliders", "hitColliders", "renderers", "TrafficCarTag",
    "maxLockDistance", "rotationSpeed", "CollisonAttackForce", "BlastForce", "attackForceMultipier", "upwardForce",
    "radius", "forceMagnitude", "triangleDistance", "triangleHeight", "triangleAngle", "UpwardRadius", "reduceTime",
    "dragSpeed", "StoneupwardForce", "StoneForwardForce", "throwDelay", "pullSpeed", "throwForce",
    "rotationStartDistance", "checkInterval", "fireEffectDuration",
};

// The shortest list, and the one where spelling slips most easily. Trafic with one f is used in
// TraficCarEnterButton, DCCTraficCarModel, PickedTraficCarModel and TraficCarPos, while
// LastInstantiatedTrafficCarModel and DropInstantiatedTrafficCarModel have two, so a search and
// replace over the list would break entries that are right. DCC and Dcc are mixed in the same way,
// as in DCC_Camera and UseDccCamera. RewardVideo_SpawnCar belongs here although the other
// RewardVideo_Spawn names, from SpawnBike to SpawnBoat, are in kHub. The crosshair and
// crosshairImage entries are this type's own fields, separate from the hub's two of the same
// names.
inline const std::vector<std::string> kUiManager = {
    "CurrentPlayer", "CurrentDccCar", "DCC_Camera", "DCC_Canvas", "UseDccCamera", "TraficCarEnterButton",
    "DCCCarEnterButton", "DCCCarExitButton", "DCCTraficCarModel", "LastInstantiatedTrafficCarModel",
    "DropInstantiatedTrafficCarModel", "PickedTraficCarModel", "TraficCarPos", "crosshair", "crosshairImage",
    "_PlayerSkinsHandler", "EnterCarBool", "RewardVideo_SpawnCar",
};

}  // namespace gameplay_fields
