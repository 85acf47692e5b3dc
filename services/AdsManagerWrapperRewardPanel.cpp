// The rewarded-video panel operations of AdsManagerWrapper, bound in scene data.
#include "services/AdsManagerWrapper.h"

#include "engine/core/GameObject.h"
#include "services/Reward_Video_Loading.h"

using namespace engine;

void AdsManagerWrapper::RewardVideoLoaded() {
    if (Reward_Video_Loading* panel = Reward_Video_Loading::ins.Resolve()) {
        // Update divides each frame's time by this value, so only the rest of the bar speeds up: a
        // bar at 0.25 needs 0.75 × 0.5 s, about 0.4 s more.
        panel->Loading_Time = Reward_Video_Loading::kReadySeconds;
    }
}

void AdsManagerWrapper::ShowRewardVideo2x(bool ShowMediumBannerAfterVideo) {
    if (ShowMediumBannerAfterVideo) {
        HideMediumBanner();
    }
    if (GameObject* panel = RewardLoadingPanel.Resolve()) {
        panel->SetActive(true);
    }
    if (ShowMediumBannerAfterVideo) {
        // EndRun needs this flag to bring the medium banner back.
        Reward_Video_Loading::ShowMRECAfterVideo = true;
    }
}

void AdsManagerWrapper::CloseRewardVideoNotification() {
    Reward_Video_Loading::CloseMessage();
}
