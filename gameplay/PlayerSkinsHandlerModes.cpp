// The pacing of the gameplay ads (the periodic cycle, the loading panel over an interstitial and the run
// offers), the teleport to the named places, and the in-game phone's mode entries.
#include "gameplay/PlayerSkinsHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "gameplay/BoatModeController.h"
#include "gameplay/BottleShootingGameManager.h"
#include "gameplay/DuckShootingGameManager.h"
#include "gameplay/FishModeController.h"
#include "gameplay/HelicopterModeController.h"
#include "gameplay/HubSwitches.h"
#include "hero/SuperHero_CharacterController.h"
#include "packages/thirdperson/vThirdPersonCamera.h"
#include "services/AdsManagerWrapper.h"
#include "services/Lumeq_AnalyticsHandler.h"
#include "world/UIManager.h"

#include <array>

using namespace engine;
using hub_switches::EntryAt;
using hub_switches::SetShown;

namespace {

// Runs the ad cycle on one named timer and starts the modes offered on the phone. AdWaiting arms
// WaitingLoadingPannel, which judges from the state flags what the player is doing and then opens
// a phone panel, offers a driving run, shows an interstitial or just waits another round. Each of
// its branches arms the timer again, directly or through ShowRunOffer, so the cycle keeps itself
// going. ShowAdd also queues LoadingPannelDIsable, which restarts the same timer when the loading
// panel goes. The mode entries close the phone and hand over to the mission controllers and spawn
// methods.
constexpr float kLoadingPanelSeconds = 3.0f;   // the loading panel stays this long after an interstitial
constexpr float kOfferSeconds = 5.0f;          // an offer not taken hides itself
constexpr float kPauseAdDelay = 2.0f;          // the pause's loading panel shows this long before its ad
constexpr float kTeleportFocusSeconds = 2.0f;  // the camera turns behind the body this long after a teleport
// Highest index of the five panels in MobilePanelOpen. The counter wraps after it, so it has to
// change together with that array.
constexpr int kLastPhonePanel = 4;
// Runs parallel to teleportLocations: a teleport to index 2 reports "Home". Reordering one without
// the other reports the wrong place.
constexpr std::array<const char*, 6> kTeleportEvents{"Beach",          "Airport", "Home",
                                                     "BottleShooting", "OffRoad", "DuckShooting"};
// These two are CrocodileCount values and follow the numbering of the event names in
// SelectMobileCrocodile, where 1 is the crocodile and 2 the shark.
constexpr int kCrocodileCount = 1;
constexpr int kSharkCount = 2;
constexpr int kBottleGun = 10;
constexpr int kDuckGun = 15;

// Gives null both when there is no manager and when ads are switched off, so callers need a single
// test before showing or loading an ad.
[[nodiscard]] AdsManagerWrapper* FindAdsToShow() {
    AdsManagerWrapper* ads = AdsManagerWrapper::Instance.Resolve();
    return ads != nullptr && !ads->ADsDisable ? ads : nullptr;
}

// The phone panels keep their scroll view on the first child of their first child.
[[nodiscard]] Ref<ScrollRect> FindPanelScroll(const GameObject& panel) {
    const Transform& root = panel.GetTransform();
    if (root.GetChildCount() == 0) {
        return {};
    }
    const Transform* first = root.GetChild(0);
    if (first == nullptr || first->GetChildCount() == 0) {
        return {};
    }
    const Transform* view = first->GetChild(0);
    return view != nullptr ? Ref<ScrollRect>(view->GetGameObject().GetComponent<ScrollRect>()) : Ref<ScrollRect>();
}

}  // namespace

// ScrollBool counts as busy, so while the phone is up the cycle opens no further panel. The
// motorbike, the shooting ranges and flying count here too, although IsRideInUseOutsideRuns leaves
// them out; in those states the cycle only waits.
bool PlayerSkinsHandler::IsPlayerBusy() const {
    const UIManager* cars = UIManager::instance.Resolve();
    const bool inCar = cars != nullptr && cars->EnterCarBool;
    return ScrollBool || EnterHomeBool || Flying || DuckShootingBool || BottleShootingBool || CrocodileSpawnBool ||
           CrocodileMissionBool || SpwanDinoBool || BoatSpawnBool || MotorbikeBool || GorillaSpawnBool ||
           SpwanRobotBool || BuffaloSpawnBool || HelicopterSpawnBool || MegaRampBool || CarParkingBool || inCar;
}

