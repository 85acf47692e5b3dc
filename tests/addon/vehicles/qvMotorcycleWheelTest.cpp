/*
 * Checks a motorcycle wheel's skid marks, tyre smoke, skid sound, friction, steering and mass
 * without waiting for the physics to produce a skid. The first fixture builds a bike with an
 * asphalt floor and a distant grass box, and FakeHit writes a ground contact straight into the
 * rear wheel. Tests then set the slip, speed or brake input by hand and call a single update step,
 * so that step sees the state the test left. The ground index links the steps, because it picks
 * the smoke emitter, the skid clip and the friction values. The second fixture leaves building the
 * bike to its test.
 */
#include "addon/core/qvGroundData.h"
#include "addon/core/qvParticleEmitter.h"
#include "addon/core/qvSkidmark.h"
#include "addon/core/qvSkidmarkManager.h"
#include "addon/core/qvWheelExtension.h"
#include "addon/vehicles/qvMotorcycle.h"
#include "addon/vehicles/qvMotorcycleWheel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "tests/addon/vehicles/MotorcycleRig.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The wheel's per-step rules on a fake ground hit: the hit, slip and speed are set by hand, as the wheel collider
// would leave them, and the wheel's own steps are called directly.
class qvMotorcycleWheelTest : public MotorcycleRig {
protected:
    void SetUp() override {
        MotorcycleRig::SetUp();
        MakeBike();
        asphaltFloor = &MakeFloor(asphalt);
        // Placed 200 units along z, far from the contact point FakeHit uses, so the wheel is on
        // grass only when a test passes this box.
        grassFloor = &MakeBox("Grass", Vector3(0.0f, -0.5f, 200.0f), Vector3(10.0f, 1.0f, 10.0f));
        grassFloor->GetComponent<BoxCollider>()->SetSharedMaterial(Ref<PhysicMaterial>(grass));
    }

    // Stands the rear wheel on `ground` with these slips, the bike moving at `speed` m/s.
    void FakeHit(GameObject& ground, float forwardSlip, float sidewaysSlip, float speed) {
        rearWheel->isGrounded = true;
        // Starting from an empty hit clears what an earlier call left, since one test may fake
        // several contacts.
        rearWheel->wheelHit = WheelHit{};
        rearWheel->wheelHit.point = Vector3(0.0f, 0.0f, 1.0f);
        rearWheel->wheelHit.normal = Vector3::up;
        rearWheel->wheelHit.forwardSlip = forwardSlip;
        rearWheel->wheelHit.sidewaysSlip = sidewaysSlip;
        rearWheel->wheelHit.collider = Ref<Collider>(ground.GetComponent<BoxCollider>());
        // Looked up from the finished hit, so it must come after the collider is set. In the rig's
        // table asphalt is entry 0 and grass is entry 1.
        rearWheel->groundIndex =
            qvWheelExtension::GetGroundIndex(rearWheel->GetTransform(), rearWheel->wheelHit, groundTable);
        bike->velocityMagnitude = speed;
    }

    // The index is a ground entry, as there is one emitter for each. An emitter that does not
    // resolve counts as not running, and only its first particle system is looked at.
    [[nodiscard]] bool SmokeRuns(std::size_t index) const {
        const qvParticleEmitter* emitter = rearWheel->wheelSmokeEmitterList[index].Resolve();
        return emitter != nullptr && emitter->particleSystems[0]->emission().enabled;
    }

    GameObject* asphaltFloor = nullptr;
    GameObject* grassFloor = nullptr;
};

