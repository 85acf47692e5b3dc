// The pause menu, restart and menu buttons, the phone's scroll view, the car's shoot button and the background
// music.
#include "gameplay/PlayerSkinsHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "services/AdsManagerWrapper.h"

using namespace engine;

namespace {

// Stops and restarts game time around the pause menu, reloads scenes after a short wait, and runs
// the phone's scrolling and the background music as routines. Leaving a pause goes through
// RestoreTimeScale, which uses paused_ and the scale saved by PauseGame. The music depends on
// isMuted, isLocked and audioCoroutine together: muting locks the music and ends its routine, and
// unmuting unlocks it and starts a new one. PlayNextAudio is the step the routine and the spawn
// code share.
constexpr int kMainMenuBuildIndex = 1;
constexpr int kGamePlayBuildIndex = 2;
constexpr float kRestartDelaySeconds = 2.0f;
constexpr float kCarShotIntervalSeconds = 0.2f;
// Both values are positions in the panel array of MobilePanelOpen.
constexpr int kBikePhonePanel = 4;
constexpr int kCarPhonePanel = 0;

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* resolved = object.Resolve()) {
        resolved->SetActive(shown);
    }
}

}  // namespace

void PlayerSkinsHandler::PauseGame() {
    SetShown(PausePannel, true);
    SetShown(LoadingPannel, true);
    // Set before LoadingPannelEnable, so that a later LoadingPannelDIsable finds it and leaves the
    // medium banner showing.
    PauseMediumBanner = true;
    CallOwn("LoadingPannelEnable");
    // A second pause keeps the scale the first one found, so resuming never leaves the game stopped.
    if (!paused_) {
        timeScaleBeforePause_ = Time::timeScale();
        paused_ = true;
    }
    Time::SetTimeScale(0.0f);
}

void PlayerSkinsHandler::ResumeGame() {
    SetShown(PausePannel, false);
    PauseMediumBanner = false;
    // The manager is used even when its ads are disabled, because this call only hides a banner.
    if (AdsManagerWrapper* ads = AdsManagerWrapper::Instance.Resolve()) {
        ads->HideMediumBanner();
    }
    RestoreTimeScale();
}

void PlayerSkinsHandler::DisableLoading() {
    SetShown(LoadingPannel, false);
}

void PlayerSkinsHandler::MainMenu() {
    PauseMediumBanner = false;
    // Running time is restored before the load, so the menu does not start with the zero scale of
    // the pause.
    RestoreTimeScale();
    SceneManager::LoadScene(kMainMenuBuildIndex);
}

// The restart waits in game time: a paused game is running again before the wait starts, or it would never end.
void PlayerSkinsHandler::RestartGame() {
    SetShown(LoadingPannel, true);
    PauseMediumBanner = false;
    RestoreTimeScale();
    Invoke("RestartLoading", kRestartDelaySeconds);
}

void PlayerSkinsHandler::RestartLoading() {
    SceneManager::LoadScene(kGamePlayBuildIndex);
}

// Unlike RestartGame, this keeps PauseMediumBanner as it is during the two seconds and clears it
// just before the load.
void PlayerSkinsHandler::Restart() {
    SetShown(LoadingPannel, true);
    RestoreTimeScale();
    Invoke("WaitRestart", kRestartDelaySeconds);
    SendDesignEvent("Restart");
}

void PlayerSkinsHandler::WaitRestart() {
    PauseMediumBanner = false;
    SceneManager::LoadScene(kGamePlayBuildIndex);
}

void PlayerSkinsHandler::EnableMobileBikePannel() {
    // MobilePanelOpen opens the panel at the counter and then advances it: after the bikes at 4 it
    // stands at 0, so the cycle's next panel is the cars.
    MobilePanelOpenCounter = kBikePhonePanel;
    CallOwn("MobilePanelOpen");
    SendDesignEvent("MobileBikePannel");
}

void PlayerSkinsHandler::EnableMobileCarPannel() {
    MobilePanelOpenCounter = kCarPhonePanel;
    CallOwn("MobilePanelOpen");
    SendDesignEvent("MobileCarPannel");
}

void PlayerSkinsHandler::StartScroll() {
    // Ends a scroll still running, so that two routines never move the same view.
    StopScrolling();
    scrollingCoroutine = StartRoutine(ScrollRoutine());
}

void PlayerSkinsHandler::StopScrolling() {
    if (!scrollingCoroutine.IsNull()) {
        StopRoutine(scrollingCoroutine);
    }
    scrollingCoroutine = {};
}

// Fires at once and then every 0.2 seconds, five shots a second. Clearing isShooting ends the loop
// at its next test, after the current wait, without another shot.
Routine PlayerSkinsHandler::ShootContinuously() {
    while (isShooting) {
        StartShootingCar();
        co_await WaitSeconds(kCarShotIntervalSeconds);
    }
}

