// The hub's own buttons: the weapon wheel equips a free gun and puts it away; a locked gun's reward panel plays a
// rewarded video whose reward unlocks and equips it; the phone's gun shop sells another gun for a video, then is
// opened and closed again without buying; the game pauses and resumes; the hero takes off and lands. Every
// grant here comes from a watched video, which the scripted player sits through to the end.
#include "frontend/AutoplayScripts.h"

namespace {

constexpr const char* kGunsButton = "PlayerCanvas/PlayerGunsButton";
constexpr const char* kUnequip = "PlayerCanvas/UnequipWeapnsButton";
constexpr const char* kPhoneButton = "PlayerCanvas/MobileButton";
constexpr const char* kGunsApp = "PlayerCanvas/MobileCanvas/GunsApp";
// A video loads for a few seconds and plays for five; the reward comes when it closes.
constexpr float kVideoSeconds = 12.0f;

}  // namespace

std::vector<AutoplayScripts::Step> AutoplayScripts::GetHubSegment() {
    std::vector<Step> steps{
        AutoplayPlayer::Tap(kGamePlay, kGunsButton),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/WeaponWheel/Gun0"),
        AutoplayPlayer::Tap(kGamePlay, kUnequip, 2.0f),
        AutoplayPlayer::Tap(kGamePlay, kGunsButton),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/WeaponWheel/Gun11"),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/GunRewardPannel/WatchButton"),
        AutoplayPlayer::Wait(kGamePlay, kVideoSeconds),
        AutoplayPlayer::Tap(kGamePlay, kUnequip, 2.0f),
        AutoplayPlayer::Tap(kGamePlay, kPhoneButton),
        AutoplayPlayer::Tap(kGamePlay, kGunsApp),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/MobileGunsPannel/Gun12"),
        AutoplayPlayer::Wait(kGamePlay, kVideoSeconds),
        AutoplayPlayer::Tap(kGamePlay, kUnequip, 2.0f),
        AutoplayPlayer::Tap(kGamePlay, kPhoneButton),
        AutoplayPlayer::Tap(kGamePlay, kGunsApp),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/MobileGunsPannel/CloseButton"),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/MobileCanvas/CloseButton"),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/PauseButton"),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/PausePannel/ResumeButton", 1.5f),
    };
    Append(steps, GetTakeOffAndLandSteps());
    return steps;
}

std::vector<AutoplayScripts::Step> AutoplayScripts::GetTakeOffAndLandSteps() {
    return {
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/FlyButton"),
        AutoplayPlayer::Tap(kGamePlay, "PlayerCanvas/FlyButton", 2.5f),
        AutoplayPlayer::Wait(kGamePlay, 2.0f),
    };
}
