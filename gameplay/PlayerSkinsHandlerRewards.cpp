// Rewarded outcomes: the one switch that grants what a watched rewarded video pays for, by RewardCount, and the
// refills, reloads and unlocks it uses. The scene calls WatchVideoReward and MobileVideoReward only from a
// rewarded video's reward callback; everything here grants at once.
#include "gameplay/PlayerSkinsHandler.h"

#include "addon/vehicles/qvMotorcycleBase.h"
#include "addon/vehicles/qvVWLauncher.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "gameplay/BoatModeController.h"
#include "gameplay/BottleShootingGameManager.h"
#include "gameplay/DuckShootingGameManager.h"
#include "gameplay/FishModeController.h"
#include "gameplay/HelicopterModeController.h"
#include "hero/SuperHero_CharacterController.h"
#include "packages/thirdperson/ShooterManager.h"
#include "packages/thirdperson/vShooterWeapon.h"
#include "packages/thirdperson/vShooterWeaponBase.h"
#include "services/AdsManagerWrapper.h"
#include "services/IAP_Manager.h"
#include "world/RobotController.h"
#include "world/UIManager.h"

#include <array>
#include <string>

using namespace engine;

namespace {

// PlayerPrefs key that GrantWithInterstitial reads as a flag: a stored 1 means the interstitial
// after a grant is left out, and a different value lets it follow.
constexpr std::string_view kUnlockEveryThingKey = "UnlockEveryThing";
// A refill sets a counter to this number instead of adding to it, so an ability with 3 charges
// left ends at 5, not at 8.
constexpr int kRefilledCharges = 5;
// Rounds given to each weapon below a launcher. The bike and robot offers print the literal "100",
// so this value and those texts have to change together.
constexpr int kRefilledRounds = 100;
constexpr int kUnstoredAbility = 1;  // its unlock lasts until the prices are next read from the store
// An index into GunPrice, like kDuckShootingGun below. The list needs at least 11 entries for this
// gun to be unlocked, and at least 16 for gun 15; with a shorter list UnlockPrice refuses and
// nothing is equipped.
constexpr int kBottleShootingGun = 10;
constexpr int kDuckShootingGun = 15;

// A reference that resolves to null is skipped, which is why the grants below pass their panels
// and buttons without checking them first.
void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* resolved = object.Resolve()) {
        resolved->SetActive(shown);
    }
}

// Sets an entry of a price list to 0; false (with a warning) when the index is outside it.
[[nodiscard]] bool UnlockPrice(std::vector<int>& prices, int index, std::string_view what) {
    // An index equal to the size is already outside: with 15 prices the last valid index is 14,
    // and 15 leaves the list untouched. The result must be looked at, because callers write the
    // matching PlayerPrefs entry only after a true.
    if (index < 0 || static_cast<std::size_t>(index) >= prices.size()) {
        Debug::LogWarning("PlayerSkinsHandler: {} {} is outside the {} prices; nothing is unlocked", what, index,
                          prices.size());
        return false;
    }
    prices[static_cast<std::size_t>(index)] = 0;
    return true;
}

// Returns an empty reference for an index outside the list. SetShown ignores such a reference, so
// a bad counter leads to nothing being shown instead of a read past the end.
[[nodiscard]] Ref<GameObject> EntryAt(const std::vector<Ref<GameObject>>& entries, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) {
        return {};
    }
    return entries[static_cast<std::size_t>(index)];
}

}  // namespace

// RewardCount has to be set before this is called, since it is the sole record of what the video
// pays for. ShowRewardVideo is handed over as a member pointer so that GrantWithInterstitial can
// run its own steps before and after it.
void PlayerSkinsHandler::WatchVideoReward() {
    GrantWithInterstitial(&PlayerSkinsHandler::ShowRewardVideo);
}

// Stores the case first, because the grant takes no argument and reads RewardCount. For example,
// 16 is stored, passes through WatchVideoReward and ShowRewardVideo, and reaches case 16 of
// GrantRewardCase, which spawns the boat.
void PlayerSkinsHandler::MobileVideoReward(int rewardCase) {
    RewardCount = rewardCase;
    WatchVideoReward();
}

// The panels are hidden after the grant, whatever the case did, so a case that returns early or
// falls outside the table still leaves the reward screens closed.
void PlayerSkinsHandler::ShowRewardVideo() {
    GrantRewardCase(RewardCount);
    HideRewardPanels();
}

