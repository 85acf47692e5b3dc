#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Collider;
}
class qvGrapplingRope;

// A pick-up that adds ropes. The hero ("Player", carrying the rope) walking into its trigger is remembered;
// CollectGrapplingRope, called by a scene event, then adds the amount while it stays within the rope's maximum
// and removes the pick-up, or reports the maximum reached and stays.
class qvGrapplingRopeCollectable final : public qvBehaviour {
public:
    int amount = 1;
    engine::UIEvent<> onCollected;
    engine::UIEvent<> onReachedMaxAmount;
    engine::Ref<qvGrapplingRope> grapplingRope;  // the last hero that entered

    void CollectGrapplingRope();

    static constexpr const char* kCollectorTag = "Player";

    static void Describe(engine::TypeTable<qvGrapplingRopeCollectable>& table);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
