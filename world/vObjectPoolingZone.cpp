/*
 * Builds the shared pooling code for objects owned by a vZonePosition and publishes its members by
 * name, without a wave number.
 */
#include "world/vObjectPoolingZone.h"

#include "world/vObjectPoolingFamily.inl"

// Emits the template's bodies for the zone owner here; without it, users of the header would have
// no definitions to link to.
template class vObjectPoolingFamily<vZonePosition>;

void vObjectPoolingZone::Describe(engine::TypeTable<vObjectPoolingZone>& table) {
    table.Field("Boss", &vObjectPoolingZone::Boss);
    table.Field("onDeadAI", &vObjectPoolingZone::onDeadAI);
    table.Field("AISpawner", &vObjectPoolingZone::AISpawner);
    table.Field("Pool", &vObjectPoolingZone::Pool);
    table.Operation("OnDead", &vObjectPoolingZone::OnDead);
    table.Operation("EnableAI", &vObjectPoolingZone::EnableAI);
    table.Operation("DisableAIOnDead", &vObjectPoolingZone::DisableAIOnDead);
    table.Operation("DesactivateItem", &vObjectPoolingZone::DesactivateItem);
    table.Operation("SpawnLoot", &vObjectPoolingZone::SpawnLoot);
}