// Refills one ability. The index picks a row of the table, and the row ties together the three
// places that hold the same number: the live counter, its PlayerPrefs entry and its label.
void PlayerSkinsHandler::AbiltitesRecount_Reward(int index) {
    struct Charge {
        // Pointers to members rather than to values: the table is static and shared by all
        // handlers, and the object is supplied at use through this->*.
        int PlayerSkinsHandler::*counter;
        Ref<Text> PlayerSkinsHandler::*text;
        std::string_view key;
    };
    // The row order is the meaning of the index, so index 3 is the stone and index 5 the follow-up
    // punch. A new ability goes at the end; inserting one in the middle would shift the rewards of
    // those after it.
    static constexpr std::array<Charge, 6> kCharges{{
        {&PlayerSkinsHandler::ThunderClapCounter, &PlayerSkinsHandler::ThunderClapText, "ThunderClapCounter"},
        {&PlayerSkinsHandler::AtomicRushCounter, &PlayerSkinsHandler::AtomicRushText, "AtomicRushCounter"},
        {&PlayerSkinsHandler::AreaRageCounter, &PlayerSkinsHandler::AreaRageText, "AreaRageCounter"},
        {&PlayerSkinsHandler::ThrowStoneCounter, &PlayerSkinsHandler::ThrowStoneText, "ThrowStoneCounter"},
        {&PlayerSkinsHandler::ThrowVehicleCounter, &PlayerSkinsHandler::ThrowVehicleText, "ThrowVehicleCounter"},
        {&PlayerSkinsHandler::PunchFollowCounter, &PlayerSkinsHandler::PunchFollowText, "PunchFollowCounter"},
    }};
    if (index < 0 || static_cast<std::size_t>(index) >= kCharges.size()) {
        return;
    }

    const Charge& charge = kCharges[static_cast<std::size_t>(index)];
    // Counter, store and label are written together so that they agree at once and after a
    // restart.
    this->*charge.counter = kRefilledCharges;
    PlayerPrefs::SetInt(charge.key, kRefilledCharges);
    if (Text* text = (this->*charge.text).Resolve()) {
        text->SetText(std::to_string(kRefilledCharges));
    }
}

// The offer panel is closed before the checks, so the player gets back to the game even when no
// shooter manager is found and nothing reloads.
void PlayerSkinsHandler::ReloadGunBullets() {
    SetShown(BulletRewardPannel, false);
    GameObject* hero = SelectedPlayer.Resolve();
    ShooterManager* shooter = hero != nullptr ? hero->GetComponent<ShooterManager>() : nullptr;
    if (shooter == nullptr) {
        Debug::LogWarning("PlayerSkinsHandler.ReloadGunBullets: the hero has no shooter manager; nothing reloads");
        return;
    }
    shooter->ReloadWeaponNow(ShooterManager::AmmoSource::Free);
}

void PlayerSkinsHandler::ReloadBikeGunBullets() {
    SetShown(BikeBulletRewardPannel, false);
    GameObject* bike = MotorbikePrefab.Resolve();
    const qvMotorcycleBase* motorcycle = bike != nullptr ? bike->GetComponent<qvMotorcycleBase>() : nullptr;
    // A missing bike, component or launcher all end up as a null launcher here, and
    // ReloadLauncherWeapons reports that with one warning.
    ReloadLauncherWeapons(motorcycle != nullptr ? motorcycle->gunLauncher.Resolve() : nullptr);
}

// Goes two steps down: from the spawned robot object to its RobotController, then to the model
// that controller refers to, and looks for the launcher below that model. A gap at either step
// arrives at ReloadLauncherWeapons as null.
void PlayerSkinsHandler::ReloadRobotGunBullets() {
    SetShown(RobotBulletRewardPannel, false);
    GameObject* robot = InstantiatedRobot.Resolve();
    const RobotController* controller =
        robot != nullptr ? robot->GetComponentInChildren<RobotController>(true) : nullptr;
    GameObject* model = controller != nullptr ? controller->robot.Resolve() : nullptr;
    ReloadLauncherWeapons(model != nullptr ? model->GetComponentInChildren<qvVWLauncher>(true) : nullptr);
}

void PlayerSkinsHandler::ReloadVehicleGunBullets() {
    SetShown(VehicleBulletRewardPannel, false);
}

void PlayerSkinsHandler::ReloadTankGunRockets() {
    SetShown(VehicleBulletRewardPannel, false);
}

