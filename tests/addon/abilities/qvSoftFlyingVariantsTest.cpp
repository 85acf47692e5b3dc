/*
 * Checks how the shooter and melee flights take weapons and combat input away and give them back,
 * and how the wind effect follows a flight. The two combat tests share one table of cases and one
 * builder, `MakeVariantHero`, which assembles a hero by hand because the input and flight types
 * vary. In both, the hero first runs a few frames to become available, then gets its stamina,
 * enters the flight, is checked, leaves and is checked again. The wind tests use the ability rig
 * instead and mostly write the flight's public state directly, without flying.
 */
#include "addon/abilities/qvSoftFlying.h"
#include "addon/abilities/qvSoftFlyingMelee.h"
#include "addon/abilities/qvSoftFlyingShooter.h"
#include "addon/abilities/qvSoftFlyingWindFxManager.h"
#include "addon/core/qvDrawHideShooterWeapons.h"
#include "addon/core/qvMeleeCombatInput.h"
#include "addon/core/qvParticleEmitter.h"
#include "addon/core/qvShooterMeleeInput.h"
#include "addon/core/qvThirdPersonController.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "packages/thirdperson/DrawHideMeleeWeapons.h"
#include "packages/thirdperson/MeleeManager.h"
#include "packages/thirdperson/ShooterManager.h"
#include "packages/thirdperson/ThrowManager.h"
#include "tests/addon/abilities/AbilityHeroRig.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ThirdPersonRig.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A hero high in the air, its input of the kind `TInput`, its flight of the kind `TFlying`.
template <typename TInput, typename TFlying>
struct VariantHero {
    // Plain pointers to parts the scene owns; they are no longer usable once the hero is destroyed
    // at the end of a case.
    GameObject* hero = nullptr;
    qvThirdPersonController* controller = nullptr;
    TInput* input = nullptr;
    TFlying* flying = nullptr;
};

// `more` adds whatever the flight variant works with, such as managers, weapons and canvases. It
// runs before the flight is added, so the flight finds them already on the hero.
template <typename TInput, typename TFlying>
VariantHero<TInput, TFlying> MakeVariantHero(const std::function<void(GameObject&)>& more) {
    VariantHero<TInput, TFlying> made;
    testing_support::MakeGroundPlane(100.0f);
    GameObject& hero = testing_support::MakeCapsuleCharacter("Hero", Vector3(0.0f, 20.0f, 0.0f));
    hero.SetTag("Player");
    hero.AddComponent<Animator>().SetController(testing_support::MakeThirdPersonAnimatorController());
    made.controller = &hero.AddComponent<qvThirdPersonController>();
    made.input = &hero.AddComponent<TInput>();
    more(hero);
    made.flying = &hero.AddComponent<TFlying>();
    made.flying->surfaceCaster = qvQIXSphereCast(Vector3::zero, 0.2f, 50.0f, 0.5f);
    made.hero = &hero;
    // Activation comes last, after the components and the surface cast are in place, so that
    // nothing starts on a half-built hero.
    hero.SetActive(true);
    return made;
}

// The child keeps its local pose under the parent because `SetParent` is told not to preserve the
// world position.
GameObject& MakeChild(GameObject& parent, const char* name) {
    GameObject& child = GameObject::Create(name);
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    return child;
}

struct VariantCase {
    const char* Name;
    float Stamina;
    bool WithWeapon;
    bool Flies;
};

// A stamina of 1.9 is just under the 2 a flight needs, so the first row makes the same call as the
// others and is refused. That row has a weapon drawn, which would reveal a flight that put things
// away before checking whether it could start.
const VariantCase kVariantCases[] = {
    {"a refused take-off leaves the hands, the buttons and the canvases alone", 1.9f, true, false},
    {"a flight with no weapon drawn still locks the combat input", 200.0f, false, true},
    {"a flight with a weapon drawn puts it away and locks its button", 200.0f, true, true},
};

using qvSoftFlyingShooterTest = testing_support::EngineFixture;

