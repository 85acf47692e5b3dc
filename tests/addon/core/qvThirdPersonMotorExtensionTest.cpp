/*
 * Fills a movement speed record with values, copies it and changes the source afterwards, to show
 * that the copy has its own storage.
 */
#include "addon/core/qvThirdPersonMotorExtension.h"

#include <gtest/gtest.h>

namespace {

TEST(qvThirdPersonMotorExtensionTest, DeepCopyMovementSpeedCopiesEveryValueAndStaysIndependent) {
    MovementSpeed source;
    source.movementSmooth = 3.0f;
    source.animationSmooth = 0.4f;
    source.rotationSpeed = 9.0f;
    source.walkByDefault = true;
    source.rotateWithCamera = true;
    source.walkSpeed = 1.5f;
    source.runningSpeed = 5.0f;
    source.sprintSpeed = 25.0f;
    source.crouchSpeed = 1.0f;

    MovementSpeed copy = qvThirdPersonMotorExtension::DeepCopyMovementSpeed(source);
    // Two source values change after the copy was made; the checks below still expect 25 and true,
    // so a copy that shared data with its source would fail.
    source.sprintSpeed = 8.0f;
    source.walkByDefault = false;

    EXPECT_FLOAT_EQ(copy.movementSmooth, 3.0f);
    EXPECT_FLOAT_EQ(copy.animationSmooth, 0.4f);
    EXPECT_FLOAT_EQ(copy.rotationSpeed, 9.0f);
    EXPECT_TRUE(copy.walkByDefault);
    EXPECT_TRUE(copy.rotateWithCamera);
    EXPECT_FLOAT_EQ(copy.walkSpeed, 1.5f);
    EXPECT_FLOAT_EQ(copy.runningSpeed, 5.0f);
    EXPECT_FLOAT_EQ(copy.sprintSpeed, 25.0f);
    EXPECT_FLOAT_EQ(copy.crouchSpeed, 1.0f);
}

}  // namespace
