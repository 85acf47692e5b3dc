/*
 * Runs a repeating catch-the-fish mission. SpawnCrocodileFishes places the fish and accepts the
 * mission, contacts then arrive through OnFishTriggered, and reaching the target leads to
 * CompleteMission and, after a delay, ShowSuccessPanel. Completion does not end the mission: it
 * goes on with a higher target until ExitFishMode. Delayed work (respawns, the popup and the
 * success panel) outlives the call that starts it, so the exit has to stop all three.
 */
#include "gameplay/FishModeController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CsFormat.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/MissionPopup.h"
#include "gameplay/ModeSteps.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "services/AdsManagerWrapper.h"

#include <algorithm>

using namespace engine;
using mode_steps::SetShown;

namespace {

constexpr const char* kTargetKey = "TargetFishes";
constexpr float kEffectLifetime = 2.0f;  // seconds, the coin and the confetti

}  // namespace

// The stored target wins over initialTargetFishes, which serves only while nothing has been saved.
// With the defaults a first run shows 0/5, and a run after one completion shows 0/7.
void FishModeController::Start() {
    targetFishes = PlayerPrefs::GetInt(kTargetKey, initialTargetFishes);
    currentFishesCaught = 0;
    SetShown(uiGroup, false);
    SetShown(successPanel, false);
    UpdateUi();
}

void FishModeController::SpawnCrocodileFishes() {
    if (isFishModeActive) {
        ExitFishMode();
        return;
    }
    // The same spawnedFishes list goes to RemoveTargets on exit, so fish placed here are taken
    // away there.
    mode_steps::PlaceTargets(fishPrefab, spawnPoints, spawnedFishes);
    AcceptMission();
}

// Sets both flags, while EnterFishMode sets only isFishModeActive. The difference matters in
// OnFishTriggered, which counts a fish by isMissionAccepted.
void FishModeController::AcceptMission() {
    isFishModeActive = true;
    isMissionAccepted = true;
    SetShown(missionPanel, false);
    if (popupMessage.IsValid() && popupText.IsValid()) {
        popupText->SetText(CsFormat("Mission Start: Collect {0} Fishes to Complete!", targetFishes));
        // A popup left over from an earlier accept must stop first, or its remaining steps would
        // close and hide the message that the new one is showing.
        if (popupRoutine_.IsRunning()) {
            StopRoutine(popupRoutine_);
        }
        popupRoutine_ = StartRoutine(MissionPopupRoutine(popupMessage, popupDelay, popupDuration));
    }
    EnterFishMode();
    if (PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve()) {
        hub->CrocodileMissionBool = true;
    }
}

void FishModeController::EnterFishMode() {
    isFishModeActive = true;
    currentFishesCaught = 0;
    SetShown(uiGroup, true);
    SetShown(successPanel, false);
    UpdateUi();
    if (PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve()) {
        hub->CrocodileMissionBool = true;
    }
    Debug::Log("AcceptMission");
}

// The flags are cleared before the hub's crocodile exit runs: that exit ends the mission only while it is
// active, so the two finish after one pass each.
void FishModeController::ExitFishMode() {
    isFishModeActive = false;
    isMissionAccepted = false;
    // Respawns stop before the fish are removed, so no waiting routine tries to show a fish of a
    // mission that has ended.
    StopRespawns();
    // The active check in ShowSuccessPanel does not cover a quick restart: a player who leaves and
    // starts again within the 5 s has isFishModeActive set once more, and the old panel would open
    // in the new mission.
    CancelInvoke("ShowSuccessPanel");
    if (popupRoutine_.IsRunning()) {
        // With the default delay of 2 s, a player leaving after 1 s would otherwise see the start
        // message appear 1 s after the exit.
        StopRoutine(popupRoutine_);
    }
    for (const Ref<GameObject>& hidden : {missionPanel, uiGroup, popupMessage, successPanel}) {
        SetShown(hidden, false);
    }
    mode_steps::RemoveTargets(spawnedFishes);
    PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    if (hub == nullptr) {
        return;
    }
    hub->DisableSpwanCrocodile();
    hub->CrocodileMissionBool = false;
}

void FishModeController::LeaveMission() {
    ExitFishMode();
}

void FishModeController::DeclineMisson() {
    SetShown(missionPanel, false);
}

