// The power and attack buttons: each power runs on the hero while it has charges and otherwise opens the refill
// panel; the ability and attack panels and their selection lists.
#include "gameplay/PlayerSkinsHandler.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hero/SuperHero_CharacterController.h"
#include "services/Lumeq_AnalyticsHandler.h"

#include <string>

using namespace engine;

namespace {

// Both values go into RewardCount: 6 when a power without charges opens the refill panel, 5 when
// an ability is picked from the list. The body spawns write 2, 3, 4 and 17 to the same field, and
// each write replaces the one before.
constexpr int kRefillRewardCase = 6;
constexpr int kSelectionRewardCase = 5;
// Shared by PicVehicleFollow and the exception in UsePower, so both must keep meaning the same
// refill row.
constexpr int kVehicleThrowIndex = 4;
constexpr float kChosenEntryScale = 1.2f;

// An unset or destroyed reference is skipped, so one absent panel does not stop the rest of a
// button's work.
void SetObjectActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* resolved = object.Resolve()) {
        resolved->SetActive(active);
    }
}

void ScaleEntries(const std::vector<Ref<GameObject>>& entries, float scale) {
    for (const Ref<GameObject>& entry : entries) {
        if (GameObject* resolved = entry.Resolve()) {
            resolved->GetTransform().SetLocalScale(Vector3(scale, scale, scale));
        }
    }
}

// Hides the whole list first and then shows one entry, so it needs no record of what was shown
// before. An index outside the list leaves everything hidden: with 5 objects, index 4 shows the
// last one and index 5 or -1 shows none.
void ShowOnly(const std::vector<Ref<GameObject>>& objects, int index) {
    for (const Ref<GameObject>& object : objects) {
        SetObjectActive(object, false);
    }
    if (index >= 0 && static_cast<std::size_t>(index) < objects.size()) {
        SetObjectActive(objects[static_cast<std::size_t>(index)], true);
    }
}

// Resets all entries before enlarging one, so two marks cannot stand side by side. An index out of
// range just clears the mark.
void ChooseEntry(const std::vector<Ref<GameObject>>& entries, int index) {
    ScaleEntries(entries, 1.0f);
    if (index >= 0 && static_cast<std::size_t>(index) < entries.size()) {
        if (GameObject* chosen = entries[static_cast<std::size_t>(index)].Resolve()) {
            chosen->GetTransform().SetLocalScale(Vector3(kChosenEntryScale, kChosenEntryScale, kChosenEntryScale));
        }
    }
}

}  // namespace

// The counter and the refill row belong together: ThunderClapCounter goes with row 0, and the
// powers below follow with rows 1 to 5. The counter is only tested here, not lowered. The event is
// sent whether or not the power ran, and must come after UsePower, because a refusal can change
// the AbilityCounter that ends up in its name.
void PlayerSkinsHandler::ApplyForwardForceToNearbyVehiclesButton() {
    if (UsePower(ThunderClapCounter > 0, 0)) {
        if (SuperHero_CharacterController* hero = _SuperHeroController.Resolve()) {
            hero->ApplyForwardForceToNearbyVehiclesButton();
        }
    }
    SendAbilityEvent("AbilititesButton");
}

void PlayerSkinsHandler::ForceAppliedUpwardDirectionButton() {
    if (UsePower(AtomicRushCounter > 0, 1)) {
        if (SuperHero_CharacterController* hero = _SuperHeroController.Resolve()) {
            hero->ForceAppliedUpwardDirectionButton();
        }
    }
    SendAbilityEvent("AbilititesButton");
}

void PlayerSkinsHandler::ApplyForForceToNearbyVehiclesButton() {
    if (UsePower(AreaRageCounter > 0, 2)) {
        if (SuperHero_CharacterController* hero = _SuperHeroController.Resolve()) {
            hero->ApplyForForceToNearbyVehiclesButton();
        }
    }
    SendAbilityEvent("AbilititesButton");
}

void PlayerSkinsHandler::PickUpStone() {
    if (UsePower(ThrowStoneCounter > 0, 3)) {
        CallHero("PickUpStone");
    }
    SendAbilityEvent("AbilititesButton");
}

// A refusal here leaves AbilityCounter alone, unlike the other powers. With ability 2 selected and
// no charges, the refill row becomes 4 but the event is still "AbilititesButton2".
void PlayerSkinsHandler::PicVehicleFollow() {
    if (UsePower(ThrowVehicleCounter > 0, kVehicleThrowIndex)) {
        CallHero("PicVehicleFollow");
    }
    SendAbilityEvent("AbilititesButton");
}

