#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/RandomStream.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "hero/CharacterState.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Camera;
class Canvas;
class Component;
class GameObject;
class Image;
class Material;
class RectTransform;
class Rigidbody;
class ScrollRect;
class SkinnedMeshRenderer;
class Sprite;
class Text;
class Transform;
}  // namespace engine

class BoatModeController;
class BottleShootingGameManager;
class CheckDistance;
class DistanceTracker;
class DuckShootingGameManager;
class FishModeController;
class HelicopterModeController;
class PedestrianManager;
class SuperHero_CharacterController;
class UIManager;
class VehicleSpawner;
class bl_MiniMap;
class qvThirdPersonMotor;
class qvMotorcycleRiderShooter;
class qvVWLauncher;
class qvVehicleRider;
class vCheckItemIsEquipped;
class vGenericAnimation;
class vItemManager;
class vShooterWeaponBase;
class vThirdPersonAnimator;
class vThirdPersonCamera;
class vThirdPersonController;
class vThirdPersonInput;

// The gameplay hub: the selected hero model with its skin and hair, the ability charges and prices, every
// on-screen button and panel of the gameplay UI, the flags saying which body, vehicle or mode is active, and the
// references to the modes and world services. One in the scene "GamePlay"; the hero, the modes, the spawners and
// the services reach it through Instance or through fields set in the scene.
//
// Its creation step reads the saved character, skin, hair and charges, selects and binds the hero, applies the
// locomotion and camera presets and seeds the first-run prices and charges; the start step sets up the ads and
// sends the gameplay event; the per-frame step drives the gun-in-flight button and the car shooting.
//
// The implementation is split by concern: PlayerSkinsHandler.cpp (lifecycle), PlayerSkinsHandlerSelection.cpp
// (character, skin and hair), PlayerSkinsHandlerPrefs.cpp (saved prices and charges),
// PlayerSkinsHandlerCamera.cpp (locomotion and camera presets and limits), PlayerSkinsHandlerButtons.cpp (button
// states), PlayerSkinsHandlerAbilityButtons.cpp (power buttons and panels), PlayerSkinsHandlerWeapons.cpp (guns),
// PlayerSkinsHandlerFlying.cpp (flight, rope and home), PlayerSkinsHandlerRewards.cpp (rewarded outcomes),
// PlayerSkinsHandlerPhone.cpp (the in-game phone shop), PlayerSkinsHandlerPause.cpp (pause, restart, scrolling,
// car shooting and music) and PlayerSkinsHandlerReflection.cpp (the reflection table).
class PlayerSkinsHandler final : public engine::Behaviour {
public:
    // One playable character of the scene, indexed by the character number.
    struct PlayerHandler {
        engine::Ref<engine::GameObject> Players;  // the character's hero object
        engine::Ref<engine::SkinnedMeshRenderer> SkinnedMeshRenderer;
        engine::Ref<engine::SkinnedMeshRenderer> DummySkinnedMeshRenderer;
        std::vector<engine::Ref<engine::Material>> Skins;   // indexed by the skin number
        std::vector<engine::Ref<engine::GameObject>> Hair;  // indexed by the hair number
        std::vector<engine::Ref<engine::GameObject>> DummyHair;
    };

    // A group of action buttons with their prices and selection-list entries (spelling fixed by design).
    struct AbilitiesButon {
        std::vector<engine::Ref<engine::GameObject>> AbilititesButtons;
        std::vector<int> AbilititesPrice;  // 0 = unlocked
        std::vector<engine::Ref<engine::GameObject>> AbiltitesScrollerButton;
    };

    // The six locomotion values the hub writes into both speed sets of the hero's controller.
    struct LocomotionValues {
        float movementSmooth = 0.0f;
        float animationSmooth = 0.0f;
        float rotationSpeed = 0.0f;
        float walkSpeed = 0.0f;     // meters per second
        float runningSpeed = 0.0f;  // meters per second
        float crouchSpeed = 0.0f;   // meters per second
    };

    // One camera preset, in the order PlayerCameraValues writes it into the third-person camera.
    struct CameraValues {
        float lerpDefaultDistance = 0.0f;  // meters
        float currentDefaultDistance = 0.0f;
        float distance = 0.0f;
        float currentHeight = 0.0f;  // meters
        float lerpHeight = 0.0f;
        engine::Vector3 rotationOffset;  // degrees
        float lerpForward = 0.0f;
        float lerpRight = 0.0f;
        float currentRight = 0.0f;
    };

    // Who applies a preset; each has its own values for the gorilla body.
    enum class CameraPreset {
        Default,  // GetDefaultCameraValues: creation step, landing, gun reset
        DefaultUnequipping,
        RopeThrow,
        GunAim,            // 1 s after equipping
        FlightWithGun,     // 1.5 s after take-off
        FlightWithoutGun,  // 1.5 s after take-off
        GunResetInFlight,
        UnequippingInFlight,
    };

    // When the shooting modes' look limits are applied; the sensitivities differ.
    enum class CameraLimitsMoment { Creation, ResetRotation, DropAutoFocus };

    // The hub of the loaded gameplay scene; empty before one is made.
    static inline engine::Ref<PlayerSkinsHandler> Instance;
    static inline bool resetCarRotation = false;

    // Characters and button groups.
    std::vector<PlayerHandler> _PlayerHandler;
    AbilitiesButon _AbilitiesButon;
    AbilitiesButon _AttacksButon;

    // Selection.
    int CharacterCounter = 0;
    int SkinCounter = 0;
    int HairCounter = 0;
    int HelmetCounter = 0;
    int AbilityCounter = 0;
    int AttackCounter = 0;

