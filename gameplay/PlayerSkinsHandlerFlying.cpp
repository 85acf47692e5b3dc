// The fly, rope and home buttons: the hub switches the controls, flags and camera around the hero's own flight,
// rope throw and walk through the home.
#include "gameplay/PlayerSkinsHandler.h"

#include "addon/core/qvThirdPersonMotor.h"
#include "engine/core/GameObject.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "hero/SuperHero_CharacterController.h"
#include "hero/TouchJoystick.h"
#include "packages/thirdperson/vThirdPersonCamera.h"
#include "world/UIManager.h"

#include <array>

using namespace engine;

namespace {

// Longer than the 1.5 second camera delay, so the fly button reappears only after the camera
// preset of the last take-off or landing has been due for half a second.
constexpr float kFlyButtonHiddenSeconds = 2.0f;
constexpr float kFlightCameraDelaySeconds = 1.5f;
constexpr float kEnterHomeDelaySeconds = 0.5f;
constexpr float kHomeExitJumpHeight = 58.0f;
constexpr std::string_view kFlightShootButton = "X";
constexpr std::string_view kFlyButton = "Fly";
constexpr std::string_view kExitBikeButton = "ExitBike";

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* resolved = object.Resolve()) {
        resolved->SetActive(shown);
    }
}

// Sends down and up in one call, so the virtual button is not left held.
void PressVirtualButton(std::string_view name) {
    CrossPlatformInputManager::SetButtonDown(name);
    CrossPlatformInputManager::SetButtonUp(name);
}

void SetButtonInteractable(const Ref<GameObject>& object, bool interactable) {
    GameObject* resolved = object.Resolve();
    if (Button* button = resolved != nullptr ? resolved->GetComponent<Button>() : nullptr) {
        button->SetInteractable(interactable);
    }
}

}  // namespace

// Clears Flying along with the buttons, so the next EnableFlying call takes off rather than lands.
void PlayerSkinsHandler::ThrowRope() {
    SetShown(MotorCycleSpwanButton, false);
    SetShown(PlayerAbilititesButton, false);
    SetShown(PlayerGunsButton, false);
    SetShown(MobileButton, false);
    SetShown(GorillaCanvas, false);
    ApplyCameraPreset(CameraPreset::RopeThrow);
    DisableAbilityIntraction();
    Flying = false;
}

// Works as a toggle on Flying. TakeOff and Land change the flag themselves, so a caller that wants
// one particular direction must test Flying first, as EnterHomeWait does.
void PlayerSkinsHandler::EnableFlying() {
    if (Flying) {
        Land();
    } else {
        TakeOff();
    }
}

// Invoke finds its target by name, so the string must change together with EnableFlyingButton.
void PlayerSkinsHandler::FlyingButtonDelay() {
    SetShown(FlyButton, false);
    Invoke("EnableFlyingButton", kFlyButtonHiddenSeconds);
}

void PlayerSkinsHandler::EnableFlyingButton() {
    SetShown(FlyButton, true);
}

// Runs 1.5 seconds after a take-off with a gun. The robot and bull flags are raised here and in
// FlyingTwo, so they turn true later than the car and bike flags, which TakeOff sets at once.
void PlayerSkinsHandler::FlyingOne() {
    ApplyCameraPreset(CameraPreset::FlightWithGun);
    SpwanRobotBool = true;
    BuffaloSpawnBool = true;
}

void PlayerSkinsHandler::FlyingTwo() {
    ApplyCameraPreset(CameraPreset::FlightWithoutGun);
    SpwanRobotBool = true;
    BuffaloSpawnBool = true;
}

// Only the camera waits for the landing delay; Land has already reset the flags by then.
void PlayerSkinsHandler::FlyingThree() {
    ApplyCameraPreset(CameraPreset::Default);
}

void PlayerSkinsHandler::DisableFlying() {}

void PlayerSkinsHandler::EnterHome() {
    Invoke("EnterHomeWait", kEnterHomeDelaySeconds);
}

// Brings the hero out of bike, flight or car before the controls are swapped, so that no such
// state is carried into the home.
void PlayerSkinsHandler::EnterHomeWait() {
    // In flight MotorbikeBool is set too, as a "busy" mark: only a hero who is not flying is on the bike.
    if (MotorbikeBool && !Flying) {
        PressVirtualButton(kExitBikeButton);
        CallOwn("ExitMotorCycle");
    }
    // Flying is true here, so EnableFlying goes to Land. This has to precede the car test: flight
    // also sets EnterCarBool, and Land clears it. In the other order, ExitCurrentVehicle would be
    // called for a hero who is flying and not driving.
    if (Flying) {
        PressVirtualButton(kFlyButton);
        EnableFlying();
    }
    if (UIManager* cars = _UIManager.Resolve(); cars != nullptr && cars->EnterCarBool) {
        cars->ExitCurrentVehicle();
    }
    SetShown(ThirdPersonControls, false);
    SetShown(EnterHomeControls, true);
    if (TouchJoystick* stick = TouchJoystick::Instance.Resolve()) {
        stick->StopInput();
    }
    // Makes walking the default pace inside the home; EnterHome_Exit turns it off again.
    if (qvThirdPersonMotor* motor = _qvThirdPersonMotor.Resolve()) {
        motor->freeSpeed.walkByDefault = true;
    }
    if (SuperHero_CharacterController* hero = _SuperHeroController.Resolve()) {
        hero->StopSprint();
    }
}

