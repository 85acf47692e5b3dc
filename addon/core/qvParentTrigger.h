#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Collider;
}

// A moving platform's trigger: the player who steps into it becomes a child of the platform and rides along, and
// is let go on stepping out. Lives on the platform object with its collider, which it makes a trigger; without a
// collider it switches itself off.
class qvParentTrigger : public qvBehaviour {
public:
    static constexpr const char* kPlayerTag = "Player";

    engine::Ref<engine::Collider> trigger;  // found at start

    static void Describe(engine::TypeTable<qvParentTrigger>& table);

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
