// Driving a taken-over car: the enter and exit timelines with the car camera, the car controls, the car's own
// camera values and minimap item, the hero set down beside the car, and the removal of a left reward car.
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "gameplay/CheckDistance.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "packages/car/CarChaseCamera.h"
#include "packages/car/CarController.h"
#include "packages/minimap/bl_MiniMap.h"
#include "packages/minimap/bl_MiniMapItem.h"
#include "packages/thirdperson/vThirdPersonCamera.h"
#include "packages/traffic/TrafficVehicle.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameplaySceneBuilder.h"
#include "world/CarHandler.h"
#include "world/DccCamPosition.h"
#include "world/UIManager.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::GameplaySceneBuilder;

namespace {

const Vector3 kCarPosition(10.0f, 0.5f, 5.0f);
const Quaternion kCarRotation = Quaternion::Euler(0.0f, 90.0f, 0.0f);

// Both points are taken by value, so flattening them leaves the caller's vectors alone. Height is
// ignored because hero and car need not share it: (10, 0, 5) and (10, 0.5, 5) are at distance 0.
float FlatDistance(Vector3 a, Vector3 b) {
    a.y = 0.0f;
    b.y = 0.0f;
    return Vector3::Distance(a, b);
}

// Adds what a drive needs beyond the bare entry: a car camera with its canvas, a minimap and a
// template that has a car controller. The camera, the canvas and the exit button start switched
// off and the player's canvas starts on, so each later check sees a real change.
class UIManagerDrivingTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        scene_ = GameplaySceneBuilder::Load();
        Tick();
        PlayerSkinsHandler& hub = *scene_.hub;
        hub.SelectedPlayer->GetTransform().SetPosition(Vector3(8.0f, 0.0f, 5.0f));
        hub.PlayerTouchPad = Ref<Image>(GameObject::Create("PlayerTouchPad").AddComponent<Image>());
        hub.VehicleTouchPad = Ref<GameObject>(GameObject::CreateInactive("VehicleTouchPad"));
        hub.PlayerCanvas = Ref<GameObject>(GameObject::Create("PlayerCanvas"));
        hub._bl_MiniMap = Ref<bl_MiniMap>(GameObject::Create("MiniMap").AddComponent<bl_MiniMap>());

        GameObject& car = GameObject::Create("Taxi");
        car.SetTag("TrafficCar");
        car.GetTransform().SetPosition(kCarPosition);
        car.GetTransform().SetRotation(kCarRotation);
        car.AddComponent<TrafficVehicle>();
        car_ = Ref<GameObject>(car);

        UIManager& cars = *scene_.uiManager;
        GameObject& cameraObject = GameObject::CreateInactive("CarCamera");
        cars.DCC_Camera = Ref<CarChaseCamera>(cameraObject.AddComponent<CarChaseCamera>());
        cars.DCC_Canvas = Ref<GameObject>(GameObject::CreateInactive("DCC_Canvas"));
        cars.DCCCarExitButton = Ref<GameObject>(GameObject::CreateInactive("DCCCarExitButton"));
        cars.DCCCarEnterButton = Ref<GameObject>(GameObject::Create("DCCCarEnterButton"));
        cars.TraficCarPos = Ref<Transform>(car.GetTransform());
        cars.PickedTraficCarModel = car_;
        // An ordinary car by default; the removal test replaces it with a reward template where a
        // case asks for one.
        cars.DCCTraficCarModel = Ref<GameObject>(MakeModel(false));
        log().Clear();
    }

    // A drivable template: body, car controller, camera values, minimap item; a reward car with a CarHandler.
    static GameObject& MakeModel(bool reward) {
        GameObject& model = GameObject::CreateInactive(reward ? "RewardCar" : "DrivableTaxi");
        model.AddComponent<Rigidbody>().SetMass(1200.0f);
        model.AddComponent<BoxCollider>().SetSize(Vector3(2.0f, 1.5f, 4.5f));
        model.AddComponent<CarController>();
        DccCamPosition& values = model.AddComponent<DccCamPosition>();
        // Three different numbers, so a mix-up of distance, reverse distance and height on the way
        // to the camera is noticed. The 7.5 is expected twice, as the camera's current and its
        // default distance.
        values.Distance = 7.5f;
        values.RevDistance = 9.0f;
        values.Hight = 2.5f;
        model.AddComponent<bl_MiniMapItem>();
        if (reward) {
            model.AddComponent<CarHandler>();
        }
        return model;
    }

    PlayerSkinsHandler& hub() { return *scene_.hub; }
    UIManager& cars() { return *scene_.uiManager; }
    GameObject& hero() { return *hub().SelectedPlayer; }

    GameplaySceneBuilder::Scene scene_;
    Ref<GameObject> car_;
};

