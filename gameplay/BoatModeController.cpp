/*
 * Runs the shark hunt: entering places the targets, each catch hides one for a while and raises
 * the count, and reaching the target count completes the mission and sets a higher goal.
 * currentBoatsCaught and targetBoats hold the progress, and UpdateUi has to follow a change to
 * either for the counter and bar to agree. Leaving the hunt stops the waiting respawns before the
 * targets are removed.
 */
#include "gameplay/BoatModeController.h"

#include "addon/core/qvHealthController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CsFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/ModeSteps.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "packages/car/CarChaseCamera.h"
#include "world/TrafficCarSpawner.h"
#include "world/UIManager.h"

#include <algorithm>

using namespace engine;
using mode_steps::SetShown;

namespace {

// The goal is stored under this key, so the raised value is still there when Start next reads it.
constexpr const char* kTargetKey = "Target Shark";
constexpr float kEffectLifetime = 2.0f;  // seconds

}  // namespace

// initialTargetBoats counts only while no goal has been stored; after that the stored one wins.
void BoatModeController::Start() {
    targetBoats = PlayerPrefs::GetInt(kTargetKey, initialTargetBoats);
    currentBoatsCaught = 0;
    SetShown(uiGroup, false);
    SetShown(successPanel, false);
    UpdateUi();
}

void BoatModeController::EnterBoatMode() {
    isBoatModeActive = true;
    currentBoatsCaught = 0;
    UpdateUi();
    SetShown(uiGroup, true);
    SetShown(successPanel, false);
    PlaceTargets();
}

// The flag is cleared and the respawns are stopped before the targets go, so no routine can bring
// one back halfway through. The car camera, its canvas and the exit button are hidden only where
// their owners exist.
void BoatModeController::ExitBoatMode() {
    isBoatModeActive = false;
    StopRespawns();
    SetShown(uiGroup, false);
    SetShown(successPanel, false);
    RemoveTargets();
    if (UIManager* cars = UIManager::instance.Resolve()) {
        if (CarChaseCamera* camera = cars->DCC_Camera.Resolve()) {
            camera->GetGameObject().SetActive(false);
        }
        SetShown(cars->DCC_Canvas, false);
    }
    if (PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve()) {
        SetShown(hub->BoatExitButton, false);
    }
}

// One button serves both ways: it enters the hunt when it is off and leaves it when it is on.
void BoatModeController::SpawnBoatPortals() {
    if (isBoatModeActive) {
        ExitBoatMode();
    } else {
        EnterBoatMode();
    }
}

