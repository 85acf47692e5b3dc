/*
 * Asks the shared ad wrapper for both banners, either when the object is enabled or on a call by
 * name.
 */
#include "frontend/ShowBanner.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "services/AdsManagerWrapper.h"

using namespace engine;

void ShowBanner::OnEnable() {
    AdsManagerWrapper* ads = AdsManagerWrapper::Instance.Resolve();
    // A missing wrapper is passed over quietly here, since enabling is automatic; Showbanner logs
    // it, because there somebody asked for the banners.
    if (ads == nullptr) {
        return;
    }
    ads->ShowSmallBanner();
    ads->ShowSecondBanner();
}

void ShowBanner::Showbanner() {
    AdsManagerWrapper* ads = AdsManagerWrapper::Instance.Resolve();
    if (ads == nullptr) {
        Debug::LogWarning("ShowBanner.Showbanner: no ad wrapper to bring the banners up for '{}'",
                          GetGameObject().GetName());
        return;
    }
    ads->ShowSmallBanner();
    ads->ShowSecondBanner();
}

void ShowBanner::Describe(TypeTable<ShowBanner>& table) {
    table.Operation("Showbanner", &ShowBanner::Showbanner);
}
