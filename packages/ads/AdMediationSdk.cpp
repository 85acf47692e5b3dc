/*
 * Simulates an ad mediation SDK inside the engine: the game creates, loads and shows ads by unit
 * id and hears the results through per-format events. Public calls record themselves, then pass to
 * shared helpers that work on the list of units and on showing_, the one full-screen ad at a time.
 * Delayed results go into pending_, which OnFrameStart drains, so loads, displays and timed closes
 * advance only while frames run. The order for an ad is key, start, load, then show; a full-screen
 * ad must be loaded again after each accepted show. Queued outcomes replace chance and the default
 * result.
 */
#include "packages/ads/AdMediationSdk.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/net/Reachability.h"
#include "engine/scene/Settings.h"
#include "packages/ads/HouseAdPanel.h"

#include <algorithm>
#include <memory>

using namespace engine;

namespace {

// Indexed by the numeric value of AdFormat, so the order must follow the enum. These names go into
// logs and call records; the text sent in ad info comes from formatTexts_ instead.
constexpr std::string_view kFormatNames[kAdFormatCount] = {"banner", "MREC", "interstitial", "rewarded video",
                                                           "app-open ad"};

bool IsFullScreen(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded || format == AdFormat::AppOpen;
}

int IndexOf(AdFormat format) {
    return static_cast<int>(format);
}

}  // namespace

std::string_view GetAdFormatName(AdFormat format) {
    int index = IndexOf(format);
    // The range check covers a number cast to AdFormat that matches no format; IndexOf itself
    // checks nothing.
    return index >= 0 && index < kAdFormatCount ? kFormatNames[index] : "unknown format";
}

// The first call creates the instance as a system of the current engine, and later calls find it
// there. The generator is seeded from the default settings first, so it is ready even when no
// settings file exists; a file that loads seeds it again through Configure.
AdMediationSdk& AdMediationSdk::Get() {
    Engine& engine = Engine::Current();
    if (AdMediationSdk* sdk = engine.GetSystem<AdMediationSdk>()) {
        return *sdk;
    }
    AdMediationSdk& sdk = engine.AddSystem(std::make_unique<AdMediationSdk>());
    sdk.random_.InitState(sdk.settings_.seed);
    if (std::optional<Value> settings = Settings::Load("ad_mediation_sdk")) {
        sdk.ApplySettings(*settings);
    }
    return sdk;
}

void AdMediationSdk::Configure(const AdMediationSettings& settings) {
    settings_ = settings;
    // Reseeding restarts the random sequence, so the same seed and the same order of unscripted
    // loads give the same fills.
    random_.InitState(settings_.seed);
}

void AdMediationSdk::ApplySettings(const Value& settings) {
    // Reading starts from the current settings, so a key that is absent or of the wrong type
    // leaves its value as it was. The finished copy is applied in one step through Configure,
    // which restarts the random sequence even when no seed was given.
    AdMediationSettings read = settings_;
    auto readFloat = [&settings](std::string_view key, float& out) {
        if (const Value* value = settings.Find(key); value != nullptr && value->IsNumber()) {
            out = static_cast<float>(value->AsDouble());
        }
    };
    readFloat("startSeconds", read.startSeconds);
    readFloat("loadSeconds", read.loadSeconds);
    readFloat("fillRate", read.fillRate);
    readFloat("showSeconds", read.showSeconds);
    if (const Value* network = settings.Find("networkName"); network != nullptr && network->IsString()) {
        read.networkName = network->AsString();
    }
    if (const Value* revenue = settings.Find("revenue"); revenue != nullptr && revenue->IsObject()) {
        for (int i = 0; i < kAdFormatCount; ++i) {
            // Revenue is looked up by the format's current text, so a name changed with
            // SetFormatText must be set before settings that use it are applied.
            if (const Value* dollars = revenue->Find(formatTexts_[i]); dollars != nullptr && dollars->IsNumber()) {
                read.revenueByFormat[i] = dollars->AsDouble();
            }
        }
    }
    if (const Value* pauses = settings.Find("fullScreenPausesApp"); pauses != nullptr && pauses->IsBool()) {
        read.fullScreenPausesApp = pauses->AsBool();
    }
    if (const Value* panel = settings.Find("showHouseAdPanel"); panel != nullptr && panel->IsBool()) {
        read.showHouseAdPanel = panel->AsBool();
    }
    if (const Value* seed = settings.Find("seed"); seed != nullptr && seed->IsInt()) {
        read.seed = static_cast<int>(seed->AsInt());
    }
    Configure(read);
}