// Locks and hidden objects must follow the flight actually starting, not the attempt. The draw
// button's lock is narrower: it also needs a weapon to have been put away, so the second row
// expects the combat input locked but that button free.
TEST_F(qvSoftFlyingShooterTest, AFlightPutsTheGunsAwayAndLocksTheShooterOnlyWhenItStarts) {
    for (const VariantCase& c : kVariantCases) {
        SCOPED_TRACE(c.Name);
        GameObject* gun = nullptr;
        GameObject* thrower = nullptr;
        GameObject* aim = nullptr;
        auto made = MakeVariantHero<qvShooterMeleeInput, qvSoftFlyingShooter>([&](GameObject& hero) {
            ShooterManager& manager = hero.AddComponent<ShooterManager>();
            hero.AddComponent<qvDrawHideShooterWeapons>();
            gun = &MakeChild(hero, "Pistol");
            // An active gun object is what counts as a drawn weapon. It is assigned to the manager
            // in either case, so the rows differ by its active state alone.
            gun->SetActive(c.WithWeapon);
            manager.rightWeapon = gun;
            thrower = &MakeChild(hero, "ThrowManager");
            thrower->AddComponent<ThrowManager>();
            aim = &MakeChild(hero, "AimCanvas");
            aim->AddComponent<Canvas>();
        });
        // The flight becomes available only after some frames have run, and stamina is set after
        // that so that start-up can't change it.
        RunFrames(3);
        ASSERT_TRUE(made.flying->IsAvailable());
        made.controller->currentStamina = c.Stamina;

        made.flying->EnterActionState(false);
        Tick();
        const qvDrawHideShooterWeapons* drawHide = made.hero->GetComponent<qvDrawHideShooterWeapons>();
        EXPECT_EQ(made.flying->isOnAction, c.Flies);
        EXPECT_EQ(made.input->IsShooterInputLocked(), c.Flies);
        EXPECT_EQ(made.input->GetLockMeleeInput(), c.Flies);
        EXPECT_EQ(thrower->IsActiveSelf(), !c.Flies);
        EXPECT_EQ(aim->IsActiveSelf(), !c.Flies);
        EXPECT_EQ(gun->IsActiveSelf(), c.WithWeapon && !c.Flies);
        EXPECT_EQ(drawHide->lockDrawHideInput, c.Flies && c.WithWeapon);

        // Also called for the refused row, where no flight began. Leaving must then change
        // nothing, and the same checks hold for all three rows.
        made.flying->ExitActionState();
        EXPECT_FALSE(made.input->IsShooterInputLocked());
        EXPECT_FALSE(made.input->GetLockMeleeInput());
        EXPECT_TRUE(thrower->IsActiveSelf());
        EXPECT_TRUE(aim->IsActiveSelf());
        EXPECT_FALSE(drawHide->lockDrawHideInput);
        Object::DestroyImmediate(Ref<Object>(made.hero));
    }
}

using qvSoftFlyingMeleeTest = testing_support::EngineFixture;

// The melee flight has one lock to take, and it follows the start in the same way. The draw
// button's lock must be clear at the end whether or not the hero flew.
TEST_F(qvSoftFlyingMeleeTest, AFlightLocksTheMeleeInputOnlyWhenItStartsAndGivesItBackAfter) {
    for (const VariantCase& c : kVariantCases) {
        SCOPED_TRACE(c.Name);
        auto made = MakeVariantHero<qvMeleeCombatInput, qvSoftFlyingMelee>([&](GameObject& hero) {
            hero.AddComponent<MeleeManager>();
            hero.AddComponent<DrawHideMeleeWeapons>();
        });
        RunFrames(3);
        ASSERT_TRUE(made.flying->IsAvailable());
        made.controller->currentStamina = c.Stamina;

        made.flying->EnterActionState(false);
        Tick();
        EXPECT_EQ(made.flying->isOnAction, c.Flies);
        EXPECT_EQ(made.input->GetLockMeleeInput(), c.Flies);

        made.flying->ExitActionState();
        Tick();
        EXPECT_FALSE(made.input->GetLockMeleeInput());
        EXPECT_FALSE(made.hero->GetComponent<DrawHideMeleeWeapons>()->lockDrawHideInput);
        Object::DestroyImmediate(Ref<Object>(made.hero));
    }
}

