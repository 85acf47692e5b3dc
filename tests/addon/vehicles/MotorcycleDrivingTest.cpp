#include "addon/core/qvSkidmark.h"
#include "addon/core/qvSkidmarkManager.h"
#include "addon/vehicles/qvMotorcycle.h"
#include "addon/vehicles/qvMotorcycleInput.h"
#include "addon/vehicles/qvMotorcycleWheel.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "tests/addon/vehicles/MotorcycleRig.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Scenarios on our wheel collider: the bike of the shipped template's shape on flat asphalt, driven through the
// input component as the rider drives it.
class MotorcycleDrivingTest : public MotorcycleRig {
protected:
    void SetUp() override {
        MotorcycleRig::SetUp();
        MakeFloor(asphalt);
        MakeBike();
        StartRiding();
    }

    [[nodiscard]] int MarksLaid(const qvMotorcycleWheel& wheel) const {
        const qvSkidmarkManager* manager = wheel.skidmarkManager.Resolve();
        const qvSkidmark* drawer = manager != nullptr ? manager->skidmarks[0].Resolve() : nullptr;
        return drawer != nullptr ? drawer->numMarks : -1;
    }
};

TEST_F(MotorcycleDrivingTest, AcceleratesLeansIntoATurnAndBrakesToAStandWithoutFallingOver) {
    Drive(0.0f, 1.0f, 5.0f);
    EXPECT_EQ(bike->gear, 1);
    EXPECT_GT(ForwardSpeed(), 8.0f);
    EXPECT_TRUE(bike->isGrounded);

    const float headingBefore = bike->GetTransform().GetEulerAngles().y;
    Drive(1.0f, 0.5f, 3.0f);
    const float turned = Mathf::DeltaAngle(headingBefore, bike->GetTransform().GetEulerAngles().y);
    EXPECT_GT(turned, 90.0f) << "a right turn at full lock";
    // The visible body leans into the turn; the physics body stays upright.
    EXPECT_LT(bike->leaningAngle, -20.0f);
    EXPECT_GT(bike->GetTransform().GetUp().y, 0.99f);
    EXPECT_TRUE(frontWheel->wheelCollider->isGrounded());
    EXPECT_TRUE(rearWheel->wheelCollider->isGrounded());

    // Pulling back brakes while rolling forward (and would reverse once stopped): count the steps to a stand.
    int steps = 0;
    while (ForwardSpeed() > 0.5f && steps < 200) {
        Drive(0.0f, -1.0f, Time::fixedDeltaTime());
        ++steps;
    }
    EXPECT_LT(static_cast<float>(steps) * Time::fixedDeltaTime(), 2.0f)
        << "from about 8 m/s to a stand within two seconds";
    Drive(0.0f, 0.0f, 1.0f);
    EXPECT_LT(std::fabs(ForwardSpeed()), 0.6f);
    EXPECT_GT(bike->GetTransform().GetUp().y, 0.99f);
    EXPECT_FALSE(bike->isOverturned);
}

TEST_F(MotorcycleDrivingTest, HardBrakingLaysSkidMarksAndGentleRidingDoesNot) {
    // A gentle throttle keeps both tyres under the ground's skid threshold of 0.25 slip.
    float highestSlip = 0.0f;
    for (int i = 0; i < 200; ++i) {
        Drive(0.0f, 0.1f, Time::fixedDeltaTime());
        highestSlip = std::max({highestSlip, frontWheel->totalSlip, rearWheel->totalSlip});
    }
    EXPECT_LT(highestSlip, 0.25f);
    EXPECT_EQ(MarksLaid(*rearWheel), 0);
    ASSERT_GT(ForwardSpeed(), 3.0f);

    // Locked wheels slide: slip ratio -1, so the smoothed slip passes the threshold and both wheels lay marks.
    Drive(0.0f, -1.0f, 0.5f);
    EXPECT_FLOAT_EQ(rearWheel->wheelHit.forwardSlip, -1.0f);
    EXPECT_GT(rearWheel->totalSlip, 0.25f);
    EXPECT_GE(rearWheel->lastSkidmark, 0);
    EXPECT_GT(MarksLaid(*rearWheel), 3);
    EXPECT_GT(MarksLaid(*frontWheel), 3);
}

TEST_F(MotorcycleDrivingTest, AFullLockTurnAtSpeedSetsTheFrontSlipFlagAndAGentleOneDoesNot) {
    Drive(0.0f, 1.0f, 4.0f);
    Drive(0.3f, 0.3f, 1.0f);
    EXPECT_FALSE(bike->IsUnderSteering);
    EXPECT_FALSE(bike->isESPWorking);
    Drive(1.0f, 0.3f, 0.5f);
    EXPECT_GE(std::fabs(bike->frontSlip), bike->ESPThreshold * 0.9f);
}

}  // namespace