void PlayerSkinsHandler::StopShootingCar() {}

void PlayerSkinsHandler::HandleAnimations() {
    CallOwn("PlayAttackAnimation_Gorilla");
}

void PlayerSkinsHandler::ToggleSound() {
    // Flipped before anything else: UnlockAudioClip starts the music routine, whose PlayNextAudio
    // calls ToggleSound again for as long as isMuted is set.
    isMuted = !isMuted;
    AudioSource* music = backgroundMusic.Resolve();
    GameObject* muteButton = MuteButton.Resolve();
    Image* muteImage = muteButton != nullptr ? muteButton->GetComponent<Image>() : nullptr;
    if (!isMuted) {
        if (music != nullptr) {
            music->UnPause();
        }
        if (muteImage != nullptr) {
            muteImage->SetSprite(UnMuteButtonSprite);
        }
        UnlockAudioClip();
        return;
    }
    if (music != nullptr) {
        music->Pause();
    }
    if (muteImage != nullptr) {
        muteImage->SetSprite(MuteButtonSprite);
    }
    LockAudioClip();
}

void PlayerSkinsHandler::LockAudioClip() {
    isLocked = true;
    if (!audioCoroutine.IsNull()) {
        StopRoutine(audioCoroutine);
        audioCoroutine = {};
    }
}

void PlayerSkinsHandler::UnlockAudioClip() {
    // Without this test an unlock while the music is running would start a second routine and lose
    // the handle of the first.
    if (!isLocked) {
        return;
    }
    isLocked = false;
    audioCoroutine = StartRoutine(MusicRoutine());
}

void PlayerSkinsHandler::PlayRandomClip() {
    AudioSource* music = backgroundMusic.Resolve();
    if (music == nullptr || audioClips.empty()) {
        return;
    }
    const int pick = random.Range(0, static_cast<int>(audioClips.size()));
    music->clip = audioClips[static_cast<std::size_t>(pick)];
    music->Play();
}

void PlayerSkinsHandler::StopCurrentClip() {
    AudioSource* music = backgroundMusic.Resolve();
    if (music != nullptr && music->isPlaying()) {
        music->Stop();
    }
}

// Without clips there is nothing to play and no next index to wrap to.
void PlayerSkinsHandler::PlaySequentialClip() {
    AudioSource* music = backgroundMusic.Resolve();
    if (music == nullptr || audioClips.empty()) {
        return;
    }
    const int count = static_cast<int>(audioClips.size());
    // Repairs an index that no longer fits the list. With 3 clips, an index of 5 plays clip 0 and
    // leaves 1; after that the order is 1, 2, 0.
    if (currentClipIndex < 0 || currentClipIndex >= count) {
        currentClipIndex = 0;
    }
    music->clip = audioClips[static_cast<std::size_t>(currentClipIndex)];
    music->Play();
    currentClipIndex = (currentClipIndex + 1) % count;
}

void PlayerSkinsHandler::PlayNextAudio() {
    StopCurrentClip();
    PlaySequentialClip();
    // A new clip while muted turns the sound back on. The toggle can start a routine through the
    // unlock, and the block below then ends it.
    if (isMuted) {
        ToggleSound();
    }
    if (!audioCoroutine.IsNull()) {
        StopRoutine(audioCoroutine);
        audioCoroutine = {};
    }
}

// Does nothing unless PauseGame ran, so callers need no test and a scale set elsewhere is not
// overwritten. A game paused at 0.5 returns to 0.5, not to 1.
void PlayerSkinsHandler::RestoreTimeScale() {
    if (!paused_) {
        return;
    }
    paused_ = false;
    Time::SetTimeScale(timeScaleBeforePause_);
}

Routine PlayerSkinsHandler::ScrollRoutine() {
    // The movement takes half of scrollDuration: with 4 seconds, half is 2 and the position after
    // 0.5 seconds is 0.25. A duration of zero skips the loop, so there is no division by zero.
    const float half = scrollDuration * 0.5f;
    float elapsed = 0.0f;
    while (elapsed < half) {
        elapsed += Time::deltaTime();
        if (ScrollRect* scroll = scrollRect.Resolve()) {
            // The last frame usually passes the end, for example 2.01 of 2 seconds, and the clamp
            // holds it at exactly 1.
            scroll->SetVerticalNormalizedPosition(Mathf::Clamp01(elapsed / half));
        }
        co_await WaitNextFrame();
    }
}

// PlayNextAudio ends the routine it finds in audioCoroutine: the music moves on when a body or vehicle is
// spawned, and a new routine is started by the next unlock.
Routine PlayerSkinsHandler::MusicRoutine() {
    while (true) {
        // Tested in each round, since the lock or the clip list can change during the wait.
        if (isLocked || audioClips.empty()) {
            co_return;
        }
        PlayNextAudio();
        co_await WaitSeconds(changeInterval);
    }
}
