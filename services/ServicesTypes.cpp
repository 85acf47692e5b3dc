#include "services/ServicesTypes.h"

#include "engine/core/TypeTable.h"
#include "services/AdsManagerWrapper.h"
#include "services/Lumeq_AnalyticsHandler.h"

void RegisterServicesTypes(engine::TypeRegistry& registry) {
    registry.Add<Lumeq_AnalyticsHandler>("Lumeq_AnalyticsHandler");
    registry.Add<AdsManagerWrapper>("AdsManagerWrapper");
}