void PlayerSkinsHandler::ReloadHelicopterGunBullets() {
    SetShown(HelicopterBulletRewardPannel, false);
}

// Offers a reload with the rounds still in the current gun as the text. Without a hero, a shooter
// manager or a gun in hand the text is 0, and the panel opens all the same.
void PlayerSkinsHandler::Enable_GunBullet_Reload() {
    GameObject* hero = SelectedPlayer.Resolve();
    const ShooterManager* shooter = hero != nullptr ? hero->GetComponent<ShooterManager>() : nullptr;
    const vShooterWeapon* gun = shooter != nullptr ? shooter->GetCurrentWeapon().Resolve() : nullptr;
    ShowBulletOffer(BulletRewardPannel, std::to_string(gun != nullptr ? gun->GetAmmo() : 0));
}

void PlayerSkinsHandler::Enable_VehicleBullet_Reload() {
    ShowBulletOffer(VehicleBulletRewardPannel, "100");
}

void PlayerSkinsHandler::Enable_HelicopterBullet_Reload() {
    ShowBulletOffer(HelicopterBulletRewardPannel, "100");
}

// Shares the vehicle's panel, so the text is what sets the two offers apart: 20 here, 100 for the
// vehicle. ReloadTankGunRockets closes that same panel.
void PlayerSkinsHandler::Enable_TankBullet_Reload() {
    ShowBulletOffer(VehicleBulletRewardPannel, "20");
}

void PlayerSkinsHandler::Enable_BikeBullet_Reload() {
    ShowBulletOffer(BikeBulletRewardPannel, "100");
}

void PlayerSkinsHandler::Enable_RobotBullet_Reload() {
    ShowBulletOffer(RobotBulletRewardPannel, "100");
}

void PlayerSkinsHandler::RobotGunBulletsCount(bool state) {
    RobotBulletCountBool = state;
}

void PlayerSkinsHandler::CarGunBulletsCount(bool state) {
    CarBulletCountBool = state;
}

void PlayerSkinsHandler::BikeGunBulletsCount(bool state) {
    BikeBulletCountBool = state;
}

void PlayerSkinsHandler::HelicopterGunBulletsCount(bool state) {
    HelicopterBulletCountBool = state;
}

// Prepares the helicopter chosen by HelicopterCount and hands over to SpawnHelicopter, which does
// the mounting. Reached from cases 13 and 23 of the reward table.
void PlayerSkinsHandler::ShowRewardVideoHelicopter() {
    for (const Ref<GameObject>& dummy : DummyHelicopter) {
        SetShown(dummy, false);
    }
    // With HelicopterCount outside the list this becomes an empty reference; the placement and
    // SetShown below then skip it, and SpawnHelicopter warns about the bad counter.
    InstantiatedHelicopter = EntryAt(Helicopter, HelicopterCount);
    const SuperHero_CharacterController* hero = _SuperHeroController.Resolve();
    const Transform* spawnPoint = hero != nullptr ? hero->VehicleSpwanPosition.Resolve() : nullptr;
    GameObject* helicopter = InstantiatedHelicopter.Resolve();
    if (helicopter != nullptr && spawnPoint != nullptr) {
        helicopter->GetTransform().SetPosition(spawnPoint->GetPosition());
        helicopter->GetTransform().SetRotation(spawnPoint->GetRotation());
    }
    // Must be true before SpawnHelicopter is called. That method takes a false flag, with no free
    // helicopter near, as an unpaid request and would open the reward panel again instead of
    // mounting.
    RewardVideo_SpawnHelicopter = true;
    SetShown(InstantiatedHelicopter, true);
    SetShown(MobileCanvas, false);
    SetShown(MobileHelicoptersPannel, false);
    CallOwn("SpawnHelicopter");
}

void PlayerSkinsHandler::ShowRewardVideoCrocodile() {
    InstantiatedCrocodile = EntryAt(Crocodile, CrocodileCount);
    // SpawnCrocodile branches on this flag: true mounts the creature, false opens the offer. Hence
    // it is set before the call by name.
    RewardVideo_SpawnCrocodile = true;
    SetShown(InstantiatedCrocodile, true);
    SetShown(MobileCanvas, false);
    SetShown(CrocodileRewardPannel, false);
    CallOwn("SpawnCrocodile");
}