void AdMediationSdk::SetSdkKey(std::string sdkKey) {
    Record("SetSdkKey");
    sdkKey_ = std::move(sdkKey);
}

void AdMediationSdk::SetTestDeviceAdvertisingIdentifiers(std::vector<std::string> advertisingIds) {
    Record("SetTestDeviceAdvertisingIdentifiers", std::to_string(advertisingIds.size()));
    testDevices_ = std::move(advertisingIds);
}

void AdMediationSdk::InitializeSdk() {
    Record("InitializeSdk");
    if (sdkKey_.empty()) {
        Debug::LogWarning("AdMediationSdk.InitializeSdk: no SDK key was set; the SDK does not start");
        return;
    }
    // A start while one is pending joins it: the started event is raised once for both.
    if (starting_) {
        return;
    }
    starting_ = true;
    // When already started, a repeated call still raises the event, without the start delay but
    // not inside this call. The flag is cleared before the event, so a handler that calls
    // InitializeSdk again gets a new start instead of joining the finished one.
    pending_.Post(initialized_ ? 0.0 : settings_.startSeconds, [this] {
        starting_ = false;
        initialized_ = true;
        OnSdkInitializedEvent.Invoke(SdkConfiguration{true});
    });
}

void AdMediationSdk::CreateBanner(const std::string& adUnitId, AdViewPosition position) {
    Record("CreateBanner", adUnitId);
    if (!GuardStarted("CreateBanner", AdFormat::Banner)) {
        return;
    }
    // Creating the same unit again moves it and keeps its visibility; the load request below does
    // nothing if the unit is already loading or loaded. The banner counts as visible only once
    // ShowBanner is called.
    Unit& unit = FindOrAddUnit(AdFormat::Banner, adUnitId);
    unit.position = position;
    unit.created = true;
    RequestLoad(AdFormat::Banner, adUnitId);
}

void AdMediationSdk::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                             const std::string& value) {
    Record("SetBannerExtraParameter", adUnitId + " " + key + "=" + value);
    // No start is needed here: the unit is added on first mention, so parameters can be set before
    // CreateBanner. Such a unit is not marked created, and ShowBanner refuses it until it is.
    Unit& unit = FindOrAddUnit(AdFormat::Banner, adUnitId);
    auto existing = std::find_if(unit.extraParameters.begin(), unit.extraParameters.end(),
                                 [&key](const auto& parameter) { return parameter.first == key; });
    if (existing != unit.extraParameters.end()) {
        existing->second = value;
        return;
    }
    unit.extraParameters.emplace_back(key, value);
}

void AdMediationSdk::SetBannerWidth(const std::string& adUnitId, float width) {
    Record("SetBannerWidth", adUnitId);
    FindOrAddUnit(AdFormat::Banner, adUnitId).width = width;
}

void AdMediationSdk::ShowBanner(const std::string& adUnitId) {
    Record("ShowBanner", adUnitId);
    ShowAdView(AdFormat::Banner, adUnitId);
}

void AdMediationSdk::HideBanner(const std::string& adUnitId) {
    Record("HideBanner", adUnitId);
    HideAdView(AdFormat::Banner, adUnitId);
}

void AdMediationSdk::CreateMRec(const std::string& adUnitId, AdViewPosition position) {
    Record("CreateMRec", adUnitId);
    if (!GuardStarted("CreateMRec", AdFormat::MRec)) {
        return;
    }
    Unit& unit = FindOrAddUnit(AdFormat::MRec, adUnitId);
    unit.position = position;
    unit.created = true;
    RequestLoad(AdFormat::MRec, adUnitId);
}

void AdMediationSdk::ShowMRec(const std::string& adUnitId) {
    Record("ShowMRec", adUnitId);
    ShowAdView(AdFormat::MRec, adUnitId);
}

void AdMediationSdk::HideMRec(const std::string& adUnitId) {
    Record("HideMRec", adUnitId);
    HideAdView(AdFormat::MRec, adUnitId);
}

