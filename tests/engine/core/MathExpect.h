#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

// Tolerant comparisons that print both values, for EXPECT_TRUE(VectorNear(...)).
namespace math_expect {

inline ::testing::AssertionResult VectorNear(engine::Vector3 actual, engine::Vector3 expected,
                                             float tolerance = 1e-4f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << ", " << actual.z
                                         << "), expected (" << expected.x << ", " << expected.y << ", " << expected.z
                                         << ") within " << tolerance;
}

inline ::testing::AssertionResult Vector2Near(engine::Vector2 actual, engine::Vector2 expected,
                                              float tolerance = 1e-4f) {
    return VectorNear(engine::Vector3(actual), engine::Vector3(expected), tolerance);
}

// Same rotation, whichever sign the quaternion has: the two must carry each axis to the same place.
// (Comparing by angle would hide differences below 0.1 degree, where acos loses float precision.)
inline ::testing::AssertionResult SameRotation(engine::Quaternion actual, engine::Quaternion expected,
                                               float tolerance = 1e-4f) {
    for (engine::Vector3 axis : {engine::Vector3::right, engine::Vector3::up, engine::Vector3::forward}) {
        ::testing::AssertionResult near = VectorNear(actual * axis, expected * axis, tolerance);
        if (!near) {
            return ::testing::AssertionFailure()
                   << "rotations differ: got (" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w
                   << "), expected (" << expected.x << ", " << expected.y << ", " << expected.z << ", " << expected.w
                   << "); " << near.message();
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace math_expect
