#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

// A dead body made of loose pieces: each time it is switched on, every piece is pushed and spun by a random amount
// along Direction, and the whole body is removed DestroyTime seconds later (0 keeps it).
class Deadbody final : public engine::Behaviour {
public:
    float DestroyTime = 10.0f;
    bool AddRandomForce = true;
    bool AddRandomTouque = true;  // spelling fixed by design
    engine::Vector3 Direction{0.1f, 1.0f, 0.15f};
    float RandomMinForce = 50.0f;
    float RandomMaxForce = 100.0f;
    float MinTorque = 50.0f;
    float MaxTorque = 100.0f;
    std::vector<engine::Ref<engine::Rigidbody>> rigidbody;
    std::vector<engine::Ref<engine::Transform>> allpositions;

    void offObj();

    static void Describe(engine::TypeTable<Deadbody>& table);

protected:
    void OnEnable() override;
};
