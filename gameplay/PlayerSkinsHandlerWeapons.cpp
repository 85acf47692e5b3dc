// Guns: equipping one through the hero's item manager, the switch between melee and shooting controls, the aiming
// camera, and undoing all of it.
#include "gameplay/PlayerSkinsHandler.h"

#include "addon/core/qvThirdPersonMotor.h"
#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/render/Outline.h"
#include "engine/ui/Image.h"
#include "hero/SuperHero_CharacterController.h"
#include "packages/thirdperson/ItemReference.h"
#include "packages/thirdperson/vItemManager.h"
#include "packages/thirdperson/vThirdPersonCamera.h"
#include "world/UIManager.h"

#include <array>
#include <utility>

using namespace engine;

namespace {

// RewardCount is also written by the marker rows and OfferRewardCar in TriggerReactions, so this
// value has to differ from theirs: 1 to 4, 13, and 15 to 25.
constexpr int kGunRewardCase = 7;
constexpr float kEquipDelaySeconds = 0.1f;
constexpr float kAimCameraDelaySeconds = 1.0f;
constexpr float kResetRotationDelaySeconds = 2.0f;
constexpr float kUnequipResetRotationDelaySeconds = 0.1f;
constexpr float kAimHeightCheckRadius = 2.0f;  // meters
constexpr float kFreeHeightCheckRadius = 1.0f;
constexpr std::string_view kFlightShootButton = "X";

// The gun reward panel's picture for each gun id that has one; other ids keep the picture shown last.
constexpr std::array<std::pair<int, int>, 5> kGunPictures{{{10, 0}, {11, 1}, {12, 2}, {15, 3}, {16, 4}}};

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* resolved = object.Resolve()) {
        resolved->SetActive(shown);
    }
}

void SetImageObjectShown(const Ref<Image>& image, bool shown) {
    if (Image* resolved = image.Resolve()) {
        resolved->GetGameObject().SetActive(shown);
    }
}

}  // namespace

void PlayerSkinsHandler::EquipGunGeneric(int num) {
    StartRoutine(Equip_Gun(num));
}

// Has two outcomes. A gun with a price above zero only opens the reward panel, and nothing is
// equipped. A gun priced zero or less is added to the item manager, and the hub changes over to
// the shooting controls.
Routine PlayerSkinsHandler::Equip_Gun(int num) {
    // num indexes GunPrice further down, so the negative case is ruled out before the cast to an
    // unsigned type. With five prices, ids 0 to 4 pass.
    if (num < 0 || static_cast<std::size_t>(num) >= GunPrice.size()) {
        Debug::LogWarning("PlayerSkinsHandler.Equip_Gun: gun {} is outside the {} guns of GunPrice", num,
                          GunPrice.size());
        co_return;
    }
    if (GunPrice[static_cast<std::size_t>(num)] > 0) {
        RewardCount = kGunRewardCase;
        SetShown(GunRewardPannel, true);
        // Keeps the offered gun's id beyond the end of this routine, since the panel is answered
        // later.
        GunCounter = num;
        SetGunRewardImage(num);
        Invoke("ResetCameraRotation", kResetRotationDelaySeconds);
        co_return;
    }

    // Everything below waits for this delay, so EquipGunBool and GunBullets still hold their old
    // values when EquipGunGeneric returns.
    co_await WaitSeconds(kEquipDelaySeconds);
    TurnOffTargetOutline();
    if (itemManager) {
        // The gun in hand has to go before the new one is added. This call also shows the fly
        // button and hides the unequip button, so both are set again further down, and moving it
        // after those lines would undo them.
        UnequipWeapon();
        if (vItemManager* items = itemManager.Resolve()) {
            // The index into GunPrice is also the id handed to the item manager, so the price list
            // and the item ids must stay in step.
            items->AddItem(ItemReference(num, 1, true));
        }
        CloseWheel();
        SetImageObjectShown(crosshairImage, false);
        SetShown(RopeImage, false);
        SetShown(UnequipWeapnsButton, true);
    } else {
        Debug::LogError("vItemManager component not found on {}", GetGameObject().GetName());
    }

    // In the bottle and duck modes the unequip button just shown is hidden again, so it cannot be
    // used to put the gun away there.
    if (BottleShootingBool || DuckShootingBool) {
        SetShown(UnequipWeapnsButton, false);
    }
    SetShown(MotorCycleSpwanButton, false);
    if (SuperHero_CharacterController* hero = _SuperHeroController.Resolve()) {
        hero->VehicleFocus = true;
    }
    // PutGunAway does nothing unless this flag is set, and ApplyUnequipCamera uses it to choose
    // its camera work.
    EquipGunBool = true;
    GunBullets = true;
    SetShown(FlyButton, false);
    SetShown(PlayerMeleeControls, false);
    SetShown(PlayerShootingControls, true);
    TurnOffTargetOutline();
    // The two calls are timed to land in order: the aim preset after 1 second, then the rotation
    // limits after 2, on top of that preset.
    Invoke("Gun_AimCamera", kAimCameraDelaySeconds);
    Invoke("ResetCameraRotation", kResetRotationDelaySeconds);
}

