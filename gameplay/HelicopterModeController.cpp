/*
 * Runs a repeating destroy-the-vehicles mission. EnterHelicopterMode resets the count and starts
 * the popup, OnVehicleDestroyed plays the effects and counts, and CompleteMission raises the saved
 * target once the count reaches it. Completion leaves the mode active, so counting goes on toward
 * the new target until ExitHelicopterMode. The counter text and the slider are refreshed only
 * through UpdateUi, which therefore follows each change of the count.
 */
#include "gameplay/HelicopterModeController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CsFormat.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/MissionPopup.h"
#include "gameplay/ModeSteps.h"
#include "gameplay/PlayerSkinsHandler.h"

using namespace engine;
using mode_steps::SetShown;

namespace {

constexpr const char* kTargetKey = "TargetVehicles";

}  // namespace

// Uses initialTargetVehicles only while no target has been saved: with the defaults a first run
// shows 0 / 10, and a run after one completion shows 0 / 15.
void HelicopterModeController::Start() {
    targetVehicles = PlayerPrefs::GetInt(kTargetKey, initialTargetVehicles);
    currentVehiclesDestroyed = 0;
    UpdateUi();
}

void HelicopterModeController::EnterHelicopterMode() {
    isHelicopterModeActive = true;
    // Set before the popup routine starts, because that routine clears it, and with no popup
    // object it does so without waiting.
    isMissionStarted = true;
    currentVehiclesDestroyed = 0;
    UpdateUi();
    SetShown(uiGroup, true);
    SetShown(successPanel, false);
    if (Text* text = popupText.Resolve()) {
        text->SetText(CsFormat("Mission Start: Destroy {0} Vehicles to Complete!", targetVehicles));
    }
    StartRoutine(StartPopupRoutine());
}

// Leaves the count and the success panel as they are; the next EnterHelicopterMode resets the one
// and hides the other.
void HelicopterModeController::ExitHelicopterMode() {
    isHelicopterModeActive = false;
    SetShown(uiGroup, false);
    SetShown(popupMessage, false);
}

// Acts as a toggle on isHelicopterModeActive, so one button can serve for both entering and
// leaving.
void HelicopterModeController::SpawnHeliCopterMode() {
    if (isHelicopterModeActive) {
        ExitHelicopterMode();
    } else {
        EnterHelicopterMode();
    }
}

// Counts every call without looking at isHelicopterModeActive, so the caller decides which
// vehicles belong to the mission. A reference that no longer resolves loses its effect and sound
// but still counts.
void HelicopterModeController::OnVehicleDestroyed(Ref<GameObject> vehicle) {
    // Checked here as well as in DestroyParticle, so a mission set up without effects does not log
    // a warning for each vehicle.
    if (!destructionEffect.empty()) {
        DestroyParticle(vehicle);
    }
    if (const GameObject* destroyed = vehicle.Resolve(); destroyed != nullptr && destructionSound.IsValid()) {
        AudioSource::PlayClipAtPoint(destructionSound, destroyed->GetTransform().GetPosition(), soundVolume);
    }
    ++currentVehiclesDestroyed;
    UpdateUi();
    if (currentVehiclesDestroyed >= targetVehicles) {
        CompleteMission();
    }
}

void HelicopterModeController::DestroyParticle(Ref<GameObject> vehicle) {
    GameObject* vehicleObject = vehicle.Resolve();
    if (vehicleObject == nullptr || destructionEffect.empty()) {
        Debug::LogWarning("Vehicle reference is null or no particle effects are assigned!");
        return;
    }
    // The index relies on Range leaving out its upper bound: with three effects it draws 0, 1 or
    // 2.
    const int drawn = Random::Range(0, static_cast<int>(destructionEffect.size()));
    const Ref<GameObject>& effect = destructionEffect[static_cast<std::size_t>(drawn)];
    // An unset entry is not drawn again; this vehicle simply goes without an effect, and the
    // warning names the entry to fill.
    if (!effect.IsValid()) {
        Debug::LogWarning("HelicopterModeController.DestroyParticle: effect {} is unset or destroyed", drawn);
        return;
    }

    const Vector3 position = vehicleObject->GetTransform().GetPosition() + Vector3::up * kEffectHeight;
    mode_steps::SpawnTimedEffect(effect, position, Quaternion::identity, kEffectLifetime);
}

// Takes the same path as a real win, so skipping also raises and saves the target, for example
// from 10 to 15, and shows the success panel.
void HelicopterModeController::SkipMission() {
    CompleteMission();
}

// Resets progress only; the target, the mode flags and the popup stay as they are.
void HelicopterModeController::RestartMission() {
    currentVehiclesDestroyed = 0;
    UpdateUi();
}

