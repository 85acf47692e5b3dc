/*
 * Plays one bottle level at a time. AcceptLevel hands currentLevelIndex to StartLevel, which shows
 * the loading panel, clears the old level and starts LoadLevelRoutine. After the wait that routine
 * places the level, has its LevelManager create the bottles and resets the counts. Bottles then
 * report to OnBottleDestroyed until the count reaches the total and CompleteLevel stores the next
 * index. Leave and Exit both stop a pending load and remove the level.
 */
#include "gameplay/BottleShootingGameManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CsFormat.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/Bottle.h"
#include "gameplay/LevelManager.h"
#include "gameplay/ModeSteps.h"
#include "gameplay/PlayerSkinsHandler.h"

using namespace engine;
using mode_steps::SetShown;

namespace {

// Start reads this key, LoadLevelRoutine and CompleteLevel write it. With a changed string,
// progress saved under the old one is no longer found.
constexpr const char* kLevelKey = "CurrentLevelIndex";
constexpr float kEffectHeight = 1.0f;    // meters above the bottle
constexpr float kEffectLifetime = 2.0f;  // seconds
constexpr float kSoundVolume = 3.0f;

}  // namespace

void BottleShootingGameManager::Awake() {
    // A second copy removes its own object and returns before touching Instance, so bottles and
    // other callers keep reaching the first one.
    if (BottleShootingGameManager* existing = Instance.Resolve(); existing != nullptr && existing != this) {
        Object::Destroy(Ref<Object>(&GetGameObject()));
        return;
    }
    Instance = Ref<BottleShootingGameManager>(this);
}

void BottleShootingGameManager::Start() {
    currentLevelIndex = mode_steps::ReadLevelIndex(kLevelKey, static_cast<int>(levelPrefabs.size()));
}

void BottleShootingGameManager::AcceptLevel() {
    StartLevel(currentLevelIndex);
    if (PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve()) {
        hub->ShowAdd();
    }
}

void BottleShootingGameManager::StartLevel(int levelIndex) {
    // A refused index returns before anything is changed: a level in play or a load in progress
    // carries on. With three prefabs, 0 to 2 are accepted.
    if (!mode_steps::IsLevelIndexValid(levelIndex, levelPrefabs.size())) {
        return;
    }

    mode_steps::ShowLoading(loadingPanel, {successPanel, bottleCounterUI, instructionPanel}, extraUIComponents);
    Debug::Log("ylololololo");
    // Must come before loadingRoutine_ is assigned below: once the handle is overwritten, the
    // earlier wait can no longer be stopped.
    StopLoading();
    RemoveCurrentLevel();
    if (PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve()) {
        hub->Teleport(kHeroTeleport);
    }
    loadingRoutine_ = StartRoutine(LoadLevelRoutine(levelIndex));
}

void BottleShootingGameManager::RestartBottleShooting() {
    AcceptLevel();
}

void BottleShootingGameManager::NextLevelBottleShooting() {
    // Needs no increment of its own, because CompleteLevel has already moved currentLevelIndex on.
    // Called before a win, it loads the current level afresh.
    AcceptLevel();
}

void BottleShootingGameManager::OnBottleDestroyed(Ref<Bottle> /*bottle*/) {
    ++destroyedBottles;
    if (Text* counter = destroyedBottlesText.Resolve()) {
        counter->SetText(CsFormat("Destroyed: {0} / {1}", destroyedBottles, totalBottles));
    }
    if (Slider* slider = progressBarSlider.Resolve()) {
        // The plain count is enough here, since ShowCounter has set the slider's maximum to
        // totalBottles.
        slider->SetValue(static_cast<float>(destroyedBottles));
    }
    // With 5 bottles the fifth report gives 5 >= 5 and wins the level. A sixth would still raise
    // the count and the text, but levelCompleted_ keeps it from completing again.
    if (destroyedBottles >= totalBottles && !levelCompleted_) {
        CompleteLevel();
    }
}

