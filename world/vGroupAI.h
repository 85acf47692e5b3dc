#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"
#include "world/vSpawnerRecords.h"

#include <string>
#include <vector>

// A group of spawn templates that spawners, waves and zones share: its templates, and whether it has a boss.
// Lives on its own scene object, which the spawners point at; read only.
class vGroupAI final : public engine::Behaviour {
public:
    bool UseDropRate = true;  // pick templates by drop rate; off: in turn
    bool Boss = false;
    vBoss AIBoss;
    std::string NameGroup;  // for the editor only
    std::vector<vFsmAI> AIPrefab;

    static void Describe(engine::TypeTable<vGroupAI>& table);
};
