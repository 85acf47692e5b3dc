/*
 * Presses the hub's ability buttons and checks what follows: the hero's power with charges left,
 * the refill panel without. Table rows hold member pointers to a button and its counter, so one
 * loop body serves several powers, and LoadScene rebuilds the scene for each row so that rows do
 * not share hub state. A press does not spend a charge. The later tests therefore give the hero
 * its animator controller and let time run until the animation's event lands the effect and saves
 * the new count.
 */
#include "gameplay/PlayerSkinsHandler.h"
#include "packages/thirdperson/vHealthController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "hero/SuperHero_CharacterController.h"
#include "packages/analytics/AnalyticsSdk.h"
#include "services/Lumeq_AnalyticsHandler.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameplaySceneBuilder.h"
#include "tests/support/PowerTargets.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using testing_support::GameplaySceneBuilder;
using testing_support::PowerTargets;

namespace {

// The ability selected before a press. A row that must leave the selection alone expects this
// value afterwards.
constexpr int kPreviousAbility = 1;

// LoadScene has to run before Hero is used, because it fills scene_. Calling it again replaces
// scene_, so Hero then returns the hero of the newest scene, and references taken from an earlier
// call should not be kept.
class AbilityButtonsTest : public testing_support::EngineFixture {
protected:
    // The gameplay scene with a ready analytics handler, the refill panel and its pictures, started.
    PlayerSkinsHandler& LoadScene() {
        // A loop calls this function once per row, but the handler is made only while no valid
        // instance exists. It gets a second of running time so that it is ready before the first
        // press logs an event.
        if (!Lumeq_AnalyticsHandler::Instance.IsValid()) {
            AnalyticsSdk::Get().Configure({0.5f, DependencyStatus::Available, false});
            GameObject::Create("Analytics").AddComponent<Lumeq_AnalyticsHandler>();
            RunFor(1.0);
        }
        scene_ = GameplaySceneBuilder::Load();
        Tick();
        PlayerSkinsHandler& hub = *scene_.hub;
        GameObject& panel = GameObject::Create("AbilitiesRecountPannel");
        // The panel starts closed, so finding it open proves that the press opened it.
        panel.SetActive(false);
        hub.AbilitiesRecountPannel = Ref<GameObject>(panel);
        hub.AbiltiesRecountImage = Ref<Image>(panel.AddComponent<Image>());
        // This picture belongs to no ability, so a refill that leaves the image alone can be told
        // from one that replaces it.
        untouchedSprite_ = Sprite::Create("Untouched");
        hub.AbiltiesRecountImage->SetSprite(untouchedSprite_);
        hub.AbiltiesSprite.clear();
        // The position in this list is the ability's index, 0 to 5, which is also the RefillIndex
        // used in the rows below.
        for (int i = 0; i < 6; ++i) {
            hub.AbiltiesSprite.push_back(Sprite::Create("Ability" + std::to_string(i)));
        }
        // Set after the tick, so the scene's start-up cannot replace it.
        hub.AbilityCounter = kPreviousAbility;
        return hub;
    }

    // Calling back() on an empty list is undefined, so with nothing logged the result is an empty
    // string, which matches none of the expected names.
    [[nodiscard]] static std::string LastEvent() {
        const auto& events = AnalyticsSdk::Get().GetLoggedEvents();
        return events.empty() ? std::string() : events.back().name;
    }

    [[nodiscard]] SuperHero_CharacterController& Hero() { return *scene_.heroes[0].controller; }

