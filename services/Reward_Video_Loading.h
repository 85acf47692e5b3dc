#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/ui/UIEvent.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The rewarded-video loading panel: the only way a rewarded video starts. Each time it is switched on, its bar
// fills over a few seconds (in real time, so it runs while the game is paused) while a video is made ready; when
// the bar is full it starts the video with its own reward, or tells the player why there is none, and switches
// itself off. The reward is a coin bonus in "TotalCoins", graded by the balance, and the calls bound to
// onRewardGranted: a gameplay panel binds what the video grants there, so nothing is granted without a watched
// video.
//
// Buttons in the scene switch panels on, or AdsManagerWrapper::ShowRewardVideo2x does; the wrapper shortens the
// wait of the open panel as soon as a video loads.
class Reward_Video_Loading final : public engine::Behaviour {
public:
    static constexpr std::string_view kReadyText = "CONGRATULATIONS YOUR REWARDED COINS HAS BEEN ADDED \n ";
    static constexpr std::string_view kOfflineText =
        "INTERNET CONNECTION FAILED \n PLEASE CHECK YOUR INTERNET CONNECTION";
    static constexpr std::string_view kNotAvailableText = "Reward Video Not AVAILABLE  \n PLEASE TRY AGAIN ";
    static constexpr std::string_view kRewardText = "CONGRATULATIONS YOUR REWARDED COINS HAS BEEN ADDED ";
    static constexpr float kLoadingSeconds = 8.0f;
    static constexpr float kReadySeconds = 0.5f;

    // The panel switched on last.
    static inline engine::Ref<Reward_Video_Loading> ins;
    // The panel was opened from a screen whose MREC comes back when the run ends; while set, rewards add no
    // coins. Cleared when the run ends, whatever its outcome.
    static inline bool ShowMRECAfterVideo = false;

    // Design fields.
    bool check = false;                            // this run has finished; the frame step does nothing
    engine::Ref<engine::Image> Bar;                // the loading bar, filled from 0 to 1
    float Loading_Time = kLoadingSeconds;          // seconds a full bar takes
    bool Reward_2X = false;                        // this panel grants coins on reward
    engine::Ref<engine::GameObject> MessagePanel;  // shown after the panel closes; may be absent
    engine::Ref<engine::Text> Notification;        // the message text; may be absent
    engine::UIEvent<> onRewardGranted;             // runs only from the video's reward callback

    // The reward callback handed to the video.
    void GiveReward();

    // The bonus for a balance of `balance` coins: 400 up to 1000, 1000 up to 4000, 2000 above; 0 while
    // ShowMRECAfterVideo is set.
    [[nodiscard]] static int GetCoinBonus(int balance);
    // The wrapper tells the panels that the rewarded video closed or could not be shown.
    static void OnRewardedVideoFinished();
    // Closes the message and ends the run.
    static void CloseMessage();

    // How far this run's bar has filled, 0..1 (also without a Bar to show it).
    [[nodiscard]] float GetBarFill() const { return barFill_; }

    static void Describe(engine::TypeTable<Reward_Video_Loading>& table);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void FinishLoading();
    void ShowMessage(std::string_view text);
    void SetBarFill(float fill);
    void SetNotification(std::string_view text);
    [[nodiscard]] bool IsMessageOpen() const;
    static void EndRun();

    float barFill_ = 0.0f;
};