void HelicopterModeController::ExitMission() {
    ExitHelicopterMode();
}

// Does not raise the target, since CompleteMission has already done so: after a win at 10 this
// saves 15 again and enters the mode with 15 in the start message.
void HelicopterModeController::NextMission() {
    PlayerPrefs::SetInt(kTargetKey, targetVehicles);
    PlayerPrefs::Save();
    currentVehiclesDestroyed = 0;
    UpdateUi();
    EnterHelicopterMode();
}

Routine HelicopterModeController::StartPopupRoutine() {
    if (popupMessage.IsValid()) {
        // Waits for the whole popup, including its closing time. With the default delay and
        // duration isMissionStarted is cleared after 2 + 3 + 2 = 7 seconds.
        co_await WaitForRoutine(StartRoutine(MissionPopupRoutine(popupMessage, popupDelay, popupDuration)));
    }
    isMissionStarted = false;
}

void HelicopterModeController::UpdateUi() {
    if (Text* counter = destroyedCounterText.Resolve()) {
        counter->SetText(CsFormat("Vehicles Destroyed: {0} / {1}", currentVehiclesDestroyed, targetVehicles));
    }
    if (Slider* slider = progressBar.Resolve()) {
        // The maximum goes in before the value, so the slider already has the new target's range
        // when the count is set.
        slider->SetMaxValue(static_cast<float>(targetVehicles));
        slider->SetValue(static_cast<float>(currentVehiclesDestroyed));
    }
}

void HelicopterModeController::CompleteMission() {
    // Played at the main camera's position so that distance does not weaken it. Without a camera
    // only the sound is dropped.
    if (const Camera* camera = Camera::main(); camera != nullptr && completeSound.IsValid()) {
        AudioSource::PlayClipAtPoint(completeSound, camera->GetTransform().GetPosition(), soundVolume);
    }
    SetShown(successPanel, true);
    // Raised before UpdateUi, so the counter behind the success panel already shows the next
    // round, such as 0 / 15.
    targetVehicles += targetIncrement;
    PlayerPrefs::SetInt(kTargetKey, targetVehicles);
    PlayerPrefs::Save();
    currentVehiclesDestroyed = 0;
    UpdateUi();
    if (PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve()) {
        hub->ShowAdd();
    }
}

// CompleteMission is not listed by name; the listed operations that reach it are
// OnVehicleDestroyed and SkipMission.
void HelicopterModeController::Describe(TypeTable<HelicopterModeController>& table) {
    table.Field("initialTargetVehicles", &HelicopterModeController::initialTargetVehicles);
    table.Field("targetIncrement", &HelicopterModeController::targetIncrement);
    table.Field("uiGroup", &HelicopterModeController::uiGroup);
    table.Field("destroyedCounterText", &HelicopterModeController::destroyedCounterText);
    table.Field("targetVehiclesText", &HelicopterModeController::targetVehiclesText);
    table.Field("progressBar", &HelicopterModeController::progressBar);
    table.Field("successPanel", &HelicopterModeController::successPanel);
    table.Field("popupMessage", &HelicopterModeController::popupMessage);
    table.Field("popupText", &HelicopterModeController::popupText);
    table.Field("popupDelay", &HelicopterModeController::popupDelay);
    table.Field("popupDuration", &HelicopterModeController::popupDuration);
    table.Field("destructionEffect", &HelicopterModeController::destructionEffect);
    table.Field("destructionSound", &HelicopterModeController::destructionSound);
    table.Field("completeSound", &HelicopterModeController::completeSound);
    table.Field("soundVolume", &HelicopterModeController::soundVolume);
    table.Field("currentVehiclesDestroyed", &HelicopterModeController::currentVehiclesDestroyed);
    table.Field("targetVehicles", &HelicopterModeController::targetVehicles);
    table.Field("isHelicopterModeActive", &HelicopterModeController::isHelicopterModeActive);
    table.Field("isMissionStarted", &HelicopterModeController::isMissionStarted);
    table.Operation("EnterHelicopterMode", &HelicopterModeController::EnterHelicopterMode);
    table.Operation("ExitHelicopterMode", &HelicopterModeController::ExitHelicopterMode);
    table.Operation("SpawnHeliCopterMode", &HelicopterModeController::SpawnHeliCopterMode);
    table.Operation("OnVehicleDestroyed", &HelicopterModeController::OnVehicleDestroyed);
    table.Operation("DestroyParticle", &HelicopterModeController::DestroyParticle);
    table.Operation("SkipMission", &HelicopterModeController::SkipMission);
    table.Operation("RestartMission", &HelicopterModeController::RestartMission);
    table.Operation("ExitMission", &HelicopterModeController::ExitMission);
    table.Operation("NextMission", &HelicopterModeController::NextMission);
}
