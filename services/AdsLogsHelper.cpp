/*
 * Compares each event with InterstialOffline and writes one fixed line for it; free text is
 * dropped.
 */
#include "services/AdsLogsHelper.h"

#include "engine/core/Debug.h"

void AdsLogsHelper::Logs(Ads_Events adEvent) {
    if (adEvent != Ads_Events::InterstialOffline) {
        return;
    }
    engine::Debug::Log("Wq >> AdSdk_iad_ShowCall_Offline");
}

void AdsLogsHelper::LogEvent(std::string_view /*text*/) {}