// Bottle calls this while it still exists, and passes its position and rotation as values. The
// particle appears 1 m above that position, while the sound plays at the position itself.
void BottleShootingGameManager::TriggerBottleDestructionEffects(Vector3 position, Quaternion rotation) {
    mode_steps::SpawnTimedEffect(destroyBottleParticle, position + Vector3::up * kEffectHeight, rotation,
                                 kEffectLifetime);
    if (destroyBottleSound.IsValid()) {
        AudioSource::PlayClipAtPoint(destroyBottleSound, position, kSoundVolume);
    }
}

// LoadLevelRoutine gives this method's name to Invoke as a string, so a rename has to change that
// string and the entry in Describe too.
void BottleShootingGameManager::HideInstructionPanel() {
    SetShown(instructionPanel, false);
}

void BottleShootingGameManager::LeaveBottleShooting() {
    Debug::Log("Leaving Game...");
    // Comes before RemoveCurrentLevel so that a pending load cannot place a new level after the
    // old one is removed.
    StopLoading();
    SetPanelsShown(false);
    RemoveCurrentLevel();
    for (const Ref<GameObject>& extra : extraUIComponents) {
        SetShown(extra, true);
    }
    // Looked up only after the mode's own panels and level are dealt with, so that part of leaving
    // happens even when there is no hub.
    PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    if (hub == nullptr) {
        return;
    }
    hub->UnquipWeapons_Reference();
    hub->BottleShootingBool = false;
    hub->EndBottleShooting();
    hub->ShowAdd();
}

void BottleShootingGameManager::ExitBottleShooting() {
    Debug::Log("Exiting Bottle Shooting...");
    StopLoading();
    RemoveCurrentLevel();
    SetPanelsShown(false);
    PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    if (hub == nullptr) {
        return;
    }
    hub->BottleShootingBool = false;
    hub->EndBottleShooting();
    hub->ShowAdd();
}

// The routine's handle is kept so that leaving, or starting again, during the wait stops it: otherwise the old
// wait still places its level, sets the mode flag again and shows an ad after the player has gone.
Routine BottleShootingGameManager::LoadLevelRoutine(int levelIndex) {
    co_await WaitSeconds(kLoadingSeconds);

    PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    if (hub != nullptr) {
        SetShown(hub->SelectedPlayer, true);
    }
    GameObject* level = mode_steps::PlaceLevel(levelPrefabs, levelIndex, levelSpawnPoint, "BottleShootingGameManager");
    if (level != nullptr) {
        currentLevel = Ref<GameObject>(level);
        currentLevelManager = Ref<LevelManager>(level->GetComponent<LevelManager>());
    }

    // Cleared only once the wait is over. After a win, a bottle reported while the next level
    // loads therefore cannot complete the old level a second time.
    levelCompleted_ = false;
    if (LevelManager* manager = currentLevelManager.Resolve()) {
        // The order matters: the bottles are created before they are counted, and both counts are
        // set before the instruction text and ShowCounter use them.
        manager->InstantiateBottles();
        totalBottles = manager->GetBottleCount();
        destroyedBottles = 0;
        SetShown(instructionPanel, true);
        if (Text* instruction = instructionText.Resolve()) {
            instruction->SetText(CsFormat("Destroy {0} bottles to complete the level!", totalBottles));
        }
        Invoke("HideInstructionPanel", instructionDisplayTime);
        ShowCounter();
    } else if (level != nullptr) {
        Debug::LogError("LevelManager is missing on the instantiated level prefab.");
    }

    // From here on the steps run even if no level or LevelManager was found, so the loading panel
    // does not stay up after a failed load.
    PlayerPrefs::SetInt(kLevelKey, levelIndex);
    SetShown(loadingPanel, false);
    hub = PlayerSkinsHandler::Instance.Resolve();
    if (hub != nullptr) {
        hub->BottleShootingBool = true;
        hub->ShowAdd();
    }
}

void BottleShootingGameManager::RemoveCurrentLevel() {
    // The helper is given DestroyBottles as a member pointer, so the manager's bottles can be
    // dealt with along with the level object.
    mode_steps::RemoveLevel(currentLevel, currentLevelManager, &LevelManager::DestroyBottles);
}

