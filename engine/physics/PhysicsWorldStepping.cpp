// What goes into a fixed step before Bullet runs it (damping for the step length, joints, forces and moves game
// code queued), and the bodies' poses written back to their transforms after it.
#include "engine/physics/detail/PhysicsWorldImpl.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"

#include <utility>

namespace engine {

// The damping Bullet needs depends on the step length, so it is worked out again only when that
// length changes. ApplyBodySettings reads dampingStep for bodies built or changed in between,
// which keeps them in line with the rest.
void PhysicsWorld::Impl::UpdateDamping(float step) {
    if (step == dampingStep) {
        return;
    }
    dampingStep = step;
    for (BodyEntry& body : bodies) {
        if (body.body != nullptr && body.rigid) {
            body.rigid->setDamping(DampingFor(body.body->drag_, step), DampingFor(body.body->angularDrag_, step));
        }
    }
}

void PhysicsWorld::Impl::ApplyJoints(float step) {
    // References to joints that no longer exist are dropped here, so the list cleans itself up as
    // steps run.
    std::erase_if(joints, [](const Ref<SpringJoint>& joint) { return !joint.IsValid(); });
    for (const Ref<SpringJoint>& ref : joints) {
        if (SpringJoint* joint = ref.Resolve()) {
            joint->ApplySpring(step);
        }
    }
}

void PhysicsWorld::Impl::ApplyWheels(float step) {
    // Wheels are pruned in the same way as joints before the live ones are applied.
    std::erase_if(wheels, [](const Ref<WheelCollider>& wheel) { return !wheel.IsValid(); });
    for (const Ref<WheelCollider>& ref : wheels) {
        if (WheelCollider* wheel = ref.Resolve()) {
            wheel->ApplyWheel(step);
        }
    }
}

// Consumes what game code queued on each listed body: move targets first, then forces. Targets and
// forces are cleared as they are used, so each request acts in one step only.
void PhysicsWorld::Impl::ApplyPending(float step) {
    for (int slot : inputBodies) {
        BodyEntry& body = Body(slot);
        // Cleared before the checks below, so a body skipped this time can still be queued again.
        body.inputQueued = false;
        if (body.body == nullptr || !body.rigid || !body.inWorld) {
            continue;
        }
        Rigidbody& rb = *body.body;
        btRigidBody& rigid = *body.rigid;
        if (rb.moveTarget_ || rb.moveRotationTarget_) {
            // A target that was not set falls back to the stored pose, so moving only the position
            // keeps the rotation, and the other way round.
            Vector3 position = rb.moveTarget_.value_or(body.position);
            Quaternion rotation = rb.moveRotationTarget_.value_or(body.rotation);
            rb.moveTarget_.reset();
            rb.moveRotationTarget_.reset();
            if (body.kinematic) {
                // Only the current pose moves: Bullet works out the velocity that carries the body there, so it
                // pushes what it meets on the way.
                rigid.setWorldTransform(MakeTransform(position + rotation * body.centerOfMass, rotation));
                // WriteBack needs this mark: kinematic bodies are kept awake all the time, so
                // being active says nothing about whether they moved.
                body.movedByTarget = true;
                body.position = position;
                body.rotation = rotation;
                PlaceSatellites(body);
            } else {
                TeleportRigid(body, position, rotation);
            }
        }
        if (!rb.pending_.any) {
            continue;
        }
        // Taking the forces and leaving an empty set behind happens before the kinematic check, so
        // forces on a kinematic body are discarded and not saved up for when it becomes dynamic.
        Rigidbody::PendingForces pending = std::exchange(rb.pending_, {});
        if (body.kinematic) {
            continue;
        }
        btVector3 linearFactor = rigid.getLinearFactor();
        btVector3 angularFactor = rigid.getAngularFactor();
        // Everything is turned into a change of velocity. For mass 2 and a step of 0.02, a
        // velocity change of 1, an impulse of 4 and an acceleration of 10 add up to 1 + 2 + 0.2 =
        // 3.2.
        Vector3 deltaV = pending.velocityChange + pending.impulse * rigid.getInvMass() + pending.acceleration * step;
        btVector3 angularImpulse = rigid.getInvInertiaTensorWorld() * ToBullet(pending.angularImpulse);
        btVector3 deltaW =
            ToBullet(pending.angularVelocityChange + pending.angularAcceleration * step) + angularImpulse;
        // The factors are 0 on frozen axes, so queued input cannot start motion there.
        rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBullet(deltaV) * linearFactor);
        rigid.setAngularVelocity(rigid.getAngularVelocity() + deltaW * angularFactor);
        // Forces and torques go to Bullet's accumulators, which it integrates over the step
        // itself, so they are not multiplied by the step here.
        rigid.applyCentralForce(ToBullet(pending.force));
        rigid.applyTorque(ToBullet(pending.torque));
        // A sleeping body is not simulated, so without waking it the new velocity and forces would
        // have no effect.
        rigid.activate(true);
    }
    inputBodies.clear();
}

// Has to run before Bullet's solver changes the velocities. Bodies outside the world keep the
// value they had.
void PhysicsWorld::Impl::CaptureVelocities() {
    for (BodyEntry& body : bodies) {
        if (body.rigid && body.inWorld) {
            body.velocityBeforeStep = FromBullet(body.rigid->getLinearVelocity());
        }
    }
}

// Returns false when at least one live body is nested under another, whether or not that body
// moved, because the check comes before the skips.
bool PhysicsWorld::Impl::WriteBack() {
    bool nested = false;
    for (BodyEntry& body : bodies) {
        nested = nested || (body.body != nullptr && body.nested);
        if (body.body == nullptr || !body.rigid || !body.inWorld) {
            continue;
        }
        // Sleeping bodies and kinematic ones without a move target are left alone, so their
        // transforms are not touched and their change stamps stay as they were.
        bool moved = body.kinematic ? body.movedByTarget : body.rigid->isActive();
        body.movedByTarget = false;
        if (!moved) {
            continue;
        }
        const btTransform& pose = body.rigid->getWorldTransform();
        body.rotation = FromBullet(pose.getRotation());
        // Bullet's origin is the centre of mass, so the offset is taken off again. With a centre
        // of mass at (0, 1, 0), no rotation and Bullet's origin at (0, 3, 0), the object is at (0,
        // 2, 0).
        body.position = FromBullet(pose.getOrigin()) - body.rotation * body.centerOfMass;
        Transform& transform = body.body->GetTransform();
        transform.SetPositionAndRotation(body.position, body.rotation);
        // Stored after the write, so the entry matches the transform as physics left it. The
        // colliders below need the same, since moving the body moved them too.
        body.stamp = transform.GetChangeStamp();
        for (int child : body.solids) {
            ColliderEntry& entry = Entry(child);
            // A collider on the body's own object shares its Transform, so the stamp just read
            // serves for both.
            entry.stamp = entry.onBodyObject ? body.stamp : entry.collider->GetTransform().GetChangeStamp();
        }
        for (int child : body.satellites) {
            ColliderEntry& entry = Entry(child);
            entry.stamp = entry.collider->GetTransform().GetChangeStamp();
        }
        // Satellites have Bullet objects of their own that the step does not carry along; they are
        // placed from the position and rotation updated above.
        PlaceSatellites(body);
    }
    return !nested;
}

}  // namespace engine