// Idle rounds alternate: with PannelSwitchBool false a phone panel opens and the flag is set, and
// the next idle round makes a run offer, which clears it again. A player on a ride gets an
// interstitial during a mission and a run offer otherwise. The remaining busy states just wait.
void PlayerSkinsHandler::WaitingLoadingPannel() {
    if (!IsPlayerBusy()) {
        for (const Ref<GameObject>& panel :
             {MobileCarsPannel, MobileBikesPannel, MobileHelicoptersPannel, MobileAbilitesPannel, MobileGunsPannel}) {
            SetShown(panel, false);
        }
        // MobilePanelOpen sets ScrollBool, so the following rounds count as busy until the phone
        // is closed, and the run offer waits for that.
        if (!PannelSwitchBool) {
            MobilePanelOpen();
            PannelSwitchBool = true;
            AdWaiting();
            return;
        }
        ShowRunOffer();
        return;
    }
    if (!IsRideInUseOutsideRuns()) {
        AdWaiting();
        return;
    }
    // ShowAdd queues LoadingPannelDIsable, which arms the timer again. With an InterstitalTimer of
    // 60 the next round therefore comes about 63 seconds after this one, not 60.
    if (IsInMission()) {
        ShowAdd();
        AdWaiting();
        return;
    }
    ShowRunOffer();
}

void PlayerSkinsHandler::AdWaiting() {
    // Cancelling first keeps a single round pending. Several paths can arm the timer within
    // seconds of each other, and without this each of them would start a cycle of its own.
    CancelInvoke("WaitingLoadingPannel");
    Invoke("WaitingLoadingPannel", InterstitalTimer);
}

void PlayerSkinsHandler::ShowAdd() {
    // Queued before the ads are looked up, so the loading panel is hidden and the cycle armed
    // again even when no ad can be shown.
    Invoke("LoadingPannelDIsable", kLoadingPanelSeconds);
    if (AdsManagerWrapper* ads = FindAdsToShow()) {
        ads->ShowInterstitial();
    }
}

void PlayerSkinsHandler::MobilePanelOpen() {
    // The order is a contract: EnableMobileCarPannel and EnableMobileBikePannel pick their panels
    // by index 0 and 4. The list in WaitingLoadingPannel only hides panels, so its order is free.
    const std::array<Ref<GameObject>, 5> panels{MobileCarsPannel, MobileHelicoptersPannel, MobileAbilitesPannel,
                                                MobileGunsPannel, MobileBikesPannel};
    if (GameObject* panel =
            EntryAt(std::vector<Ref<GameObject>>(panels.begin(), panels.end()), MobilePanelOpenCounter).Resolve()) {
        panel->SetActive(true);
        scrollRect = FindPanelScroll(*panel);
        // Index 0 is the cars panel, the one panel that scrolls by itself when opened here.
        if (MobilePanelOpenCounter == 0) {
            StartScroll();
        }
    }
    // The counter moves on even when the panel was unset, so a missing panel costs one turn and
    // does not block the rotation. From 3 it goes to 4, and from 4 back to 0.
    MobilePanelOpenCounter = MobilePanelOpenCounter < kLastPhonePanel ? MobilePanelOpenCounter + 1 : 0;
    ScrollBool = true;
}

void PlayerSkinsHandler::LoadingPannelEnable() {
    SetShown(LoadingPannelWait, false);
    SetShown(LoadingPannel, true);
    Invoke("ShowAdd", kPauseAdDelay);
    if (AdsManagerWrapper* ads = FindAdsToShow()) {
        ads->ShowSmallBanner();
        ads->ShowSecondBanner();
        ads->ShowMediumBanner();
    }
}

void PlayerSkinsHandler::LoadingPannelDIsable() {
    SetShown(LoadingPannel, false);
    // Comes before the ads check, because the early return below would otherwise end the cycle for
    // a player with ads disabled.
    AdWaiting();
    AdsManagerWrapper* ads = FindAdsToShow();
    if (ads == nullptr) {
        return;
    }
    ads->ShowSmallBanner();
    ads->LoadInterstitial();
    // PauseGame sets this flag, so the medium banner stays up behind the pause menu when this
    // timed call runs.
    if (!PauseMediumBanner) {
        ads->HideMediumBanner();
    }
}

void PlayerSkinsHandler::EnterMegaRampLevel() {
    StartMegaRamp();
    SetShown(MegaRampPannel, false);
    // Taking the offer must drop its timed hide, or DisableMegaRampLevel would still run during
    // the ramp and show a second interstitial.
    CancelInvoke("DisableMegaRampLevel");
    ShowAdd();
}

void PlayerSkinsHandler::EnterCarParkingLevel() {
    StartCarParking();
    SetShown(CarParkingPannel, false);
    CancelInvoke("DisableCarParkingLevel");
    ShowAdd();
}

