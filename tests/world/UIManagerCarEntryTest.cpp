/*
 * Takes over street cars through the UI manager in a loaded gameplay scene and checks what changes
 * at the call itself and what changes at the hand-over half a second later. The tests start from
 * the same staged street, call EnterTraficCar or ExitCurrentVehicle, advance time with RunFor and
 * then read the car copy, the buttons, the touch pads and the hub components that follow the
 * player. CurrentDccCar is filled by the hand-over, so a test that needs the driven car has to run
 * past the half second first. The other cases cut an entry short, use reward cars, take references
 * away or destroy the copy while the hand-over is pending.
 */
#include "world/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Outline.h"
#include "engine/ui/Image.h"
#include "gameplay/CheckDistance.h"
#include "gameplay/DistanceTracker.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/SuperHero_CharacterController.h"
#include "packages/traffic/TrafficVehicle.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameplaySceneBuilder.h"
#include "world/CarHandler.h"
#include "world/DummyRobots.h"
#include "world/PedestrianManager.h"
#include "world/VehicleSpawner.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using testing_support::GameplaySceneBuilder;

namespace {

// Neither value is a default, so a copy left at the origin or unturned fails the pose checks. With
// one unit of lift the copy is expected at (10, 1.5, 5).
const Vector3 kCarPosition(10.0f, 0.5f, 5.0f);
const Quaternion kCarRotation = Quaternion::Euler(0.0f, 70.0f, 0.0f);

// The gameplay scene with a traffic car touched by the hero: the UI manager points at it and at its drivable
// template, the entry and exit buttons and the touch pads are on screen.
class UIManagerCarEntryTest : public testing_support::EngineFixture {
protected:
    // The Tick straight after loading lets the first frame pass before anything is staged, because
    // the staging already goes through the hub's SelectedPlayer and replaces references on both
    // the hub and the UI manager.
    void SetUp() override {
        scene_ = GameplaySceneBuilder::Load();
        Tick();
        hub().SelectedPlayer->GetTransform().SetPosition(Vector3(8.0f, 0.0f, 5.0f));

        GameObject& car = GameObject::Create("Taxi");
        car.SetTag("TrafficCar");
        car.GetTransform().SetPosition(kCarPosition);
        car.GetTransform().SetRotation(kCarRotation);
        car.AddComponent<TrafficVehicle>();
        marker_ = Ref<DummyRobots>(car.AddComponent<DummyRobots>());
        car_ = Ref<GameObject>(car);

        // The template is inactive, so finding its copy active after an entry shows that the entry
        // switched the copy on.
        GameObject& model = GameObject::CreateInactive("DrivableTaxi");
        model.AddComponent<Rigidbody>().SetMass(1200.0f);
        model.AddComponent<BoxCollider>().SetSize(Vector3(2.0f, 1.5f, 4.5f));
        model_ = Ref<GameObject>(model);

        UIManager& cars = uiManager();
        // Entry needs both this reference and the template below it. The missing-reference test
        // removes one of them at a time and expects a warning and no other change.
        cars.TraficCarPos = Ref<Transform>(car.GetTransform());
        cars.DCCTraficCarModel = model_;
        cars.PickedTraficCarModel = car_;
        // Every button and pad starts in the state opposite to the one an entry should leave: the
        // enter buttons are shown and the exit button is hidden. A check after the entry can
        // therefore only pass if something was switched.
        cars.TraficCarEnterButton = Ref<GameObject>(GameObject::Create("TraficCarEnterButton"));
        cars.DCCCarEnterButton = Ref<GameObject>(GameObject::Create("DCCCarEnterButton"));
        cars.DCCCarExitButton = Ref<GameObject>(GameObject::CreateInactive("DCCCarExitButton"));

        PlayerSkinsHandler& handler = hub();
        GameObject& pad = GameObject::Create("PlayerTouchPad");
        handler.PlayerTouchPad = Ref<Image>(pad.AddComponent<Image>());
        handler.VehicleTouchPad = Ref<GameObject>(GameObject::CreateInactive("VehicleTouchPad"));
        handler.SpwanBullButton = Ref<GameObject>(GameObject::Create("SpwanBullButton"));
        handler.HelicopterButton = Ref<GameObject>(GameObject::Create("HelicopterButton"));
        handler.CarShootingButton = Ref<GameObject>(GameObject::CreateInactive("CarShootingButton"));
        // Clearing comes last, so warnings logged while loading and staging do not count against
        // the test that expects none.
        log().Clear();
    }