    // The six ability charges and the texts that show them. The scene values are the first-run charges.
    int ThunderClapCounter = 0;
    int AtomicRushCounter = 0;
    int AreaRageCounter = 0;
    int ThrowStoneCounter = 0;
    int ThrowVehicleCounter = 0;
    int PunchFollowCounter = 0;
    engine::Ref<engine::Text> ThunderClapText;
    engine::Ref<engine::Text> AtomicRushText;
    engine::Ref<engine::Text> AreaRageText;
    engine::Ref<engine::Text> ThrowStoneText;
    engine::Ref<engine::Text> ThrowVehicleText;
    engine::Ref<engine::Text> PunchFollowText;

    // Guns.
    std::vector<int> GunPrice;  // 0 = unlocked
    int GunCounter = 0;
    int GunsCounter = 0;
    int GunImageCount = 0;

    // Reward and shop state.
    int RewardCount = 0;       // which reward the rewarded path grants
    int AbiltitesRecount = 0;  // charge the refill restores: 0 thunder clap .. 5 punch follow
    int CarCounter = 0;
    int BikeCounter = 0;
    int HelicopterCount = 0;
    int CrocodileCount = 0;
    int BoatCount = 0;
    int RobotCount = 0;
    int DinoCount = 0;
    int MobilePanelOpenCounter = 0;
    int RampandParkingCount = 0;
    int MegaRampCount = 0;
    int MegaRampVehicleCount = 0;
    int CarParkingCount = 0;
    int CarParkingVehicleCount = 0;
    int TankMissionCount = 0;
    int VehicleRewardSpriteCount = 0;
    int currentLocationIndex = 0;
    int randomIndex = 0;
    int currentClipIndex = 0;
    int equipArea = 0;

    // The active hero and its components, bound by SelectedPLayer.
    engine::Ref<engine::GameObject> SelectedPlayer;
    engine::Ref<SuperHero_CharacterController> _SuperHeroController;
    engine::Ref<vThirdPersonController> _vThirdPersonController;
    engine::Ref<vThirdPersonAnimator> _vThirdPersonAnimator;
    engine::Ref<vThirdPersonInput> cc;
    engine::Ref<vGenericAnimation> _vGenericAnimation;
    engine::Ref<qvThirdPersonMotor> _qvThirdPersonMotor;
    engine::Ref<qvVehicleRider> _qvVehicleRider;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<vItemManager> itemManager;
    engine::Ref<vCheckItemIsEquipped> _vCheckItemIsEquipped;  // set in the scene; handed the item manager
    CharacterState _CharacterState = CharacterState::None;

    // The scene's services.
    engine::Ref<vThirdPersonCamera> _vThirdPersonCamera;
    engine::Ref<engine::GameObject>
        TrafficComponenet;  // carries the traffic system's follower (spelling fixed by design)
    engine::Ref<bl_MiniMap> _bl_MiniMap;
    engine::Ref<engine::Canvas> _bl_MiniMapCanvas;
    engine::Ref<PedestrianManager> _PedestrianManager;
    engine::Ref<CheckDistance> _CheckDistance;
    engine::Ref<VehicleSpawner> _VehicleSpawner;
    engine::Ref<UIManager> _UIManager;
    engine::Ref<FishModeController> _FishModeController;
    engine::Ref<BoatModeController> _BoatModeController;
    engine::Ref<HelicopterModeController> _HelicopterModeController;
    engine::Ref<DistanceTracker> _DistanceTracker;
    engine::Ref<BottleShootingGameManager> _BottleShootingGameManager;
    engine::Ref<DuckShootingGameManager> _DuckShootingGameManager;
    // Weapons of the ridden bodies and vehicles (the robot's first gun, the vehicle's launcher).
    // The class is named from the global scope: the second field carries its name.
    engine::Ref<::vShooterWeaponBase> _vShooterWeaponBase;
    engine::Ref<::vShooterWeaponBase> vShooterWeaponBase;
    engine::Ref<qvVWLauncher> _qvVWLauncher;

    // Mode and body flags: true while the thing is active.
    bool BottleShootingBool = false;
    bool DuckShootingBool = false;
    bool MotorbikeBool = false;
    bool SpwanRobotBool = false;
    bool SpwanDinoBool = false;
    bool BuffaloSpawnBool = false;
    bool GorillaSpawnBool = false;
    bool GorillaAttackBool = false;
    bool HelicopterSpawnBool = false;
    bool CrocodileSpawnBool = false;
    bool CrocodileMissionBool = false;
    bool BoatSpawnBool = false;
    bool MegaRampBool = false;
    bool PlayerMegaRampBool = false;
    bool CarParkingBool = false;
    bool PlayerCarParkingBool = false;
    bool TankMissionBool = false;
    bool Flying = false;
    bool EquipGunBool = false;
    bool GunBullets = false;
    bool MoveJoyStickBool = false;  // the joystick is being moved (written by the joystick)
    bool EnterHomeBool = false;
    bool crosshairBool = false;
    bool RopeBool = false;
    bool ScrollBool = false;  // the in-game phone is open
    bool SelectMobileCarsBool = false;
    bool PannelSwitchBool = false;
    bool PauseMediumBanner = false;
    bool isMuted = false;
    bool isLocked = false;
    bool isShooting = false;
    bool isIncreaseButton = false;
    bool isPressing = false;
    bool immediate = true;
    bool RewardVideo_SpawnBike = false;
    bool RewardVideo_SpawnRobot = false;
    bool RewardVideo_SpawnDino = false;
    bool RewardVideo_SpawnBull = false;
    bool RewardVideo_SpawnGorilla = false;
    bool RewardVideo_SpawnHelicopter = false;
    bool RewardVideo_SpawnCrocodile = false;
    bool RewardVideo_SpawnBoat = false;
    bool Robot_Bullets = false;
    bool Dino_Bullets = false;
    bool RobotBulletCountBool = false;
    bool CarBulletCountBool = false;
    bool BikeBulletCountBool = false;
    bool HelicopterBulletCountBool = false;

