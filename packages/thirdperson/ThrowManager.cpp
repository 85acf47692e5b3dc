/*
 * Turns a button press into a launched copy of a template object and keeps count of the throwables
 * left. Update calls Throw, which spawns the copy at the start point, sets its velocity, lowers
 * the count and raises onThrowObject. Throw can also be called directly as an operation.
 */
#include "packages/thirdperson/ThrowManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "packages/thirdperson/ObjectContainer.h"

#include <algorithm>

using namespace engine;

void ThrowManager::Update() {
    // The lock holds back the button alone; a direct call to Throw does not look at it.
    if (!lockThrowInput && throwInput.GetButtonDown()) {
        Throw();
    }
}

bool ThrowManager::CanThrow() const {
    return currentThrowObject > 0 && objectToThrow.IsValid();
}

bool ThrowManager::Throw() {
    const GameObject* original = objectToThrow.Resolve();
    if (original == nullptr || currentThrowObject <= 0) {
        return false;
    }
    const Transform& start = GetStartPoint();
    GameObject& thrown = Instantiate(*original, start.GetPosition(), start.GetRotation(), &ObjectContainer::GetRoot());
    // A template without a rigid body is still spawned and still uses up a throwable; it just gets
    // no launch speed.
    if (Rigidbody* body = thrown.GetComponent<Rigidbody>()) {
        body->SetVelocity(GetThrowVelocity());
    }
    --currentThrowObject;
    // Raised after the count drops, so a listener reading currentThrowObject sees what is left.
    onThrowObject.Invoke(Ref<GameObject>(&thrown));
    return true;
}

void ThrowManager::AddThrowObjects(int count) {
    // With a maximum of 6, 5 plus 3 gives 6. A negative count takes throwables away, down to 0.
    currentThrowObject = std::clamp(currentThrowObject + count, 0, maxThrowObjects);
}

// Tilted about the start point's own right axis, so a throw leaves the way the thrower faces.
Vector3 ThrowManager::GetThrowVelocity() const {
    const Transform& start = GetStartPoint();
    // At 20 degrees and 12 meters per second from a level start point, the throw leaves at about
    // 11.3 forward and 4.1 up.
    Vector3 direction = Quaternion::AngleAxis(-throwAngle, start.GetRight()) * start.GetForward();
    return direction.normalized() * throwMaxForce;
}

const Transform& ThrowManager::GetStartPoint() const {
    const Transform* point = throwStartPoint.Resolve();
    return point != nullptr ? *point : GetTransform();
}

void ThrowManager::Describe(TypeTable<ThrowManager>& table) {
    table.Field("throwInput", &ThrowManager::throwInput);
    table.Field("objectToThrow", &ThrowManager::objectToThrow);
    table.Field("throwStartPoint", &ThrowManager::throwStartPoint);
    table.Field("throwMaxForce", &ThrowManager::throwMaxForce);
    table.Field("throwAngle", &ThrowManager::throwAngle);
    table.Field("maxThrowObjects", &ThrowManager::maxThrowObjects);
    table.Field("currentThrowObject", &ThrowManager::currentThrowObject);
    table.Field("lockThrowInput", &ThrowManager::lockThrowInput);
    table.Operation("Throw", &ThrowManager::Throw);
    table.Operation("AddThrowObjects", &ThrowManager::AddThrowObjects);
}
