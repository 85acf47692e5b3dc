#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

class qvCarAssistantDCC;

// Clears a wrecked drivable car away: bound to the car's death in the scene data, it re-arms the car's health and
// wreck explosion a moment later and removes the car. Lives on drivable cars beside their car assistant.
class Dcc_DeadReset final : public engine::Behaviour {
public:
    static constexpr float kResetDelay = 0.05f;  // seconds after the death

    engine::Ref<qvCarAssistantDCC> _qvCarAssistantDCC;

    void DeadReset();
    void ResetWaitHealth();

    static void Describe(engine::TypeTable<Dcc_DeadReset>& table);

protected:
    void Start() override;
};