TEST_F(UIManagerDrivingTest, HalfASecondAfterEnteringTheCarCameraAndTheCarsControlsTakeOver) {
    cars().EnterTraficCar();
    GameObject* copy = cars().LastInstantiatedTrafficCarModel.Resolve();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().GetPosition(), kCarPosition + Vector3::up);
    EXPECT_EQ(copy->GetTransform().GetRotation(), kCarRotation);
    EXPECT_TRUE(copy->GetComponent<Rigidbody>()->IsKinematic());
    // The copy already stands in the street, but the view stays with the hero until the hand-over.
    EXPECT_FALSE(cars().DCC_Camera->GetGameObject().IsActiveSelf());

    RunFor(0.4);
    // IsInvoking finds a delayed call by its name, so the strings used in these tests have to
    // change together with the names the UI manager schedules.
    EXPECT_TRUE(cars().IsInvoking("enter"));
    EXPECT_FALSE(copy->GetComponent<CarController>()->engineRunning);
    RunFor(0.2);

    CarChaseCamera& camera = *cars().DCC_Camera;
    const CarController& controller = *copy->GetComponent<CarController>();
    EXPECT_EQ(cars().CurrentDccCar, Ref<GameObject>(*copy));
    EXPECT_TRUE(camera.GetGameObject().IsActiveSelf());
    EXPECT_EQ(camera.playerCar, Ref<Transform>(copy->GetTransform()));
    EXPECT_FLOAT_EQ(camera.distance, 7.5f);
    EXPECT_FLOAT_EQ(camera.defaultDistance, 7.5f);
    EXPECT_FLOAT_EQ(camera.reverseDistance, 9.0f);
    EXPECT_FLOAT_EQ(camera.height, 2.5f);
    EXPECT_TRUE(cars().DCC_Canvas->IsActiveSelf());
    EXPECT_FALSE(scene_.camera->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(hub().PlayerCanvas->IsActiveSelf());
    EXPECT_TRUE(controller.IsEnabled());
    EXPECT_TRUE(controller.canControl);
    EXPECT_TRUE(controller.engineRunning);
    // Being non-kinematic and without constraints are both needed: a released body with a frozen
    // axis would still not drive freely.
    EXPECT_FALSE(copy->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_EQ(copy->GetComponent<Rigidbody>()->GetConstraints(), RigidbodyConstraints::None);
    // The driven car becomes the map's target, and its own map item is switched off for the drive.
    EXPECT_FALSE(copy->GetComponent<bl_MiniMapItem>()->IsEnabled());
    EXPECT_EQ(hub()._bl_MiniMap->Target, Ref<Transform>(copy->GetTransform()));
    EXPECT_TRUE(cars().IsInvoking("EnableWeapons"));
    EXPECT_FALSE(hero().IsActiveSelf()) << "a car without seats carries the hero inside";

    // Moving the car from x = 10 to x = 30 shows that the hidden hero is carried along. Otherwise
    // everything measured from the hero would stay at the place of entry.
    copy->GetTransform().SetPosition(Vector3(30.0f, 0.5f, 5.0f));
    Tick();
    EXPECT_LT(FlatDistance(hero().GetTransform().GetPosition(), copy->GetTransform().GetPosition()), 1e-3f);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

TEST_F(UIManagerDrivingTest, LeavingParksTheCarAndSetsTheHeroDownThreeMetersToItsLeftHalfASecondLater) {
    cars().EnterTraficCar();
    RunFor(0.6);
    GameObject* copy = cars().CurrentDccCar.Resolve();
    ASSERT_NE(copy, nullptr);

    // The call only schedules the way back. The hero stays hidden at 0.4 s and is back at 0.6 s,
    // on either side of the half second.
    cars().ExitCurrentVehicle();
    EXPECT_TRUE(cars().IsInvoking("DelayVehicleExit"));
    RunFor(0.4);
    EXPECT_FALSE(hero().IsActiveSelf()) << "the hand-over back waits half a second";
    RunFor(0.2);

    // The spot is worked out from where the car is now, not from kCarPosition, since the released
    // car may have moved. At a yaw of 90 degrees its right is -z, so three meters to the left of
    // (10, 5) on the ground is about (10, 8).
    const Transform& carTransform = copy->GetTransform();
    EXPECT_TRUE(hero().IsActiveSelf());
    // A hero left as a child of the car would go on moving with it, and would be lost if the car
    // were removed.
    EXPECT_EQ(hero().GetTransform().GetParent(), nullptr);
    EXPECT_LT(
        FlatDistance(hero().GetTransform().GetPosition(), carTransform.GetPosition() - carTransform.GetRight() * 3.0f),
        0.01f);
    // The hero does not take over the car's 90 degree yaw.
    EXPECT_EQ(hero().GetTransform().GetRotation(), Quaternion::identity);
    const CarController& controller = *copy->GetComponent<CarController>();
    EXPECT_FALSE(controller.IsEnabled());
    EXPECT_FALSE(controller.canControl);
    EXPECT_FALSE(controller.engineRunning);
    EXPECT_TRUE(copy->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_FALSE(cars().DCC_Camera->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(cars().DCC_Canvas->IsActiveSelf());
    EXPECT_TRUE(scene_.camera->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(hub().PlayerCanvas->IsActiveSelf());
    EXPECT_EQ(hub()._bl_MiniMap->Target, Ref<Transform>(hero().GetTransform()));
    // The removal is scheduled even for this ordinary car, which then stays. Whether a car goes
    // depends on its CarHandler and on EnterCarBool, as the cases below show.
    EXPECT_TRUE(cars().IsInvoking("RemoveTrafficVehicle"));
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

// Reward chooses a template with a CarHandler, ReEnter raises EnterCarBool during the wait, and
// CopyRemoved is the expected outcome. A car goes only when the first holds and the second does
// not.
struct RemovalCase {
    const char* Name;
    bool Reward;
    bool ReEnter;
    bool CopyRemoved;
};

const RemovalCase kRemovalCases[] = {
    {"a left reward car is removed 1.5 s after the hand-over", true, false, true},
    {"a car without a CarHandler stays in the street", false, false, false},
    {"getting into a car again within the 1.5 s keeps the left one", true, true, false},
};

TEST_F(UIManagerDrivingTest, ALeftRewardCarIsRemovedUnlessTheHeroIsInACarAgain) {
    for (const RemovalCase& c : kRemovalCases) {
        SCOPED_TRACE(c.Name);
        // Each case builds its own scene, so it begins with its own taxi, camera and template.
        SetUp();
        GameObject& rewardPoint = GameObject::Create("RewardPoint");
        rewardPoint.AddComponent<CarHandler>();
        if (c.Reward) {
            // The touched object, the picked car and the template all change to the reward car.
            // The grant is needed as well, because without it an entry only asks for the reward
            // and no copy is made.
            cars().TraficCarPos = Ref<Transform>(rewardPoint.GetTransform());
            cars().PickedTraficCarModel = Ref<GameObject>(rewardPoint);
            cars().DCCTraficCarModel = Ref<GameObject>(MakeModel(true));
            cars().RewardVideo_SpawnCar = true;
        }
        cars().EnterTraficCar();
        RunFor(0.6);
        // A separate reference to the car being left, so the later checks do not depend on what
        // CurrentDccCar names by then. It turns invalid once the car is destroyed.
        const Ref<GameObject> left = cars().CurrentDccCar;
        ASSERT_TRUE(left.IsValid());
        cars().ExitCurrentVehicle();
        RunFor(0.6);

        if (c.ReEnter) {
            // Raising the flag is enough to stand for a new drive, because the removal looks at
            // EnterCarBool when its time comes.
            cars().EnterCarBool = true;
        }
        RunFor(1.4);
        EXPECT_TRUE(left.IsValid()) << "not before 1.5 s";
        // The removal is due 0.5 + 1.5 = 2.0 s after the exit, and this step takes the time since
        // then to 0.6 + 1.4 + 0.2 = 2.2 s.
        RunFor(0.2);

        EXPECT_EQ(!left.IsValid(), c.CopyRemoved);
        // SetUp shows this button and the entry hides it. It must stay hidden after the exit in
        // every case, whether the car was removed or kept.
        EXPECT_FALSE(cars().DCCCarEnterButton->IsActiveSelf());
        if (c.CopyRemoved) {
            // Checked only for a removed car; in the ordinary case the reward point was never
            // touched, so its being active would say nothing.
            EXPECT_TRUE(rewardPoint.IsActiveSelf()) << "the reward car is shown again";
            EXPECT_FALSE(cars().RewardVideo_SpawnCar);
        }
        TearDown();
    }
}

// No car is involved. The two lists work as opposites: true shows the On objects and hides the Off
// ones, false does the reverse, so each object starts in the state the first call has to change.
TEST_F(UIManagerDrivingTest, TheMotorcycleHudSwitchesTheCameraIntoItsRidingFollow) {
    GameObject& speedometer = GameObject::CreateInactive("Speedometer");
    GameObject& walkButtons = GameObject::Create("WalkButtons");
    cars().MotorcycleUI.UI_OnObj = {Ref<GameObject>(speedometer)};
    cars().MotorcycleUI.UI_OffObj = {Ref<GameObject>(walkButtons)};
    vThirdPersonCamera& camera = *scene_.camera;

    cars().Set_MotorcycleUI(true);
    EXPECT_TRUE(speedometer.IsActiveSelf());
    EXPECT_FALSE(walkButtons.IsActiveSelf());
    EXPECT_TRUE(camera.autoBehindTarget);
    EXPECT_FLOAT_EQ(camera.behindTargetSmoothRotation, 6.0f);
    EXPECT_EQ(camera.offsetMouse, (Vector2{5.0f, 10.0f}));

    cars().Set_MotorcycleUI(false);
    EXPECT_FALSE(speedometer.IsActiveSelf());
    EXPECT_TRUE(walkButtons.IsActiveSelf());
    EXPECT_FALSE(camera.autoBehindTarget);
    // Leaving the motorcycle must undo all camera values, not just the follow switch. The
    // smoothing goes from 6 back to 3 and the mouse offset from (5, 10) back to zero, or walking
    // would keep the riding view.
    EXPECT_FLOAT_EQ(camera.behindTargetSmoothRotation, 3.0f);
    EXPECT_FLOAT_EQ(camera.behindTargetDelay, 0.0f);
    EXPECT_EQ(camera.offsetMouse, Vector2{});
}

}  // namespace