// Reverses the control swap of EnterHomeWait and the walking default. A missing motor skips only
// the motor settings, while the controls and EnterHomeBool are still updated.
void PlayerSkinsHandler::EnterHome_Exit() {
    SetShown(EnterHomeControls, false);
    SetShown(ThirdPersonControls, true);
    if (qvThirdPersonMotor* motor = _qvThirdPersonMotor.Resolve()) {
        motor->jumpHeight = kHomeExitJumpHeight;
        motor->freeSpeed.walkByDefault = false;
    }
    EnterHomeBool = false;
}

void PlayerSkinsHandler::ChekMovmentDelay() {
    if (SuperHero_CharacterController* hero = _SuperHeroController.Resolve()) {
        hero->ChekMovmentDelay();
    }
}

// While the hero flies, the car, bike, robot and bull flags all read true, so every operation that tests them
// treats the hero as busy.
void PlayerSkinsHandler::TakeOff() {
    // Set before anything else, since the car and bike flags raised below also stand for real
    // driving and riding; Flying is what tells the cases apart.
    Flying = true;
    SetShown(MotorCycleSpwanButton, false);
    SetShown(PlayerAbilititesButton, false);
    SetShown(PlayerGunsButton, false);
    SetShown(JumpButton, false);
    SetShown(MobileButton, false);
    if (UIManager* cars = _UIManager.Resolve()) {
        cars->EnterCarBool = true;
    }
    MotorbikeBool = true;
    FlyingButtonDelay();
    // Releases the virtual shoot button, so a press still held at take-off does not continue into
    // the flight.
    CrossPlatformInputManager::SetButtonUp(kFlightShootButton);
    DisableAbilityIntraction();
    SetShown(IngameBikeButton, false);
    SetShown(IngameCarButton, false);
    crosshairBool = true;
    RopeBool = true;
    if (RectTransform* aim = crosshair.Resolve()) {
        aim->GetGameObject().SetActive(false);
    }
    if (GorillaSpawnBool) {
        SetShown(GorillaCanvas, false);
    }
    // The gun is checked now, not when the delay ends: equipping or dropping one during the 1.5
    // seconds does not change which flight preset is applied.
    Invoke(EquipGunBool ? "FlyingOne" : "FlyingTwo", kFlightCameraDelaySeconds);
}

void PlayerSkinsHandler::Land() {
    // Cleared first, so the flag already says "on the ground" while the buttons, flags and camera
    // are restored below.
    Flying = false;
    SetShown(PlayerAbilititesButton, true);
    SetShown(PlayerGunsButton, true);
    SetShown(JumpButton, true);
    SetShown(MobileButton, true);
    if (UIManager* cars = _UIManager.Resolve()) {
        cars->EnterCarBool = false;
    }
    MotorbikeBool = false;
    FlyingButtonDelay();
    Invoke("FlyingThree", kFlightCameraDelaySeconds);
    const std::array<Ref<GameObject>, 10> buttons{
        PickStoneButton, ThrowStoneButton,  ThrowVehicleButton, ThunderClapButton,      AtomicRushButton,
        AreaDamage,      PickVehicleButton, PunchFollowButton,  PlayerAbilititesButton, PlayerGunsButton};
    // Showing a button does not make it respond again, so interactability is restored separately.
    // Objects that are missing or carry no Button are passed over.
    for (const Ref<GameObject>& button : buttons) {
        SetButtonInteractable(button, true);
    }
    EnableAbilityAnimator();
    EnableAbilityIntracton();
    // Lowers the flags raised by FlyingOne or FlyingTwo; the hero stops counting as busy on
    // landing, without waiting for the camera delay.
    SpwanRobotBool = false;
    BuffaloSpawnBool = false;
    SetShown(IngameBikeButton, true);
    SetShown(IngameCarButton, true);
    crosshairBool = false;
    if (vThirdPersonCamera* camera = _vThirdPersonCamera.Resolve()) {
        camera->autoBehindTarget = false;
        camera->lockCamera = false;
    }
    // Mirrors TakeOff: the canvas was hidden only for the gorilla, so it is shown again only for
    // the gorilla.
    if (GorillaSpawnBool) {
        SetShown(GorillaCanvas, true);
    }
    RopeBool = false;
    if (RectTransform* aim = crosshair.Resolve()) {
        aim->GetGameObject().SetActive(true);
    }
}
