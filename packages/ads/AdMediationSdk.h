#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"
#include "engine/core/RandomStream.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "packages/DelayedEventQueue.h"
#include "packages/SdkCall.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

// The kinds of ad the mediation SDK serves.
enum class AdFormat { Banner = 0, MRec = 1, Interstitial = 2, Rewarded = 3, AppOpen = 4 };
inline constexpr int kAdFormatCount = 5;

// A readable name of the format for log lines ("banner", "MREC", ...). Logs name an ad unit by this only.
[[nodiscard]] std::string_view GetAdFormatName(AdFormat format);

// Where a banner or MREC sits on the screen.
enum class AdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

struct SdkConfiguration {
    bool isSuccessfullyInitialized = false;
};

// What the SDK tells about an ad with its events.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;     // the SDK's format text: "BANNER", "MREC", "INTER", "rewarded", "APPOPEN"
    std::string networkName;  // the network that served the ad
    std::string placement;
    double revenue = 0.0;  // US dollars for this impression
};

struct ErrorInfo {
    int code = 0;
    std::string message;
};

struct Reward {
    std::string label;
    int amount = 0;
};

// The events of one ad format. Banners and MRECs raise only loaded, load failed, clicked and revenue paid.
struct AdFormatEvents {
    engine::Event<std::string, AdInfo> OnAdLoadedEvent;
    engine::Event<std::string, ErrorInfo> OnAdLoadFailedEvent;
    engine::Event<std::string, AdInfo> OnAdDisplayedEvent;
    engine::Event<std::string, AdInfo> OnAdClickedEvent;
    engine::Event<std::string, AdInfo> OnAdHiddenEvent;
    engine::Event<std::string, ErrorInfo, AdInfo> OnAdDisplayFailedEvent;
    engine::Event<std::string, AdInfo> OnAdRevenuePaidEvent;
    engine::Event<std::string, Reward, AdInfo> OnAdReceivedRewardEvent;
};

// Scripted answers, taken in order before the fill rate is consulted.
enum class LoadOutcome { Fill, NoFill };
enum class ShowOutcome { Completed, ClosedEarly, DisplayFailed };

// How the stand-in behaves: read from assets/settings/ad_mediation_sdk.json when made, set directly by tests.
// Times are real seconds, since ads run outside the game's time scale.
struct AdMediationSettings {
    float startSeconds = 0.5f;  // from InitializeSdk to the started event
    float loadSeconds = 1.0f;   // from a load request to its answer
    float fillRate = 1.0f;      // chance that a load is answered with an ad
    float showSeconds = 5.0f;   // how long a full-screen house ad stays up before it closes itself
    std::string networkName = "HouseAds";
    // Revenue of one impression per format, in US dollars.
    std::array<double, kAdFormatCount> revenueByFormat = {0.0004, 0.002, 0.0123, 0.02, 0.008};
    // A full-screen ad covers the game the way another app would: the game is told it is paused, and resumed
    // when the ad closes.
    bool fullScreenPausesApp = true;
    // A full-screen ad is drawn as a house-ad panel with a close button (HouseAdPanel).
    bool showHouseAdPanel = true;
    int seed = 1;
};

// Our in-process ad mediation SDK. It starts with an SDK key and reports it with its started event; it creates,
// shows and hides banners and MRECs; it loads and shows interstitials, rewarded videos and app-open ads, and
// raises their events (loaded, load failed, displayed, clicked, hidden, display failed, reward, revenue) on the
// main loop, never inside the call that caused them. While the device is offline every load fails.
//
// The ads are our own house ads: while one is up, the window draws it as a panel (GetShowingFullScreenAd,
// IsAdViewVisible). Every call is recorded.
class AdMediationSdk final : public engine::EngineSystem {
public:
    static constexpr int kNoFillCode = 204;
    static constexpr int kNoNetworkCode = -1009;
    static constexpr int kNotReadyCode = -24;
    static constexpr int kAlreadyShowingCode = -23;

    // The SDK of the running engine; made on first use with the defaults above.
    [[nodiscard]] static AdMediationSdk& Get();

    void Configure(const AdMediationSettings& settings);
    // Reads "startSeconds", "loadSeconds", "fillRate", "showSeconds", "networkName", "revenue" (an object of
    // format text to dollars), "fullScreenPausesApp", "showHouseAdPanel" and "seed"; absent keys keep their
    // value.
    void ApplySettings(const engine::Value& settings);
    [[nodiscard]] const AdMediationSettings& GetSettings() const { return settings_; }

    // Start-up.
    engine::Event<SdkConfiguration> OnSdkInitializedEvent;
    void SetSdkKey(std::string sdkKey);
    void SetTestDeviceAdvertisingIdentifiers(std::vector<std::string> advertisingIds);
    void InitializeSdk();
    [[nodiscard]] bool IsInitialized() const { return initialized_; }

