#include "addon/core/QIXVector.h"
#include "tests/engine/core/MathExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct ForceCase {
    const char* Name;
    Vector3 Force;
    bool Zeroed;
};

// Only a sum that is not a number is refused: one infinity passes, opposite infinities do not.
TEST(QIXVectorTest, VerifyForceZeroesOnlyNotANumberSums) {
    const ForceCase cases[] = {
        {"finite", Vector3(1.0f, -2.0f, 3.0f), false},
        {"one infinity passes", Vector3(kInfinity, 0.0f, 0.0f), false},
        {"same-sign infinities pass", Vector3(-kInfinity, -kInfinity, 0.0f), false},
        {"opposite infinities", Vector3(kInfinity, -kInfinity, 0.0f), true},
        {"not a number", Vector3(0.0f, kNaN, 0.0f), true},
        {"finite values that overflow the sum", Vector3(3e38f, 3e38f, 0.0f), false},
    };
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const Vector3 verified = QIXVector::VerifyForce(c.Force);
        if (c.Zeroed) {
            EXPECT_EQ(verified.x, 0.0f);
            EXPECT_EQ(verified.y, 0.0f);
            EXPECT_EQ(verified.z, 0.0f);
        } else {
            EXPECT_EQ(verified.x, c.Force.x);
            EXPECT_EQ(verified.y, c.Force.y);
            EXPECT_EQ(verified.z, c.Force.z);
        }
    }
}

}  // namespace
