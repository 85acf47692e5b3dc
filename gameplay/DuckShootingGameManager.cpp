/*
 * Runs the duck-shooting mode from loading a level to winning or leaving it. BeginLevel shows the
 * loading panel, clears the old level and starts a routine that, after a wait, places the new one,
 * resets the counts and shows the counter. Each dying duck calls in to play its effects and be
 * counted; reaching the target completes the level once and schedules the success panel, whose
 * display moves the level index on. Leaving goes through EndMode, which stops a pending load and
 * settles a win whose panel has not yet appeared.
 */
#include "gameplay/DuckShootingGameManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CsFormat.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/Duck.h"
#include "gameplay/DuckLevelManager.h"
#include "gameplay/ModeSteps.h"
#include "gameplay/PlayerSkinsHandler.h"

using namespace engine;
using mode_steps::SetShown;

namespace {

// Read in Start, written when a level has loaded, and passed on when the level index advances; all
// three must use the same key.
constexpr const char* kLevelKey = "CurrentLevelIndexDuck";
constexpr float kEffectHeight = 1.0f;      // meters above the duck
constexpr float kEffectLifetime = 2.0f;    // seconds
constexpr float kConfettiLifetime = 3.0f;  // seconds
const Vector3 kConfettiOffset{0.0f, 2.0f, 10.0f};

}  // namespace

void DuckShootingGameManager::Awake() {
    // The first live instance stays and a later one removes its own object. A reference that no
    // longer resolves does not block a new instance from taking over.
    if (DuckShootingGameManager* existing = Instance.Resolve(); existing != nullptr && existing != this) {
        Object::Destroy(Ref<Object>(&GetGameObject()));
        return;
    }
    Instance = Ref<DuckShootingGameManager>(this);
}

void DuckShootingGameManager::Start() {
    currentLevelIndex = mode_steps::ReadLevelIndex(kLevelKey, static_cast<int>(levelPrefabs.size()));
    // A first value only; LoadLevelRoutine sets the target again for the level it places.
    totalDucks = GetKillTarget(currentLevelIndex);
}

void DuckShootingGameManager::AcceptLevel() {
    StartLevel(currentLevelIndex);
}

void DuckShootingGameManager::RestartDuckShooting() {
    StartLevel(currentLevelIndex);
}

void DuckShootingGameManager::NextLevelDuckShooting() {
    // Once the success panel has been shown, currentLevelIndex already points to the level after
    // the one won. False leaves the hero where he stands.
    BeginLevel(currentLevelIndex, false);
}

void DuckShootingGameManager::StartLevel(int levelIndex) {
    BeginLevel(levelIndex, true);
}

// Called by Duck::DestroyDuck for each kill. With a target of 5 the fifth kill completes the
// level; a sixth still raises the counter, but levelCompleted_ keeps it from winning again.
void DuckShootingGameManager::OnDuckDestroyed(Ref<Duck> /*duck*/) {
    ++destroyedDucks;
    if (Text* counter = destroyedDucksText.Resolve()) {
        counter->SetText(CsFormat("Kill Ducks: {0} / {1}", destroyedDucks, totalDucks));
    }
    if (Slider* slider = progressBarSlider.Resolve()) {
        slider->SetValue(static_cast<float>(destroyedDucks));
    }
    if (destroyedDucks >= totalDucks && !levelCompleted_) {
        CompleteLevel();
    }
}

// Called before the kill is counted. The sound goes through the hub's music source as a one-shot,
// so it is skipped when there is no hub or no source.
void DuckShootingGameManager::TriggerDuckDestructionEffects(Vector3 position, Quaternion rotation) {
    mode_steps::SpawnTimedEffect(destroyDuckParticle, position + Vector3::up * kEffectHeight, rotation,
                                 kEffectLifetime);
    const PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    AudioSource* music = hub != nullptr ? hub->backgroundMusic.Resolve() : nullptr;
    if (music != nullptr && destroyDuckSound.IsValid()) {
        music->PlayOneShot(destroyDuckSound);
    }
}

void DuckShootingGameManager::HideInstructionPanel() {
    SetShown(instructionPanel, false);
}

// Runs by name from CompleteLevel after the delay. The index advances here and not at the win,
// which is why EndMode has to do it when it cancels this call.
void DuckShootingGameManager::ShowSuccessPanel() {
    AdvanceLevel();
    SetShown(successPanel, true);
}

void DuckShootingGameManager::LeaveDuckShooting() {
    Debug::Log("Leaving Game...");
    for (const Ref<GameObject>& panel : {instructionPanel, duckCounterUI, successPanel, loadingPanel}) {
        SetShown(panel, false);
    }
    RemoveCurrentLevel();
    // Brings back the interface parts handed to ShowLoading at the start of a level. Together with
    // unequipping the weapons, this is what sets leaving apart from ExitDuckShooting.
    for (const Ref<GameObject>& extra : extraUIComponents) {
        SetShown(extra, true);
    }
    if (PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve()) {
        hub->UnquipWeapons_Reference();
    }
    EndMode();
}