    // Buttons shown and hidden.
    engine::Ref<engine::GameObject> PickVehicleButton;
    engine::Ref<engine::GameObject> CancelVehicleButton;
    engine::Ref<engine::GameObject> DropVehicleButton;
    engine::Ref<engine::GameObject> ThrowVehicleButton;
    engine::Ref<engine::GameObject> PickStoneButton;
    engine::Ref<engine::GameObject> ThrowStoneButton;
    engine::Ref<engine::GameObject> DragStoneButton;
    engine::Ref<engine::GameObject> ThunderClapButton;
    engine::Ref<engine::GameObject> AtomicRushButton;
    engine::Ref<engine::GameObject> ThrowRopeButton;
    engine::Ref<engine::GameObject> LazerEyeButton;
    engine::Ref<engine::GameObject> AreaDamage;
    engine::Ref<engine::GameObject> PunchFollowButton;
    engine::Ref<engine::GameObject> CancelPunchButton;
    engine::Ref<engine::GameObject> FlyButton;
    engine::Ref<engine::GameObject> JumpButton;
    engine::Ref<engine::GameObject> PlayerAbilititesButton;
    engine::Ref<engine::GameObject> PlayerAttackButton;
    engine::Ref<engine::GameObject> PlayerGunsButton;
    engine::Ref<engine::GameObject> UnequipWeapnsButton;
    engine::Ref<engine::GameObject> IngameBikeButton;
    engine::Ref<engine::GameObject> IngameCarButton;
    engine::Ref<engine::GameObject> MotorCycleEnterButton;
    engine::Ref<engine::GameObject> MotorCycleExitButton;
    engine::Ref<engine::GameObject> MotorCycleSpwanButton;
    engine::Ref<engine::GameObject> SpwanRobotButton;
    engine::Ref<engine::GameObject> SpwanDinoButton;
    engine::Ref<engine::GameObject> SpwanBullButton;
    engine::Ref<engine::GameObject> GorillaButton;
    engine::Ref<engine::GameObject> GorillaAttackButton;
    engine::Ref<engine::GameObject> HelicopterButton;
    engine::Ref<engine::GameObject> HelicopterExitButton;
    engine::Ref<engine::GameObject> CrocodileButton;
    engine::Ref<engine::GameObject> CrocodileExitButton;
    engine::Ref<engine::GameObject> BoatButton;
    engine::Ref<engine::GameObject> BoatExitButton;
    engine::Ref<engine::GameObject> CarShootingButton;
    engine::Ref<engine::GameObject> MobileButton;
    engine::Ref<engine::GameObject> MuteButton;
    engine::Ref<engine::GameObject> MegaRampSkipButton;
    engine::Ref<engine::GameObject> MegaRampResetButton;
    engine::Ref<engine::GameObject> CarParkingSkipButton;
    engine::Ref<engine::GameObject> CarParkingResetButton;
    engine::Ref<engine::GameObject> TankMissionSkipButton;
    engine::Ref<engine::GameObject> TankMissionResetButton;

    // Buttons made interactable or not.
    engine::Ref<engine::Button> PickStone_Button;
    engine::Ref<engine::Button> LazerEye_Button;
    engine::Ref<engine::Button> ThunderClap_Button;
    engine::Ref<engine::Button> AtomicRush_Button;
    engine::Ref<engine::Button> AreaDamage_Button;
    engine::Ref<engine::Button> PlayerAbilitites_Button;
    engine::Ref<engine::Button> PlayerGuns_Button;
    engine::Ref<engine::Button> PickVehicle_Button;
    engine::Ref<engine::Button> PunchFollow_Button;
    engine::Ref<engine::Button> MotorCycleSpwan_Button;

    // Panels, canvases and control sets.
    engine::Ref<engine::GameObject> ThirdPersonControls;
    engine::Ref<engine::GameObject> EnterHomeControls;
    engine::Ref<engine::GameObject> PlayerCanvas;
    engine::Ref<engine::GameObject> PlayerJoystick;
    engine::Ref<engine::GameObject> PlayerShootingControls;
    engine::Ref<engine::GameObject> PlayerMeleeControls;
    engine::Ref<engine::GameObject> VehicleTouchPad;
    engine::Ref<engine::Image> PlayerTouchPad;
    engine::Ref<engine::GameObject> PlayerAbilitiesPannel;
    engine::Ref<engine::GameObject> PlayerAttackPannel;
    engine::Ref<engine::GameObject> LoadingPannel;
    engine::Ref<engine::GameObject> LoadingPannelWait;
    engine::Ref<engine::GameObject> PausePannel;
    engine::Ref<engine::GameObject> MotorCycleCanvas;
    engine::Ref<engine::GameObject> RobotCanvas;
    engine::Ref<engine::GameObject> DinoCanvas;
    engine::Ref<engine::GameObject> BuffaloCanvas;
    engine::Ref<engine::GameObject> GorillaCanvas;
    engine::Ref<engine::GameObject> HelicopterCanvas;
    engine::Ref<engine::GameObject> CrocodileCanvas;
    engine::Ref<engine::GameObject> MobileCanvas;  // the in-game phone
    engine::Ref<engine::GameObject> MobileCarsPannel;
    engine::Ref<engine::GameObject> MobileBikesPannel;
    engine::Ref<engine::GameObject> MobileGunsPannel;
    engine::Ref<engine::GameObject> MobileAbilitesPannel;
    engine::Ref<engine::GameObject> MobileHelicoptersPannel;
    engine::Ref<engine::GameObject> MobileBoatPannel;