void PlayerSkinsHandler::PunchBoolFollow() {
    if (UsePower(PunchFollowCounter > 0, 5)) {
        CallHero("PunchBoolFollow");
    }
    SendAbilityEvent("AbilititesButton");
}

// No charge is tested at the throw; that test is made in PickUpStone, when the stone is taken.
void PlayerSkinsHandler::ThrowStone() {
    CallHero("ThrowStone");
}

void PlayerSkinsHandler::StartSprint() {
    if (SuperHero_CharacterController* hero = _SuperHeroController.Resolve()) {
        hero->StartSprint();
    }
}

void PlayerSkinsHandler::StopSprint() {
    if (SuperHero_CharacterController* hero = _SuperHeroController.Resolve()) {
        hero->StopSprint();
    }
}

void PlayerSkinsHandler::CancelPunchVehicle() {
    if (SuperHero_CharacterController* hero = _SuperHeroController.Resolve()) {
        hero->CancelPunchVehicle();
    }
}

// Also reached through DropHeldThings, so the event is sent when a new selection forces the drop
// as well as when the player asks for it.
void PlayerSkinsHandler::DropVehicleWithDrag() {
    CallHero("DropVehicleWithDrag");
    SendDesignEvent("DragVehicle");
}

void PlayerSkinsHandler::ThrowVehcileButton() {
    CallHero("ThrowVehcileButton");
    SendDesignEvent("ThrowVehicle");
}

void PlayerSkinsHandler::CancelVehiclePick() {
    if (SuperHero_CharacterController* hero = _SuperHeroController.Resolve()) {
        hero->CancelVehiclePick();
    }
    SendDesignEvent("CancelVehicle");
}

void PlayerSkinsHandler::DropStoneWithDrag() {
    CallHero("DropStoneWithDrag");
    SendDesignEvent("DropVehicle");
}

void PlayerSkinsHandler::AttackPannelOpen() {
    SetObjectActive(PlayerAttackPannel, true);
    SetObjectActive(PlayerAbilitiesPannel, false);
}

// Besides hiding the panels, this sets every attack entry back to normal size, which is why
// AttacksScroller marks its choice only after calling it.
void PlayerSkinsHandler::AttackPannelClose() {
    SetObjectActive(PlayerAttackPannel, false);
    SetObjectActive(PlayerAbilitiesPannel, false);
    SetObjectActive(PlayerAttackButton, true);
    ScaleEntries(_AttacksButon.AbiltitesScrollerButton, 1.0f);
}

void PlayerSkinsHandler::AbilityPannelOpen() {
    SetObjectActive(PlayerAbilitiesPannel, true);
    SetObjectActive(PlayerAttackPannel, false);
    SetObjectActive(PlayerAbilititesButton, false);
    // Prices are read again at each opening, so the list shows what is stored now. The keys run
    // "AbilityPrice0", "AbilityPrice1" and so on, and the list's existing size decides how many
    // are read.
    for (std::size_t i = 0; i < _AbilitiesButon.AbilititesPrice.size(); ++i) {
        _AbilitiesButon.AbilititesPrice[i] = PlayerPrefs::GetInt("AbilityPrice" + std::to_string(i));
    }
}

void PlayerSkinsHandler::AbilityPannelClose() {
    SetObjectActive(PlayerAbilitiesPannel, false);
    SetObjectActive(PlayerAttackPannel, false);
    SetObjectActive(PlayerAbilititesButton, true);
    ScaleEntries(_AbilitiesButon.AbiltitesScrollerButton, 1.0f);
}

// The selection does not look at the ability's price: locked entries are refused by the list itself.
void PlayerSkinsHandler::AbiltitesScroller(int index) {
    // Stored before anything else because ShowOnly and the closing event both read it: picking
    // entry 2 ends with the event "Abilitites2".
    AbilityCounter = index;
    RewardCount = kSelectionRewardCase;
    ShowSpriteAt(AbiltiesImage, index);
    DropHeldThings();
    ShowOnly(_AbilitiesButon.AbilititesButtons, AbilityCounter);
    // Closing the panel sets every entry back to 1, so the chosen entry is marked after it, or the mark would
    // never show.
    AbilityPannelClose();
    ChooseEntry(_AbilitiesButon.AbiltitesScrollerButton, index);
    CallHero("StopDelayStonePick");
    UnequipWeapon();
    Unequip();
    SendAbilityEvent("Abilitites");
}

// Anything held is dropped before the attack changes. Closing the panel resets the entry sizes, so
// ChooseEntry has to stay last.
void PlayerSkinsHandler::AttacksScroller(int index) {
    DropHeldThings();
    AttackCounter = index;
    ShowOnly(_AttacksButon.AbilititesButtons, AttackCounter);
    AttackPannelClose();
    ChooseEntry(_AttacksButon.AbiltitesScrollerButton, index);
}

