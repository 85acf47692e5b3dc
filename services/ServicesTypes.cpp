/*
 * Adds four component classes to the type registry, each under a string equal to its class name;
 * renaming a class means checking its string too.
 */
#include "services/ServicesTypes.h"

#include "engine/core/TypeTable.h"
#include "services/AdsManagerWrapper.h"
#include "services/IAP_Manager.h"
#include "services/Lumeq_AnalyticsHandler.h"
#include "services/Reward_Video_Loading.h"

void RegisterServicesTypes(engine::TypeRegistry& registry) {
    registry.Add<Lumeq_AnalyticsHandler>("Lumeq_AnalyticsHandler");
    registry.Add<AdsManagerWrapper>("AdsManagerWrapper");
    registry.Add<IAP_Manager>("IAP_Manager");
    registry.Add<Reward_Video_Loading>("Reward_Video_Loading");
}
