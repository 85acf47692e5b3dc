#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

template <typename T>
class TypeTable;
class Rigidbody;

// A joint the physics solver holds, between this object's body and a connected body (or a fixed point of the
// world when there is none). `anchor` and `axis` are in this object's local space. The joint takes its rest pose
// from where the two bodies are when it joins the world: the connected body's frame is measured then, so limits
// count from that pose. Needs a Rigidbody on the same object; one is added when missing. The kinds below set what
// the joint lets turn.
class ConstraintJoint : public Behaviour {
public:
    enum class Kind { Hinge, ConeTwist };

    Ref<Rigidbody> connectedBody;
    Vector3 anchor;
    Vector3 axis{1.0f, 0.0f, 0.0f};  // the hinge's axis, or the twist axis of a cone-twist
    bool enableCollision = false;    // whether the two bodies still collide with each other

    [[nodiscard]] virtual Kind GetKind() const = 0;
    [[nodiscard]] Vector3 GetWorldAnchor() const;
    // Call after changing the fields of an enabled joint: the world rebuilds it before its next step.
    void ApplyChanges();

    static void Describe(TypeTable<ConstraintJoint>& table);

protected:
    ConstraintJoint() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool registered_ = false;
};

}  // namespace engine
