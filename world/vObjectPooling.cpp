/*
 * Builds the shared pooling code for objects owned by a vSpawnerSettings and publishes its members
 * by name.
 */
#include "world/vObjectPooling.h"

#include "world/vObjectPoolingFamily.inl"

// Explicit instantiation emits the template's bodies from the .inl here, so code that includes
// just the header can link to them.
template class vObjectPoolingFamily<vSpawnerSettings>;

void vObjectPooling::Describe(engine::TypeTable<vObjectPooling>& table) {
    table.Field("Boss", &vObjectPooling::Boss);
    table.Field("ControlWave", &vObjectPooling::ControlWave);
    table.Field("onDeadAI", &vObjectPooling::onDeadAI);
    table.Field("AISpawner", &vObjectPooling::AISpawner);
    table.Field("Pool", &vObjectPooling::Pool);
    table.Operation("OnDead", &vObjectPooling::OnDead);
    table.Operation("EnableAI", &vObjectPooling::EnableAI);
    table.Operation("DisableAIOnDead", &vObjectPooling::DisableAIOnDead);
    table.Operation("DesactivateItem", &vObjectPooling::DesactivateItem);
    table.Operation("SpawnLoot", &vObjectPooling::SpawnLoot);
}
