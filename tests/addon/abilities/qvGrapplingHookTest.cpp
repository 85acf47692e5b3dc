/*
 * Takes the grappling hook through its states, from None to Throw to GrapplingMove and back, on a
 * hero built for each case. MakeHookHero sets up a target, a rope and the hook, and counts the
 * hook's start, finish and empty events in members that the tests read. Most tests press the throw
 * key and let the animation's events call ThrowHook and then ReadyToGrapple; some call these
 * themselves to control their order or number. Tests that loop over cases must destroy the hero,
 * target and ground and reset any counter they use before the next round.
 */
#include "addon/abilities/qvGrapplingHook.h"
#include "addon/abilities/qvGrapplingHookCollectable.h"
#include "addon/abilities/qvGrapplingHookTarget.h"
#include "addon/abilities/qvGrapplingHookUI.h"
#include "addon/abilities/qvHookSpringRope.h"
#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"
#include "tests/addon/abilities/AbilityHeroRig.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

using State = qvGrapplingHook::GrapplingHookStateType;

// A hook target 12 m ahead of the hero: a hook point on a small block 6 m up, and a destination 1 m beyond it.
struct Target {
    qvGrapplingHookTarget* target = nullptr;
    Transform* hookPoint = nullptr;
    Transform* destination = nullptr;
};

class qvGrapplingHookTest : public AbilityHeroRig {
protected:
    // Builds the target first so that it is in the scene when the hook starts. The setup callback
    // runs after the rope and listeners are attached but before the hero starts, so values such as
    // the hook count are in place from its first frame.
    qvGrapplingHook& MakeHookHero(const std::function<void(qvGrapplingHook&)>& setup = {}) {
        target_ = MakeTarget("HookTarget", Vector3(0.0f, 0.0f, 12.0f));
        MakeHero(Vector3::zero, [&](GameObject& made) {
            GameObject& ropeObject = GameObject::Create("HookRope");
            // As a child of the hero the rope is destroyed with it, so tests that clean up need
            // not look for it.
            ropeObject.GetTransform().SetParent(&made.GetTransform(), false);
            ropeObject.AddComponent<LineRenderer>();
            ropeObject.AddComponent<AudioSource>();
            rope_ = &ropeObject.AddComponent<qvHookSpringRope>();
            hook_ = &made.AddComponent<qvGrapplingHook>();
            hook_->springRope = rope_;
            hook_->OnStartAction.AddListener([this] { ++started_; });
            hook_->OnFinishAction.AddListener([this] { ++finished_; });
            hook_->OnHookEmpty.AddListener([this] { ++empty_; });
            if (setup) {
                setup(*hook_);
            }
        });
        // The hands are assigned after MakeHero has returned, so a setup callback cannot count on
        // these two fields.
        hook_->leftHandTransform = leftHand;
        hook_->rightHandTransform = rightHand;
        return *hook_;
    }

    // The object itself stays at the given point and its two children hang above it. For (0, 0,
    // 12) the hook point is at (0, 6, 12) and the destination at (0, 6.5, 13).
    Target MakeTarget(const char* name, Vector3 at) {
        Target made;
        GameObject& object = GameObject::Create(name);
        object.SetTag("GrapplingTarget");
        object.GetTransform().SetPosition(at);
        GameObject& point = GameObject::Create("HookPoint");
        point.GetTransform().SetParent(&object.GetTransform(), false);
        point.GetTransform().SetLocalPosition(Vector3(0.0f, 6.0f, 0.0f));
        point.AddComponent<BoxCollider>().SetSize(Vector3(0.5f, 0.5f, 0.5f));
        GameObject& destination = GameObject::Create("Destination");
        destination.GetTransform().SetParent(&object.GetTransform(), false);
        destination.GetTransform().SetLocalPosition(Vector3(0.0f, 6.5f, 1.0f));
        made.target = &object.AddComponent<qvGrapplingHookTarget>();
        made.target->hookTargetTransform = &point.GetTransform();
        made.target->destinationTransform = &destination.GetTransform();
        made.hookPoint = &point.GetTransform();
        made.destination = &destination.GetTransform();
        return made;
    }