// An offer that is not taken also ends in an interstitial. Cancelling the timer matters when this
// runs before the five seconds are up: the pending call would repeat the ad.
void PlayerSkinsHandler::DisableMegaRampLevel() {
    SetShown(MegaRampPannel, false);
    ShowAdd();
    CancelInvoke("DisableMegaRampLevel");
}

void PlayerSkinsHandler::DisableCarParkingLevel() {
    SetShown(CarParkingPannel, false);
    ShowAdd();
    CancelInvoke("DisableCarParkingLevel");
}

// An empty list returns silently, while a bad index or a missing body is logged. Nothing is moved
// until both the place and the body are found.
void PlayerSkinsHandler::Teleport(int index) {
    if (teleportLocations.empty()) {
        return;
    }
    const Transform* place = EntryAt(teleportLocations, index).Resolve();
    if (place == nullptr) {
        Debug::LogWarning("PlayerSkinsHandler.Teleport: place {} is outside the {} teleport locations or unset", index,
                          teleportLocations.size());
        return;
    }
    Transform* body = GetSelectedTransform();
    if (body == nullptr) {
        Debug::LogWarning("PlayerSkinsHandler.Teleport: there is no selected body to move");
        return;
    }

    body->SetPosition(place->GetPosition());
    body->SetRotation(place->GetRotation());
    // Closes the phone and clears ScrollBool, so after the jump the phone no longer makes the
    // player count as busy.
    DeActiveMobilePannel();
    if (vThirdPersonCamera* camera = _vThirdPersonCamera.Resolve()) {
        camera->autoBehindTarget = true;
    }
    Invoke("DisableCameraAutoFocus", kTeleportFocusSeconds);
    Lumeq_AnalyticsHandler* analytics = Lumeq_AnalyticsHandler::Instance.Resolve();
    // Places beyond the six named ones still work but send no event. A negative index would become
    // a huge unsigned value and fail this test as well.
    if (analytics != nullptr && static_cast<std::size_t>(index) < kTeleportEvents.size()) {
        analytics->Analytics_DesignEvent(kTeleportEvents[static_cast<std::size_t>(index)]);
    }
}

void PlayerSkinsHandler::EnterCrocodileMode() {
    EnterCreatureMode(kCrocodileCount);
}

void PlayerSkinsHandler::EnterSharkMode() {
    EnterCreatureMode(kSharkCount);
}

// The flag is raised first, so a cycle round during the game finds the player busy. GunsCounter
// has to hold the gun before ShowGunsVideoGuns is called, just as SelectMobileGuns stores it
// before its grant.
void PlayerSkinsHandler::EnterBottleShootingMode() {
    BottleShootingBool = true;
    SetShown(MobileCanvas, false);
    GunsCounter = kBottleGun;
    ShowGunsVideoGuns();
    if (BottleShootingGameManager* bottles = _BottleShootingGameManager.Resolve()) {
        bottles->AcceptLevel();
    }
    StartBottleShooting();
    SetShown(UnequipWeapnsButton, false);
}

void PlayerSkinsHandler::EnterDuckShootingMode() {
    DuckShootingBool = true;
    SetShown(MobileCanvas, false);
    GunsCounter = kDuckGun;
    ShowGunsVideoGuns();
    if (DuckShootingGameManager* ducks = _DuckShootingGameManager.Resolve()) {
        ducks->AcceptLevel();
    }
    StartDuckShooting();
    SetShown(UnequipWeapnsButton, false);
}

// The helicopter is still requested when the mission controller is missing; only the mission start
// is skipped.
void PlayerSkinsHandler::EnterHeliCopterMode() {
    RewardVideo_SpawnHelicopter = true;
    SetShown(HelicopterRewardPannel, false);
    if (HelicopterModeController* mission = _HelicopterModeController.Resolve()) {
        mission->EnterHelicopterMode();
    }
    ShowRewardVideoHelicopter();
    SetShown(MobileCanvas, false);
    ShowAdd();
}