void AdMediationSdk::LoadInterstitial(const std::string& adUnitId) {
    Record("LoadInterstitial", adUnitId);
    RequestLoad(AdFormat::Interstitial, adUnitId);
}

bool AdMediationSdk::IsInterstitialReady(const std::string& adUnitId) {
    Record("IsInterstitialReady", adUnitId);
    return IsReady(AdFormat::Interstitial, adUnitId);
}

void AdMediationSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                      const std::string& /*customData*/) {
    // The placement only extends the call record: unit "a" with placement "end" is recorded as "a
    // end". It does not affect which ad is shown, and the custom data is ignored.
    Record("ShowInterstitial", adUnitId + (placement.empty() ? "" : " " + placement));
    ShowFullScreen(AdFormat::Interstitial, adUnitId);
}

void AdMediationSdk::LoadRewardedAd(const std::string& adUnitId) {
    Record("LoadRewardedAd", adUnitId);
    RequestLoad(AdFormat::Rewarded, adUnitId);
}

bool AdMediationSdk::IsRewardedAdReady(const std::string& adUnitId) {
    Record("IsRewardedAdReady", adUnitId);
    return IsReady(AdFormat::Rewarded, adUnitId);
}

void AdMediationSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                    const std::string& /*customData*/) {
    Record("ShowRewardedAd", adUnitId + (placement.empty() ? "" : " " + placement));
    ShowFullScreen(AdFormat::Rewarded, adUnitId);
}

void AdMediationSdk::LoadAppOpenAd(const std::string& adUnitId) {
    Record("LoadAppOpenAd", adUnitId);
    RequestLoad(AdFormat::AppOpen, adUnitId);
}

bool AdMediationSdk::IsAppOpenAdReady(const std::string& adUnitId) {
    Record("IsAppOpenAdReady", adUnitId);
    return IsReady(AdFormat::AppOpen, adUnitId);
}

void AdMediationSdk::ShowAppOpenAd(const std::string& adUnitId, const std::string& placement,
                                   const std::string& /*customData*/) {
    Record("ShowAppOpenAd", adUnitId + (placement.empty() ? "" : " " + placement));
    ShowFullScreen(AdFormat::AppOpen, adUnitId);
}

AdFormatEvents& AdMediationSdk::GetEvents(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return Banner;
        case AdFormat::MRec: return MRec;
        case AdFormat::Interstitial: return Interstitial;
        case AdFormat::Rewarded: return Rewarded;
        case AdFormat::AppOpen: return AppOpen;
    }
    // Reached only by a value outside the enum, since each format returns above.
    return Banner;
}

void AdMediationSdk::CloseShowingAd() {
    Record("CloseShowingAd");
    if (!showing_) {
        return;
    }
    // Closing this way counts as not watched to the end, so a rewarded ad gives no reward. The
    // house ad panel's close callback takes the same path.
    CloseFullScreen(showing_->token, false);
}

void AdMediationSdk::ClickAd(AdFormat format) {
    Record("ClickAd", std::string(GetAdFormatName(format)));
    std::string adUnitId;
    // The full-screen ad on show is preferred when its format matches. Otherwise the first unit of
    // that format that is both visible and loaded takes the click; with neither, no event is
    // raised.
    if (showing_ && showing_->format == format) {
        adUnitId = showing_->adUnitId;
    }
    for (const Unit& unit : units_) {
        if (adUnitId.empty() && unit.format == format && unit.visible && unit.ready) {
            adUnitId = unit.id;
        }
    }
    if (adUnitId.empty()) {
        return;
    }
    pending_.Post(0.0, [this, format, adUnitId] {
        GetEvents(format).OnAdClickedEvent.Invoke(adUnitId, MakeAdInfo(format, adUnitId));
    });
}

// Outcomes are used in the order queued, separately for each format, and one is taken by each load
// that finishes online. When the queue is empty, the fill rate decides again.
void AdMediationSdk::QueueLoadOutcome(AdFormat format, LoadOutcome outcome) {
    loadOutcomes_[IndexOf(format)].push_back(outcome);
}

void AdMediationSdk::QueueShowOutcome(AdFormat format, ShowOutcome outcome) {
    showOutcomes_[IndexOf(format)].push_back(outcome);
}

void AdMediationSdk::SetFormatText(AdFormat format, std::string text) {
    formatTexts_[IndexOf(format)] = std::move(text);
}