    // The throw press; the throw animation's events then run the throw and start the move.
    void PressThrow() { PressKey(KeyCode::Y); }

    // Runs until the hook is back in None (or `seconds` ran out).
    void RunUntilIdle(double seconds) {
        // Steps in frames of 0.02 s, so a limit of 3 seconds allows about 150 of them. Running out
        // of time is not reported here; the caller has to check the state afterwards.
        for (double t = 0.0; t < seconds && hook_->GetGrapplingHookState() != State::None; t += 0.02) {
            RunFrames(1, 0.02);
        }
    }

    // Where a move to `end` should stop: half the hero's height above that point.
    [[nodiscard]] static Vector3 ArrivalAt(const Transform& end) { return end.TransformPoint(Vector3(0, 1, 0)); }

    qvGrapplingHook* hook_ = nullptr;
    qvHookSpringRope* rope_ = nullptr;
    Target target_;
    // The counters belong to the fixture, so they add up over all heroes made within one test.
    int started_ = 0;
    int finished_ = 0;
    int empty_ = 0;
};

TEST_F(qvGrapplingHookTest, AThrowPressCarriesTheHeroToTheTargetThroughTheAnimationEvents) {
    // With no stamina cost the move cannot be cut short by exhaustion, which has its own test.
    qvGrapplingHook& hook = MakeHookHero([](qvGrapplingHook& h) { h.grapplingStamina = 0.0f; });
    ASSERT_TRUE(hook.IsAvailable());
    EXPECT_EQ(hook.currentTarget.Resolve(), target_.target) << "the nearest target in sight is chosen";
    EXPECT_TRUE(target_.target->GetIsHookTargetEnabled());

    PressThrow();
    EXPECT_EQ(hook.GetGrapplingHookState(), State::Throw);
    EXPECT_TRUE(input->lockInput);
    // Long enough for the animation to raise ThrowHook, but short of ReadyToGrapple, which falls
    // in the next 0.3 s.
    RunFor(0.3);
    EXPECT_EQ(started_, 1) << "ThrowHook raised the start";
    EXPECT_TRUE(hook.isOnAction);
    EXPECT_TRUE(rope_->isOnAction) << "the rope flies to the hook point";

    RunFor(0.3);
    ASSERT_EQ(hook.GetGrapplingHookState(), State::GrapplingMove) << "ReadyToGrapple started the move";
    EXPECT_TRUE(hook.isOnMoveAction);
    // Gravity is off during the pull, and both gravity and the crouch must be undone once the hero
    // arrives.
    EXPECT_FALSE(body->GetUseGravity());
    EXPECT_TRUE(controller->isCrouching);

    RunUntilIdle(3.0);
    EXPECT_EQ(hook.GetGrapplingHookState(), State::None);
    EXPECT_EQ(finished_, 1);
    // The hero stops within a small distance of the arrival point rather than exactly on it, hence
    // the tolerance.
    EXPECT_LE(Vector3::Distance(hero->GetTransform().GetPosition(), ArrivalAt(*target_.destination)), 0.35f)
        << "the first move goes to the destination";
    EXPECT_TRUE(body->GetUseGravity());
    EXPECT_FALSE(input->lockInput);
    EXPECT_FALSE(controller->isCrouching);
    EXPECT_FALSE(rope_->isOnAction);
}

TEST_F(qvGrapplingHookTest, MovesAlternateBetweenTheDestinationAndTheHookPoint) {
    qvGrapplingHook& hook = MakeHookHero([](qvGrapplingHook& h) { h.grapplingStamina = 0.0f; });
    // A rope without a hand logs an error instead of flying. This test sets the Throw state
    // directly and skips the key press, so it gives the rope its hand itself.
    rope_->SetThrowTransform(leftHand);
    const Transform* expectedEnds[] = {target_.destination, target_.hookPoint, target_.destination};
    for (const Transform* end : expectedEnds) {
        // Every round starts from the same place with the same target, so the changing end can
        // come only from what the hook remembers between moves.
        hero->GetTransform().SetPosition(Vector3::zero);
        hook.currentTarget = target_.target;
        hook.SetGrapplingHookState(State::Throw);
        // The order matters: ThrowHook belongs to the Throw state set above, and ReadyToGrapple
        // then picks the end and starts the move.
        hook.ThrowHook();
        hook.ReadyToGrapple();
        // The three rounds expect (0, 7.5, 13), then (0, 7, 12) above the hook point, then (0,
        // 7.5, 13) again.
        EXPECT_EQ(hook.targetPosition, ArrivalAt(*end));
        // Ends the move without flying it, so that the next round can throw again.
        hook.FinishGrapplingMove(true);
    }
}

