#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

#include <string>

// A world trigger volume named after a mission: the player walking in opens that mission's popup. Lives on each
// volume; without a popup manager in the scene it does nothing.
class MissionTrigger final : public engine::Behaviour {
public:
    std::string missionName;

    static void Describe(engine::TypeTable<MissionTrigger>& table);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
