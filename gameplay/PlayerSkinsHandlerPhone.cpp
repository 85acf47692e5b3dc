// The in-game phone: its home screen and shop panels, and the choices of cars, bikes, guns, helicopters, sea
// creatures, boats and abilities. A paid choice is a grant: the scene calls it from a rewarded video's reward
// callback, and the free first car and bike from their buttons.
#include "gameplay/PlayerSkinsHandler.h"

#include "addon/vehicles/qvMotorcycleBase.h"
#include "addon/vehicles/qvVWLauncher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/vShooterWeaponBase.h"
#include "world/VehicleSpawner.h"

#include <array>
#include <string>

using namespace engine;

namespace {

// Moves the player between the phone's home screen and its panels, and turns a choice into a
// spawned vehicle or another grant. A Select method first stores the chosen index in a counter,
// then passes the matching Show method to GrantWithInterstitial; the first car and the first bike
// call theirs directly. The Show methods for cars and bikes read that counter, hand the prefab to
// the VehicleSpawner and close the phone. ScrollBool is shared with the ad cycle: while it is set
// the player counts as busy, and closing a panel then brings an interstitial.
void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* resolved = object.Resolve()) {
        resolved->SetActive(shown);
    }
}

// An index outside the list gives an empty Ref, which callers handle like an unset entry: with 3
// bikes, both -1 and 3 come back empty.
[[nodiscard]] Ref<GameObject> EntryAt(const std::vector<Ref<GameObject>>& entries, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) {
        return {};
    }
    return entries[static_cast<std::size_t>(index)];
}

// The weapon on the first child of the launcher's first holder: the gun the rider fires first.
[[nodiscard]] Ref<vShooterWeaponBase> FirstHolderWeapon(const GameObject& bike) {
    const qvMotorcycleBase* motorcycle = bike.GetComponent<qvMotorcycleBase>();
    const qvVWLauncher* launcher = motorcycle != nullptr ? motorcycle->gunLauncher.Resolve() : nullptr;
    // A bike without a launcher or holders is a normal case and gives an empty Ref. The test also
    // protects front(), which must not be called on an empty list.
    if (launcher == nullptr || launcher->weaponHolderContainerList.empty()) {
        return {};
    }
    const Transform* holder = launcher->weaponHolderContainerList.front().Resolve();
    if (holder == nullptr || holder->GetChildCount() == 0) {
        return {};
    }
    return Ref<vShooterWeaponBase>(holder->GetChild(0)->GetGameObject().GetComponent<vShooterWeaponBase>());
}

}  // namespace

// Besides showing the home screen, this marks the player as busy for the ad cycle through
// ScrollBool.
void PlayerSkinsHandler::ActiveMobilePannel() {
    SetShown(MobileCanvas, true);
    ScrollBool = true;
}

void PlayerSkinsHandler::DeActiveMobilePannel() {
    SetShown(MobileCanvas, false);
    ScrollBool = false;
}

// Swaps the home screen for the panel but leaves ScrollBool alone, so closing the panel later
// still knows whether the phone had been opened. The other panel openers work the same way.
void PlayerSkinsHandler::MobileVehiclePannel() {
    SetShown(MobileCarsPannel, true);
    SetShown(MobileCanvas, false);
    SendDesignEvent("MobileVehiclePannel");
}

void PlayerSkinsHandler::MobileGunPannel() {
    SetShown(MobileGunsPannel, true);
    SetShown(MobileCanvas, false);
    SendDesignEvent("MobileGunPannel");
}

void PlayerSkinsHandler::MobileHelicopterPannel() {
    SetShown(MobileHelicoptersPannel, true);
    SetShown(MobileCanvas, false);
    SendDesignEvent("MobileHelicopterPannel");
}

void PlayerSkinsHandler::MobileBikePannel() {
    SetShown(MobileBikesPannel, true);
    SetShown(MobileCanvas, false);
}

void PlayerSkinsHandler::MobileMobileAbilitesPannel() {
    SetShown(MobileAbilitesPannel, true);
    SetShown(MobileCanvas, false);
}

void PlayerSkinsHandler::DisableMobileVehiclePannel() {
    CloseMobileSubPanel(MobileCarsPannel);
}

void PlayerSkinsHandler::DisableMobileBikeePannel() {
    CloseMobileSubPanel(MobileBikesPannel);
}

void PlayerSkinsHandler::DisableMobileGunPannel() {
    CloseMobileSubPanel(MobileGunsPannel);
}

void PlayerSkinsHandler::DisableMobileHelicopterPannel() {
    CloseMobileSubPanel(MobileHelicoptersPannel);
}

void PlayerSkinsHandler::DisableMobileAbilitiesPannel() {
    CloseMobileSubPanel(MobileAbilitesPannel);
}

void PlayerSkinsHandler::SelectMobileCars(int n) {
    if (n != 0) {
        // The counter has to be stored before the grant, because ShowRewardVideoCars takes no
        // argument and reads the car from it.
        CarCounter = n;
        GrantWithInterstitial(&PlayerSkinsHandler::ShowRewardVideoCars);
    } else {
        CarCounter = 0;
        ShowRewardVideoCars();
    }
    // Clears ScrollBool without the ad that CloseMobileSubPanel would add, so a chosen car does
    // not bring a second interstitial from closing the panel.
    StopPhoneScroll();
    SelectMobileCarsBool = true;
    SendDesignEvent("MobileCarCount" + std::to_string(CarCounter));
}

