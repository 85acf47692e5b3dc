#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

class BoatModeController;
class FishModeController;

// A fish of the fish mission, or a shark target of the boat hunt: reports the player's body touching it to the
// mission of whichever body the hub says is in use. Lives on the fish and target templates, with a trigger.
class FishBehavior final : public engine::Behaviour {
public:
    engine::Ref<FishModeController> fishModeController;
    engine::Ref<BoatModeController> boatModeController;

    static void Describe(engine::TypeTable<FishBehavior>& table);

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