// Removes the gun from the hand but leaves EquipGunBool, GunBullets and the control panels alone.
// That lets Equip_Gun use it to swap guns; putting a gun away for good also takes Unequip.
void PlayerSkinsHandler::UnequipWeapon() {
    if (vItemManager* items = itemManager.Resolve()) {
        items->DestroyCurrentEquippedItem();
    }
    if (qvThirdPersonMotor* motor = _qvThirdPersonMotor.Resolve()) {
        motor->isStrafing = false;
    }
    CloseWheel();
    TurnOffTargetOutline();
    // The bike button is only hidden here. A hero who is free for the bike does not get it shown
    // again by this call.
    if (IsHeroBusyForBike()) {
        SetShown(MotorCycleSpwanButton, false);
    }
    if (Image* image = crosshairImage.Resolve()) {
        image->SetSprite(crosshairSprite);
        image->color = Color(0.0f, 1.0f, 0.0f, 1.0f);
    }
    SetShown(FlyButton, true);
    SetShown(UnequipWeapnsButton, false);
}

// Takes the hub back from shooting to melee: controls, crosshair and camera. The item itself is
// UnequipWeapon's job.
void PlayerSkinsHandler::Unequip() {
    SetImageObjectShown(crosshairImage, true);
    crosshairBool = false;
    SetShown(UnequipWeapnsButton, false);
    if (SuperHero_CharacterController* hero = _SuperHeroController.Resolve()) {
        hero->VehicleFocus = false;
    }
    SetShown(PlayerMeleeControls, true);
    SetShown(PlayerShootingControls, false);
    // Lands 0.1 seconds later, so the limits are reset after ApplyUnequipCamera has set its preset
    // below.
    Invoke("ResetCameraRotation", kUnequipResetRotationDelaySeconds);
    // Reads EquipGunBool and clears it, so callers must not clear the flag before calling Unequip.
    // In flight, a flag cleared early would skip both the camera preset and the release of the
    // shoot button.
    ApplyUnequipCamera();
    GunBullets = false;
}

void PlayerSkinsHandler::UnquipWeapons_Reference() {
    // This order matters: UnequipWeapon sets crosshairBool through CloseWheel, and Unequip then
    // clears it. The other way round it would stay true.
    UnequipWeapon();
    Unequip();
}

void PlayerSkinsHandler::EnableWeaponsPannel() {
    DropHeldThings();
    DisableGamePlayButtons();
}

void PlayerSkinsHandler::CloseWheel() {
    SetShown(weaponWheel, false);
    crosshairBool = true;
}

// Equip_Gun starts this by its name in a string, so renaming the method means changing that string
// too.
void PlayerSkinsHandler::Gun_AimCamera() {
    if (vThirdPersonCamera* camera = _vThirdPersonCamera.Resolve()) {
        camera->checkHeightRadius = kAimHeightCheckRadius;
    }
    ApplyCameraPreset(CameraPreset::GunAim);
}