void PlayerSkinsHandler::ShowRewardVideoCars() {
    Ref<GameObject> car = EntryAt(MobileCars, CarCounter);
    SetShown(car, true);
    // The prefab is set before SpawnVehicle is called. An index without a car spawns nothing, but
    // the phone still closes and the event is still sent.
    if (VehicleSpawner* spawner = _VehicleSpawner.Resolve(); spawner != nullptr && car.IsValid()) {
        spawner->vehiclePrefab = car;
        spawner->SpawnVehicle();
    }
    SetShown(MobileCanvas, false);
    SetShown(MobileCarsPannel, false);
    SetShown(VehicleRewardPannel, false);
    SendDesignEvent("Cars" + std::to_string(CarCounter));
}

// The free bike returns early, so it reports only "Bike0" from ShowRewardVideoBikes, while a later
// bike also reports its "MobileBikeCount".
void PlayerSkinsHandler::SelectMobileBikes(int n) {
    if (n == 0) {
        BikeCounter = 0;
        ShowRewardVideoBikes();
        return;
    }
    BikeCounter = n;
    GrantWithInterstitial(&PlayerSkinsHandler::ShowRewardVideoBikes);
    SendDesignEvent("MobileBikeCount" + std::to_string(BikeCounter));
}

void PlayerSkinsHandler::ShowRewardVideoBikes() {
    // All bikes are hidden first, so at most the chosen one is left showing. If the index has no
    // bike, none is shown and MotorbikePrefab keeps its old value.
    for (const Ref<GameObject>& bike : MobileBikes) {
        SetShown(bike, false);
    }
    Ref<GameObject> chosen = EntryAt(MobileBikes, BikeCounter);
    if (GameObject* bike = chosen.Resolve()) {
        // SpawnMotorbike and StopMotorbike work on MotorbikePrefab, so from here on they use the
        // chosen bike.
        MotorbikePrefab = chosen;
        bike->SetActive(true);
        if (VehicleSpawner* spawner = _VehicleSpawner.Resolve()) {
            spawner->vehiclePrefab = chosen;
            spawner->SpawnBike();
        }
        // Done after SpawnBike, so the bike ends up facing the way the hero faces, whatever
        // rotation it had after the spawn.
        if (const GameObject* hero = SelectedPlayer.Resolve()) {
            bike->GetTransform().SetRotation(hero->GetTransform().GetRotation());
        }
        // Replaced even when the new bike carries no weapon, so the reference does not stay on the
        // previous bike's gun.
        _vShooterWeaponBase = FirstHolderWeapon(*bike);
    }
    SetShown(MobileCanvas, false);
    SetShown(MobileBikesPannel, false);
    SetShown(BikeRewardPannel, false);
    SendDesignEvent("Bike" + std::to_string(BikeCounter));
}

// There is no free first entry here: gun 0 goes through GrantWithInterstitial like the rest.
void PlayerSkinsHandler::SelectMobileGuns(int n) {
    GunsCounter = n;
    GrantWithInterstitial(&PlayerSkinsHandler::ShowGunsVideoGuns);
    SendDesignEvent("MobileGunCount" + std::to_string(GunsCounter));
}

void PlayerSkinsHandler::SelectMobileHelicopter(int n) {
    HelicopterCount = n;
    GrantWithInterstitial(&PlayerSkinsHandler::ShowRewardVideoHelicopter);
    SendDesignEvent("MobileHelicopterCount" + std::to_string(HelicopterCount));
}

void PlayerSkinsHandler::SelectMobileCrocodile(int n) {
    CrocodileCount = n;
    GrantWithInterstitial(&PlayerSkinsHandler::ShowRewardVideoCrocodile);
    // Ordered by CrocodileCount, the same numbering that EnterCrocodileMode and EnterSharkMode
    // use. A number outside 0 to 2 is still granted but sends no event.
    static constexpr std::array<std::string_view, 3> kCreatureEvents{"MobileDolphin", "MobileCrocodile", "MobileShark"};
    if (n >= 0 && static_cast<std::size_t>(n) < kCreatureEvents.size()) {
        SendDesignEvent(std::string(kCreatureEvents[static_cast<std::size_t>(n)]));
    }
}

void PlayerSkinsHandler::SelectMobileBoat(int n) {
    BoatCount = n;
    GrantWithInterstitial(&PlayerSkinsHandler::ShowRewardVideoBoat);
    SendDesignEvent("MobileBoatCount" + std::to_string(BoatCount));
}

void PlayerSkinsHandler::SelectMobileAbilities(int n) {
    AbiltitesRecount = n;
    GrantWithInterstitial(&PlayerSkinsHandler::ShowGunsVideoAbilities);
    SendDesignEvent("MobileAbilityCount" + std::to_string(AbilityCounter));
}

void PlayerSkinsHandler::MobileRobotCount(int n) {
    RobotCount = n;
    if (n == 0) {
        SendDesignEvent("Dino");
    }
}

// Goes back to the home screen. If ScrollBool was set, it also ends the scrolling, restarts the ad
// timer and shows an interstitial; clearing the flag means a second close brings no further ad.
void PlayerSkinsHandler::CloseMobileSubPanel(const Ref<GameObject>& panel) {
    SetShown(panel, false);
    SetShown(MobileCanvas, true);
    if (!ScrollBool) {
        return;
    }
    StopScrolling();
    ScrollBool = false;
    CallOwn("AdWaiting");
    CallOwn("ShowAdd");
}

// The quiet counterpart of CloseMobileSubPanel: it ends the scroll and clears the flag, with no ad
// and no change to the timer.
void PlayerSkinsHandler::StopPhoneScroll() {
    if (!ScrollBool) {
        return;
    }
    ScrollBool = false;
    StopScrolling();
}