    // Reward panels and their pictures.
    engine::Ref<engine::GameObject> BikeRewardPannel;
    engine::Ref<engine::GameObject> BikeBulletRewardPannel;
    engine::Ref<engine::GameObject> BulletRewardPannel;
    engine::Ref<engine::Text> BulletText;
    engine::Ref<engine::GameObject> VehicleRewardPannel;
    engine::Ref<engine::Image> VehicleRewardImage;
    std::vector<engine::Ref<engine::Sprite>> VehicleRewardSprite;
    engine::Ref<engine::GameObject> VehicleBulletRewardPannel;
    engine::Ref<engine::GameObject> HelicopterBulletRewardPannel;
    engine::Ref<engine::GameObject> RobotRewardPannel;
    engine::Ref<engine::GameObject> RobotBulletRewardPannel;
    engine::Ref<engine::GameObject> DinoRewardPannel;
    engine::Ref<engine::GameObject> DinoBulletRewardPannel;
    engine::Ref<engine::GameObject> BuffaloRewardPannel;
    engine::Ref<engine::GameObject> GorillaRewardPannel;
    engine::Ref<engine::GameObject> HelicopterRewardPannel;
    engine::Ref<engine::Image> HelicopterRewardImage;
    std::vector<engine::Ref<engine::Sprite>> HelicopterRewardSprite;
    engine::Ref<engine::GameObject> CrocodileRewardPannel;
    engine::Ref<engine::Image> CrocodileRewardImage;
    std::vector<engine::Ref<engine::Sprite>> CrocodileRewardSprite;
    engine::Ref<engine::GameObject> BoatRewardPannel;
    engine::Ref<engine::Image> BoatRewardPImage;
    std::vector<engine::Ref<engine::Sprite>> BoatRewardSprite;
    engine::Ref<engine::GameObject> GunRewardPannel;
    engine::Ref<engine::Image> GunRewardImage;
    std::vector<engine::Ref<engine::Sprite>> GunRewardSprites;
    engine::Ref<engine::GameObject> AbilitiesRewardPannel;
    engine::Ref<engine::Image> AbiltiesImage;
    engine::Ref<engine::GameObject> AbilitiesRecountPannel;
    engine::Ref<engine::Image> AbiltiesRecountImage;
    std::vector<engine::Ref<engine::Sprite>> AbiltiesSprite;  // one per ability

    // Mission panels.
    engine::Ref<engine::GameObject> CrocodileMissionPannel;
    engine::Ref<engine::GameObject> BottleMissionPannel;
    engine::Ref<engine::GameObject> VehicleMissionPannel;
    engine::Ref<engine::GameObject> HeliCopterMissionPannel;
    engine::Ref<engine::GameObject> BoatMissionPannel;
    engine::Ref<engine::GameObject> DuckMissionPannel;
    engine::Ref<engine::GameObject> MegaRampPannel;
    engine::Ref<engine::GameObject> CarParkingPannel;
    engine::Ref<engine::GameObject> TankMissioPannel;  // spelling fixed by design
    engine::Ref<engine::GameObject> MegaRampSuccessPannel;
    engine::Ref<engine::GameObject> MegaRampFailPannel;
    engine::Ref<engine::GameObject> CarParkingSuccessPannel;
    engine::Ref<engine::GameObject> CarParkingFailPannel;

    // Bodies, vehicles and their parked copies.
    engine::Ref<engine::GameObject> MotorbikePrefab;
    std::vector<engine::Ref<engine::GameObject>> Robots;
    engine::Ref<engine::GameObject> InstantiatedRobot;
    std::vector<engine::Ref<engine::GameObject>> Dinos;
    engine::Ref<engine::GameObject> InstantiatedDino;
    engine::Ref<engine::GameObject> Buffalo;
    engine::Ref<engine::GameObject> InstantiatedBuffalo;
    engine::Ref<engine::GameObject> Gorilla;
    engine::Ref<engine::GameObject> InstantiatedGorilla;
    std::vector<engine::Ref<engine::GameObject>> Helicopter;
    std::vector<engine::Ref<engine::GameObject>> DummyHelicopter;
    engine::Ref<engine::GameObject> InstantiatedHelicopter;
    engine::Ref<engine::GameObject> HelicopterCamera;
    std::vector<engine::Ref<engine::GameObject>> Crocodile;
    std::vector<engine::Ref<engine::GameObject>> DummyCrocodile;
    std::vector<engine::Ref<engine::Sprite>> CrocodileSprtes;  // spelling fixed by design
    engine::Ref<engine::GameObject> InstantiatedCrocodile;
    engine::Ref<engine::GameObject> CrocodileCamera;
    std::vector<engine::Ref<engine::GameObject>> Boat;
    std::vector<engine::Ref<engine::GameObject>> DummyBoat;
    engine::Ref<engine::GameObject> InstantiatedBoat;
    std::vector<engine::Ref<engine::GameObject>> MobileCars;
    std::vector<engine::Ref<engine::GameObject>> MobileBikes;
    std::vector<engine::Ref<engine::GameObject>> DummyVehicle;