    GameplaySceneBuilder::Scene scene_;
    Ref<Sprite> untouchedSprite_;
};

// One press and its expected outcome. Button and Counter are pointers to members, applied to the
// hub of the freshly loaded scene. RefillIndex is compared only when the row expects a refill; in
// the charged rows it merely tells which ability the row is about.
struct PowerRow {
    const char* Name;
    void (PlayerSkinsHandler::*Button)();
    int PlayerSkinsHandler::*Counter;
    int Charges;
    bool ExpectRefill;
    int RefillIndex;
    bool SetsSelection;  // the refill shows the row's picture and selects it
    bool HeroFocuses;    // the hero's power starts (its button half sets VehicleFocus)
};

// Each power is pressed empty, charged and below zero, as anything under one charge has to open
// the refill. The lowest int is there because a check that subtracts before comparing would
// overflow on it. Two kinds of row stand out: an empty vehicle throw opens the panel but changes
// neither picture nor selection, and a charged stone, vehicle throw or punch follow leaves
// VehicleFocus off.
const PowerRow kPowerRows[] = {
    {"thunder clap, empty", &PlayerSkinsHandler::ApplyForwardForceToNearbyVehiclesButton,
     &PlayerSkinsHandler::ThunderClapCounter, 0, true, 0, true, false},
    {"thunder clap, charged", &PlayerSkinsHandler::ApplyForwardForceToNearbyVehiclesButton,
     &PlayerSkinsHandler::ThunderClapCounter, 2, false, 0, false, true},
    {"thunder clap below zero opens the refill", &PlayerSkinsHandler::ApplyForwardForceToNearbyVehiclesButton,
     &PlayerSkinsHandler::ThunderClapCounter, -1, true, 0, true, false},
    {"atomic rush at the lowest int opens the refill", &PlayerSkinsHandler::ForceAppliedUpwardDirectionButton,
     &PlayerSkinsHandler::AtomicRushCounter, INT_MIN, true, 1, true, false},
    {"area rage below zero opens the refill", &PlayerSkinsHandler::ApplyForForceToNearbyVehiclesButton,
     &PlayerSkinsHandler::AreaRageCounter, -1, true, 2, true, false},
    {"stone below zero opens the refill", &PlayerSkinsHandler::PickUpStone, &PlayerSkinsHandler::ThrowStoneCounter, -1,
     true, 3, true, false},
    {"vehicle throw below zero opens the refill", &PlayerSkinsHandler::PicVehicleFollow,
     &PlayerSkinsHandler::ThrowVehicleCounter, -1, true, 4, false, false},
    {"atomic rush, empty", &PlayerSkinsHandler::ForceAppliedUpwardDirectionButton,
     &PlayerSkinsHandler::AtomicRushCounter, 0, true, 1, true, false},
    {"atomic rush, charged", &PlayerSkinsHandler::ForceAppliedUpwardDirectionButton,
     &PlayerSkinsHandler::AtomicRushCounter, 2, false, 1, false, true},
    {"area rage, empty", &PlayerSkinsHandler::ApplyForForceToNearbyVehiclesButton, &PlayerSkinsHandler::AreaRageCounter,
     0, true, 2, true, false},
    {"area rage, charged", &PlayerSkinsHandler::ApplyForForceToNearbyVehiclesButton,
     &PlayerSkinsHandler::AreaRageCounter, 2, false, 2, false, true},
    {"stone, empty", &PlayerSkinsHandler::PickUpStone, &PlayerSkinsHandler::ThrowStoneCounter, 0, true, 3, true, false},
    {"stone, charged", &PlayerSkinsHandler::PickUpStone, &PlayerSkinsHandler::ThrowStoneCounter, 2, false, 3, false,
     false},
    {"vehicle throw, empty keeps picture and selection", &PlayerSkinsHandler::PicVehicleFollow,
     &PlayerSkinsHandler::ThrowVehicleCounter, 0, true, 4, false, false},
    {"vehicle throw, charged", &PlayerSkinsHandler::PicVehicleFollow, &PlayerSkinsHandler::ThrowVehicleCounter, 2,
     false, 4, false, false},
    {"punch follow, empty", &PlayerSkinsHandler::PunchBoolFollow, &PlayerSkinsHandler::PunchFollowCounter, 0, true, 5,
     true, false},
    {"punch follow below zero opens the refill", &PlayerSkinsHandler::PunchBoolFollow,
     &PlayerSkinsHandler::PunchFollowCounter, -1, true, 5, true, false},
    {"punch follow, charged", &PlayerSkinsHandler::PunchBoolFollow, &PlayerSkinsHandler::PunchFollowCounter, 2, false,
     5, false, false},
};

TEST_F(AbilityButtonsTest, APowerButtonRunsThePowerWithChargesAndOtherwiseOpensTheRefillPanel) {
    for (const PowerRow& row : kPowerRows) {
        SCOPED_TRACE(row.Name);
        PlayerSkinsHandler& hub = LoadScene();
        // The counter is written after the scene has started, so the row's value is the one the
        // button sees.
        hub.*row.Counter = row.Charges;
        hub.RewardCount = 0;
        // Zero is a real ability index, so -1 is what marks a recount index that no refill has
        // touched.
        hub.AbiltitesRecount = -1;

        (hub.*row.Button)();

        // An empty stone press selects 3, for example, while an empty vehicle throw sets its
        // recount index to 4 but stays on the previous ability 1.
        const int selected = row.SetsSelection ? row.RefillIndex : kPreviousAbility;
        EXPECT_EQ(hub.AbilitiesRecountPannel->IsActiveSelf(), row.ExpectRefill);
        // A refill asks for reward 6, while a choice in the abilities panel asks for 5, so the
        // number tells the two requests apart.
        EXPECT_EQ(hub.RewardCount, row.ExpectRefill ? 6 : 0);
        EXPECT_EQ(hub.AbiltitesRecount, row.ExpectRefill ? row.RefillIndex : -1);
        EXPECT_EQ(hub.AbilityCounter, selected);
        EXPECT_EQ(hub.AbiltiesRecountImage->sprite,
                  row.SetsSelection ? hub.AbiltiesSprite[static_cast<std::size_t>(row.RefillIndex)] : untouchedSprite_);
        // The event carries the selection as it stands after the press. Area rage therefore logs 2
        // when it is empty, but 1 when it is charged, since a charged press does not select
        // anything.
        EXPECT_EQ(LastEvent(), "FB_AbilititesButton" + std::to_string(selected));
        EXPECT_EQ(Hero().VehicleFocus, row.HeroFocuses);
        EXPECT_EQ(hub.*row.Counter, row.Charges) << "the charge is spent when the effect lands, not here";
    }
}

// The event names do not follow the method names: DropStoneWithDrag sends FB_DropVehicle and
// DropVehicleWithDrag sends FB_DragVehicle. Each event is read straight after its press, because
// only the latest one is looked at.
TEST_F(AbilityButtonsTest, TheDropAndCancelButtonsSendTheirEvents) {
    PlayerSkinsHandler& hub = LoadScene();

    hub.DropStoneWithDrag();
    EXPECT_EQ(LastEvent(), "FB_DropVehicle");
    hub.DropVehicleWithDrag();
    EXPECT_EQ(LastEvent(), "FB_DragVehicle");
    hub.ThrowVehcileButton();
    EXPECT_EQ(LastEvent(), "FB_ThrowVehicle");
    hub.CancelVehiclePick();
    EXPECT_EQ(LastEvent(), "FB_CancelVehicle");
}

TEST_F(AbilityButtonsTest, ChoosingAnAbilityShowsOnlyItsButtonScalesItsEntryAndClosesThePanel) {
    PlayerSkinsHandler& hub = LoadScene();
    std::vector<Ref<GameObject>> entries;
    for (int i = 0; i < 5; ++i) {
        entries.emplace_back(GameObject::Create("Entry" + std::to_string(i)));
    }
    // The list is filled before the choice is made, since the chosen index is used to find the
    // entry to scale.
    hub._AbilitiesButon.AbiltitesScrollerButton = entries;
    hub.PlayerAbilitiesPannel = Ref<GameObject>(GameObject::Create("AbilitiesPannel"));
    hub.AbiltiesImage = Ref<Image>(GameObject::Create("AbilitiesImage").AddComponent<Image>());
    hub.AbilityPannelOpen();
    // Opening the panel hides the button that leads to it, and the choice below has to bring it
    // back.
    EXPECT_FALSE(hub.PlayerAbilititesButton->IsActiveSelf());

    hub.AbiltitesScroller(3);

    EXPECT_EQ(hub.AbilityCounter, 3);
    EXPECT_EQ(hub.RewardCount, 5);
    EXPECT_EQ(hub.AbiltiesImage->sprite, hub.AbiltiesSprite[3]);
    for (std::size_t i = 0; i < hub._AbilitiesButon.AbilititesButtons.size(); ++i) {
        // Exactly one button may be visible, the one whose index was chosen.
        EXPECT_EQ(hub._AbilitiesButon.AbilititesButtons[i]->IsActiveSelf(), i == 3) << i;
    }
    EXPECT_EQ(entries[3]->GetTransform().GetLocalScale(), Vector3(1.2f, 1.2f, 1.2f));
    // A neighbour is checked too, so that scaling the whole list would not pass.
    EXPECT_EQ(entries[2]->GetTransform().GetLocalScale(), Vector3::one);
    EXPECT_FALSE(hub.PlayerAbilitiesPannel->IsActiveSelf());
    EXPECT_TRUE(hub.PlayerAbilititesButton->IsActiveSelf());
    EXPECT_EQ(LastEvent(), "FB_Abilitites3");
}

// The area-rage button from a dry counter to a blast: the whole way from the button to the saved charge.
TEST_F(AbilityButtonsTest, AreaRageFromTheButtonThroughTheAnimationEventToTheSavedCharge) {
    PlayerSkinsHandler& hub = LoadScene();
    SuperHero_CharacterController& hero = Hero();
    Animator& animator = *hero.GetComponent<Animator>();
    // The effect is delivered by an event in the animation, so the hero needs the controller that
    // holds it.
    animator.SetController(Assets::Find<AnimatorController>("HeroAnimator"));
    GameObject& particle = GameObject::Create("AreaDamageParticle");
    particle.SetActive(false);
    hero.AreaDamageParticle = Ref<GameObject>(particle);
    // The two near targets are 3 m to the side of the origin and 1 m up, about 3.16 m away, and
    // the second enemy is 8 m out to show where the effect ends.
    const Vector3 enemyAt(-3.0f, 1.0f, 0.0f);
    const Vector3 carAt(0.0f, 1.0f, 3.0f);
    Ref<vHealthController> enemy = PowerTargets::MakeEnemy(enemyAt);
    Ref<vHealthController> farEnemy = PowerTargets::MakeEnemy(Vector3(8.0f, 1.0f, 0.0f));
    PowerTargets::TrafficCar car = PowerTargets::MakeTrafficCar(carAt);

    // No charge: the refill panel with the refill reward, and no power.
    hub.AreaRageCounter = 0;
    hub.ApplyForForceToNearbyVehiclesButton();
    // The animator gets a frame to react, so that the absence of the AreaRage state below means
    // something.
    Tick();
    EXPECT_TRUE(hub.AbilitiesRecountPannel->IsActiveSelf());
    EXPECT_EQ(hub.RewardCount, 6);
    EXPECT_EQ(hub.AbiltitesRecount, 2);
    EXPECT_EQ(LastEvent(), "FB_AbilititesButton2");
    EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo(0).IsName("AreaRage"));