    // Banners (a created banner starts loading at once).
    AdFormatEvents Banner;
    void CreateBanner(const std::string& adUnitId, AdViewPosition position);
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);
    void SetBannerWidth(const std::string& adUnitId, float width);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);

    // Medium rectangles.
    AdFormatEvents MRec;
    void CreateMRec(const std::string& adUnitId, AdViewPosition position);
    void ShowMRec(const std::string& adUnitId);
    void HideMRec(const std::string& adUnitId);

    // Full-screen formats.
    AdFormatEvents Interstitial;
    void LoadInterstitial(const std::string& adUnitId);
    [[nodiscard]] bool IsInterstitialReady(const std::string& adUnitId);
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {},
                          const std::string& customData = {});

    AdFormatEvents Rewarded;
    void LoadRewardedAd(const std::string& adUnitId);
    [[nodiscard]] bool IsRewardedAdReady(const std::string& adUnitId);
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {},
                        const std::string& customData = {});

    AdFormatEvents AppOpen;
    void LoadAppOpenAd(const std::string& adUnitId);
    [[nodiscard]] bool IsAppOpenAdReady(const std::string& adUnitId);
    void ShowAppOpenAd(const std::string& adUnitId, const std::string& placement = {},
                       const std::string& customData = {});

    [[nodiscard]] AdFormatEvents& GetEvents(AdFormat format);

    // The player's hands: closes the full-screen ad now (a rewarded video closed before its end grants nothing),
    // or clicks the ad of that format that is on screen.
    void CloseShowingAd();
    void ClickAd(AdFormat format);

    // Scripting for tests.
    void QueueLoadOutcome(AdFormat format, LoadOutcome outcome);
    void QueueShowOutcome(AdFormat format, ShowOutcome outcome);
    // The format text the SDK reports in AdInfo for this format.
    void SetFormatText(AdFormat format, std::string text);

    // What is on screen.
    struct ShowingAd {
        AdFormat format = AdFormat::Interstitial;
        std::string adUnitId;
    };
    [[nodiscard]] std::optional<ShowingAd> GetShowingFullScreenAd() const;
    [[nodiscard]] bool IsAdViewVisible(const std::string& adUnitId) const;
    [[nodiscard]] bool IsAdViewLoaded(const std::string& adUnitId) const;
    // The extra parameters and width the game set on a banner.
    [[nodiscard]] std::optional<std::string> FindBannerExtraParameter(const std::string& adUnitId,
                                                                      const std::string& key) const;
    [[nodiscard]] float GetBannerWidth(const std::string& adUnitId) const;

    [[nodiscard]] const std::vector<SdkCall>& GetCalls() const { return calls_; }
    [[nodiscard]] int CountCalls(std::string_view name) const;
    [[nodiscard]] bool HasSdkKey() const { return !sdkKey_.empty(); }
    [[nodiscard]] const std::vector<std::string>& GetTestDeviceAdvertisingIdentifiers() const { return testDevices_; }

    void OnFrameStart() override;

private:
    struct Unit {
        std::string id;
        AdFormat format = AdFormat::Banner;
        AdViewPosition position = AdViewPosition::TopLeft;
        std::vector<std::pair<std::string, std::string>> extraParameters;
        float width = 0.0f;
        bool created = false;
        bool loading = false;
        bool ready = false;
        bool visible = false;
        bool impressionPaid = false;
    };
    struct Showing {
        AdFormat format = AdFormat::Interstitial;
        std::string adUnitId;
        ShowOutcome outcome = ShowOutcome::Completed;
        std::uint64_t token = 0;
    };

    void Record(std::string name, std::string detail = {});
    [[nodiscard]] bool GuardStarted(std::string_view call, AdFormat format);
    Unit& FindOrAddUnit(AdFormat format, const std::string& adUnitId);
    [[nodiscard]] const Unit* FindUnit(const std::string& adUnitId) const;
    [[nodiscard]] Unit* FindUnit(AdFormat format, const std::string& adUnitId);
    [[nodiscard]] AdInfo MakeAdInfo(AdFormat format, const std::string& adUnitId) const;

    void RequestLoad(AdFormat format, const std::string& adUnitId);
    void FinishLoad(AdFormat format, const std::string& adUnitId);
    [[nodiscard]] LoadOutcome TakeLoadOutcome(AdFormat format);
    [[nodiscard]] bool IsReady(AdFormat format, const std::string& adUnitId);
    void ShowFullScreen(AdFormat format, const std::string& adUnitId);
    void DisplayFullScreen(std::uint64_t token);
    void CloseFullScreen(std::uint64_t token, bool watchedToTheEnd);
    void ShowAdView(AdFormat format, const std::string& adUnitId);
    void HideAdView(AdFormat format, const std::string& adUnitId);
    void PayAdViewImpression(Unit& unit);
    static void SendApplicationPause(bool paused);

    AdMediationSettings settings_;
    engine::RandomStream random_;
    std::array<std::string, kAdFormatCount> formatTexts_ = {"BANNER", "MREC", "INTER", "rewarded", "APPOPEN"};
    std::array<std::deque<LoadOutcome>, kAdFormatCount> loadOutcomes_;
    std::array<std::deque<ShowOutcome>, kAdFormatCount> showOutcomes_;
    std::string sdkKey_;
    std::vector<std::string> testDevices_;
    std::vector<Unit> units_;
    std::optional<Showing> showing_;
    engine::Ref<engine::GameObject> houseAdPanel_;
    DelayedEventQueue pending_;
    std::vector<SdkCall> calls_;
    std::uint64_t nextShowToken_ = 1;
    bool starting_ = false;
    bool initialized_ = false;
};
