/*
 * Checks that vehicle components survive being written to scene data and read back, and that
 * operations can be found by their names. One test covers fresh components from a list of type
 * names; another spawns the Motorbike asset, round-trips the fields of its motorcycle and then
 * compares chosen tuning values and references. The last one looks up operation names that scene
 * bindings refer to as text.
 */
#include "addon/core/qvGroundData.h"
#include "addon/core/qvSkidmarkManager.h"
#include "addon/core/qvWheelFrictionData.h"
#include "addon/vehicles/qvMotorcycle.h"
#include "addon/vehicles/qvMotorcycleInput.h"
#include "addon/vehicles/qvMotorcycleWheel.h"
#include "addon/vehicles/qvSpeedometer.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/physics/WheelCollider.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ReflectionRoundTrip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

using VehiclesReflectionTest = testing_support::EngineFixture;

// Every concrete class of the vehicle core and the motorcycle, with whatever a fresh one holds.
const char* const kTypeNames[] = {
    "qvEngineSound",
    "qvSkidmark",
    "qvSkidmarkManager",
    "qvMotorcycle",
    "qvMotorcycleWheel",
    "qvMotorcycleRearAxle",
    "qvMotorcycleShockAbsorber",
    "qvMotorcycleInput",
    "qvBoostPlayer",
    "qvBoostOneShotPlayer",
    "qvBoostExplostionPlayer",
    "qvExhaustManager",
    "qvGroundSmokeEmitter",
    "qvBrakeLight",
    "qvHeadLight",
    "qvSpeedometer",
    "qvVehicleStatus",
    "qvVehicleGetOnOff",
    "qvMotorcycleRiderBasic",
    "qvMotorcycleRiderMelee",
    "qvMotorcycleRiderShooter",
    "qvVehicleAssistant",
    "qvVehicleRider",
    "qvVehicleRiderMelee",
    "qvVehicleRiderShooter",
    "qvDrawHideShooterWeapons",
    "WheelCollider",
    "MeshFilter",
};

TEST_F(VehiclesReflectionTest, EveryTableCarriesAFreshComponentThroughSceneData) {
    // Covers just the types named in the list above, so a new component class has to be added
    // there by hand to be tested.
    testing_support::ExpectFreshComponentsRoundTrip(kTypeNames);
}

TEST_F(VehiclesReflectionTest, TheShippedMotorbikeCarriesItsWiringAndTuningThroughSceneData) {
    // The asset is looked up by name. The assertion stops the test before an invalid reference is
    // dereferenced, and prints the log to show why loading failed.
    Ref<GameObject> motorbike = Assets::Find<GameObject>("Motorbike");
    ASSERT_TRUE(motorbike.IsValid()) << log().Dump();
    GameObject& bike = Instantiate(*motorbike, Vector3(0.0f, 0.62f, 0.0f), Quaternion::identity);
    // Runs one frame so that the components have started before their fields and references are
    // read.
    RunFrames(1);
    qvMotorcycle& motorcycle = *bike.GetComponent<qvMotorcycle>();
    // The field names are asked of the motorcycle itself rather than listed here, so this check
    // needs no upkeep when its fields change.
    testing_support::ExpectFieldsRoundTrip(motorcycle, testing_support::GetFieldNames(motorcycle));

    // The Parts' tuning, untouched by the template.
    EXPECT_FLOAT_EQ(motorcycle.maxMotorTorque, 2500.0f);
    // This and the speeds below are values that other behaviour is built on: a brake input of 0.6,
    // for example, gives 3000 at this maximum.
    EXPECT_FLOAT_EQ(motorcycle.maxBrakeTorque, 5000.0f);
    EXPECT_FLOAT_EQ(motorcycle.maxSpeed.max, 30.0f);
    EXPECT_FLOAT_EQ(motorcycle.boostSpeed.max, 50.0f);
    EXPECT_FLOAT_EQ(motorcycle.ESPThreshold, 0.5f);
    EXPECT_FLOAT_EQ(motorcycle.maxStamina.origin, 500.0f);

    // Its own parts: two wheels, front steered, rear driven; the data assets and the gauge.
    ASSERT_EQ(motorcycle.wheelList.size(), 2u);
    EXPECT_TRUE(motorcycle.wheelList[0]->isFrontWheel && motorcycle.wheelList[0]->hasSteer);
    EXPECT_TRUE(motorcycle.wheelList[1]->hasPower && motorcycle.wheelList[1]->hasHandbrake);
    ASSERT_TRUE(motorcycle.groundData.IsValid());
    EXPECT_EQ(motorcycle.groundData->groundFrictions.size(), 2u);
    EXPECT_FLOAT_EQ(motorcycle.groundData->groundFrictions[0].slip, 0.25f);
    ASSERT_TRUE(motorcycle.wheelFrictionData.IsValid());
    EXPECT_FLOAT_EQ(motorcycle.wheelFrictionData->sideways.asymptoteValue, 0.75f);
    EXPECT_TRUE(motorcycle.speedometer.IsValid());
    EXPECT_TRUE(motorcycle.wheelList[1]->skidmarkManager.IsValid());
    EXPECT_EQ(motorcycle.wheelList[1]->wheelSmokeEmitterList.size(), 2u);
    // The input must point at the motorcycle of this very instance. A reference still aimed at the
    // template would steer the wrong object.
    EXPECT_EQ(bike.GetComponent<qvMotorcycleInput>()->vc, Ref<qvMotorcycle>(&motorcycle));
    // Covers the whole test up to here, so a warning raised while loading, spawning or
    // round-tripping fails it as well.
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

TEST_F(VehiclesReflectionTest, SceneBindingsReachTheMotorcycleOperationsByName) {
    // Bindings hold these names as text, so renaming a method would still compile while the
    // binding no longer found its target. This check turns such a rename into a failing test.
    const std::vector<std::string> operations = testing_support::GetOperationNames("qvMotorcycle");
    for (const char* name : {"EngineOn", "EngineOff", "Jump", "SetGear", "LaunchGun", "UpdateFlip",
                             "AutoRecoverOverturned", "ChangeStamina"}) {
        EXPECT_NE(std::find(operations.begin(), operations.end(), name), operations.end()) << name;
    }
    const std::vector<std::string> status = testing_support::GetOperationNames("qvVehicleStatus");
    // Looked up on the status component, which has an operation table of its own.
    EXPECT_NE(std::find(status.begin(), status.end(), "DelayedDeactivate"), status.end());
}

}  // namespace