    // World markers (spelling fixed by design) and teleport targets.
    engine::Ref<engine::GameObject> EnviormentBottleShooting;
    engine::Ref<engine::GameObject> EnviormentRobot;
    engine::Ref<engine::GameObject> EnviormentBull;
    engine::Ref<engine::GameObject> EnviormentGorilla;
    engine::Ref<engine::GameObject> EnviormentHeliCopter;
    engine::Ref<engine::GameObject> EnviormentCrocodile;
    engine::Ref<engine::GameObject> EnviormentBoat;
    engine::Ref<engine::GameObject> EnviormentDino;
    std::vector<engine::Ref<engine::Transform>> teleportLocations;

    // Mode objects.
    engine::Ref<engine::Transform> MegaRampVehiclePoint;
    std::vector<engine::Ref<engine::GameObject>> MegaRamps;
    std::vector<engine::Ref<engine::GameObject>> MegaRampVehicles;
    engine::Ref<engine::GameObject> RampSpawnVehicle;
    std::vector<engine::Ref<engine::Transform>> CarParkingVehiclePoints;
    std::vector<engine::Ref<engine::GameObject>> CarParking;
    engine::Ref<engine::GameObject> CarParkingSpawnVehicle;
    engine::Ref<engine::Transform> TankMissionSpwanPoint;  // spelling fixed by design
    std::vector<engine::Ref<engine::Transform>> TankMissionVehiclePoints;
    std::vector<engine::Ref<engine::GameObject>> TankMissionVehicles;
    std::vector<engine::Ref<engine::GameObject>> InstantiatedTankMissionVehicles;
    engine::Ref<engine::GameObject> TankMission;
    engine::Ref<engine::GameObject> TankMissionSpawnVehicle;

    // Aiming and effects.
    engine::Ref<engine::Camera> targetCamera;
    engine::Ref<engine::RectTransform> crosshair;
    engine::Ref<engine::Image> crosshairImage;
    engine::Ref<engine::GameObject> RopeImage;
    engine::Ref<engine::Sprite> crosshairSprite;
    engine::Ref<engine::Sprite> HookSprite;
    engine::Ref<engine::GameObject> weaponWheel;
    std::vector<std::string> attackAnimations;  // animator state names
    engine::RandomStream random;
    engine::Ref<engine::GameObject> attackParticleSystem;

    // Hero locomotion values.
    float movementSmooth = 0.0f;
    float animationSmooth = 0.0f;
    float rotationSpeed = 0.0f;
    float walkSpeed = 0.0f;
    float runningSpeed = 0.0f;
    float crouchSpeed = 0.0f;

    // Hero camera values.
    float Lerp_defaultDistance = 0.0f;
    float default_Distance = 0.0f;
    float distance = 0.0f;
    float height = 0.0f;
    float Lerp_height = 0.0f;
    engine::Vector3 rotationOffSet;
    float forward = 0.0f;
    float right = 0.0f;
    float Current_right = 0.0f;

    // Timing, music and scrolling.
    float InterstitalTimer = 0.0f;          // seconds between the periodic interstitials (spelling fixed by design)
    float MotorCycle_SpawnDistance = 5.0f;  // meters
    float changeInterval = 5.0f;            // seconds between music clips
    std::vector<engine::Ref<engine::AudioClip>> audioClips;
    engine::Ref<engine::AudioSource> backgroundMusic;
    engine::RoutineHandle audioCoroutine;
    engine::Ref<engine::Sprite> MuteButtonSprite;
    engine::Ref<engine::Sprite> UnMuteButtonSprite;
    engine::Ref<engine::ScrollRect> scrollRect;
    float scrollDuration = 2.0f;  // seconds
    engine::RoutineHandle scrollingCoroutine;

    // Selection (PlayerSkinsHandlerSelection.cpp).
    void SelectedPLayer();  // spelling fixed by design
    void SelectedSkin();
    void SelectedHair();
    void SelectedHelmet();

    // Locomotion and camera (PlayerSkinsHandlerCamera.cpp). The sprint speed is the hero's own and never written.
    void PlayerLocomotionSpeed(const LocomotionValues& values);
    void SetDefault_Controller();
    void PlayerCameraValues(const CameraValues& values);
    [[nodiscard]] CameraValues GetCameraPreset(CameraPreset preset) const;
    void ApplyCameraPreset(CameraPreset preset);
    void GetDefaultCameraValues();
    void SetDefaultCamera_Values();  // the name the hero calls
    void ApplyCameraLimits(CameraLimitsMoment moment);
    // Drops the camera's turn behind the hero and the teleport's look limits; the culled markers come back.
    void DisableCameraAutoFocus();

    // Saved prices and charges (PlayerSkinsHandlerPrefs.cpp).
    void SetPlayerPref();

    // Buttons (PlayerSkinsHandlerButtons.cpp).
    void GetAllButton();
    void AbilititesButtonState(bool state);
    void StartShootingCar();
    // The motorcycle's answer to a crash (PlayerSkinsHandlerMotorcycle.cpp): the hero's controls and canvas come
    // back, the bike's engine stops, the other spawn buttons stay hidden. Called by the motorcycle by name.
    void CrashMotorCycle();
    void SpwanBikeButtonDelay();  // spelling fixed by design; changes nothing
    // Hides every action button of the ability group (entering a car).
    void DisableGamePlayButtons();
    // The periodic interstitial behind the loading panel; invoked by name from the start step.
    void WaitingLoadingPannel();

    // The selected body's motorcycle rider, bound with its other components.
    engine::Ref<qvMotorcycleRiderShooter> _qvMotorcycleRiderShooter;