TEST_F(qvMotorcycleWheelTest, MarksAreLaidOnlyAboveTheSlipThresholdAndFasterThanOneMetreASecond) {
    struct Case {
        const char* name;
        float slip;  // forward and sideways alike, so the smoothed slip settles on it
        float speed;
        bool marks;
    };
    // The last case sits exactly on the speed limit: at 1 m/s no mark is laid, so the comparison
    // must stay strict.
    const Case cases[] = {
        {"skidding at speed", 0.6f, 5.0f, true},
        {"under the threshold", 0.2f, 5.0f, false},
        {"skidding at walking pace", 0.6f, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both fields carry over between steps, so they are reset for each case. A lastSkidmark of
        // -1 means no mark has been laid.
        rearWheel->totalSlip = 0.0f;
        rearWheel->lastSkidmark = -1;
        FakeHit(*asphaltFloor, c.slip, c.slip, c.speed);
        // Sixty steps of 0.02 s give 1.2 s, enough for the smoothed slip to come within 0.01 of
        // its target. The contact moves 0.1 a step, which is 5 m/s, so marks have a distance to
        // span.
        for (int i = 0; i < 60; ++i) {
            rearWheel->wheelHit.point.z += 0.1f;
            rearWheel->UpdateSkidMarks(0.02f);
        }
        EXPECT_NEAR(rearWheel->totalSlip, c.slip, 0.01f);
        EXPECT_EQ(rearWheel->lastSkidmark >= 0, c.marks);
    }
}

TEST_F(qvMotorcycleWheelTest, OnlyThePresentGroundsSmokeRunsAndOnlyWhileSkidding) {
    ASSERT_EQ(rearWheel->wheelSmokeEmitterList.size(), 2u) << "one emitter per ground entry";
    FakeHit(*grassFloor, 0.8f, 0.8f, 5.0f);
    // Set directly because the smoke step reads the smoothed slip, which FakeHit leaves alone.
    rearWheel->totalSlip = 0.8f;
    rearWheel->UpdateWheelSmoke();
    EXPECT_FALSE(SmokeRuns(0));
    EXPECT_TRUE(SmokeRuns(1));

    // The slip is still 0.8 here, so the change of ground alone must stop the grass emitter and
    // start the asphalt one in a single call.
    FakeHit(*asphaltFloor, 0.8f, 0.8f, 5.0f);
    rearWheel->UpdateWheelSmoke();
    EXPECT_TRUE(SmokeRuns(0));
    EXPECT_FALSE(SmokeRuns(1));

    rearWheel->totalSlip = 0.1f;
    rearWheel->UpdateWheelSmoke();
    EXPECT_FALSE(SmokeRuns(0));
    EXPECT_FALSE(SmokeRuns(1));
}

TEST_F(qvMotorcycleWheelTest, TheSkidSoundPlaysSilentlyAtLowSpeedAndStopsOnlyWithoutSlip) {
    AudioSource& source = *rearWheel->audioSource.Resolve();
    FakeHit(*grassFloor, 0.8f, 0.8f, 5.0f);
    rearWheel->totalSlip = 0.8f;
    rearWheel->UpdateAudio();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.clip, groundTable->groundFrictions[1].acSkid);
    // With a slip of 0.8 the expected volume is 0.4 and the pitch falls to 0.92.
    EXPECT_FLOAT_EQ(source.volume, 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(source.pitch, 1.0f - 0.2f * 0.4f);

    // Low speed only mutes the source; it keeps playing while the slip lasts. The drop in slip
    // below is what stops it.
    bike->velocityMagnitude = 0.5f;
    rearWheel->UpdateAudio();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.volume, 0.0f);

    rearWheel->totalSlip = 0.1f;
    rearWheel->UpdateAudio();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(qvMotorcycleWheelTest, TheHandBrakeHalvesTheRearWheelsStiffnessAndLeavesTheFront) {
    FakeHit(*asphaltFloor, 0.0f, 0.0f, 5.0f);
    bike->handBrakeInput = true;
    rearWheel->UpdateFrictions();
    // The front wheel gets no fake hit, so its index is set by hand. Both wheels then read the
    // same ground entry and differ only in whether the hand brake acts on them.
    frontWheel->groundIndex = 0;
    frontWheel->UpdateFrictions();
    EXPECT_FLOAT_EQ(rearWheel->wheelCollider->forwardFriction.stiffness, 0.5f);
    EXPECT_FLOAT_EQ(rearWheel->wheelCollider->sidewaysFriction.stiffness, 0.5f);
    EXPECT_FLOAT_EQ(frontWheel->wheelCollider->forwardFriction.stiffness, 1.0f);
    EXPECT_FLOAT_EQ(rearWheel->wheelCollider->wheelDampingRate, 1.0f) << "the ground's damping rate";
    // The curve's shape comes from the collider when there is no friction asset.
    EXPECT_FLOAT_EQ(rearWheel->wheelCollider->forwardFriction.extremumSlip, 0.4f);
}

TEST_F(qvMotorcycleWheelTest, SteeringIsAllOrNothingAndTheColliderSwitchDoesNothingTwice) {
    frontWheel->ApplySteering(0.0f, 30.0f, false);
    EXPECT_FLOAT_EQ(frontWheel->wheelCollider->steerAngle, 0.0f);
    // An input of 0.01 gives the full 30 degrees, not 0.3, so the input selects the angle and does
    // not scale it.
    frontWheel->ApplySteering(0.01f, 30.0f, false);
    EXPECT_FLOAT_EQ(frontWheel->wheelCollider->steerAngle, 30.0f);

    Collider& model = *frontWheel->wheelModelCollider.Resolve();
    EXPECT_FALSE(model.IsEnabled());
    // The repeated call must not flip the state back. The model collider and the wheel collider
    // take turns: one is enabled exactly when the other is not.
    frontWheel->SetWheelColliderEnable(false);
    frontWheel->SetWheelColliderEnable(false);
    EXPECT_TRUE(model.IsEnabled());
    EXPECT_FALSE(frontWheel->wheelCollider->IsEnabled());
    frontWheel->SetWheelColliderEnable(true);
    EXPECT_FALSE(model.IsEnabled());
    EXPECT_TRUE(frontWheel->wheelCollider->IsEnabled());
}

TEST_F(qvMotorcycleWheelTest, WheelMassIsTheRatioOfTheBodyShared) {
    // The two wheels split the share of the body's mass: 0.12 * 250 = 30, so 15 for each.
    EXPECT_FLOAT_EQ(rearWheel->wheelCollider->mass, 0.12f * 250.0f / 2.0f);
    EXPECT_FALSE(frontWheel->hasHandbrake);
}

}  // namespace

namespace {

// Uses the bare rig without the SetUp above, so a test can change the ground table before it calls
// MakeBike.
class qvMotorcycleWheelGuardTest : public MotorcycleRig {};

TEST_F(qvMotorcycleWheelGuardTest, AnEmptyGroundTableIsReportedAndTheWheelStillRuns) {
    // Has to happen before MakeBike, so that the wheel is set up against a table with no entries
    // and creates no emitters.
    groundTable->groundFrictions.clear();
    MakeBike();
    ExpectWarning("no ground table entries");
    // Slip and speed start above the levels at which the first test lays marks, so low starting
    // values do not account for the -1 below.
    rearWheel->totalSlip = 2.0f;
    bike->velocityMagnitude = 5.0f;
    rearWheel->UpdateWheelCollider(0.02f);
    EXPECT_EQ(rearWheel->lastSkidmark, -1);
    EXPECT_TRUE(rearWheel->wheelSmokeEmitterList.empty());
    log().Clear();
}

}  // namespace
