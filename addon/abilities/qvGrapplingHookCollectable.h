#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Collider;
}
class qvGrapplingHook;

// A pick-up that adds hooks. The hero ("Player", carrying the hook) walking into its trigger is remembered;
// CollectGrapplingHook, called by a scene event, then adds the amount while it stays within the hook's maximum
// and removes the pick-up, or reports the maximum reached and stays.
class qvGrapplingHookCollectable final : public qvBehaviour {
public:
    int amount = 1;
    engine::UIEvent<> onCollected;
    engine::UIEvent<> onReachedMaxAmount;
    engine::Ref<qvGrapplingHook> grapplingHook;  // the last hero that entered

    void CollectGrapplingHook();

    static constexpr const char* kCollectorTag = "Player";

    static void Describe(engine::TypeTable<qvGrapplingHookCollectable>& table);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
