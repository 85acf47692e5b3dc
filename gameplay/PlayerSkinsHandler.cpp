#include "gameplay/PlayerSkinsHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "hero/SuperHero_CharacterController.h"
#include "packages/ads/AdMediationSdk.h"
#include "packages/thirdperson/vItemManager.h"
#include "services/AdsManagerWrapper.h"
#include "services/Lumeq_AnalyticsHandler.h"
#include "world/UIManager.h"

using namespace engine;

namespace {

// The virtual buttons of the gun in flight and of the car guns.
constexpr std::string_view kFlightShootButton = "X";
constexpr std::string_view kCarShootButton = "Shoot";

}  // namespace

void PlayerSkinsHandler::Awake() {
    Instance = Ref<PlayerSkinsHandler>(this);
    ReadStoredSelection();
    SelectedPLayer();
    if (const SuperHero_CharacterController* hero = _SuperHeroController.Resolve()) {
        _CharacterState = hero->_CharacterState;
    }
    SetDefault_Controller();
    GetDefaultCameraValues();
    SetPlayerPref();
    ApplyCameraLimits(CameraLimitsMoment::Creation);
}

void PlayerSkinsHandler::Start() {
    CheckItemManager();
    Invoke("WaitingLoadingPannel", InterstitalTimer);
    ShowStartAds();
    SendGameplayEvent();
}

void PlayerSkinsHandler::Update() {
    PressGunInFlight();
    ShootFromCar();
}

// The guns are equipped through the hero's item manager; without one the hub still starts, the guns stay away.
void PlayerSkinsHandler::CheckItemManager() {
    if (!itemManager) {
        Debug::LogError("vItemManager component not found on {}", GetGameObject().GetName());
    }
}

void PlayerSkinsHandler::ShowStartAds() {
    AdsManagerWrapper* ads = AdsManagerWrapper::Instance.Resolve();
    if (ads == nullptr) {
        Debug::LogWarning("PlayerSkinsHandler.Start: there is no ad wrapper; the gameplay ads are skipped");
        return;
    }
    if (ads->ADsDisable) {
        return;
    }

    ads->HideMediumBanner();
    ads->LoadInterstitial();
    ads->ShowSecondBanner();
    if (ads->isSmallBannerLoaded) {
        ads->ShowSmallBanner();
    } else {
        ads->LoadSmallBanner(AdViewPosition::TopLeft);
    }
}

void PlayerSkinsHandler::SendGameplayEvent() {
    if (!Lumeq_AnalyticsHandler::Instance) {
        Debug::LogWarning("PlayerSkinsHandler.Start: there is no analytics handler; the gameplay event is skipped");
        return;
    }

    // A GamePlay scene brings its own analytics handler, which drops events until its check has answered.
    StartRoutine(Lumeq_AnalyticsHandler::DesignEventWhenReadyRoutine("GamePlay"));
}

// While a gun is out in flight, "X" is held down as long as the stick rests and let go once it moves: the
// flight ability reads it as "hover and aim".
void PlayerSkinsHandler::PressGunInFlight() {
    if (!EquipGunBool || !Flying) {
        return;
    }
    if (MoveJoyStickBool) {
        CrossPlatformInputManager::SetButtonUp(kFlightShootButton);
    } else {
        CrossPlatformInputManager::SetButtonDown(kFlightShootButton);
    }
}

void PlayerSkinsHandler::ShootFromCar() {
    const UIManager* cars = _UIManager.Resolve();
    if (cars == nullptr || !cars->EnterCarBool) {
        return;
    }
    // Called twice on the press frame, as the car guns expect: once for the press and once for the hold.
    if (CrossPlatformInputManager::GetButtonDown(kCarShootButton)) {
        StartShootingCar();
    }
    if (CrossPlatformInputManager::GetButton(kCarShootButton)) {
        StartShootingCar();
    }
}
