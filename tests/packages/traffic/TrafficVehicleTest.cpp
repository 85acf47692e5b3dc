/*
 * Runs two cars through one frame to tell removal from stopping: the removed car's object
 * disappears at Tick, the stopped one stays in the world with only its driving flag cleared.
 */
#include "packages/traffic/TrafficVehicle.h"

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using TrafficVehicleTest = testing_support::EngineFixture;

TEST_F(TrafficVehicleTest, RemovingTwiceTakesTheCarOutOnceAndStoppingKeepsItInTheWorld) {
    GameObject& removed = GameObject::Create("RemovedCar");
    TrafficVehicle& leaving = removed.AddComponent<TrafficVehicle>();
    GameObject& stopped = GameObject::Create("StoppedCar");
    TrafficVehicle& parked = stopped.AddComponent<TrafficVehicle>();
    const Ref<GameObject> removedRef(removed);
    const Ref<GameObject> stoppedRef(stopped);

    // The second call comes before any Tick, so it meets a car already marked as removed but still
    // alive, and leaving can still be read below.
    leaving.RemoveVehicle();
    leaving.RemoveVehicle();
    parked.StopDriving();
    EXPECT_TRUE(removedRef.IsValid()) << "gone at the end of the frame, not at once";
    EXPECT_TRUE(leaving.isRemoved);
    EXPECT_FALSE(leaving.isDriving);
    Tick();

    // After Tick, leaving belongs to a destroyed object and must not be touched, so the checks go
    // through the Refs.
    EXPECT_FALSE(removedRef.IsValid());
    ASSERT_TRUE(stoppedRef.IsValid());
    EXPECT_FALSE(stoppedRef->GetComponent<TrafficVehicle>()->isDriving);
    EXPECT_FALSE(stoppedRef->GetComponent<TrafficVehicle>()->isRemoved);
}

}  // namespace