// A handle that no longer resolves skips the effect, the sound and the respawn, but the catch
// still counts. With a goal of 5, the fifth call completes the mission.
void BoatModeController::OnBoatTriggered(Ref<GameObject> boat) {
    if (const GameObject* target = boat.Resolve()) {
        const Vector3 position = target->GetTransform().GetPosition();
        mode_steps::SpawnTimedEffect(coinParticle, position, Quaternion::identity, kEffectLifetime);
        if (boatSound.IsValid()) {
            AudioSource::PlayClipAtPoint(boatSound, position, soundVolume);
        }
        // Finished routines are dropped before a new one is added, so the list holds only respawns
        // still waiting and does not grow with every catch.
        std::erase_if(respawns_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
        respawns_.push_back(StartRoutine(RespawnRoutine(boat)));
    }
    ++currentBoatsCaught;
    UpdateUi();
    if (currentBoatsCaught >= targetBoats) {
        CompleteMission();
    }
}

// Has the full effect of a win: the success panel appears and the stored goal goes up.
void BoatModeController::SkipMission() {
    CompleteMission();
}

// Resets the count only. The goal, the placed targets and the respawns under way stay as they are.
void BoatModeController::RestartMission() {
    currentBoatsCaught = 0;
    UpdateUi();
}

void BoatModeController::ExitMission() {
    ExitBoatMode();
}

// Does not raise the goal, because CompleteMission has already done so; raising it here too would
// skip a step.
void BoatModeController::NextMission() {
    PlayerPrefs::SetInt(kTargetKey, targetBoats);
    PlayerPrefs::Save();
    currentBoatsCaught = 0;
    UpdateUi();
    EnterBoatMode();
}

void BoatModeController::Skip() {}

// The target is a handle: one destroyed meanwhile (the hunt left and entered again) is simply not shown. The
// routines are also stopped when the hunt ends, so none of them outlives its targets.
Routine BoatModeController::RespawnRoutine(Ref<GameObject> target) {
    SetShown(target, false);
    co_await WaitSeconds(respawnDelay);
    // Resolved only after the wait, since the object may have been destroyed during it and a
    // pointer taken earlier would dangle.
    GameObject* object = target.Resolve();
    if (!isBoatModeActive || object == nullptr) {
        co_return;
    }
    object->SetActive(true);
    // Health is reached through the target's spawner. A target without one is shown again with its
    // health untouched; without the reset, one that was shot down would return with the health it
    // had left.
    const TrafficCarSpawner* spawner = object->GetComponent<TrafficCarSpawner>();
    if (qvHealthController* health = spawner != nullptr ? spawner->_qvHealthController.Resolve() : nullptr) {
        health->ResetHealth();
    }
}

void BoatModeController::UpdateUi() {
    if (Text* counter = boatCounterText.Resolve()) {
        counter->SetText(CsFormat("Shark Caught: {0} / {1}", currentBoatsCaught, targetBoats));
    }
    if (Slider* slider = progressBar.Resolve()) {
        // The maximum is set first, so that a new count is not measured against the old goal.
        slider->SetMaxValue(static_cast<float>(targetBoats));
        slider->SetValue(static_cast<float>(currentBoatsCaught));
    }
}

// With a goal of 5 and an increment of 3, the fifth catch stores 8 and the counter reads "0 / 8"
// behind the success panel. The hunt stays active, so hidden targets go on reappearing until
// ExitBoatMode is called. Without a main camera there is no position to play the sound at, and it
// is left out.
void BoatModeController::CompleteMission() {
    if (const Camera* camera = Camera::main(); camera != nullptr && completeSound.IsValid()) {
        AudioSource::PlayClipAtPoint(completeSound, camera->GetTransform().GetPosition(), soundVolume);
    }
    SetShown(successPanel, true);
    targetBoats += targetIncrement;
    PlayerPrefs::SetInt(kTargetKey, targetBoats);
    PlayerPrefs::Save();
    currentBoatsCaught = 0;
    UpdateUi();
    if (PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve()) {
        hub->ShowAdd();
    }
}

// A target shot down rather than touched reports through its own spawner, which counts it only while the hunt
// runs from the boat.
void BoatModeController::PlaceTargets() {
    mode_steps::PlaceTargets(boatPrefab, spawnPoints, spawnedBoats);
}

void BoatModeController::RemoveTargets() {
    mode_steps::RemoveTargets(spawnedBoats);
}

// Handles may belong to routines that have already ended, so only running ones are stopped.
// Clearing the list lets the next hunt start with none.
void BoatModeController::StopRespawns() {
    for (const RoutineHandle& handle : respawns_) {
        if (handle.IsRunning()) {
            StopRoutine(handle);
        }
    }
    respawns_.clear();
}

// These strings are the names the members are reached by from outside the code, so renaming a
// member should leave its string alone. The list of respawns is left out, as it only has meaning
// while the hunt runs.
void BoatModeController::Describe(TypeTable<BoatModeController>& table) {
    table.Field("boatPrefab", &BoatModeController::boatPrefab);
    table.Field("spawnPoints", &BoatModeController::spawnPoints);
    table.Field("respawnDelay", &BoatModeController::respawnDelay);
    table.Field("initialTargetBoats", &BoatModeController::initialTargetBoats);
    table.Field("targetIncrement", &BoatModeController::targetIncrement);
    table.Field("uiGroup", &BoatModeController::uiGroup);
    table.Field("boatCounterText", &BoatModeController::boatCounterText);
    table.Field("targetBoatsText", &BoatModeController::targetBoatsText);
    table.Field("progressBar", &BoatModeController::progressBar);
    table.Field("successPanel", &BoatModeController::successPanel);
    table.Field("coinParticle", &BoatModeController::coinParticle);
    table.Field("boatSound", &BoatModeController::boatSound);
    table.Field("completeSound", &BoatModeController::completeSound);
    table.Field("soundVolume", &BoatModeController::soundVolume);
    table.Field("spawnedBoats", &BoatModeController::spawnedBoats);
    table.Field("currentBoatsCaught", &BoatModeController::currentBoatsCaught);
    table.Field("targetBoats", &BoatModeController::targetBoats);
    table.Field("isBoatModeActive", &BoatModeController::isBoatModeActive);
    table.Operation("EnterBoatMode", &BoatModeController::EnterBoatMode);
    table.Operation("ExitBoatMode", &BoatModeController::ExitBoatMode);
    table.Operation("SpawnBoatPortals", &BoatModeController::SpawnBoatPortals);
    table.Operation("OnBoatTriggered", &BoatModeController::OnBoatTriggered);
    table.Operation("SkipMission", &BoatModeController::SkipMission);
    table.Operation("RestartMission", &BoatModeController::RestartMission);
    table.Operation("ExitMission", &BoatModeController::ExitMission);
    table.Operation("NextMission", &BoatModeController::NextMission);
    table.Operation("Skip", &BoatModeController::Skip);
}