    [[nodiscard]] PlayerSkinsHandler& hub() { return *scene_.hub; }
    [[nodiscard]] UIManager& uiManager() { return *scene_.uiManager; }
    // Built anew on each call from the currently selected player, so a comparison follows the
    // selection instead of a reference remembered from SetUp.
    [[nodiscard]] Ref<Transform> HeroTransform() { return Ref<Transform>(hub().SelectedPlayer->GetTransform()); }

    // Whatever the entry hides; each is on screen before it.
    [[nodiscard]] std::vector<Ref<GameObject>> HiddenOnEntry() {
        // The references are copied into the list, so a test can take it before the entry and walk
        // the same objects afterwards. The ability buttons are added from the hub's own array,
        // which keeps the list right when the scene has more or fewer of them.
        std::vector<Ref<GameObject>> hidden{uiManager().TraficCarEnterButton, uiManager().DCCCarEnterButton,
                                            hub().MotorCycleSpwanButton, hub().SpwanBullButton, hub().HelicopterButton};
        for (const Ref<GameObject>& button : hub()._AbilitiesButon.AbilititesButtons) {
            hidden.push_back(button);
        }
        return hidden;
    }

    GameplaySceneBuilder::Scene scene_;
    Ref<GameObject> car_;
    Ref<DummyRobots> marker_;
    Ref<GameObject> model_;
};

TEST_F(UIManagerCarEntryTest, EnteringATrafficCarSwapsItForADrivableCopyAndHandsTheFollowersToItHalfASecondLater) {
    const std::vector<Ref<GameObject>> hidden = HiddenOnEntry();
    UIManager& cars = uiManager();

    cars.EnterTraficCar();

    // These checks run before any Tick, so they pin what the call does on the spot. The touched
    // car still exists here and is merely switched off, which is why it can still be read through
    // car_.
    EXPECT_FALSE(car_->IsActiveSelf());
    EXPECT_TRUE(marker_->PickedUp);
    EXPECT_TRUE(cars.EnterCarBool);
    GameObject* copy = cars.LastInstantiatedTrafficCarModel.Resolve();
    ASSERT_NE(copy, nullptr);
    // The player must get a copy; driving the template itself would use it up for later entries.
    EXPECT_NE(copy, model_.Resolve());
    EXPECT_TRUE(copy->IsActiveInHierarchy());
    EXPECT_EQ(copy->GetTransform().GetPosition(), kCarPosition + Vector3::up);
    EXPECT_EQ(copy->GetTransform().GetRotation(), kCarRotation);
    // A kinematic body is not moved by gravity or collisions, so the copy holds its raised pose
    // until the hand-over releases it.
    EXPECT_TRUE(copy->GetComponent<Rigidbody>()->IsKinematic());
    for (const Ref<GameObject>& button : hidden) {
        SCOPED_TRACE(button->GetName());
        EXPECT_FALSE(button->IsActiveSelf());
    }
    EXPECT_FALSE(hub().PlayerTouchPad->IsEnabled());
    EXPECT_TRUE(hub().VehicleTouchPad->IsActiveSelf());
    EXPECT_TRUE(hub()._SuperHeroController->VehicleFocus);

    Tick();
    EXPECT_FALSE(car_.IsValid()) << "the touched car leaves the traffic system";

    // The looks at 0.4 s and 0.6 s lie on either side of the 0.5 s delay, each with a tenth of a
    // second to spare, so the extra Tick above and the length of a frame do not tip the result.
    RunFor(0.4);
    EXPECT_FALSE(cars.CurrentDccCar.IsValid()) << "the hand-over waits half a second";
    EXPECT_EQ(hub()._CheckDistance->player, HeroTransform());
    EXPECT_TRUE(copy->GetComponent<Rigidbody>()->IsKinematic());

    RunFor(0.2);
    // All four followers must point at this one transform. Leaving one on the hero would make it
    // measure from a place the player has driven away from.
    const Ref<Transform> driven(copy->GetTransform());
    EXPECT_EQ(cars.CurrentDccCar, cars.LastInstantiatedTrafficCarModel);
    EXPECT_FALSE(copy->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_TRUE(cars.DCCCarExitButton->IsActiveSelf());
    EXPECT_EQ(hub()._CheckDistance->player, driven);
    EXPECT_EQ(hub()._PedestrianManager->player, driven);
    EXPECT_EQ(hub()._VehicleSpawner->player, driven);
    EXPECT_EQ(hub()._DistanceTracker->carTransform, driven);
    EXPECT_TRUE(hub()._DistanceTracker->isTracking);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

TEST_F(UIManagerCarEntryTest, LeavingTheCarGivesTheHeroBackWhatTheEntryTook) {
    uiManager().EnterTraficCar();
    // Each 0.6 s run covers one half-second wait: the first lets the entry finish, the second lets
    // the exit finish. An exit called without the first run would cancel a pending entry, which is
    // a different case tested below.
    RunFor(0.6);
    GameObject* copy = uiManager().CurrentDccCar.Resolve();
    ASSERT_NE(copy, nullptr);

    uiManager().ExitCurrentVehicle();
    RunFor(0.6);

    EXPECT_FALSE(uiManager().EnterCarBool);
    EXPECT_FALSE(uiManager().DCCCarExitButton->IsActiveSelf());
    EXPECT_EQ(hub()._CheckDistance->player, HeroTransform());
    EXPECT_EQ(hub()._PedestrianManager->player, HeroTransform());
    EXPECT_EQ(hub()._VehicleSpawner->player, HeroTransform());
    EXPECT_FALSE(hub()._DistanceTracker->isTracking);
    EXPECT_TRUE(hub().PlayerTouchPad->IsEnabled());
    EXPECT_FALSE(hub().VehicleTouchPad->IsActiveSelf());
    EXPECT_FALSE(hub()._SuperHeroController->VehicleFocus);
    // The template has no CarHandler, so this is an ordinary car and leaving it does not remove
    // it.
    EXPECT_TRUE(uiManager().CurrentDccCar.IsValid()) << "the left car stays in the street";
}

// The exit comes 0.2 s into the wait, so the entry's hand-over is still 0.3 s away. Running a full
// second passes both that moment and the exit's own half second, so a hand-over that was not
// cancelled would show up as a valid CurrentDccCar.
TEST_F(UIManagerCarEntryTest, LeavingBeforeTheHandOverKeepsThePlayerOnFoot) {
    uiManager().EnterTraficCar();
    RunFor(0.2);

    uiManager().ExitCurrentVehicle();
    RunFor(1.0);

    EXPECT_FALSE(uiManager().EnterCarBool);
    EXPECT_FALSE(uiManager().CurrentDccCar.IsValid());
    EXPECT_FALSE(uiManager().DCCCarExitButton->IsActiveSelf());
    EXPECT_EQ(hub()._CheckDistance->player, HeroTransform());
    EXPECT_FALSE(hub()._DistanceTracker->isTracking);
    EXPECT_TRUE(hub().PlayerTouchPad->IsEnabled());
}

TEST_F(UIManagerCarEntryTest, AnExitOnFootChangesNeitherTheTouchPadsNorTheHerosFocus) {
    hub()._SuperHeroController->VehicleFocus = true;  // a power is running
    const Ref<Transform> bull(GameObject::Create("Bull").GetTransform());
    // The follower is pointed at something other than the hero on purpose. An exit that always
    // restored the hero would overwrite it, and so take the pedestrians away from whatever the
    // player is using.
    hub()._PedestrianManager->player = bull;

    uiManager().ExitCurrentVehicle();
    RunFor(0.6);

    EXPECT_TRUE(hub()._SuperHeroController->VehicleFocus);
    EXPECT_TRUE(hub().PlayerTouchPad->IsEnabled());
    EXPECT_EQ(hub()._PedestrianManager->player, bull);
}

TEST_F(UIManagerCarEntryTest, ARewardCarWithoutItsVideoOnlyAsksForTheReward) {
    // The CarHandler on the touched car is what makes it a reward car. RewardVideo_SpawnCar stays
    // false, so the entry stops after setting RewardCount and closing the panel.
    car_->AddComponent<CarHandler>();
    hub().VehicleRewardPannel->SetActive(true);
    const std::vector<Ref<GameObject>> hidden = HiddenOnEntry();

    uiManager().EnterTraficCar();
    // One second is twice the hand-over delay, so an entry that was only postponed would be caught
    // as well.
    RunFor(1.0);

    EXPECT_EQ(hub().RewardCount, UIManager::kRewardCarCase);
    EXPECT_FALSE(hub().VehicleRewardPannel->IsActiveSelf());
    EXPECT_TRUE(car_->IsActiveSelf());
    EXPECT_FALSE(marker_->PickedUp);
    EXPECT_FALSE(uiManager().EnterCarBool);
    EXPECT_FALSE(uiManager().LastInstantiatedTrafficCarModel.IsValid());
    EXPECT_FALSE(uiManager().CurrentDccCar.IsValid());
    for (const Ref<GameObject>& button : hidden) {
        SCOPED_TRACE(button->GetName());
        EXPECT_TRUE(button->IsActiveSelf());
    }
    EXPECT_EQ(hub()._CheckDistance->player, HeroTransform());
}

TEST_F(UIManagerCarEntryTest, AGrantedRewardCarIsEnteredOnceThenAsksForItsVideoAgain) {
    car_->AddComponent<CarHandler>();
    // The flag stands for a granted reward and lets one entry through. It is read again only after
    // the exit, so the test fixes that it is cleared by then, not which step clears it.
    uiManager().RewardVideo_SpawnCar = true;

    uiManager().EnterTraficCar();
    RunFor(0.6);
    ASSERT_TRUE(uiManager().CurrentDccCar.IsValid());
    uiManager().ExitCurrentVehicle();
    RunFor(0.6);

    EXPECT_FALSE(uiManager().RewardVideo_SpawnCar);
}

// The three flags are both input and expected result: they are written to the template's
// CarHandler and then compared with the collision damage, the spray and the shooting button after
// the hand-over.
struct CarSettingsCase {
    const char* Name;
    bool Tank;
    bool Boat;
    bool Weapon;
};

const CarSettingsCase kCarSettingsCases[] = {
    {"a plain reward car", false, false, false},    {"a tank turns its collision damage on", true, false, false},
    {"a boat shows its spray", false, true, false}, {"an armed car shows the shooting button", false, false, true},
    {"an armed tank", true, false, true},
};

// All cases share one scene, so each has to leave its car and wait out the exit before the next
// one starts.
TEST_F(UIManagerCarEntryTest, TheEnteredCarsSettingsTakeEffectAtTheHandOver) {
    for (const CarSettingsCase& c : kCarSettingsCases) {
        SCOPED_TRACE(c.Name);
        GameObject& model = GameObject::CreateInactive("RewardCar");
        model.AddComponent<Rigidbody>();
        CarHandler& settings = model.AddComponent<CarHandler>();
        settings.TankBool = c.Tank;
        settings.BoatBool = c.Boat;
        settings.EnableWeapon = c.Weapon;
        GameObject& spray = GameObject::CreateInactive("Spray");
        // The spray is a child of the template, so it is copied along with it, and the copy's
        // BoatParticle must name the copied child. For the boat case the copy's spray is on while
        // the template's stays off, which fails if both point at one object.
        spray.GetTransform().SetParent(&model.GetTransform());
        settings.BoatParticle = Ref<GameObject>(spray);
        GameObject& spawnPoint = GameObject::Create("RewardCarSpawnPoint");
        // Each case brings its own object to touch, because an entry leaves the earlier one
        // switched off or destroyed.
        uiManager().TraficCarPos = Ref<Transform>(spawnPoint.GetTransform());
        uiManager().DCCTraficCarModel = Ref<GameObject>(model);
        // Granted anew for every case, since a grant is used up by one entry and exit.
        uiManager().RewardVideo_SpawnCar = true;
        // The button starts in the wrong state. For an unarmed car it is on and must be switched
        // off, for an armed one it is off and must be switched on.
        hub().CarShootingButton->SetActive(!c.Weapon);

        uiManager().EnterTraficCar();
        RunFor(0.6);

        const GameObject* copy = uiManager().CurrentDccCar.Resolve();
        ASSERT_NE(copy, nullptr);
        const CarHandler* copied = copy->GetComponent<CarHandler>();
        EXPECT_EQ(copied->EnableCollision, c.Tank);
        EXPECT_EQ(copied->BoatParticle->IsActiveSelf(), c.Boat);
        EXPECT_FALSE(settings.BoatParticle->IsActiveSelf()) << "the template keeps its own spray off";
        EXPECT_EQ(hub().CarShootingButton->IsActiveSelf(), c.Weapon);

        uiManager().ExitCurrentVehicle();
        RunFor(0.6);
    }
}

// The outline sits on the touched car and is read with no Tick in between, since the car and its
// components are gone after the next one.
TEST_F(UIManagerCarEntryTest, EnteringHidesTheLockedTargetsOutline) {
    Outline& outline = car_->AddComponent<Outline>();
    hub()._SuperHeroController->currentTarget = car_;

    uiManager().EnterTraficCar();

    EXPECT_FALSE(outline.IsEnabled());
}

struct MissingReferenceCase {
    const char* Name;
    bool ClearCar;
    bool ClearModel;
    const char* Warning;
};

const MissingReferenceCase kMissingReferenceCases[] = {
    {"no touched car", true, false, "TraficCarPos is unset or destroyed"},
    {"no drivable template", false, true, "DCCTraficCarModel is unset or destroyed"},
};

// The order of the cases matters: destroying the template cannot be undone, so that case is last.
// The first case only empties a reference, which the second sets again, and the car must come
// through it unchanged.
TEST_F(UIManagerCarEntryTest, AnEntryWithoutItsCarOrTemplateWarnsAndChangesNothing) {
    for (const MissingReferenceCase& c : kMissingReferenceCases) {
        SCOPED_TRACE(c.Name);
        if (c.ClearModel) {
            Object::Destroy(Ref<Object>(model_.Resolve()));
            Tick();
        }
        uiManager().TraficCarPos = c.ClearCar ? Ref<Transform>() : Ref<Transform>(car_->GetTransform());
        log().Clear();

        uiManager().EnterTraficCar();
        RunFor(1.0);

        EXPECT_TRUE(log().HasWarning(c.Warning)) << log().Dump();
        EXPECT_TRUE(car_->IsActiveSelf());
        EXPECT_FALSE(marker_->PickedUp);
        EXPECT_FALSE(uiManager().EnterCarBool);
        EXPECT_FALSE(uiManager().LastInstantiatedTrafficCarModel.IsValid());
        EXPECT_TRUE(hub().PlayerTouchPad->IsEnabled());
        EXPECT_TRUE(uiManager().TraficCarEnterButton->IsActiveSelf());
    }
}

TEST_F(UIManagerCarEntryTest, ACopyDestroyedBeforeTheHandOverPutsThePlayerBackOnFoot) {
    // The copy is destroyed while the hand-over is pending. The first 0.6 s reaches the hand-over,
    // which finds no car and warns; the second gives the way back on foot its own half second.
    uiManager().EnterTraficCar();
    Object::Destroy(Ref<Object>(uiManager().LastInstantiatedTrafficCarModel.Resolve()));

    RunFor(0.6);
    EXPECT_TRUE(log().HasWarning("the car made on entry no longer exists")) << log().Dump();
    RunFor(0.6);

    EXPECT_FALSE(uiManager().EnterCarBool);
    EXPECT_FALSE(uiManager().CurrentDccCar.IsValid());
    EXPECT_TRUE(hub().PlayerTouchPad->IsEnabled());
    EXPECT_FALSE(hub()._SuperHeroController->VehicleFocus);
    EXPECT_EQ(hub()._CheckDistance->player, HeroTransform());
}

TEST_F(UIManagerCarEntryTest, EnteringDuringAnExitFinishesTheExitFirst) {
    uiManager().EnterTraficCar();
    RunFor(0.6);
    uiManager().ExitCurrentVehicle();
    // The exit has 0.3 s left when the second entry begins. Left pending, it would fire in the
    // middle of the new entry and give the touch pads and followers back to the hero, so the entry
    // has to complete it first.
    RunFor(0.2);
    GameObject& next = GameObject::Create("SecondTaxi");
    next.GetTransform().SetPosition(Vector3(-5.0f, 0.5f, 3.0f));
    // Only TraficCarPos moves on; PickedTraficCarModel still names the first taxi. The second taxi
    // being switched off therefore shows that the entry works from TraficCarPos.
    uiManager().TraficCarPos = Ref<Transform>(next.GetTransform());

    uiManager().EnterTraficCar();
    RunFor(0.6);

    EXPECT_TRUE(uiManager().EnterCarBool);
    EXPECT_FALSE(hub().PlayerTouchPad->IsEnabled());
    EXPECT_TRUE(hub().VehicleTouchPad->IsActiveSelf());
    EXPECT_TRUE(hub()._SuperHeroController->VehicleFocus);
    EXPECT_EQ(hub()._CheckDistance->player, Ref<Transform>(uiManager().CurrentDccCar->GetTransform()));
    EXPECT_FALSE(next.IsActiveSelf());
}

}  // namespace