void PlayerSkinsHandler::ShowRewardVideoBoat() {
    InstantiatedBoat = EntryAt(Boat, BoatCount);
    // Set ahead of SpawnBoat, which would otherwise show BoatRewardPannel again and store case 16
    // instead of mounting.
    RewardVideo_SpawnBoat = true;
    SetShown(InstantiatedBoat, true);
    SetShown(MobileCanvas, false);
    SetShown(BoatRewardPannel, false);
    CallOwn("SpawnBoat");
}

// Works on GunsCounter, whereas case 7 of the reward table works on GunCounter. The shooting
// missions write their gun into GunsCounter just before they call this.
void PlayerSkinsHandler::ShowGunsVideoGuns() {
    // Price, equipping and stored key go together: for gun 10 the entry becomes 0, Equip_Gun(10)
    // starts and "GunPrice10" is stored as 0. For an index outside the list none of the three
    // happens, yet the panels below still close.
    if (UnlockPrice(GunPrice, GunsCounter, "gun")) {
        StartRoutine(Equip_Gun(GunsCounter));
        PlayerPrefs::SetInt("GunPrice" + std::to_string(GunsCounter), 0);
    }
    SetShown(GunRewardPannel, false);
    SetShown(MobileGunsPannel, false);
    SetShown(MobileCanvas, false);
}

void PlayerSkinsHandler::ShowGunsVideoAbilities() {
    UnequipWeapon();
    Unequip();
    const bool unlocked = UnlockPrice(_AbilitiesButon.AbilititesPrice, AbiltitesRecount, "ability");
    AbiltitesScroller(AbiltitesRecount);
    SetShown(AbilitiesRewardPannel, false);
    if (unlocked && AbilityCounter != kUnstoredAbility) {
        PlayerPrefs::SetInt("AbilityPrice" + std::to_string(AbiltitesRecount), 0);
    }
    SetShown(AbilitiesRecountPannel, false);
    SetShown(MobileCanvas, false);
    SetShown(MobileAbilitesPannel, false);
}

void PlayerSkinsHandler::RemoveAdsInapp() {
    if (IAP_Manager* purchases = IAP_Manager::Instance.Resolve()) {
        purchases->RemoveAds();
    } else {
        Debug::LogWarning("PlayerSkinsHandler.RemoveAdsInapp: there is no purchase manager; nothing is bought");
    }
    // Set on both paths, so it holds even when no purchase manager was found.
    AdsManagerWrapper::ForeGroundedAD = true;
}