void FishModeController::OnFishTriggered(Ref<GameObject> fish) {
    // The effect, the sound and the respawn need a live fish; the counting below does not, so a
    // reference that no longer resolves still counts in an accepted mission.
    if (const GameObject* eaten = fish.Resolve()) {
        mode_steps::SpawnTimedEffect(coinParticle, eaten->GetTransform().GetPosition(), Quaternion::identity,
                                     kEffectLifetime);
        PlayOneShot(fishSound);
        // Handles of finished respawns are dropped at each catch, which keeps the list near the
        // number of fish now hidden instead of growing throughout the mission.
        std::erase_if(respawns_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
        respawns_.push_back(StartRoutine(RespawnRoutine(fish)));
    }
    if (!isMissionAccepted) {
        return;
    }
    ++currentFishesCaught;
    UpdateUi();
    // With a target of 5, the fifth fish makes 5 >= 5 and completes the mission, which sets the
    // count back to 0, so the sixth fish is the first of the next round.
    if (currentFishesCaught >= targetFishes) {
        CompleteMission();
    }
}

// Only while the mission still runs: a player who left within the 5 s must not get the panel over whatever
// they do next.
void FishModeController::ShowSuccessPanel() {
    if (!isFishModeActive) {
        return;
    }
    SetShown(successPanel, true);
    PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    if (hub == nullptr) {
        return;
    }
    const AdsManagerWrapper* ads = AdsManagerWrapper::Instance.Resolve();
    // A missing ads manager is treated like enabled ads: only a present one with ADsDisable set
    // skips the call.
    if (ads == nullptr || !ads->ADsDisable) {
        hub->ShowAdd();
    }
    // Brings back the canvas that CompleteMission hid for the time of the celebration.
    SetShown(hub->CrocodileCanvas, true);
}

// As in the boat hunt: the fish are handles, and the routines end with the mission.
Routine FishModeController::RespawnRoutine(Ref<GameObject> fish) {
    SetShown(fish, false);
    co_await WaitSeconds(respawnDelay);
    // The flag is read after the wait, not before it, because the mission can end while the fish
    // is hidden.
    if (isFishModeActive) {
        SetShown(fish, true);
    }
}

void FishModeController::UpdateUi() {
    if (Text* counter = fishCounterText.Resolve()) {
        counter->SetText(CsFormat("Fishes Caught: {0}/{1}", currentFishesCaught, targetFishes));
    }
    if (Slider* slider = progressBar.Resolve()) {
        // The maximum is set first, so the value is given against the range of the current target,
        // for example 0 to 7 after the first completion.
        slider->SetMaxValue(static_cast<float>(targetFishes));
        slider->SetValue(static_cast<float>(currentFishesCaught));
    }
}

// Raises and saves the target at once rather than when the panel opens, so leaving during the
// delay keeps the progress. Both mission flags stay set, so fish eaten in those 5 s already count
// toward the new target: after 5 of 5 the counter reads 0/7.
void FishModeController::CompleteMission() {
    PlayOneShot(completeSound);
    PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    GameObject* creature = hub != nullptr ? hub->InstantiatedCrocodile.Resolve() : nullptr;
    if (const GameObject* confetti = confettiParticle.Resolve(); confetti != nullptr && creature != nullptr) {
        Transform& body = creature->GetTransform();
        // The copy is a child of the creature, so the confetti moves along with it. Without a hub
        // or a creature only the confetti and its sound are left out; the completion itself goes
        // ahead.
        GameObject& copy = Instantiate(*confetti, body.GetPosition(), Quaternion::identity, &body);
        copy.SetActive(true);
        Object::Destroy(Ref<Object>(&copy), kEffectLifetime);
        PlayOneShot(confettiSound);
    }
    targetFishes += targetIncrement;
    PlayerPrefs::SetInt(kTargetKey, targetFishes);
    PlayerPrefs::Save();
    currentFishesCaught = 0;
    UpdateUi();
    if (hub != nullptr) {
        SetShown(hub->CrocodileCanvas, false);
    }
    // The call is scheduled by name, and ExitFishMode cancels it by the same name, so the two
    // strings must change together.
    Invoke("ShowSuccessPanel", kSuccessPanelDelay);
}

void FishModeController::PlayOneShot(const Ref<AudioClip>& clip) const {
    AudioSource* source = _AudioSource.Resolve();
    if (source != nullptr && clip.IsValid()) {
        source->PlayOneShot(clip);
    }
}

void FishModeController::StopRespawns() {
    // Handles that have already finished may still be in the list, hence the check before stopping
    // each one.
    for (const RoutineHandle& handle : respawns_) {
        if (handle.IsRunning()) {
            StopRoutine(handle);
        }
    }
    respawns_.clear();
}

// Pairs each name with its member by hand, so a renamed member needs its string looked at too. The
// routine handles are left out, being state of the running mission only.
void FishModeController::Describe(TypeTable<FishModeController>& table) {
    table.Field("fishPrefab", &FishModeController::fishPrefab);
    table.Field("spawnPoints", &FishModeController::spawnPoints);
    table.Field("respawnDelay", &FishModeController::respawnDelay);
    table.Field("initialTargetFishes", &FishModeController::initialTargetFishes);
    table.Field("targetIncrement", &FishModeController::targetIncrement);
    table.Field("uiGroup", &FishModeController::uiGroup);
    table.Field("missionPanel", &FishModeController::missionPanel);
    table.Field("successPanel", &FishModeController::successPanel);
    table.Field("fishCounterText", &FishModeController::fishCounterText);
    table.Field("progressBar", &FishModeController::progressBar);
    table.Field("coinParticle", &FishModeController::coinParticle);
    table.Field("confettiParticle", &FishModeController::confettiParticle);
    table.Field("fishSound", &FishModeController::fishSound);
    table.Field("completeSound", &FishModeController::completeSound);
    table.Field("confettiSound", &FishModeController::confettiSound);
    table.Field("_AudioSource", &FishModeController::_AudioSource);
    table.Field("popupMessage", &FishModeController::popupMessage);
    table.Field("popupText", &FishModeController::popupText);
    table.Field("popupDelay", &FishModeController::popupDelay);
    table.Field("popupDuration", &FishModeController::popupDuration);
    table.Field("spawnedFishes", &FishModeController::spawnedFishes);
    table.Field("currentFishesCaught", &FishModeController::currentFishesCaught);
    table.Field("targetFishes", &FishModeController::targetFishes);
    table.Field("isFishModeActive", &FishModeController::isFishModeActive);
    table.Field("isMissionAccepted", &FishModeController::isMissionAccepted);
    table.Operation("SpawnCrocodileFishes", &FishModeController::SpawnCrocodileFishes);
    table.Operation("AcceptMission", &FishModeController::AcceptMission);
    table.Operation("EnterFishMode", &FishModeController::EnterFishMode);
    table.Operation("ExitFishMode", &FishModeController::ExitFishMode);
    table.Operation("LeaveMission", &FishModeController::LeaveMission);
    table.Operation("DeclineMisson", &FishModeController::DeclineMisson);
    table.Operation("OnFishTriggered", &FishModeController::OnFishTriggered);
    table.Operation("ShowSuccessPanel", &FishModeController::ShowSuccessPanel);
}
