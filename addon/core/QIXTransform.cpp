/*
 * Changes a single component of a transform's position, angles or scale. Every setter passes a
 * matching getter and setter, an axis index and the new value to ReplaceAxis, which does the work
 * on a local copy. Each call is a full read and write of all three values, so changing two axes
 * through here costs two round trips.
 */
#include "addon/core/QIXTransform.h"

#include "engine/core/Transform.h"

using namespace engine;

namespace {

// One read-modify-write for every axis setter: `Get` and `Set` name the transform's pair.
template <typename Get, typename Set>
void ReplaceAxis(Transform& transform, Get get, Set set, int axis, float value) {
    // The getter and setter must belong to the same property and space; reading world values and
    // writing them as local ones would move the untouched axes as well.
    Vector3 values = (transform.*get)();
    // The axis is 0 for x, 1 for y and 2 for z, and is not range-checked. Setting axis 1 of (1, 2,
    // 3) to 5 writes back (1, 5, 3).
    values[axis] = value;
    (transform.*set)(values);
}

}  // namespace

void QIXTransform::SetPositionX(Transform& transform, float x) {
    ReplaceAxis(transform, &Transform::GetPosition, &Transform::SetPosition, 0, x);
}

void QIXTransform::SetPositionY(Transform& transform, float y) {
    ReplaceAxis(transform, &Transform::GetPosition, &Transform::SetPosition, 1, y);
}

void QIXTransform::SetPositionZ(Transform& transform, float z) {
    ReplaceAxis(transform, &Transform::GetPosition, &Transform::SetPosition, 2, z);
}

// Uses the local pair for both the read and the write, so no world coordinate enters the result.
void QIXTransform::SetLocalPositionX(Transform& transform, float x) {
    ReplaceAxis(transform, &Transform::GetLocalPosition, &Transform::SetLocalPosition, 0, x);
}

void QIXTransform::SetLocalPositionY(Transform& transform, float y) {
    ReplaceAxis(transform, &Transform::GetLocalPosition, &Transform::SetLocalPosition, 1, y);
}

void QIXTransform::SetLocalPositionZ(Transform& transform, float z) {
    ReplaceAxis(transform, &Transform::GetLocalPosition, &Transform::SetLocalPosition, 2, z);
}

// The angle replaces the current one on that axis; it is not added to it.
void QIXTransform::SetEulerX(Transform& transform, float x) {
    ReplaceAxis(transform, &Transform::GetEulerAngles, &Transform::SetEulerAngles, 0, x);
}

void QIXTransform::SetEulerY(Transform& transform, float y) {
    ReplaceAxis(transform, &Transform::GetEulerAngles, &Transform::SetEulerAngles, 1, y);
}

void QIXTransform::SetEulerZ(Transform& transform, float z) {
    ReplaceAxis(transform, &Transform::GetEulerAngles, &Transform::SetEulerAngles, 2, z);
}

void QIXTransform::SetLocalEulerX(Transform& transform, float x) {
    ReplaceAxis(transform, &Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles, 0, x);
}

void QIXTransform::SetLocalEulerY(Transform& transform, float y) {
    ReplaceAxis(transform, &Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles, 1, y);
}

void QIXTransform::SetLocalEulerZ(Transform& transform, float z) {
    ReplaceAxis(transform, &Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles, 2, z);
}

// Scale is offered only through the local pair, unlike position and angles, which have world
// setters too.
void QIXTransform::SetLocalScaleX(Transform& transform, float x) {
    ReplaceAxis(transform, &Transform::GetLocalScale, &Transform::SetLocalScale, 0, x);
}

void QIXTransform::SetLocalScaleY(Transform& transform, float y) {
    ReplaceAxis(transform, &Transform::GetLocalScale, &Transform::SetLocalScale, 1, y);
}

void QIXTransform::SetLocalScaleZ(Transform& transform, float z) {
    ReplaceAxis(transform, &Transform::GetLocalScale, &Transform::SetLocalScale, 2, z);
}