// One case of the reward table. Each grant names what it does; cases outside the table grant nothing.
void PlayerSkinsHandler::GrantRewardCase(int rewardCase) {
    // Resolved once for the two cases that put the hero in a car, 1 and 22. When it is null they
    // skip the car but have already closed their panel.
    UIManager* cars = _UIManager.Resolve();
    switch (rewardCase) {
        // The ride cases share a pattern: raise the RewardVideo_ flag, close the offer and call
        // the spawn operation by name. The flag comes ahead of the call because it tells the spawn
        // that the ride has been paid for.
        case 0:
            RewardVideo_SpawnBike = true;
            SetShown(BikeRewardPannel, false);
            CallOwn("SpawnMotorbike");
            return;
        case 1:
            SetShown(VehicleRewardPannel, false);
            if (cars != nullptr) {
                cars->RewardVideo_SpawnCar = true;
                cars->EnterTraficCar();
            }
            return;
        case 2:
            RewardVideo_SpawnRobot = true;
            SetShown(RobotRewardPannel, false);
            CallOwn("SpawnRobot");
            return;
        case 3:
            RewardVideo_SpawnBull = true;
            SetShown(BuffaloRewardPannel, false);
            CallOwn("SpawnBull");
            return;
        case 4:
            RewardVideo_SpawnGorilla = true;
            SetShown(GorillaRewardPannel, false);
            CallOwn("SpawnGorilla");
            return;
        // Unlocks the ability at AbilityCounter. The scroller is refreshed after the price is
        // zeroed, so that it works from the new price.
        case 5: {
            const bool unlocked = UnlockPrice(_AbilitiesButon.AbilititesPrice, AbilityCounter, "ability");
            SetShown(AbilitiesRewardPannel, false);
            AbiltitesScroller(AbilityCounter);
            // Ability 1 is unlocked in the list but not written to the store. For ability 3,
            // "AbilityPrice3" is stored as 0; for a refused index nothing is stored, which keeps
            // stray keys out of PlayerPrefs.
            if (unlocked && AbilityCounter != kUnstoredAbility) {
                PlayerPrefs::SetInt("AbilityPrice" + std::to_string(AbilityCounter), 0);
            }
            return;
        }
        // AbiltitesRecount serves here as the row of the charge table, 0 to 5. Another value
        // closes the panel and refills nothing.
        case 6:
            SetShown(AbilitiesRecountPannel, false);
            AbiltitesRecount_Reward(AbiltitesRecount);
            return;
        case 7:
            SetShown(GunRewardPannel, false);
            if (UnlockPrice(GunPrice, GunCounter, "gun")) {
                StartRoutine(Equip_Gun(GunCounter));
                PlayerPrefs::SetInt("GunPrice" + std::to_string(GunCounter), 0);
            }
            return;
        // Cases 8 to 12 and 14 go to the reload methods, each of which closes its own offer panel.
        case 8: ReloadGunBullets(); return;
        case 9: ReloadVehicleGunBullets(); return;
        case 10: ReloadBikeGunBullets(); return;
        case 11: ReloadRobotGunBullets(); return;
        case 12: ReloadTankGunRockets(); return;
        // SpawnHelicopter stores 13 in RewardCount when it turns down an unpaid request, so the
        // video watched from that offer ends up here and the spawn is tried again with the flag
        // raised.
        case 13:
            RewardVideo_SpawnHelicopter = true;
            SetShown(HelicopterRewardPannel, false);
            ShowRewardVideoHelicopter();
            return;
        case 14: ReloadHelicopterGunBullets(); return;
        case 15:
            RewardVideo_SpawnCrocodile = true;
            SetShown(CrocodileRewardPannel, false);
            CallOwn("SpawnCrocodile");
            return;
        case 16:
            RewardVideo_SpawnBoat = true;
            CallOwn("SpawnBoat");
            SetShown(BoatRewardPannel, false);
            return;
        case 17:
            RewardVideo_SpawnDino = true;
            CallOwn("SpawnDino");
            SetShown(DinoRewardPannel, false);
            return;
        case 18: {
            RewardVideo_SpawnCrocodile = true;
            SetShown(CrocodileMissionPannel, false);
            FishModeController* fish = _FishModeController.Resolve();
            // A fish mission that is already running is not started a second time; the creature is
            // spawned either way. The flag is read here, so this case needs its own null check
            // before CallOn.
            if (fish != nullptr && !fish->isFishModeActive) {
                CallOn(fish, "SpawnCrocodileFishes");
            }
            CallOwn("SpawnCrocodile");
            return;
        }
        case 19:
            SetShown(BottleMissionPannel, false);
            SetShown(MobileCanvas, false);
            // ShowGunsVideoGuns takes the gun from this field, so the assignment has to come
            // first. With the two lines swapped the player would be given the gun chosen last.
            GunsCounter = kBottleShootingGun;
            ShowGunsVideoGuns();
            BottleShootingBool = true;
            SetShown(UnequipWeapnsButton, false);
            SetShown(EnviormentBottleShooting, false);
            CallOn(_BottleShootingGameManager.Resolve(), "AcceptLevel");
            CallOwn("StartBottleShooting");
            return;
        case 20:
            SetShown(CarParkingPannel, false);
            CallOwn("EnterCarParkingLevel");
            return;
        case 21:
            SetShown(MegaRampPannel, false);
            CallOwn("EnterMegaRampLevel");
            return;
        case 22:
            SetShown(VehicleMissionPannel, false);
            if (cars != nullptr) {
                cars->RewardVideo_SpawnCar = true;
                cars->EnterTraficCar();
            }
            CallOn(_HelicopterModeController.Resolve(), "EnterHelicopterMode");
            return;
        case 23:
            RewardVideo_SpawnHelicopter = true;
            SetShown(HeliCopterMissionPannel, false);
            CallOn(_HelicopterModeController.Resolve(), "EnterHelicopterMode");
            ShowRewardVideoHelicopter();
            return;
        case 24: {
            RewardVideo_SpawnBoat = true;
            SetShown(BoatMissionPannel, false);
            BoatModeController* boats = _BoatModeController.Resolve();
            // The boat mission is entered when it is not already active, and ahead of SpawnBoat:
            // MountBoat looks at isBoatModeActive to decide whether the shooting button is shown.
            if (boats != nullptr && !boats->isBoatModeActive) {
                CallOn(boats, "EnterBoatMode");
            }
            CallOwn("SpawnBoat");
            return;
        }
        case 25:
            SetShown(DuckMissionPannel, false);
            SetShown(MobileCanvas, false);
            GunsCounter = kDuckShootingGun;
            ShowGunsVideoGuns();
            DuckShootingBool = true;
            SetShown(UnequipWeapnsButton, false);
            SetShown(EnviormentBottleShooting, false);
            CallOn(_DuckShootingGameManager.Resolve(), "AcceptLevel");
            CallOwn("StartDuckShooting");
            return;
        // Other values fall through without a grant; ShowRewardVideo still hides the panels
        // afterwards.
        default: return;
    }
}