std::optional<AdMediationSdk::ShowingAd> AdMediationSdk::GetShowingFullScreenAd() const {
    if (!showing_) {
        return std::nullopt;
    }
    return ShowingAd{showing_->format, showing_->adUnitId};
}

bool AdMediationSdk::IsAdViewVisible(const std::string& adUnitId) const {
    const Unit* unit = FindUnit(adUnitId);
    // Visible records only that the game asked for the ad, so a banner shown before its load
    // finishes is not yet reported as visible.
    return unit != nullptr && unit->visible && unit->ready;
}

bool AdMediationSdk::IsAdViewLoaded(const std::string& adUnitId) const {
    const Unit* unit = FindUnit(adUnitId);
    return unit != nullptr && unit->ready;
}

std::optional<std::string> AdMediationSdk::FindBannerExtraParameter(const std::string& adUnitId,
                                                                    const std::string& key) const {
    const Unit* unit = FindUnit(adUnitId);
    if (unit == nullptr) {
        return std::nullopt;
    }
    for (const auto& [name, value] : unit->extraParameters) {
        if (name == key) {
            return value;
        }
    }
    return std::nullopt;
}

float AdMediationSdk::GetBannerWidth(const std::string& adUnitId) const {
    const Unit* unit = FindUnit(adUnitId);
    return unit != nullptr ? unit->width : 0.0f;
}

int AdMediationSdk::CountCalls(std::string_view name) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [name](const SdkCall& call) { return call.name == name; }));
}

// The only place where queued results are raised. Work posted by a handler during this call waits
// for a later frame, so chains such as load, show and display spread over several frames.
void AdMediationSdk::OnFrameStart() {
    pending_.RaiseDue();
}

void AdMediationSdk::Record(std::string name, std::string detail) {
    calls_.push_back({std::move(name), std::move(detail)});
}

bool AdMediationSdk::GuardStarted(std::string_view call, AdFormat format) {
    if (initialized_) {
        return true;
    }
    Debug::LogWarning("AdMediationSdk.{}: the SDK has not started; the {} request is ignored", call,
                      GetAdFormatName(format));
    return false;
}

AdMediationSdk::Unit& AdMediationSdk::FindOrAddUnit(AdFormat format, const std::string& adUnitId) {
    if (Unit* unit = FindUnit(format, adUnitId)) {
        return *unit;
    }
    Unit unit;
    unit.id = adUnitId;
    unit.format = format;
    units_.push_back(std::move(unit));
    return units_.back();
}

// Matches on the id alone and returns the first unit that has it, whatever its format; the
// overload below also needs the format.
const AdMediationSdk::Unit* AdMediationSdk::FindUnit(const std::string& adUnitId) const {
    for (const Unit& unit : units_) {
        if (unit.id == adUnitId) {
            return &unit;
        }
    }
    return nullptr;
}

AdMediationSdk::Unit* AdMediationSdk::FindUnit(AdFormat format, const std::string& adUnitId) {
    for (Unit& unit : units_) {
        if (unit.format == format && unit.id == adUnitId) {
            return &unit;
        }
    }
    return nullptr;
}

AdInfo AdMediationSdk::MakeAdInfo(AdFormat format, const std::string& adUnitId) const {
    AdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.adFormat = formatTexts_[IndexOf(format)];
    info.networkName = settings_.networkName;
    info.revenue = settings_.revenueByFormat[IndexOf(format)];
    return info;
}

void AdMediationSdk::RequestLoad(AdFormat format, const std::string& adUnitId) {
    if (!GuardStarted("Load", format)) {
        return;
    }
    Unit& unit = FindOrAddUnit(format, adUnitId);
    // A request made while the unit is loading joins that load, and one made while an ad is ready
    // is dropped, so neither raises an event of its own.
    if (unit.loading || unit.ready) {
        return;
    }
    unit.loading = true;
    pending_.Post(settings_.loadSeconds, [this, format, adUnitId] { FinishLoad(format, adUnitId); });
}

