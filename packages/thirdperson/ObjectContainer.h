#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Transform;
}

// The scene's root for loose objects the package lets go of (projectiles in flight, thrown objects), so they no
// longer move with whatever fired them. One per scene; made on first use when the scene has none, and gone with
// its scene like any other object.
class ObjectContainer final : public engine::Behaviour {
public:
    // The container's transform, found or made now. Valid until the scene unloads; do not store.
    [[nodiscard]] static engine::Transform& GetRoot();

    static void Describe(engine::TypeTable<ObjectContainer>& table);

protected:
    void Awake() override;

private:
    static inline engine::Ref<ObjectContainer> instance_;
};