// Clears more than reward panels: the phone canvas, its car, bike and helicopter pages and the
// robot button go too. Panels not in the list, such as BikeRewardPannel and GunRewardPannel, are
// closed by their own cases.
void PlayerSkinsHandler::HideRewardPanels() {
    // The size is written out and has to follow the list: one panel more than 19 does not compile,
    // and one fewer leaves an empty reference at the end that SetShown skips.
    const std::array<Ref<GameObject>, 19> panels{
        MobileCanvas,        BottleMissionPannel,   HeliCopterMissionPannel, VehicleMissionPannel,
        BoatMissionPannel,   VehicleRewardPannel,   GorillaRewardPannel,     HelicopterRewardPannel,
        BulletRewardPannel,  RobotRewardPannel,     DinoRewardPannel,        SpwanRobotButton,
        BuffaloRewardPannel, CrocodileRewardPannel, CrocodileMissionPannel,  BoatRewardPannel,
        MobileCarsPannel,    MobileBikesPannel,     MobileHelicoptersPannel};
    for (const Ref<GameObject>& panel : panels) {
        SetShown(panel, false);
    }
}

// Every paid grant restarts the periodic interstitial's wait and, unless everything was bought, is followed by
// an interstitial.
void PlayerSkinsHandler::GrantWithInterstitial(void (PlayerSkinsHandler::*grant)()) {
    CallOwn("AdWaiting");
    // Read before the grant runs, so the choice below rests on what was owned when the video was
    // watched and not on something the grant may store.
    const int unlockEveryThing = PlayerPrefs::GetInt(kUnlockEveryThingKey);
    (this->*grant)();
    if (unlockEveryThing != 1) {
        CallOwn("ShowAdd");
    }
}

// Gives every weapon below the launcher's holders the same 100 rounds, whatever it had left. Bike
// and robot share this, as both carry a qvVWLauncher.
void PlayerSkinsHandler::ReloadLauncherWeapons(qvVWLauncher* launcher) {
    if (launcher == nullptr) {
        Debug::LogWarning("PlayerSkinsHandler: there is no gun launcher to reload");
        return;
    }
    for (const Ref<Transform>& holder : launcher->weaponHolderContainerList) {
        const Transform* container = holder.Resolve();
        // An unset holder is passed over so that the weapons in the remaining holders still get
        // their rounds.
        if (container == nullptr) {
            continue;
        }
        for (::vShooterWeaponBase* weapon : container->GetComponentsInChildren<::vShooterWeaponBase>(true)) {
            weapon->SetAmmo(kRefilledRounds);
        }
    }
    // Called once, after the loop, so that the total is taken from the refilled weapons.
    launcher->UpdateTotalAmmo();
}

// The different offers write to the one BulletText, so the text shown is that of the offer opened
// last.
void PlayerSkinsHandler::ShowBulletOffer(const Ref<GameObject>& panel, const std::string& text) {
    SetShown(panel, true);
    if (Text* bullets = BulletText.Resolve()) {
        bullets->SetText(text);
    }
}

// The operation is looked up by its name at run time. Renaming a method such as SpawnBoat
// therefore means changing the strings in this class too; the compiler does not notice a mismatch.
void PlayerSkinsHandler::CallOwn(std::string_view operation) {
    GetGameObject().SendMessage(operation, {}, false);
}

// Accepts null and warns, which lets the reward table pass the result of Resolve straight in. The
// message goes to the target's whole game object, not to that one component.
void PlayerSkinsHandler::CallOn(Component* target, std::string_view operation) {
    if (target == nullptr) {
        Debug::LogWarning("PlayerSkinsHandler: nothing to call '{}' on", operation);
        return;
    }
    target->GetGameObject().SendMessage(operation, {}, false);
}