    // Motorbike (PlayerSkinsHandlerMotorcycle.cpp). The scene's one motorbike is put in front of the body and
    // the hero's rider mounts it through the virtual "EnterBike" press; the steps after entry are invoked by
    // name and are not cancelled by an early exit.
    void SpawnMotorbike();
    void EnterMotoBike();
    void BikeInputEnter();
    void BikeEnterCamera();
    void WaitExitBike();
    void ExitMotorCycle();
    void BikeExitCamera();

    // Alternative bodies (PlayerSkinsHandlerBodies.cpp). Robot, dino and bull are copies of a template mounted
    // at the hero's RobotPosition; the gorilla replaces the hero as SelectedPlayer and every hero component is
    // read again from it. Without the body's reward flag a spawn only opens the body's reward panel.
    void SpawnRobot();
    void SpawnDino();
    void SpawnBull();
    void SpawnGorilla();
    void DisableSpwanRobot();  // spelling fixed by design (the four despawns)
    void DisableSpwanDino();
    void DisableSpwanBull();
    void DisableSpwanGorilla();
    void SpawnRobotCamera();
    void SpawnDinoCamera();
    void SpawnGorillaCamera();
    void ResetGorillaCamera();
    void EnableRobotParticle();
    void EnableDinoParticle();
    void EnableBuffaloParticle();
    void EnableGorillaParticle();
    void DisableRobotParticle();
    void DisableDinoParticle();
    void DisableBuffaloParticle();
    void DisableGorillaParticle();
    void GorillaAttack();
    void PlayAttackAnimation_Gorilla();
    // The end of a gorilla attack and of its hit window; called by the limb hit routine by name.
    void AttackComplete();
    void DisableFootCollider();

    // Helicopter, sea creatures and boat (PlayerSkinsHandlerRides.cpp). Each is a scene object picked by its
    // counter, moved to the hero and given back on its exit button.
    void SpawnHelicopter();
    void DisableSpwanHelicopter();
    void SpawnCrocodile();
    void DisableSpwanCrocodile();
    void SpawnBoat();
    void DisableSpwanBoat();
    // 0..3 pick the car package's on-screen layout (0 touch screen); other values change nothing.
    void SetMobileController(int index);

    // Ads pacing, loading panel, teleports and the phone's mode entries (PlayerSkinsHandlerModes.cpp). One
    // "WaitingLoadingPannel" is pending at a time: every AdWaiting restarts the wait.
    void AdWaiting();
    void ShowAdd();
    void MobilePanelOpen();
    void LoadingPannelEnable();
    void LoadingPannelDIsable();  // spelling fixed by design
    void EnterMegaRampLevel();
    void EnterCarParkingLevel();
    void DisableMegaRampLevel();
    void DisableCarParkingLevel();
    // Moves the body to teleportLocations[index]; an index outside the list is refused with a warning.
    void Teleport(int index);
    void EnterCrocodileMode();
    void EnterSharkMode();
    void EnterBottleShootingMode();
    void EnterDuckShootingMode();
    void EnterHeliCopterMode();
    // The phone's car: always made at the hero's VehicleSpwanPosition, so no world car or marker is moved.
    void EnterCarMode();
    void EnterTankMode();
    void EnterBoatMode();
    // True when any body, vehicle, mode or panel keeps the player from an idle ad cycle.
    [[nodiscard]] bool IsPlayerBusy() const;

    // Driving runs, the tank mission and the shooting modes (PlayerSkinsHandlerRuns.cpp).
    void StartMegaRamp();
    void StartCarParking();
    void EndMegaRamp();
    void EndCarParking();
    void MegaRampResetPosition();
    void CarParkingResetPosition();
    void ResetKinematics();
    void ResetKinematicsParking();
    void StartTankMission();
    void ResetCarPosition();
    void StartBottleShooting();
    void StartDuckShooting();
    void EndBottleShooting();
    void EndDuckShooting();

    // Power and attack buttons, panels and selection lists (PlayerSkinsHandlerAbilityButtons.cpp). A power
    // runs on the hero while its charge is left; otherwise the refill panel opens with reward case 6. Either
    // way "AbilititesButton" and the selected ability's number go to analytics.
    void ApplyForwardForceToNearbyVehiclesButton();
    void ForceAppliedUpwardDirectionButton();
    void ApplyForForceToNearbyVehiclesButton();
    void PickUpStone();
    void PicVehicleFollow();
    void PunchBoolFollow();
    void ThrowStone();
    void StartSprint();
    void StopSprint();
    void CancelPunchVehicle();
    void DropVehicleWithDrag();
    void ThrowVehcileButton();  // spelling fixed by design
    void CancelVehiclePick();
    void DropStoneWithDrag();
    void AttackPannelOpen();  // spelling fixed by design
    void AttackPannelClose();
    void AbilityPannelOpen();
    void AbilityPannelClose();
    void AbiltitesScroller(int index);  // spelling fixed by design
    void AttacksScroller(int index);
    void DisableAbilityIntraction();  // spelling fixed by design
    void EnableAbilityIntracton();    // spelling fixed by design
    void DisableAbilityAnimator();
    void EnableAbilityAnimator();

    // Guns (PlayerSkinsHandlerWeapons.cpp). `num` is the gun's item id and its index in GunPrice; a locked gun
    // opens the gun reward panel (reward case 7) instead of reaching the item manager.
    void EquipGunGeneric(int num);
    [[nodiscard]] engine::Routine Equip_Gun(int num);
    void UnequipWeapon();
    void Unequip();
    void UnquipWeapons_Reference();  // spelling fixed by design
    void EnableWeaponsPannel();
    void CloseWheel();
    void Gun_AimCamera();
    void ResetCameraAfterGun();
    void ResetCameraRotation();
    void ResetControl();
    void WeaponEnable();
    void WeaponDisable();

