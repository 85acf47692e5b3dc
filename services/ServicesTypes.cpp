#include "services/ServicesTypes.h"

#include "engine/core/TypeTable.h"
#include "services/Lumeq_AnalyticsHandler.h"

void RegisterServicesTypes(engine::TypeRegistry& registry) {
    registry.Add<Lumeq_AnalyticsHandler>("Lumeq_AnalyticsHandler");
}
