#pragma once

// Our value types to Bullet's and back. Engine physics sources only: Bullet never reaches a public header.

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

namespace engine {

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

inline btTransform MakeTransform(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

}  // namespace engine