void DuckShootingGameManager::ExitDuckShooting() {
    Debug::Log("Exiting Duck Shooting...");
    RemoveCurrentLevel();
    for (const Ref<GameObject>& panel : {instructionPanel, duckCounterUI, successPanel, loadingPanel}) {
        SetShown(panel, false);
    }
    EndMode();
}

int DuckShootingGameManager::GetKillTarget(int levelIndex) const {
    // With targets {5, 8}, index 1 gives 8 and index 2 gives 0. A target of 0 would be met by the
    // first kill, so LoadLevelRoutine puts the duck count in its place when the table is too
    // short.
    if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= totalDucksToKillPerLevel.size()) {
        return 0;
    }
    return totalDucksToKillPerLevel[static_cast<std::size_t>(levelIndex)];
}

void DuckShootingGameManager::BeginLevel(int levelIndex, bool teleport) {
    // Checked before anything is touched, so a bad index leaves the running level and the panels
    // as they are.
    if (!mode_steps::IsLevelIndexValid(levelIndex, levelPrefabs.size())) {
        return;
    }

    mode_steps::ShowLoading(loadingPanel, {successPanel, duckCounterUI, instructionPanel}, extraUIComponents);
    // Must come before the new routine starts: two quick starts would otherwise leave two waits
    // running, each placing a level of its own.
    StopLoading();
    RemoveCurrentLevel();
    if (PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve(); hub != nullptr && teleport) {
        hub->Teleport(kHeroTeleport);
    }
    loadingRoutine_ = StartRoutine(LoadLevelRoutine(levelIndex));
}

// As in the bottle mode, the handle is kept so that leaving or starting again stops the wait.
Routine DuckShootingGameManager::LoadLevelRoutine(int levelIndex) {
    // Everything below happens only after the wait. If StopLoading ends the routine here, no level
    // is placed and no level index is stored.
    co_await WaitSeconds(kLoadingSeconds);

    GameObject* level = mode_steps::PlaceLevel(levelPrefabs, levelIndex, levelSpawnPoint, "DuckShootingGameManager");
    // If no level could be placed, the lines at the end still store the index and take the loading
    // panel away.
    if (level != nullptr) {
        currentLevel = Ref<GameObject>(level);
        currentLevelManager = Ref<DuckLevelManager>(level->GetComponent<DuckLevelManager>());
    }

    // Cleared for the new level; left set, it would keep the target from ever completing it.
    levelCompleted_ = false;
    totalDucks = GetKillTarget(levelIndex);
    if (DuckLevelManager* manager = currentLevelManager.Resolve()) {
        // Has to run before GetDuckCount is asked for a target, as the list is filled here and
        // ducks that could not be placed are not in it.
        manager->InstantiateDucks();
        if (static_cast<std::size_t>(levelIndex) >= totalDucksToKillPerLevel.size()) {
            // The table is shorter than the level list: every duck placed is the target rather than none.
            Debug::LogWarning("DuckShootingGameManager: no kill target for level {}, all {} ducks count", levelIndex,
                              manager->GetDuckCount());
            totalDucks = manager->GetDuckCount();
        }
        // Reset before ShowCounter, which prints this number.
        destroyedDucks = 0;
        SetShown(instructionPanel, true);
        if (Text* instruction = instructionText.Resolve()) {
            instruction->SetText(CsFormat("Kill {0} ducks to complete the level!", totalDucks));
        }
        // Hides the panel by method name after instructionDisplayTime seconds, without holding up
        // the routine.
        Invoke("HideInstructionPanel", instructionDisplayTime);
        ShowCounter();
    } else if (level != nullptr) {
        Debug::LogError("DuckLevelManager is missing on the instantiated level prefab.");
    }

    // Stores the level being played, so Start finds it again even if the level is never won.
    PlayerPrefs::SetInt(kLevelKey, levelIndex);
    SetShown(loadingPanel, false);
    if (PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve()) {
        hub->ShowAdd();
    }
}

void DuckShootingGameManager::RemoveCurrentLevel() {
    // DestroyDucks is passed along for the level's manager, so that the ducks are cleared with the
    // level.
    mode_steps::RemoveLevel(currentLevel, currentLevelManager, &DuckLevelManager::DestroyDucks);
}

// Expects totalDucks and destroyedDucks to be final for the new level, since the texts and the
// slider range are taken from them.
void DuckShootingGameManager::ShowCounter() {
    SetShown(duckCounterUI, true);
    if (Text* total = totalDucksText.Resolve()) {
        total->SetText(CsFormat("Total: {0}", totalDucks));
    }
    if (Text* counter = destroyedDucksText.Resolve()) {
        counter->SetText(CsFormat("Kill Ducks: {0} / {1}", destroyedDucks, totalDucks));
    }
    if (Slider* slider = progressBarSlider.Resolve()) {
        // The range equals the kill target, so OnDuckDestroyed can put in the plain kill count: 3
        // of 12 kills fills a quarter, given a minimum of 0.
        slider->SetMaxValue(static_cast<float>(totalDucks));
        slider->SetValue(0.0f);
    }
}

