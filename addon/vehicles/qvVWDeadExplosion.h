#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class GameObject;
}

// The wreck explosion of a vehicle. Lives on a vehicle's root (traffic dummies carry one). For now only the
// effect template that callers create when they blow the vehicle up; the wreck's own behaviour comes later.
class qvVWDeadExplosion final : public qvBehaviour {
public:
    // The explosion effect template; a caller creates it at the vehicle's pose and switches it on.
    engine::Ref<engine::GameObject> explosionFx;

    static void Describe(engine::TypeTable<qvVWDeadExplosion>& table);
};
