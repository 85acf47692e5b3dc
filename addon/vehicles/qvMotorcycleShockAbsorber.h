#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

// The visible rear shock: its pivot points at the rear wheel and stretches along its length as the suspension
// moves. The rear wheel's alignment update calls UpdateScale.
class qvMotorcycleShockAbsorber : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::Transform> wheelModel;
    engine::Vector3 offset;  // aim point in the wheel model's space
    bool hasPivotParent = true;
    bool isOnAction = false;
    engine::Ref<engine::Transform> pivot;
    float originDistance = 0.0f;  // pivot to wheel at creation

    [[nodiscard]] virtual engine::Vector3 WheelPoint() const;
    [[nodiscard]] virtual float WheelDistance() const;
    virtual void UpdateScale();

    static void Describe(engine::TypeTable<qvMotorcycleShockAbsorber>& table);

protected:
    void Awake() override;
    void Start() override;
};