struct CountCase {
    const char* name;
    bool unlimited;
    int amount;
    int throwEvents;  // ThrowHook events the animation raises
    State stateAfterPress;
    int amountAfter;
    int emptyEvents;
};

// In the last row one hook meets two events: the first takes the count from 1 to 0 and the second
// must leave it there instead of making it -1. In the row with none left, the press itself raises
// the empty event and no ThrowHook follows.
const CountCase kCountCases[] = {
    {"unlimited never counts", true, 0, 1, State::Throw, 0, 0},
    {"a limited hook spends one", false, 2, 1, State::Throw, 1, 0},
    {"none left refuses the throw", false, 0, 0, State::None, 0, 1},
    {"a repeated event never goes below zero", false, 1, 2, State::Throw, 0, 0},
};

TEST_F(qvGrapplingHookTest, HookCountsAreLimitedUnlimitedAndNeverNegative) {
    for (const CountCase& c : kCountCases) {
        SCOPED_TRACE(c.name);
        qvGrapplingHook& hook = MakeHookHero([&](qvGrapplingHook& h) {
            h.useUnlimitedHook = c.unlimited;
            h.hookAmount = c.amount;
        });
        PressThrow();
        EXPECT_EQ(hook.GetGrapplingHookState(), c.stateAfterPress);
        // The events are called by hand instead of waiting for the animation, because a repeated
        // event is one of the cases.
        for (int i = 0; i < c.throwEvents; ++i) {
            hook.ThrowHook();
        }
        EXPECT_EQ(hook.hookAmount, c.amountAfter);
        EXPECT_EQ(empty_, c.emptyEvents);
        // Ends the throw before the hero is destroyed, so that no case is torn down in the middle
        // of an action.
        hook.Interrupt();
        Object::DestroyImmediate(hero);
        // A target left behind would be a second candidate for the next hero and could be chosen
        // instead of the new one.
        Object::DestroyImmediate(&target_.target->GetGameObject());
        Object::DestroyImmediate(GameObject::Find("Ground"));
        // Only this counter is compared in the loop, so it is the one that has to start each case
        // at zero.
        empty_ = 0;
    }
}

TEST_F(qvGrapplingHookTest, NoStaminaBlocksTheThrowAndEndsARunningMove) {
    qvGrapplingHook& hook = MakeHookHero();
    // Without this the stamina could refill by itself between being set to zero and the check.
    controller->staminaRecovery = 0.0f;
    controller->currentStamina = 0.0f;
    PressThrow();
    EXPECT_EQ(hook.GetGrapplingHookState(), State::None) << "the press is not read";

    controller->currentStamina = controller->maxStamina;
    // The same press that was ignored a moment ago must work once stamina is back, which shows
    // that nothing stayed blocked.
    PressThrow();
    RunFor(0.6);
    ASSERT_EQ(hook.GetGrapplingHookState(), State::GrapplingMove);
    EXPECT_LT(controller->currentStamina, controller->maxStamina) << "the move spends stamina";
    // Emptying the stamina in flight has to end the move within two frames. This counts as a
    // regular finish, so the finish event is raised, unlike after Interrupt.
    controller->currentStamina = 0.0f;
    RunFrames(2, 0.02);
    EXPECT_EQ(hook.GetGrapplingHookState(), State::None);
    EXPECT_EQ(finished_, 1);
}