void BottleShootingGameManager::ShowCounter() {
    SetShown(bottleCounterUI, true);
    if (Text* counter = destroyedBottlesText.Resolve()) {
        counter->SetText(CsFormat("Destroyed: {0} / {1}", destroyedBottles, totalBottles));
    }
    if (Slider* slider = progressBarSlider.Resolve()) {
        // The maximum follows the level: with 8 bottles it is 8, and each destroyed bottle moves
        // the bar by one. Starting at 0 agrees with the text, because LoadLevelRoutine has just
        // reset destroyedBottles.
        slider->SetMaxValue(static_cast<float>(totalBottles));
        slider->SetValue(0.0f);
    }
}

// A level is won once: bottles counted after the win (a double hit event, a stray bottle) must not advance the
// stored level again and skip the levels after it.
void BottleShootingGameManager::CompleteLevel() {
    levelCompleted_ = true;
    Debug::Log("Level Complete! All bottles destroyed.");
    // Updates the index in memory together with the stored one, so the next AcceptLevel needs no
    // fresh read. The won level itself stays placed until a new start, Leave or Exit removes it.
    currentLevelIndex = mode_steps::StoreNextLevel(kLevelKey, currentLevelIndex, static_cast<int>(levelPrefabs.size()));
    SetShown(successPanel, true);
}

void BottleShootingGameManager::StopLoading() {
    mode_steps::StopKeptRoutine(*this, loadingRoutine_);
}

void BottleShootingGameManager::SetPanelsShown(bool shown) {
    // The loading panel is in the list because a load stopped by StopLoading never reaches the
    // line that hides it.
    for (const Ref<GameObject>& panel : {instructionPanel, bottleCounterUI, successPanel, loadingPanel}) {
        SetShown(panel, shown);
    }
}

// OnBottleDestroyed and TriggerBottleDestructionEffects are not registered here; Bottle calls them
// directly.
void BottleShootingGameManager::Describe(TypeTable<BottleShootingGameManager>& table) {
    table.Field("specificPosition", &BottleShootingGameManager::specificPosition);
    table.Field("levelPrefabs", &BottleShootingGameManager::levelPrefabs);
    table.Field("levelSpawnPoint", &BottleShootingGameManager::levelSpawnPoint);
    table.Field("currentLevel", &BottleShootingGameManager::currentLevel);
    table.Field("currentLevelManager", &BottleShootingGameManager::currentLevelManager);
    table.Field("instructionPanel", &BottleShootingGameManager::instructionPanel);
    table.Field("bottleCounterUI", &BottleShootingGameManager::bottleCounterUI);
    table.Field("successPanel", &BottleShootingGameManager::successPanel);
    table.Field("loadingPanel", &BottleShootingGameManager::loadingPanel);
    table.Field("progressBarSlider", &BottleShootingGameManager::progressBarSlider);
    table.Field("instructionText", &BottleShootingGameManager::instructionText);
    table.Field("totalBottlesText", &BottleShootingGameManager::totalBottlesText);
    table.Field("destroyedBottlesText", &BottleShootingGameManager::destroyedBottlesText);
    table.Field("instructionDisplayTime", &BottleShootingGameManager::instructionDisplayTime);
    table.Field("totalBottles", &BottleShootingGameManager::totalBottles);
    table.Field("destroyedBottles", &BottleShootingGameManager::destroyedBottles);
    table.Field("currentLevelIndex", &BottleShootingGameManager::currentLevelIndex);
    table.Field("destroyBottleParticle", &BottleShootingGameManager::destroyBottleParticle);
    table.Field("destroyBottleSound", &BottleShootingGameManager::destroyBottleSound);
    table.Field("extraUIComponents", &BottleShootingGameManager::extraUIComponents);
    table.Operation("AcceptLevel", &BottleShootingGameManager::AcceptLevel);
    table.Operation("StartLevel", &BottleShootingGameManager::StartLevel);
    table.Operation("RestartBottleShooting", &BottleShootingGameManager::RestartBottleShooting);
    table.Operation("NextLevelBottleShooting", &BottleShootingGameManager::NextLevelBottleShooting);
    table.Operation("HideInstructionPanel", &BottleShootingGameManager::HideInstructionPanel);
    table.Operation("LeaveBottleShooting", &BottleShootingGameManager::LeaveBottleShooting);
    table.Operation("ExitBottleShooting", &BottleShootingGameManager::ExitBottleShooting);
}
