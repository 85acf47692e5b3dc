#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

namespace engine {
class Renderer;
class Rigidbody;
}  // namespace engine

// Marks a physics object a jump pad (qvJumpForce) may push, and where on it the push aims.
class qvJumpForceTarget final : public qvBehaviour {
public:
    // 0: the body's world centre of mass; 2: the centre of the child renderer's bounds; anything else: the
    // object's position.
    int windStormApplyTarget = 0;
    engine::Ref<engine::Rigidbody> targetRigidbody;  // found at start: its own body
    engine::Ref<engine::Renderer> targetRenderer;    // found at start: the first renderer below it

    // The point the pad pushes away from itself.
    [[nodiscard]] engine::Vector3 GetApplyPoint() const;

    static void Describe(engine::TypeTable<qvJumpForceTarget>& table);

protected:
    void Start() override;
};