TEST_F(qvGrapplingHookTest, InterruptEndsEachStateWithoutTheFinishEvent) {
    const State states[] = {State::None, State::Throw, State::GrapplingMove};
    for (State from : states) {
        SCOPED_TRACE(static_cast<int>(from));
        qvGrapplingHook& hook = MakeHookHero([](qvGrapplingHook& h) { h.grapplingStamina = 0.0f; });
        // A marker value. Interrupting a throw or a move sets the distance back to the collider
        // radius, while in None the 5 must survive, which shows that the call returned without
        // changing anything.
        hook.remainDistance = 5.0f;
        if (from != State::None) {
            PressThrow();
        }
        if (from == State::GrapplingMove) {
            // The throw needs this long to reach the move; without the wait the state right after
            // the press is Throw.
            RunFor(0.6);
        }
        ASSERT_EQ(hook.GetGrapplingHookState(), from);

        hook.Interrupt();

        EXPECT_EQ(hook.GetGrapplingHookState(), State::None);
        EXPECT_FALSE(hook.isOnAction || hook.isOnMoveAction || hook.isThrowing);
        EXPECT_FALSE(input->lockInput);
        EXPECT_TRUE(body->GetUseGravity());
        EXPECT_FALSE(rope_->isOnAction);
        EXPECT_EQ(hook.remainDistance, from == State::None ? 5.0f : hook.colliderRadius)
            << "in None nothing is touched";
        // The counter is not reset between the rounds, so one stray finish event would fail every
        // later round too.
        EXPECT_EQ(finished_, 0);
        Object::DestroyImmediate(hero);
        Object::DestroyImmediate(&target_.target->GetGameObject());
        Object::DestroyImmediate(GameObject::Find("Ground"));
    }
}

TEST_F(qvGrapplingHookTest, ADeadHeroIsNotCarriedOffByAThrowUnderWay) {
    qvGrapplingHook& hook = MakeHookHero();
    PressThrow();
    controller->currentHealth = 0.0f;
    // The hero dies after the press but before the animation has raised its events, so those
    // events arrive at a dead hero.
    controller->isDead = true;
    // A living hero is in the move after 0.6 s, so by now both events have had their chance to
    // start something.
    RunFor(0.8);
    EXPECT_EQ(hook.GetGrapplingHookState(), State::None);
    EXPECT_FALSE(hook.isOnMoveAction) << "the throw's later events start nothing";
    EXPECT_FALSE(input->lockInput);
}

TEST_F(qvGrapplingHookTest, ATargetWithNoSpeedEndsTheMoveWhereItIs) {
    qvGrapplingHook& hook = MakeHookHero([](qvGrapplingHook& h) { h.grapplingStamina = 0.0f; });
    // A move at zero speed would never arrive, so the hook has to end it by itself: it logs a
    // warning naming the field, raises the finish event and turns gravity back on.
    target_.target->moveSpeed = 0.0f;
    PressThrow();
    RunFor(0.6);
    RunFrames(2, 0.02);
    ExpectWarning("moveSpeed");
    EXPECT_EQ(hook.GetGrapplingHookState(), State::None);
    EXPECT_EQ(finished_, 1);
    EXPECT_TRUE(body->GetUseGravity());
}

TEST_F(qvGrapplingHookTest, TheNearestTargetOutOfSightHidesAFartherOne) {
    qvGrapplingHook& hook = MakeHookHero();
    Target farther = MakeTarget("FartherTarget", Vector3(0.0f, 0.0f, 20.0f));
    // This target is made after the hero, so the test adds it to the hook's list by hand.
    hook.grapplingHookTargets.emplace_back(farther.target);
    GameObject& wall = GameObject::Create("Wall");
    wall.GetTransform().SetPosition(Vector3(0.0f, 3.0f, 5.0f));
    // The wall covers heights 0 to 6 at z = 5. A line from 1.5 m above the hero's feet to the hook
    // point at (0, 6, 12) passes there at about 3.4 m, so the view is blocked.
    wall.AddComponent<BoxCollider>().SetSize(Vector3(6.0f, 6.0f, 0.5f));
    RunFrames(3);
    EXPECT_FALSE(hook.currentTarget.IsValid());
    EXPECT_FALSE(target_.target->GetIsHookTargetEnabled());
    EXPECT_FALSE(farther.target->GetIsPlayerEnter()) << "only the nearest is ever tested";
}

