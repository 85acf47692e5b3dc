/*
 * Turns polled game state into a list of moments in time order, which the lookups scan from the
 * front. Scenes are noted once per name, analytics events through a cursor into the logged list,
 * and on/off states through Watch, which notes changes only. A state that flips and flips back
 * between two samples leaves no trace.
 */
#include "tests/frontend/RoadRecorder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "frontend/MainMenuHandler.h"
#include "packages/ads/AdMediationSdk.h"
#include "packages/analytics/AnalyticsSdk.h"
#include "services/AdsManagerWrapper.h"

namespace testing_support {

void RoadRecorder::Sample() {
    double now = engine::Time::timeAsDouble();
    std::string scene = "scene " + engine::SceneManager::GetActiveScene().name;
    // The key stays in the map, so coming back to a scene adds no second moment.
    if (states_.count(scene) == 0) {
        states_[scene] = true;
        moments_.push_back({scene, now});
    }
    const std::vector<AnalyticsEvent>& events = AnalyticsSdk::Get().GetLoggedEvents();
    // The cursor outlives the call, so an event is looked at once; this counts on the list only
    // growing.
    for (; eventsSeen_ < events.size(); ++eventsSeen_) {
        if (events[eventsSeen_].name.rfind("FB_", 0) == 0) {
            moments_.push_back({events[eventsSeen_].name, now});
        }
    }
    if (AdsManagerWrapper* ads = AdsManagerWrapper::Instance.Resolve()) {
        Watch("MREC", AdMediationSdk::Get().IsAdViewVisible(ads->RectBannerID), now);
    }
    std::optional<AdMediationSdk::ShowingAd> showing = AdMediationSdk::Get().GetShowingFullScreenAd();
    Watch("interstitial", showing && showing->format == AdFormat::Interstitial, now);
    // With no menu in the scene both states keep their last value, so leaving the menu adds no
    // "off" moment.
    if (MainMenuHandler* menu = engine::FindObjectOfType<MainMenuHandler>()) {
        Watch("loading panel", menu->LoadingPannel->IsActiveSelf(), now);
        Watch("male model", menu->_CharactersHandler[0].Character->IsActiveSelf(), now);
    }
}

std::optional<double> RoadRecorder::FindAt(const std::string& what, double notBefore) const {
    for (const Moment& moment : moments_) {
        if (moment.what == what && moment.time >= notBefore) {
            return moment.time;
        }
    }
    return std::nullopt;
}

std::vector<std::string> RoadRecorder::GetOrder() const {
    std::vector<std::string> order;
    for (const Moment& moment : moments_) {
        order.push_back(moment.what);
    }
    return order;
}

void RoadRecorder::Watch(const std::string& what, bool on, double now) {
    // A new name starts as false: first seen off adds nothing, first seen on adds "on".
    bool& last = states_[what];
    if (on == last) {
        return;
    }
    last = on;
    moments_.push_back({what + (on ? " on" : " off"), now});
}

}  // namespace testing_support