void PlayerSkinsHandler::ResetCameraAfterGun() {
    // In flight only the preset changes. The height check radius goes back from 2 to 1 on the
    // ground path alone.
    if (Flying) {
        ApplyCameraPreset(CameraPreset::GunResetInFlight);
        return;
    }
    if (vThirdPersonCamera* camera = _vThirdPersonCamera.Resolve()) {
        camera->checkHeightRadius = kFreeHeightCheckRadius;
    }
    ApplyCameraPreset(CameraPreset::Default);
}

void PlayerSkinsHandler::ResetCameraRotation() {
    ApplyCameraLimits(CameraLimitsMoment::ResetRotation);
}

void PlayerSkinsHandler::ResetControl() {
    // Without strafing the motor moves on the free-movement speed set again, and so does its animator.
    if (qvThirdPersonMotor* motor = _qvThirdPersonMotor.Resolve()) {
        motor->isStrafing = false;
    }
}

void PlayerSkinsHandler::WeaponEnable() {}

void PlayerSkinsHandler::WeaponDisable() {}

void PlayerSkinsHandler::TurnOffTargetOutline() {
    const SuperHero_CharacterController* hero = _SuperHeroController.Resolve();
    GameObject* target = hero != nullptr ? hero->currentTarget.Resolve() : nullptr;
    if (Outline* outline = target != nullptr ? target->GetComponent<Outline>() : nullptr) {
        outline->SetEnabled(false);
    }
}

void PlayerSkinsHandler::SetGunRewardImage(int num) {
    // Gun 15 picks picture 3, so GunRewardSprites needs at least four entries for it. Gun 13
    // matches no row and leaves GunImageCount as it was.
    for (const auto& [gunId, picture] : kGunPictures) {
        if (gunId == num) {
            GunImageCount = picture;
        }
    }
    Image* image = GunRewardImage.Resolve();
    if (image == nullptr || GunImageCount < 0 || static_cast<std::size_t>(GunImageCount) >= GunRewardSprites.size()) {
        return;
    }
    image->SetSprite(GunRewardSprites[static_cast<std::size_t>(GunImageCount)]);
}

// The bike may not be called while the hero flies, holds a car or a stone, runs at a target, rides the bike or
// drives a car.
bool PlayerSkinsHandler::IsHeroBusyForBike() const {
    if (Flying || MotorbikeBool) {
        return true;
    }
    // Without a UI manager the car test is skipped, and the hero's own state decides.
    const UIManager* cars = _UIManager.Resolve();
    if (cars != nullptr && cars->EnterCarBool) {
        return true;
    }
    const SuperHero_CharacterController* hero = _SuperHeroController.Resolve();
    return hero != nullptr && (hero->isVehiclePickedUp || hero->isStonePickedUp || hero->PunchAttackBool);
}

// On the ground this also drops the robot and bull flags, so RestoreBodyCanvases then sees no
// mount. In flight those flags stay, and nothing happens unless a gun was equipped.
void PlayerSkinsHandler::ApplyUnequipCamera() {
    if (!Flying) {
        if (EquipGunBool) {
            EquipGunBool = false;
            ApplyCameraPreset(CameraPreset::DefaultUnequipping);
        }
        // The robot and bull flags double as "flight set the camera"; on the ground they go either way.
        SpwanRobotBool = false;
        BuffaloSpawnBool = false;
        ApplyCameraPreset(CameraPreset::DefaultUnequipping);
        return;
    }
    if (EquipGunBool) {
        ApplyCameraPreset(CameraPreset::UnequippingInFlight);
        EquipGunBool = false;
        // Releases the shoot button in code, so that it does not stay pressed after the gun is
        // gone.
        CrossPlatformInputManager::SetButtonUp(kFlightShootButton);
    }
}