// Puts the wind object under the hero, since the manager looks for its flight above itself. The
// particle system and emitter are added before the manager that drives them.
class qvSoftFlyingWindFxManagerTest : public AbilityHeroRig {
protected:
    // A hero with the flight and a wind effect below it.
    void MakeWindyHero() {
        MakeHero(Vector3::zero, [&](GameObject& made) {
            flying_ = &made.AddComponent<qvSoftFlying>();
            wind_ = &MakeChild(made, "WindFx");
            system_ = &wind_->AddComponent<ParticleSystem>();
            wind_->AddComponent<qvParticleEmitter>();
            windFx_ = &wind_->AddComponent<qvSoftFlyingWindFxManager>();
        });
    }

    qvSoftFlying* flying_ = nullptr;
    GameObject* wind_ = nullptr;
    ParticleSystem* system_ = nullptr;
    qvSoftFlyingWindFxManager* windFx_ = nullptr;
};

TEST_F(qvSoftFlyingWindFxManagerTest, TheWindFollowsTheFlightSpeedAndStopsWithTheFlight) {
    MakeWindyHero();
    Tick();
    EXPECT_FALSE(system_->emission().enabled) << "no wind on foot";

    // Flight state is written by hand, so the expected numbers depend on the proportion of 0.5 and
    // not on real motion. The manager first works out its own speed of 20 and emission of 25, then
    // the same two numbers must reach the particle system.
    flying_->isOnAction = true;
    flying_->speedProportion = 0.5f;
    flying_->useAirResistance = false;
    Tick();
    EXPECT_FLOAT_EQ(windFx_->speed.current, 20.0f);
    EXPECT_FLOAT_EQ(windFx_->emission.current, 25.0f);
    EXPECT_FLOAT_EQ(system_->main().startSpeed.constantMax, 20.0f);
    EXPECT_TRUE(system_->emission().enabled);
    EXPECT_FLOAT_EQ(system_->emission().rateOverTime.constantMax, 25.0f);

    flying_->isOnAction = false;
    Tick();
    EXPECT_FALSE(system_->emission().enabled);
}

// Two halves: removing the manager must take its `onDead` handler with it, and the hero's death
// must remove the whole wind object.
TEST_F(qvSoftFlyingWindFxManagerTest, TheHerosDeathTakesTheWindAwayAndARemovedWindHearsNoMoreOfIt) {
    MakeWindyHero();
    Tick();
    // Counted after a tick, when the manager has subscribed. Destroying just the component must
    // then lower the count by exactly one.
    const std::size_t listening = controller->onDead.GetHandlerCount();
    Object::DestroyImmediate(Ref<Object>(windFx_));
    EXPECT_EQ(controller->onDead.GetHandlerCount(), listening - 1) << "unsubscribed as it went";

    Object::DestroyImmediate(Ref<Object>(wind_));
    // Builds a second hero, so the fixture's pointers refer to the new wind from here on.
    MakeWindyHero();
    Tick();
    // The reference is taken while the wind exists. It can report that the object is gone, whereas
    // the raw pointer would simply dangle.
    Ref<GameObject> wind(wind_);
    controller->ChangeHealth(-1000);
    RunFrames(2);
    EXPECT_FALSE(wind.IsValid()) << "the effect object goes with the hero's death";
}

// The manager has nothing to follow without a flight on a parent, so it drops out within two
// frames and leaves the object, with its particle system, in place.
TEST_F(qvSoftFlyingWindFxManagerTest, WithoutAFlightAboveItTheWindRemovesItself) {
    GameObject& loose = GameObject::Create("LooseWind");
    loose.AddComponent<ParticleSystem>();
    loose.AddComponent<qvParticleEmitter>();
    Ref<qvSoftFlyingWindFxManager> windFx(&loose.AddComponent<qvSoftFlyingWindFxManager>());
    RunFrames(2);
    EXPECT_FALSE(windFx.IsValid());
    EXPECT_TRUE(Ref<GameObject>(&loose).IsValid()) << "only the component goes";
}

}  // namespace