void PlayerSkinsHandler::DisableAbilityIntraction() {
    SetAbilityButtonsInteractable(false);
}

void PlayerSkinsHandler::EnableAbilityIntracton() {
    SetAbilityButtonsInteractable(true);
}

void PlayerSkinsHandler::DisableAbilityAnimator() {
    SetAbilityAnimatorsEnabled(false);
}

void PlayerSkinsHandler::EnableAbilityAnimator() {
    SetAbilityAnimatorsEnabled(true);
}

// Returns true when the power may run; otherwise opens the refill panel on the power's row.
bool PlayerSkinsHandler::UsePower(bool hasCharges, int refillIndex) {
    if (hasCharges) {
        return true;
    }

    RewardCount = kRefillRewardCase;
    // Remembers which power the refill is for, separately from AbilityCounter, since the vehicle
    // throw sets this one and not the other.
    AbiltitesRecount = refillIndex;
    SetObjectActive(AbilitiesRecountPannel, true);
    // The vehicle throw keeps the panel's picture and the selected ability as they are.
    if (refillIndex != kVehicleThrowIndex) {
        // Refusing power 1 selects ability 1 and shows picture 1, so the caller's event then reads
        // "AbilititesButton1".
        AbilityCounter = refillIndex;
        ShowSpriteAt(AbiltiesRecountImage, refillIndex);
    }
    return false;
}

// The melee, vehicle and stone powers live on the hero; until all of them are there they are called by name,
// which is also how the scene's buttons reach them.
void PlayerSkinsHandler::CallHero(std::string_view operation) {
    if (SuperHero_CharacterController* hero = _SuperHeroController.Resolve()) {
        hero->GetGameObject().SendMessage(operation, {}, false);
    }
}

// The number is AbilityCounter at the moment of the call, so callers must finish changing the
// selection first.
void PlayerSkinsHandler::SendAbilityEvent(std::string_view prefix) {
    SendDesignEvent(std::string(prefix) + std::to_string(AbilityCounter));
}

// Without an analytics handler the event is logged and dropped, not queued; gameplay goes on as
// usual.
void PlayerSkinsHandler::SendDesignEvent(const std::string& name) {
    Lumeq_AnalyticsHandler* analytics = Lumeq_AnalyticsHandler::Instance.Resolve();
    if (analytics == nullptr) {
        Debug::LogWarning("PlayerSkinsHandler: there is no analytics handler; the event '{}' is skipped", name);
        return;
    }
    analytics->Analytics_DesignEvent(name);
}

// An index without a sprite keeps the picture already shown, so it never reads past the end of
// AbiltiesSprite.
void PlayerSkinsHandler::ShowSpriteAt(Ref<Image> image, int index) {
    Image* shown = image.Resolve();
    if (shown == nullptr || index < 0 || static_cast<std::size_t>(index) >= AbiltiesSprite.size()) {
        return;
    }
    shown->SetSprite(AbiltiesSprite[static_cast<std::size_t>(index)]);
}

void PlayerSkinsHandler::DropHeldThings() {
    const SuperHero_CharacterController* hero = _SuperHeroController.Resolve();
    if (hero == nullptr) {
        return;
    }
    // Both flags are copied before either drop runs, so whatever the stone's drop changes on the
    // hero cannot decide whether the vehicle is dropped too.
    const bool stone = hero->isStonePickedUp;
    const bool vehicle = hero->isVehiclePickedUp;
    if (stone) {
        DropStoneWithDrag();
    }
    if (vehicle) {
        DropVehicleWithDrag();
    }
}

// Works on the ability buttons only; the attack buttons keep their state. Entries that are unset
// or have no Button are passed over.
void PlayerSkinsHandler::SetAbilityButtonsInteractable(bool interactable) {
    for (const Ref<GameObject>& object : _AbilitiesButon.AbilititesButtons) {
        GameObject* resolved = object.Resolve();
        if (Button* button = resolved != nullptr ? resolved->GetComponent<Button>() : nullptr) {
            button->SetInteractable(interactable);
        }
    }
}

void PlayerSkinsHandler::SetAbilityAnimatorsEnabled(bool enabled) {
    for (const Ref<GameObject>& object : _AbilitiesButon.AbilititesButtons) {
        GameObject* resolved = object.Resolve();
        if (Animator* animator = resolved != nullptr ? resolved->GetComponent<Animator>() : nullptr) {
            animator->SetEnabled(enabled);
        }
    }
}