    // Flight, rope and home (PlayerSkinsHandlerFlying.cpp). The flight itself is the hero's and its abilities';
    // these switch the buttons, flags and camera around it.
    void ThrowRope();
    void EnableFlying();
    void FlyingButtonDelay();
    void EnableFlyingButton();
    void FlyingOne();
    void FlyingTwo();
    void FlyingThree();
    void DisableFlying();
    void EnterHome();
    void EnterHomeWait();
    void EnterHome_Exit();
    void ChekMovmentDelay();  // spelling fixed by design

    // Rewarded outcomes (PlayerSkinsHandlerRewards.cpp). WatchVideoReward and MobileVideoReward grant at once:
    // the scene calls them only from a rewarded video's reward callback.
    void WatchVideoReward();
    void MobileVideoReward(int rewardCase);
    void ShowRewardVideo();
    void AbiltitesRecount_Reward(int index);  // spelling fixed by design
    void ReloadGunBullets();
    void ReloadBikeGunBullets();
    void ReloadRobotGunBullets();
    void ReloadVehicleGunBullets();
    void ReloadTankGunRockets();
    void ReloadHelicopterGunBullets();
    void Enable_GunBullet_Reload();
    void Enable_VehicleBullet_Reload();
    void Enable_HelicopterBullet_Reload();
    void Enable_TankBullet_Reload();
    void Enable_BikeBullet_Reload();
    void Enable_RobotBullet_Reload();
    void RobotGunBulletsCount(bool state);
    void CarGunBulletsCount(bool state);
    void BikeGunBulletsCount(bool state);
    void HelicopterGunBulletsCount(bool state);
    void ShowRewardVideoHelicopter();
    void ShowRewardVideoCrocodile();
    void ShowRewardVideoBoat();
    void ShowGunsVideoGuns();
    void ShowGunsVideoAbilities();
    void RemoveAdsInapp();

    // The in-game phone (PlayerSkinsHandlerPhone.cpp).
    void ActiveMobilePannel();
    void DeActiveMobilePannel();
    void MobileVehiclePannel();
    void MobileGunPannel();
    void MobileHelicopterPannel();
    void MobileBikePannel();
    void MobileMobileAbilitesPannel();  // spelling fixed by design
    void DisableMobileVehiclePannel();
    void DisableMobileBikeePannel();  // spelling fixed by design
    void DisableMobileGunPannel();
    void DisableMobileHelicopterPannel();
    void DisableMobileAbilitiesPannel();
    void SelectMobileCars(int n);
    void ShowRewardVideoCars();
    void SelectMobileBikes(int n);
    void ShowRewardVideoBikes();
    void SelectMobileGuns(int n);
    void SelectMobileHelicopter(int n);
    void SelectMobileCrocodile(int n);
    void SelectMobileBoat(int n);
    void SelectMobileAbilities(int n);
    void MobileRobotCount(int n);

    // Pause, restart, scrolling, car shooting and music (PlayerSkinsHandlerPause.cpp). The pause stops game time;
    // resuming, restarting and the menu give back the time scale the pause found.
    void PauseGame();
    void ResumeGame();
    void DisableLoading();
    void MainMenu();
    void RestartGame();
    void RestartLoading();
    void Restart();
    void WaitRestart();
    void EnableMobileBikePannel();
    void EnableMobileCarPannel();
    void StartScroll();
    void StopScrolling();
    [[nodiscard]] engine::Routine ShootContinuously();
    void StopShootingCar();
    void HandleAnimations();
    void ToggleSound();
    void LockAudioClip();
    void UnlockAudioClip();
    void PlayRandomClip();
    void StopCurrentClip();
    void PlaySequentialClip();
    void PlayNextAudio();

    [[nodiscard]] bool IsPaused() const { return paused_; }

