#include "frontend/EnableMEdiumBanner.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "services/AdsManagerWrapper.h"

using namespace engine;

void EnableMEdiumBanner::OnEnable() {
    AdsManagerWrapper* ads = AdsManagerWrapper::Instance.Resolve();
    if (ads == nullptr) {
        Debug::LogWarning("EnableMEdiumBanner.OnEnable: no ad wrapper to hide the small banner for '{}'",
                          GetGameObject().GetName());
        return;
    }
    ads->HideSmallBannerEvent();
}

void EnableMEdiumBanner::OnDisable() {
    // Silent when the wrapper is gone: that only happens while everything is being torn down.
    if (AdsManagerWrapper* ads = AdsManagerWrapper::Instance.Resolve()) {
        ads->ShowSmallBanner();
    }
}