    // Refilled: the button plays the animation and switches the buttons off.
    hub.AbilitiesRecountPannel->SetActive(false);
    hub.AreaRageCounter = 5;
    // The event has the same name as the one from the empty press, so the count is needed to show
    // that a new one was logged.
    const std::size_t eventsBefore = AnalyticsSdk::Get().GetLoggedEvents().size();
    hub.ApplyForForceToNearbyVehiclesButton();
    EXPECT_EQ(AnalyticsSdk::Get().GetLoggedEvents().size(), eventsBefore + 1);
    // The index is still 2 because the refill selected area rage, and the charged press keeps that
    // selection.
    EXPECT_EQ(LastEvent(), "FB_AbilititesButton2");
    Tick();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("AreaRage"));
    EXPECT_TRUE(particle.IsActiveSelf());
    EXPECT_FALSE(hub.AreaDamage_Button->IsInteractable());
    EXPECT_TRUE(hero.VehicleFocus);
    EXPECT_EQ(enemy->GetCurrentHealth(), 1000) << "nothing happens before the animation's event";

    // The event: damage, the dummy swap, the pushes, the charge.
    RunFor(1.0);
    // The near enemy loses 200 of its 1000 and the far one nothing.
    EXPECT_EQ(enemy->GetCurrentHealth(), 800);
    EXPECT_EQ(farEnemy->GetCurrentHealth(), 1000);
    EXPECT_FALSE(car.car.IsValid()) << "removed from traffic";
    ASSERT_EQ(hero.heldVehicles.size(), 1u);
    // The traffic car is replaced by a dummy, which takes the push in its place. The Ref is copied
    // out so that the dummy's end can be seen later, whatever happens to the hero's list.
    Ref<GameObject> dummy = hero.heldVehicles[0];
    // The expected push points from the origin to the target, weakens with distance and gets 2 m/s
    // upwards on top. For the car at (0, 1, 3) the strength is 100 / 4.16, about 24, which gives
    // roughly (0, 9.6, 22.8). The target's position serves as its offset, so the formula holds
    // only for a hero at the origin.
    const auto push = [](Vector3 at) {
        return at.normalized() * (100.0f / (at.magnitude() + 1.0f)) + Vector3(0.0f, 2.0f, 0.0f);
    };
    const Vector3 dummyVelocity = dummy->GetComponent<Rigidbody>()->GetVelocity();
    const Vector3 enemyVelocity = enemy->GetComponent<Rigidbody>()->GetVelocity();
    EXPECT_NEAR((dummyVelocity - push(carAt)).magnitude(), 0.0f, 0.05f);
    EXPECT_NEAR((enemyVelocity - push(enemyAt)).magnitude(), 0.0f, 0.05f);
    // One charge is taken from the five, and the field, the saved value and the label have to
    // agree on it.
    EXPECT_EQ(hub.AreaRageCounter, 4);
    EXPECT_EQ(PlayerPrefs::GetInt("AreaRageCounter"), 4);
    EXPECT_EQ(hub.AreaRageText->text, "4");
    EXPECT_TRUE(hub.AreaDamage_Button->IsInteractable());
    EXPECT_TRUE(hub.ThunderClap_Button->IsInteractable());
    // The focus lasts from the press to the event, and its end comes together with the buttons
    // being usable again.
    EXPECT_FALSE(hero.VehicleFocus);

    // A second later the dummy blows up; the particle goes off two seconds after the event.
    RunFor(1.0);
    EXPECT_FALSE(dummy.IsValid());
    // There was one dummy, so there is one explosion.
    EXPECT_EQ(PowerTargets::CountActiveNamed("Explosion(Clone)"), 1);
    EXPECT_TRUE(particle.IsActiveSelf());
    RunFor(1.0);
    EXPECT_FALSE(particle.IsActiveSelf());
    EXPECT_EQ(hub.AreaRageCounter, 4) << "the event ran once";
}

}  // namespace