void AdMediationSdk::FinishLoad(AdFormat format, const std::string& adUnitId) {
    Unit* unit = FindUnit(format, adUnitId);
    if (unit == nullptr || !unit->loading) {
        return;
    }
    // Cleared before any event is raised, so a handler for the failure can request the next load
    // at once. There is no automatic retry.
    unit->loading = false;
    AdFormatEvents& events = GetEvents(format);
    // The network is checked when the load finishes, not when it was requested. An offline failure
    // returns before TakeLoadOutcome, so a queued outcome is kept for the next load.
    if (!Reachability::IsOnline()) {
        events.OnAdLoadFailedEvent.Invoke(adUnitId, ErrorInfo{kNoNetworkCode, "No network connection"});
        return;
    }
    if (TakeLoadOutcome(format) == LoadOutcome::NoFill) {
        events.OnAdLoadFailedEvent.Invoke(adUnitId, ErrorInfo{kNoFillCode, "No fill"});
        return;
    }
    unit->ready = true;
    unit->impressionPaid = false;
    bool payNow = unit->visible && !IsFullScreen(format);
    events.OnAdLoadedEvent.Invoke(adUnitId, MakeAdInfo(format, adUnitId));
    // A banner that was asked on screen before it loaded makes its impression now.
    if (payNow) {
        // The unit is looked up again because handlers of the loaded event may have added units.
        // If one of them hid the ad or already caused the payment, PayAdViewImpression does
        // nothing.
        if (Unit* shown = FindUnit(format, adUnitId)) {
            PayAdViewImpression(*shown);
        }
    }
}

LoadOutcome AdMediationSdk::TakeLoadOutcome(AdFormat format) {
    std::deque<LoadOutcome>& scripted = loadOutcomes_[IndexOf(format)];
    if (!scripted.empty()) {
        LoadOutcome outcome = scripted.front();
        scripted.pop_front();
        return outcome;
    }
    // The second test keeps a fill rate of 0 from ever filling, since a draw of exactly 0 would
    // pass the first. With a rate of 0.25, a draw of 0.2 fills and 0.3 does not.
    return random_.value() <= settings_.fillRate && settings_.fillRate > 0.0f ? LoadOutcome::Fill : LoadOutcome::NoFill;
}

bool AdMediationSdk::IsReady(AdFormat format, const std::string& adUnitId) {
    const Unit* unit = FindUnit(format, adUnitId);
    return initialized_ && unit != nullptr && unit->ready;
}

void AdMediationSdk::ShowFullScreen(AdFormat format, const std::string& adUnitId) {
    AdFormatEvents& events = GetEvents(format);
    Unit* unit = FindUnit(format, adUnitId);
    if (!initialized_ || unit == nullptr || !unit->ready) {
        // The failure is posted so that no handler runs inside the show call. A refused show, here
        // or below, does not use up a queued outcome, and an ad refused because another is showing
        // stays ready.
        pending_.Post(0.0, [&events, adUnitId, info = MakeAdInfo(format, adUnitId)] {
            events.OnAdDisplayFailedEvent.Invoke(adUnitId, ErrorInfo{kNotReadyCode, "Ad not ready"}, info);
        });
        return;
    }
    if (showing_) {
        pending_.Post(0.0, [&events, adUnitId, info = MakeAdInfo(format, adUnitId)] {
            events.OnAdDisplayFailedEvent.Invoke(adUnitId, ErrorInfo{kAlreadyShowingCode, "Another ad is showing"},
                                                 info);
        });
        return;
    }
    std::deque<ShowOutcome>& scripted = showOutcomes_[IndexOf(format)];
    ShowOutcome outcome = scripted.empty() ? ShowOutcome::Completed : scripted.front();
    if (!scripted.empty()) {
        scripted.pop_front();
    }
    // The ad is spent as soon as the show is accepted, even if its outcome is a failed display.
    // showing_ is also set now rather than at display, so a second show in the same frame is
    // refused.
    unit->ready = false;
    // The token ties delayed steps to one show. If show 5 is closed early and show 6 begins, the
    // timed close still waiting for 5 finds token 6 and leaves the new ad alone.
    std::uint64_t token = nextShowToken_++;
    showing_ = Showing{format, adUnitId, outcome, token};
    pending_.Post(0.0, [this, token] { DisplayFullScreen(token); });
}

