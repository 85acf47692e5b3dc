#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

// The visible rear swing arm: its pivot keeps pointing at the rear wheel as the suspension moves. Lives on the
// arm (or on a child of its pivot); the rear wheel's alignment update calls UpdateRotation.
class qvMotorcycleRearAxle : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> body;        // its local rotation is taken out of the pivot's
    engine::Ref<engine::Transform> wheelModel;  // what the pivot points at
    engine::Vector3 offset;                     // aim point, in world axes, from the wheel
    bool hasPivotParent = true;                 // the pivot is the parent, else this object
    bool isOnAction = false;
    engine::Ref<engine::Transform> pivot;

    virtual void UpdateRotation();

    // Points `pivot` along (wheel + offset - pivot) and takes the body's local rotation out; shared with the shock
    // absorber.
    static void AimPivot(engine::Transform& pivot, const engine::Transform& wheelModel, engine::Vector3 offset,
                         const engine::Transform& body);

    static void Describe(engine::TypeTable<qvMotorcycleRearAxle>& table);

protected:
    void Awake() override;
    void Start() override;
};