namespace {

// A power, the button that starts it, its counter and the PlayerPrefs key under which that counter
// is saved.
struct AnimatedPowerCase {
    const char* Name;
    void (PlayerSkinsHandler::*Button)();
    int PlayerSkinsHandler::*Counter;
    const char* Key;
};

// These are the three powers whose charged press sets VehicleFocus in kPowerRows.
const AnimatedPowerCase kAnimatedPowers[] = {
    {"thunder clap", &PlayerSkinsHandler::ApplyForwardForceToNearbyVehiclesButton,
     &PlayerSkinsHandler::ThunderClapCounter, "ThunderClapCounter"},
    {"atomic rush", &PlayerSkinsHandler::ForceAppliedUpwardDirectionButton, &PlayerSkinsHandler::AtomicRushCounter,
     "AtomicRushCounter"},
    {"area rage", &PlayerSkinsHandler::ApplyForForceToNearbyVehiclesButton, &PlayerSkinsHandler::AreaRageCounter,
     "AreaRageCounter"},
};

// The hero's animator asset carries each power's event: the button alone, with time, spends exactly one charge.
TEST_F(AbilityButtonsTest, EachPowersAnimationReachesItsEffectOnce) {
    for (const AnimatedPowerCase& c : kAnimatedPowers) {
        SCOPED_TRACE(c.Name);
        PlayerSkinsHandler& hub = LoadScene();
        Hero().GetComponent<Animator>()->SetController(Assets::Find<AnimatorController>("HeroAnimator"));
        // Starting from 3 tells the outcomes apart: an event that does not arrive leaves 3, one
        // that runs twice leaves 1, and the right number of runs leaves 2.
        hub.*c.Counter = 3;

        (hub.*c.Button)();
        // The effect has no other trigger in this test, so the wait must be long enough for each
        // of the three animations to reach its event.
        RunFor(2.0);

        EXPECT_EQ(hub.*c.Counter, 2);
        EXPECT_EQ(PlayerPrefs::GetInt(c.Key), 2);
        // The area damage button is checked for every power, so whichever one was used has to
        // leave it usable.
        EXPECT_TRUE(hub.AreaDamage_Button->IsInteractable());
        EXPECT_FALSE(Hero().VehicleFocus);
    }
}

}  // namespace