struct CollectCase {
    const char* name;
    const char* enteringTag;
    int amountBefore;
    int amountAfter;
    bool kept;
};

// One pick-up adds one hook, so 3 becomes 4, and the full count is 10. The last row gives the hero
// another tag to stand for something that is not the player.
const CollectCase kCollectCases[] = {
    {"the hero picks one up", "Player", 3, 4, false},
    {"a full hook keeps the pick-up", "Player", 10, 10, true},
    {"anything not the hero is ignored", "GrapplingTarget", 3, 3, true},
};

TEST_F(qvGrapplingHookTest, CollectablesRefillUpToTheMaximum) {
    for (const CollectCase& c : kCollectCases) {
        SCOPED_TRACE(c.name);
        qvGrapplingHook& hook = MakeHookHero([&](qvGrapplingHook& h) {
            h.useUnlimitedHook = false;
            h.hookAmount = c.amountBefore;
        });
        // The tag has to change before the pick-up exists, because the collectable judges who
        // entered by it.
        hero->SetTag(c.enteringTag);
        GameObject& pickUp = GameObject::Create("HookPickUp");
        pickUp.GetTransform().SetPosition(Vector3(0.0f, 1.0f, 0.0f));
        pickUp.AddComponent<SphereCollider>().SetIsTrigger(true);
        qvGrapplingHookCollectable& collectable = pickUp.AddComponent<qvGrapplingHookCollectable>();
        int maxReached = 0;
        collectable.onReachedMaxAmount.AddListener([&] { ++maxReached; });
        // Gives the physics a few steps to report the overlap; the collectable must know who
        // stands in it before it is told to collect.
        RunFrames(3, 0.02);

        collectable.CollectGrapplingHook();
        // A used pick-up is gone only after this tick, so the search by name comes after it.
        Tick();

        EXPECT_EQ(hook.hookAmount, c.amountAfter);
        EXPECT_EQ(GameObject::Find("HookPickUp") != nullptr, c.kept);
        // The event tells of a refused pick-up at full count, so only the row starting at 10 may
        // raise it, and only once.
        EXPECT_EQ(maxReached, c.amountBefore == 10 ? 1 : 0);
        Object::DestroyImmediate(hero);
        Object::DestroyImmediate(&target_.target->GetGameObject());
        Object::DestroyImmediate(GameObject::Find("Ground"));
        // In the rows where the pick-up is kept it would still be in the scene, and the next row's
        // search by name could find it instead of its own.
        if (GameObject* left = GameObject::Find("HookPickUp")) {
            Object::DestroyImmediate(left);
        }
    }
}

TEST_F(qvGrapplingHookTest, ThePanelShowsLimitedHooksOnly) {
    GameObject& panelObject = GameObject::Create("HookPanel");
    GameObject& background = GameObject::Create("Background");
    background.GetTransform().SetParent(&panelObject.GetTransform(), false);
    GameObject& textObject = GameObject::Create("Amount");
    textObject.GetTransform().SetParent(&background.GetTransform(), false);
    // The panel gets its fields before the hero and the hook are made, so it can show the count as
    // soon as there is one.
    qvGrapplingHookUI& panel = panelObject.AddComponent<qvGrapplingHookUI>();
    panel.background = &background;
    panel.amountText = &textObject.AddComponent<Text>();

    qvGrapplingHook& hook = MakeHookHero([](qvGrapplingHook& h) {
        h.useUnlimitedHook = false;
        h.hookAmount = 4;
    });
    EXPECT_TRUE(background.IsActiveSelf());
    // The text is the current amount over the maximum.
    EXPECT_EQ(panel.amountText.Resolve()->text, "4/10");

    // Switching while the game runs must hide the panel by the next tick, since an unlimited hook
    // has no count to show.
    hook.useUnlimitedHook = true;
    Tick();
    EXPECT_FALSE(background.IsActiveSelf());
}

}  // namespace
