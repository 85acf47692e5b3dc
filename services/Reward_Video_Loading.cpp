/*
 * Runs one rewarded-video attempt each time the panel is switched on. OnEnable resets the run and
 * picks the wait, Update fills the bar, and FinishLoading either starts the video with GiveReward
 * as its callback or shows a message. A run ends in EndRun, reached when the message is closed,
 * when the video finishes with no message open, or when there is no message panel to show. The
 * static ins and ShowMRECAfterVideo link the panel to the ad wrapper and outlive a single run.
 */
#include "services/Reward_Video_Loading.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AdsManagerWrapper.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr std::string_view kCoinsKey = "TotalCoins";

void SetActiveIfSet(const Ref<GameObject>& ref, bool active) {
    if (GameObject* object = ref.Resolve()) {
        object->SetActive(active);
    }
}

}  // namespace

void Reward_Video_Loading::OnEnable() {
    ins = Ref<Reward_Video_Loading>(this);
    // The same panel is used again, so the finished mark and the bar of the last run must be
    // cleared or Update would do nothing.
    check = false;
    Loading_Time = kLoadingSeconds;
    SetBarFill(0.0f);
    Time::SetTimeScale(1.0f);
    AdsManagerWrapper* ads = AdsManagerWrapper::Instance.Resolve();
    // Without a wrapper the bar still runs its full 8 s, and FinishLoading then shows the offline
    // text.
    if (ads == nullptr) {
        return;
    }
    if (ads->IsRewardedAdReady()) {
        Loading_Time = kReadySeconds;
        SetNotification(kReadyText);
        return;
    }
    if (Reachability::IsOnline()) {
        // The 8 s wait stays in force unless RewardVideoLoaded shortens it when the video arrives.
        ads->LoadRewardedAd();
        return;
    }
    Loading_Time = kReadySeconds;
    SetNotification(kOfflineText);
}

void Reward_Video_Loading::Update() {
    if (check) {
        return;
    }
    if (barFill_ < 1.0f) {
        // A 0.02 s frame adds 0.02 / 8 = 0.0025, or 0.04 once the wait is 0.5 s. The cap keeps the
        // last step from passing 1.
        SetBarFill(std::min(1.0f, barFill_ + Time::unscaledDeltaTime() / Loading_Time));
    }
    if (barFill_ >= 1.0f) {
        FinishLoading();
    }
}

void Reward_Video_Loading::GiveReward() {
    Debug::Log("Reward is given");
    // The bound calls run before the Reward_2X test, so a panel that grants no coins still gives
    // its own reward.
    onRewardGranted.Invoke();
    if (!Reward_2X) {
        return;
    }
    SetNotification(kRewardText);
    int balance = PlayerPrefs::GetInt(kCoinsKey, 0);
    PlayerPrefs::SetInt(kCoinsKey, balance + GetCoinBonus(balance));
    SetActiveIfSet(MessagePanel, true);
}

int Reward_Video_Loading::GetCoinBonus(int balance) {
    if (ShowMRECAfterVideo) {
        return 0;
    }
    // The limits are inclusive: a balance of 1000 gets 400 and becomes 1400, while 1001 gets 1000
    // and becomes 2001.
    if (balance <= 1000) {
        return 400;
    }
    if (balance <= 4000) {
        return 1000;
    }
    return 2000;
}

void Reward_Video_Loading::OnRewardedVideoFinished() {
    // A reward message still on screen ends the run when the player closes it; without one the run ends now, so
    // a video that failed or was closed early cannot leave the flag behind for the next reward.
    Reward_Video_Loading* panel = ins.Resolve();
    if (panel != nullptr && panel->IsMessageOpen()) {
        return;
    }
    EndRun();
}

void Reward_Video_Loading::CloseMessage() {
    if (Reward_Video_Loading* panel = ins.Resolve()) {
        SetActiveIfSet(panel->MessagePanel, false);
    }
    EndRun();
}

void Reward_Video_Loading::FinishLoading() {
    AdsManagerWrapper* ads = AdsManagerWrapper::Instance.Resolve();
    // Set before anything is shown, so a further Update in this run cannot start a second video or
    // message.
    check = true;
    if (ads != nullptr && ads->IsRewardedAdReady()) {
        // The panel may be destroyed while the video plays; the callback then finds null and
        // grants nothing.
        Ref<Reward_Video_Loading> self(this);
        ads->ShowRewardedVideo([self] {
            if (Reward_Video_Loading* panel = self.Resolve()) {
                panel->GiveReward();
            }
        });
        GetGameObject().SetActive(false);
        return;
    }
    // Offline the player is told so, as the panel said when it opened, rather than that no video exists.
    bool offline = ads == nullptr || !Reachability::IsOnline();
    ShowMessage(offline ? kOfflineText : kNotAvailableText);
}

void Reward_Video_Loading::ShowMessage(std::string_view text) {
    SetNotification(text);
    SetActiveIfSet(MessagePanel, true);
    GetGameObject().SetActive(false);
    // With no message there is nothing for the player to close, so the run has to end here.
    if (!MessagePanel.IsValid()) {
        EndRun();
    }
}

void Reward_Video_Loading::SetBarFill(float fill) {
    barFill_ = fill;
    if (Image* bar = Bar.Resolve()) {
        bar->SetFillAmount(fill);
    }
}

void Reward_Video_Loading::SetNotification(std::string_view text) {
    if (Text* notification = Notification.Resolve()) {
        notification->SetText(std::string(text));
    }
}

bool Reward_Video_Loading::IsMessageOpen() const {
    GameObject* message = MessagePanel.Resolve();
    return message != nullptr && message->IsActiveSelf();
}

void Reward_Video_Loading::EndRun() {
    if (!ShowMRECAfterVideo) {
        return;
    }
    // Cleared before the banner is shown, so when both CloseMessage and OnRewardedVideoFinished
    // arrive, the second call returns early and the banner is asked for once.
    ShowMRECAfterVideo = false;
    if (AdsManagerWrapper* ads = AdsManagerWrapper::Instance.Resolve()) {
        ads->ShowMediumBanner();
    }
}

void Reward_Video_Loading::Describe(TypeTable<Reward_Video_Loading>& table) {
    table.Field("Bar", &Reward_Video_Loading::Bar);
    table.Field("Loading_Time", &Reward_Video_Loading::Loading_Time);
    table.Field("Reward_2X", &Reward_Video_Loading::Reward_2X);
    table.Field("MessagePanel", &Reward_Video_Loading::MessagePanel);
    table.Field("Notification", &Reward_Video_Loading::Notification);
    table.Field("onRewardGranted", &Reward_Video_Loading::onRewardGranted);
    table.Operation("GiveReward", &Reward_Video_Loading::GiveReward);
}