// The phone's car is made at the hero's own spawn point. The touched car in TraficCarPos is not used: after any
// earlier touch it still names a traffic car, a reward car or a mission marker, which the entry would move and
// switch off.
void PlayerSkinsHandler::EnterCarMode() {
    UIManager* cars = UIManager::instance.Resolve();
    SuperHero_CharacterController* controller = _SuperHeroController.Resolve();
    Transform* place = controller != nullptr ? controller->VehicleSpwanPosition.Resolve() : nullptr;
    const Transform* body = GetSelectedTransform();
    // All requirements are tested before the first change, so a failed entry leaves the phone, the
    // reward flag and the spawn point as they were.
    if (cars == nullptr || place == nullptr || body == nullptr || MobileCars.empty()) {
        Debug::LogWarning(
            "PlayerSkinsHandler.EnterCarMode: the car manager, the hero's VehicleSpwanPosition, the "
            "body or MobileCars is missing, so no car is made");
        return;
    }

    cars->RewardVideo_SpawnCar = true;
    SetShown(VehicleRewardPannel, false);
    // The point lies straight ahead of the body: at (10, 0, 10), facing +z with a distance of 5,
    // it becomes (10, 0, 15). Only the position is set, not the rotation.
    place->SetPosition(body->GetPosition() + body->GetForward() * MotorCycle_SpawnDistance);
    cars->TraficCarPos = Ref<Transform>(place);
    // The place and the model are stored before EnterTraficCar is called. The index counts on
    // Range leaving out its upper bound, so 4 cars give 0 to 3, and the empty list was refused
    // above.
    cars->DCCTraficCarModel =
        MobileCars[static_cast<std::size_t>(random.Range(0, static_cast<int>(MobileCars.size())))];
    cars->EnterTraficCar();
    // Cars and helicopters share this mission, which is why IsInMission accepts either ride
    // together with isHelicopterModeActive.
    if (HelicopterModeController* mission = _HelicopterModeController.Resolve()) {
        mission->EnterHelicopterMode();
    }
    SetShown(MobileCanvas, false);
    ShowAdd();
}

void PlayerSkinsHandler::EnterTankMode() {}

void PlayerSkinsHandler::EnterBoatMode() {
    RewardVideo_SpawnBoat = true;
    SetShown(BoatMissionPannel, false);
    // A hunt already running is not entered again, but a boat is still spawned.
    if (BoatModeController* hunt = _BoatModeController.Resolve(); hunt != nullptr && !hunt->isBoatModeActive) {
        hunt->EnterBoatMode();
    }
    SpawnBoat();
    SetShown(MobileCanvas, false);
    ShowAdd();
}

// The creature's index is stored before SpawnCrocodile is called. A fish mode that is already
// active keeps its fishes and gets no second set.
void PlayerSkinsHandler::EnterCreatureMode(int creature) {
    RewardVideo_SpawnCrocodile = true;
    SetShown(CrocodileMissionPannel, false);
    CrocodileCount = creature;
    if (FishModeController* fish = _FishModeController.Resolve(); fish != nullptr && !fish->isFishModeActive) {
        fish->SpawnCrocodileFishes();
    }
    SpawnCrocodile();
    SetShown(MobileCanvas, false);
    ShowAdd();
}

// A ridden body or vehicle outside the driving runs.
bool PlayerSkinsHandler::IsRideInUseOutsideRuns() const {
    const UIManager* cars = UIManager::instance.Resolve();
    const bool inCar = cars != nullptr && cars->EnterCarBool;
    const bool riding = CrocodileSpawnBool || SpwanDinoBool || BoatSpawnBool || GorillaSpawnBool || SpwanRobotBool ||
                        BuffaloSpawnBool || HelicopterSpawnBool || inCar;
    // A car in a ramp or parking run also sets EnterCarBool, so the runs are excluded here;
    // otherwise a driver in the middle of a run would be offered another one.
    return riding && !MegaRampBool && !CarParkingBool;
}

// A controller's active flag counts only together with its ride, so a mission left active after
// the player got off does not bring interstitials.
bool PlayerSkinsHandler::IsInMission() const {
    const UIManager* cars = UIManager::instance.Resolve();
    const bool inCar = cars != nullptr && cars->EnterCarBool;
    const FishModeController* fish = _FishModeController.Resolve();
    const HelicopterModeController* helicopterMission = _HelicopterModeController.Resolve();
    const BoatModeController* hunt = _BoatModeController.Resolve();
    const bool fishing = CrocodileMissionBool && fish != nullptr && fish->isFishModeActive;
    const bool destroying =
        (HelicopterSpawnBool || inCar) && helicopterMission != nullptr && helicopterMission->isHelicopterModeActive;
    const bool hunting = BoatSpawnBool && hunt != nullptr && hunt->isBoatModeActive;
    return fishing || BottleShootingBool || DuckShootingBool || destroying || hunting || Flying;
}

// RampandParkingCount switches between the two offers: 0 shows the ramp and stores 1, and the next
// offer shows the parking and stores 0.
void PlayerSkinsHandler::ShowRunOffer() {
    if (RampandParkingCount != 0) {
        SetShown(CarParkingPannel, true);
        Invoke("DisableCarParkingLevel", kOfferSeconds);
        RampandParkingCount = 0;
    } else {
        SetShown(MegaRampPannel, true);
        Invoke("DisableMegaRampLevel", kOfferSeconds);
        RampandParkingCount = 1;
    }
    // Hands the next idle round back to the phone panels.
    PannelSwitchBool = false;
    AdWaiting();
}