    static void Describe(engine::TypeTable<PlayerSkinsHandler>& table);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Stored indices are checked against the scene's arrays: a stale or edited store must not index past them.
    void ReadStoredSelection();
    [[nodiscard]] int CheckedStoredIndex(std::string_view what, int stored, std::size_t count) const;
    [[nodiscard]] PlayerHandler* GetSelectedHandler();
    void PointFollowersAt(engine::Transform* target);
    void CheckItemManager();
    void ShowStartAds();
    void SendGameplayEvent();
    void PressGunInFlight();
    void ShootFromCar();
    // Steps the motorbike, bodies, rides and runs share (PlayerSkinsHandlerSwitches.cpp).
    enum class MeleeControls { Show, Leave };             // whether putting the gun away shows the melee controls
    enum class OnFootControls { Shown, HiddenWithDino };  // whether a ride's exit keeps them hidden for the dino
    void PutGunAway(MeleeControls melee);
    void TakeMarker(const engine::Ref<engine::GameObject>& marker);
    void ReturnMarker(const engine::Ref<engine::GameObject>& marker);
    void SetHeroControllerEnabled(bool enabled);
    void ClearHeroVehicleFocus();
    void SetFreeClimbEnabled(bool enabled);
    void SetCollisionDetectionShown(bool shown);
    void SetCameraLockAndStartSmooth(bool on);
    void HideCarEnterButtons();
    void HideBodyCanvases();
    void RestoreBodyCanvases(OnFootControls controls);
    void HideCanvasesForRide(bool needsDino);
    void SetMiniMapShown(bool shown);
    void PointBodyFollowersAt(engine::Transform* target);
    [[nodiscard]] engine::Transform* GetSelectedTransform() const;
    [[nodiscard]] engine::GameObject* CameraObject() const;
    void SetCameraObjectShown(bool shown);
    void SendHubEvent(const std::string& name);
    void BindBodyComponents(engine::GameObject& body);
    // Motorbike.
    void ReadRiderExit();
    void LeaveMotorCycleSeat();
    void StopMotorbike();
    // Bodies.
    void EndGorillaForMount();
    void EndMount(engine::Ref<engine::GameObject>& live, bool& activeFlag,
                  const engine::Ref<engine::GameObject>& canvas, const engine::Ref<engine::GameObject>& button,
                  const engine::Ref<engine::GameObject>& marker);
    [[nodiscard]] bool MountBody(const engine::Ref<engine::GameObject>& bodyTemplate,
                                 engine::Ref<engine::GameObject>& live, std::string_view particleCall);
    void FinishRobotOrDinoSpawn(const engine::Ref<engine::GameObject>& live,
                                const engine::Ref<engine::GameObject>& marker, std::string_view cameraCall);
    void LeaveMount(engine::Ref<engine::GameObject>& live, bool& activeFlag,
                    const engine::Ref<engine::GameObject>& canvas, const engine::Ref<engine::GameObject>& button,
                    const engine::Ref<engine::GameObject>& marker, std::string_view particleCall);
    void RestoreAfterMount(const LocomotionValues& withoutGorilla);
    void DespawnRobotOrDino(engine::Ref<engine::GameObject>& live, bool& activeFlag,
                            const engine::Ref<engine::GameObject>& canvas,
                            const engine::Ref<engine::GameObject>& button,
                            const engine::Ref<engine::GameObject>& marker, bool& rewardFlag,
                            std::string_view particleCall);
    void ShowBodyCanvasAfterParticle(const engine::Ref<engine::GameObject>& canvas, bool shown);
    void FollowWithMiniMapAndCamera(engine::Transform& body);
    // Rides.
    void MountCreature();
    void MountBoat();
    void KeepFirstGunOf(const engine::GameObject& ride);
    void SetCreatureView();
    void ShowCreatureExitSprite();
    void FollowMiniMapAndTraffic(engine::Transform* target);
    [[nodiscard]] const engine::Transform* FindBoatPose() const;
    void SetCarCameraOn(engine::GameObject* car);
    void PlaceBodyAt(engine::GameObject& body, engine::Vector3 position);
    // Ads pacing and mode entries.
    void ShowRunOffer();
    [[nodiscard]] bool IsRideInUseOutsideRuns() const;
    [[nodiscard]] bool IsInMission() const;
    void EnterCreatureMode(int creature);
    // Runs.
    [[nodiscard]] bool IsAnyRideInUse() const;
    void ShowPlayerOnFoot(bool shown);
    void PutAwayForRun();
    void ShowFirstInUse();
    engine::GameObject* StartRunCar(const engine::Ref<engine::GameObject>& carTemplate, const engine::Transform* point,
                                    engine::Ref<engine::GameObject>& copy);
    void EndRun(engine::Ref<engine::GameObject>& copy, const engine::Ref<engine::GameObject>& level);
    void SetCarViewShown(bool shown);
    void HideRunEntryButtons(const engine::Ref<engine::GameObject>& offerPanel);
    void EndHelicopterMission();
    void StartShootingMode(bool& modeFlag, const std::string& eventName);
    void PutAwayForShooting();
    void EndShootingMode(bool& modeFlag);
    // Power buttons.
    [[nodiscard]] bool UsePower(bool hasCharges, int refillIndex);
    void CallHero(std::string_view operation);
    void SendAbilityEvent(std::string_view prefix);
    void SendDesignEvent(const std::string& name);
    void ShowSpriteAt(engine::Ref<engine::Image> image, int index);
    void DropHeldThings();
    void SetAbilityButtonsInteractable(bool interactable);
    void SetAbilityAnimatorsEnabled(bool enabled);
    // Weapons.
    void TurnOffTargetOutline();
    void SetGunRewardImage(int num);
    [[nodiscard]] bool IsHeroBusyForBike() const;
    void ApplyUnequipCamera();
    // Flight.
    void TakeOff();
    void Land();
    // Rewards and the phone.
    void GrantRewardCase(int rewardCase);
    void HideRewardPanels();
    void GrantWithInterstitial(void (PlayerSkinsHandler::*grant)());
    void ReloadLauncherWeapons(qvVWLauncher* launcher);
    void ShowBulletOffer(const engine::Ref<engine::GameObject>& panel, const std::string& text);
    void CloseMobileSubPanel(const engine::Ref<engine::GameObject>& panel);
    void StopPhoneScroll();
    // Calls an operation of the hub that another part of the gameplay brings, by name: until it is there the
    // call does nothing.
    void CallOwn(std::string_view operation);
    void CallOn(engine::Component* target, std::string_view operation);
    // Pause and music.
    void RestoreTimeScale();
    [[nodiscard]] engine::Routine ScrollRoutine();
    [[nodiscard]] engine::Routine MusicRoutine();

    bool paused_ = false;
    float timeScaleBeforePause_ = 1.0f;
};

template <>
struct engine::FieldCodec<PlayerSkinsHandler::PlayerHandler> {
    static bool Read(const Value& data, PlayerSkinsHandler::PlayerHandler& out, FieldContext& ctx);
    static Value Write(const PlayerSkinsHandler::PlayerHandler& value, FieldContext& ctx);
};

template <>
struct engine::FieldCodec<PlayerSkinsHandler::AbilitiesButon> {
    static bool Read(const Value& data, PlayerSkinsHandler::AbilitiesButon& out, FieldContext& ctx);
    static Value Write(const PlayerSkinsHandler::AbilitiesButon& value, FieldContext& ctx);
};
