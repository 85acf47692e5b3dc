/*
 * Publishes the group's fields by name and holds no logic; spawners read those fields directly.
 */
#include "world/vGroupAI.h"

void vGroupAI::Describe(engine::TypeTable<vGroupAI>& table) {
    table.Field("UseDropRate", &vGroupAI::UseDropRate);
    table.Field("Boss", &vGroupAI::Boss);
    table.Field("AIBoss", &vGroupAI::AIBoss);
    table.Field("NameGroup", &vGroupAI::NameGroup);
    table.Field("AIPrefab", &vGroupAI::AIPrefab);
}