void AdMediationSdk::DisplayFullScreen(std::uint64_t token) {
    if (!showing_ || showing_->token != token) {
        return;
    }
    // A copy is used because handlers may close the ad and clear showing_ while this method is
    // still raising events.
    Showing showing = *showing_;
    AdFormatEvents& events = GetEvents(showing.format);
    AdInfo info = MakeAdInfo(showing.format, showing.adUnitId);
    if (showing.outcome == ShowOutcome::DisplayFailed) {
        // Cleared before the event, so a handler can show another ad straight away.
        showing_.reset();
        events.OnAdDisplayFailedEvent.Invoke(showing.adUnitId, ErrorInfo{-1, "The ad failed to display"}, info);
        return;
    }
    if (settings_.fullScreenPausesApp) {
        SendApplicationPause(true);
    }
    if (settings_.showHouseAdPanel) {
        houseAdPanel_ = HouseAdPanel::Create(showing.format, [] { AdMediationSdk::Get().CloseShowingAd(); });
    }
    events.OnAdDisplayedEvent.Invoke(showing.adUnitId, info);
    events.OnAdRevenuePaidEvent.Invoke(showing.adUnitId, info);
    bool watchedToTheEnd = showing.outcome == ShowOutcome::Completed;
    // A show that is not completed closes after half the time: with showSeconds at 6, it ends
    // after 3 seconds and brings no reward.
    float seconds = watchedToTheEnd ? settings_.showSeconds : settings_.showSeconds * 0.5f;
    pending_.Post(seconds, [this, token, watchedToTheEnd] { CloseFullScreen(token, watchedToTheEnd); });
}

void AdMediationSdk::CloseFullScreen(std::uint64_t token, bool watchedToTheEnd) {
    if (!showing_ || showing_->token != token) {
        return;
    }
    Showing showing = *showing_;
    // Cleared first, so that a handler below may start the next full-screen ad and a repeated
    // close with this token does nothing.
    showing_.reset();
    if (houseAdPanel_.IsValid()) {
        Object::Destroy(Ref<Object>(houseAdPanel_));
        houseAdPanel_.Reset();
    }
    // The app is back in front before the ad's own callbacks run, as on a device: whatever they show next
    // (an interstitial after a reward) is a new absence of its own, not part of this one.
    if (settings_.fullScreenPausesApp) {
        SendApplicationPause(false);
    }
    AdFormatEvents& events = GetEvents(showing.format);
    AdInfo info = MakeAdInfo(showing.format, showing.adUnitId);
    // The reward is raised before the hidden event, so a game that resumes on hidden already knows
    // whether it was earned.
    if (showing.format == AdFormat::Rewarded && watchedToTheEnd) {
        events.OnAdReceivedRewardEvent.Invoke(showing.adUnitId, Reward{"coins", 1}, info);
    }
    events.OnAdHiddenEvent.Invoke(showing.adUnitId, info);
}

void AdMediationSdk::ShowAdView(AdFormat format, const std::string& adUnitId) {
    Unit* unit = FindUnit(format, adUnitId);
    // A unit can exist without being created, for example after SetBannerWidth alone, so both
    // conditions are tested.
    if (unit == nullptr || !unit->created) {
        Debug::LogWarning("AdMediationSdk.Show: the {} was never created", GetAdFormatName(format));
        return;
    }
    unit->visible = true;
    PayAdViewImpression(*unit);
}

void AdMediationSdk::HideAdView(AdFormat format, const std::string& adUnitId) {
    if (Unit* unit = FindUnit(format, adUnitId)) {
        unit->visible = false;
    }
}

void AdMediationSdk::PayAdViewImpression(Unit& unit) {
    // Called both when an ad view is shown and when its load finishes; whichever comes second
    // pays. Hiding and showing the view again pays nothing more, because impressionPaid is reset
    // only by a successful load.
    if (!unit.ready || !unit.visible || unit.impressionPaid) {
        return;
    }
    // Set before posting, so a second call in the same frame cannot queue another payment. The
    // format and id are copied because the event is raised later, when the reference may no longer
    // hold.
    unit.impressionPaid = true;
    AdFormat format = unit.format;
    std::string adUnitId = unit.id;
    pending_.Post(0.0, [this, format, adUnitId] {
        GetEvents(format).OnAdRevenuePaidEvent.Invoke(adUnitId, MakeAdInfo(format, adUnitId));
    });
}

void AdMediationSdk::SendApplicationPause(bool paused) {
    // Without a current world there is nobody to tell, and the ad carries on without the pause
    // message.
    if (World* world = World::TryCurrent()) {
        world->SendApplicationPause(paused);
    }
}
