// Constraint joints (hinge, cone-twist) on Bullet constraints: joining, leaving, and being rebuilt with the
// bodies they tie.
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

#include <algorithm>

namespace engine {
namespace {

// Turns joint components into Bullet constraints in two stages. Joining only records an entry;
// SyncConstraints later drops entries whose joint is gone and tries to build every one that has no
// constraint, so an end that is not ready just means another try. The frames at both ends are
// measured on the first build that gets that far and stay in the entry when its constraint is
// dropped, so a rebuild does not take the bodies' current pose as the new rest pose.
constexpr float kMinimumAxis = 1e-6f;

// The joint's frame in its own body's space: Bullet turns a hinge about the frame's Z axis and twists a
// cone-twist about its X axis, with the swing axis along Y.
Quaternion JointBasis(const ConstraintJoint& joint) {
    // The threshold is compared with a squared length, so an axis shorter than about 0.001 counts
    // as unset and becomes the right vector.
    Vector3 axis = joint.axis.sqrMagnitude() > kMinimumAxis ? joint.axis.normalized() : Vector3::right;
    if (joint.GetKind() == ConstraintJoint::Kind::Hinge) {
        // LookRotation needs an up vector that is not parallel to the axis. Above 0.99, within
        // about 8 degrees of vertical, forward takes over: axis (0, 1, 0) gives a dot of 1 and
        // uses it.
        Vector3 up = Mathf::Abs(Vector3::Dot(axis, Vector3::up)) > 0.99f ? Vector3::forward : Vector3::up;
        return Quaternion::LookRotation(axis, up);
    }
    const auto& cone = static_cast<const CharacterJoint&>(joint);
    // Takes out the part of the swing axis that lies along the twist axis, leaving the two
    // perpendicular. With axis (1, 0, 0), a swing axis of (1, 1, 0) becomes (0, 1, 0).
    Vector3 swing = cone.swingAxis - axis * Vector3::Dot(cone.swingAxis, axis);
    if (swing.sqrMagnitude() < kMinimumAxis) {
        swing = Mathf::Abs(Vector3::Dot(axis, Vector3::up)) > 0.99f ? Vector3::forward : Vector3::up;
        swing = (swing - axis * Vector3::Dot(swing, axis)).normalized();
    } else {
        swing = swing.normalized();
    }
    // With Z on the cross product and Y on the swing, X falls on the twist axis. Axis (1, 0, 0)
    // and swing (0, 1, 0) give Z (0, 0, 1), the identity basis.
    return Quaternion::LookRotation(Vector3::Cross(axis, swing), swing);
}

// A frame given in a transform's space, in the space of the Bullet body built on it (centred on its centre of
// mass, turned with the transform).
btTransform BulletFrame(Vector3 anchor, Quaternion basis, Vector3 centerOfMass) {
    // Only the origin shifts: an anchor at (0, 1, 0) with the centre of mass at (0, 0.25, 0) lands
    // at (0, 0.75, 0).
    return MakeTransform(anchor - centerOfMass, basis);
}

std::unique_ptr<btTypedConstraint> MakeConstraint(const ConstraintJoint& joint, btRigidBody& a, btRigidBody& b,
                                                  const btTransform& frameA, const btTransform& frameB) {
    if (joint.GetKind() == ConstraintJoint::Kind::Hinge) {
        const auto& hinge = static_cast<const HingeJoint&>(joint);
        auto constraint = std::make_unique<btHingeConstraint>(a, b, frameA, frameB, false);
        if (hinge.useLimits) {
            // Sorted because Bullet treats a low limit above the high one as no limit. A minimum
            // of 45 and a maximum of -30 still give -30 to 45 degrees.
            float low = std::min(hinge.minAngle, hinge.maxAngle) * Mathf::Deg2Rad;
            float high = std::max(hinge.minAngle, hinge.maxAngle) * Mathf::Deg2Rad;
            constraint->setLimit(low, high);
        }
        return constraint;
    }
    const auto& cone = static_cast<const CharacterJoint&>(joint);
    auto constraint = std::make_unique<btConeTwistConstraint>(a, b, frameA, frameB);
    // Bullet takes the swing span about Z first and the one about Y second. The swing axis lies
    // along Y, so swing1Limit goes second. Negative limits become zero.
    constraint->setLimit(std::max(0.0f, cone.swing2Limit) * Mathf::Deg2Rad,
                         std::max(0.0f, cone.swing1Limit) * Mathf::Deg2Rad,
                         std::max(0.0f, cone.twistLimit) * Mathf::Deg2Rad);
    return constraint;
}

}  // namespace

void PhysicsWorld::AddConstraintJoint(ConstraintJoint& joint) {
    Ref<ConstraintJoint> ref(&joint);
    auto found = std::find_if(impl_->constraints.begin(), impl_->constraints.end(),
                              [&](const ConstraintBullet& entry) { return entry.joint == ref; });
    if (found == impl_->constraints.end()) {
        ConstraintBullet entry;
        entry.joint = ref;
        impl_->constraints.push_back(std::move(entry));
    }
}

void PhysicsWorld::RemoveConstraintJoint(ConstraintJoint& joint) {
    Check(!impl_->stepping, "PhysicsWorld.RemoveConstraintJoint: joints cannot leave during a physics step");
    Ref<ConstraintJoint> ref(&joint);
    auto found = std::find_if(impl_->constraints.begin(), impl_->constraints.end(),
                              [&](const ConstraintBullet& entry) { return entry.joint == ref; });
    if (found == impl_->constraints.end()) {
        return;
    }
    // Erasing the entry destroys the constraint, so it has to leave the Bullet world first.
    impl_->RemoveConstraint(*found);
    impl_->constraints.erase(found);
}

void PhysicsWorld::Impl::RemoveConstraint(ConstraintBullet& entry) {
    if (entry.constraint) {
        world.removeConstraint(entry.constraint.get());
        entry.constraint.reset();
    }
    // Cleared so that DropConstraintsOf cannot match a later body that happens to get the same
    // address. The measured frames are left alone for a rebuild.
    entry.bodyA = nullptr;
    entry.bodyB = nullptr;
}

// A Bullet constraint refers directly to its bodies and must not outlive them. The entries stay,
// without a constraint, which is what makes SyncConstraints build them again.
void PhysicsWorld::Impl::DropConstraintsOf(const btRigidBody& rigid) {
    for (ConstraintBullet& entry : constraints) {
        if (entry.bodyA == &rigid || entry.bodyB == &rigid) {
            RemoveConstraint(entry);
        }
    }
}

void PhysicsWorld::Impl::SyncConstraints() {
    for (ConstraintBullet& entry : constraints) {
        if (!entry.joint.IsValid()) {
            RemoveConstraint(entry);
        }
    }
    std::erase_if(constraints, [](const ConstraintBullet& entry) { return !entry.joint.IsValid(); });
    for (ConstraintBullet& entry : constraints) {
        if (!entry.constraint) {
            BuildConstraint(entry);
        }
    }
}

// False while either end is not in the world yet (it is tried again at the next step). A connected body that is
// gone leaves the joint tied to the world where it was.
bool PhysicsWorld::Impl::BuildConstraint(ConstraintBullet& entry) {
    const ConstraintJoint* joint = entry.joint.Resolve();
    const Rigidbody* self = joint != nullptr ? joint->GetComponent<Rigidbody>() : nullptr;
    if (self == nullptr || self->physicsSlot_ < 0) {
        return false;
    }
    BodyEntry& a = Body(self->physicsSlot_);
    if (!a.rigid || !a.inWorld) {
        return false;
    }
    const Rigidbody* other = joint->connectedBody.Resolve();
    BodyEntry* b = nullptr;
    if (other != nullptr) {
        // A joint connected to its own body, or to one that is not registered, gets no constraint.
        if (other->physicsSlot_ < 0 || other == self) {
            return false;
        }
        b = &Body(other->physicsSlot_);
        if (!b->rigid || !b->inWorld) {
            return false;
        }
    }

    const Transform& transformA = self->GetTransform();
    // The anchor is carried through world space into the other body's space. With unturned,
    // unscaled bodies at (0, 2, 0) and (0, 5, 0), an anchor of (0, 1, 0) on the first is (0, 3, 0)
    // in the world and (0, -2, 0) on the second.
    if (!entry.framesMeasured) {
        entry.anchorA = joint->anchor;
        entry.basisA = JointBasis(*joint);
        Vector3 worldAnchor = transformA.TransformPoint(entry.anchorA);
        Quaternion worldBasis = transformA.GetRotation() * entry.basisA;
        entry.toWorld = b == nullptr;
        if (b != nullptr) {
            const Transform& transformB = other->GetTransform();
            entry.anchorB = transformB.InverseTransformPoint(worldAnchor);
            entry.basisB = Quaternion::Inverse(transformB.GetRotation()) * worldBasis;
        } else {
            entry.anchorB = worldAnchor;
            entry.basisB = worldBasis;
        }
        entry.framesMeasured = true;
    }

    btRigidBody& fixed = btTypedConstraint::getFixedBody();
    btRigidBody& rigidB = b != nullptr ? *b->rigid : fixed;
    // Worked out afresh on each build, because the centre of mass may have changed since the
    // anchors were measured.
    btTransform frameA = BulletFrame(entry.anchorA, entry.basisA, a.centerOfMass);
    btTransform frameB = b != nullptr ? BulletFrame(entry.anchorB, entry.basisB, b->centerOfMass)
                                      : MakeTransform(entry.anchorB, entry.basisB);
    entry.constraint = MakeConstraint(*joint, *a.rigid, rigidB, frameA, frameB);
    // Bullet's flag says whether to disable collisions between the linked bodies, hence the
    // negation.
    world.addConstraint(entry.constraint.get(), !joint->enableCollision);
    entry.bodyA = a.rigid.get();
    entry.bodyB = b != nullptr ? b->rigid.get() : nullptr;
    // A sleeping body would not react to the new constraint until something else woke it.
    a.rigid->activate(true);
    if (b != nullptr) {
        b->rigid->activate(true);
    }
    return true;
}

}  // namespace engine