// Won once per level: with a kill target below the ducks placed, the ducks still alive would otherwise complete
// the level again and again, each time advancing the stored level and skipping the levels after it.
void DuckShootingGameManager::CompleteLevel() {
    levelCompleted_ = true;
    Debug::Log("Level Complete! All ducks destroyed.");
    // Without an anchor there is neither confetti nor sound, but the success panel is still
    // scheduled below.
    if (const Transform* anchor = specificPosition.Resolve()) {
        // The offset is added along the world axes, whatever way the anchor faces: an anchor at
        // (1, 0, 3) puts the confetti at (1, 2, 13).
        mode_steps::SpawnTimedEffect(confettiParticles, anchor->GetPosition() + kConfettiOffset, Quaternion::identity,
                                     kConfettiLifetime);
        if (successSound.IsValid()) {
            AudioSource::PlayClipAtPoint(successSound, anchor->GetPosition());
        }
    }
    Invoke("ShowSuccessPanel", kSuccessPanelDelay);
}

void DuckShootingGameManager::StopLoading() {
    mode_steps::StopKeptRoutine(*this, loadingRoutine_);
}

// Needs one call per win. ShowSuccessPanel makes it, or EndMode if that call was still pending.
void DuckShootingGameManager::AdvanceLevel() {
    currentLevelIndex = mode_steps::StoreNextLevel(kLevelKey, currentLevelIndex, static_cast<int>(levelPrefabs.size()));
}

// Leaving within the 5 s after a win keeps the win but shows no success panel over whatever comes next.
void DuckShootingGameManager::EndMode() {
    // Stopped first, so that a level still loading does not appear after the mode has ended.
    StopLoading();
    // True only between the win and the panel. Once the panel has been shown the index has already
    // moved, and advancing again would skip a level.
    if (IsInvoking("ShowSuccessPanel")) {
        CancelInvoke("ShowSuccessPanel");
        AdvanceLevel();
    }
    PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    // The load and the win are settled by now; only the hub's own state is left, and without a hub
    // there is none to reset.
    if (hub == nullptr) {
        return;
    }
    hub->DuckShootingBool = false;
    hub->EndDuckShooting();
    hub->ShowAdd();
}

// HideInstructionPanel and ShowSuccessPanel are also passed as strings to Invoke, so a new name
// has to be changed there as well as in this table.
void DuckShootingGameManager::Describe(TypeTable<DuckShootingGameManager>& table) {
    table.Field("levelPrefabs", &DuckShootingGameManager::levelPrefabs);
    table.Field("levelSpawnPoint", &DuckShootingGameManager::levelSpawnPoint);
    table.Field("currentLevel", &DuckShootingGameManager::currentLevel);
    table.Field("currentLevelManager", &DuckShootingGameManager::currentLevelManager);
    table.Field("instructionPanel", &DuckShootingGameManager::instructionPanel);
    table.Field("duckCounterUI", &DuckShootingGameManager::duckCounterUI);
    table.Field("successPanel", &DuckShootingGameManager::successPanel);
    table.Field("loadingPanel", &DuckShootingGameManager::loadingPanel);
    table.Field("progressBarSlider", &DuckShootingGameManager::progressBarSlider);
    table.Field("instructionText", &DuckShootingGameManager::instructionText);
    table.Field("totalDucksText", &DuckShootingGameManager::totalDucksText);
    table.Field("destroyedDucksText", &DuckShootingGameManager::destroyedDucksText);
    table.Field("instructionDisplayTime", &DuckShootingGameManager::instructionDisplayTime);
    table.Field("totalDucks", &DuckShootingGameManager::totalDucks);
    table.Field("destroyedDucks", &DuckShootingGameManager::destroyedDucks);
    table.Field("currentLevelIndex", &DuckShootingGameManager::currentLevelIndex);
    table.Field("destroyDuckParticle", &DuckShootingGameManager::destroyDuckParticle);
    table.Field("destroyDuckSound", &DuckShootingGameManager::destroyDuckSound);
    table.Field("extraUIComponents", &DuckShootingGameManager::extraUIComponents);
    table.Field("totalDucksToKillPerLevel", &DuckShootingGameManager::totalDucksToKillPerLevel);
    table.Field("LevelExitButton", &DuckShootingGameManager::LevelExitButton);
    table.Field("specificPosition", &DuckShootingGameManager::specificPosition);
    table.Field("confettiParticles", &DuckShootingGameManager::confettiParticles);
    table.Field("successSound", &DuckShootingGameManager::successSound);
    table.Operation("AcceptLevel", &DuckShootingGameManager::AcceptLevel);
    table.Operation("RestartDuckShooting", &DuckShootingGameManager::RestartDuckShooting);
    table.Operation("NextLevelDuckShooting", &DuckShootingGameManager::NextLevelDuckShooting);
    table.Operation("StartLevel", &DuckShootingGameManager::StartLevel);
    table.Operation("HideInstructionPanel", &DuckShootingGameManager::HideInstructionPanel);
    table.Operation("ShowSuccessPanel", &DuckShootingGameManager::ShowSuccessPanel);
    table.Operation("LeaveDuckShooting", &DuckShootingGameManager::LeaveDuckShooting);
    table.Operation("ExitDuckShooting", &DuckShootingGameManager::ExitDuckShooting);
}
