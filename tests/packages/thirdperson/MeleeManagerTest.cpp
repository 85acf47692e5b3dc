/*
 * Plays melee swings against an enemy and a wall and checks when damage, recoil and equipping take
 * effect. A press of the virtual RB button is picked up during the next Tick and starts the swing;
 * two animation events then open and close the hit window, in which a touched limb costs health
 * and a touched wall causes a recoil. The times given to RunFor are picked to land before, inside
 * or after that window, so a change to the swing's length or events shifts what the checks see.
 */
#include "addon/core/qvHealthController.h"
#include "addon/core/qvMeleeCombatInput.h"
#include "addon/core/qvThirdPersonController.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/BoxCollider.h"
#include "packages/thirdperson/DrawHideMeleeWeapons.h"
#include "packages/thirdperson/LimbDamageReceiver.h"
#include "packages/thirdperson/MeleeManager.h"
#include "packages/thirdperson/MeleeWeapon.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ThirdPersonRig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace engine;

namespace {

// Declares a parameter of whatever type is passed, so the Int and Bool parameters go through here
// as well as the triggers.
void AddTrigger(AnimatorController& controller, const char* name, AnimatorControllerParameterType type) {
    AnimatorControllerParameter parameter;
    parameter.name = name;
    parameter.type = type;
    controller.AddParameter(parameter);
}

// Adds a state that a trigger enters and that returns to Idle at its exit time. The entering
// transition names no source state, since a recoil has to be able to cut into a running swing and
// not just start from Idle.
void AddStateOnTrigger(AnimatorController& controller, AnimatorStateDef state, const char* trigger) {
    AnimatorTransitionDef enter;
    enter.to = state.name;
    enter.conditions.push_back(AnimatorCondition{AnimatorConditionMode::If, trigger, 0.0f});
    AnimatorTransitionDef leave;
    leave.from = state.name;
    leave.to = "Idle";
    leave.hasExitTime = true;
    // Both transitions copy state.name before this move; afterwards the name can no longer be
    // relied on.
    controller.AddState(0, std::move(state));
    controller.AddTransition(0, enter);
    controller.AddTransition(0, leave);
}

// A swing of 0.8 s whose hit window runs from 0.2 s to 0.5 s, and a recoil.
Ref<AnimatorController> MeleeController() {
    std::string error;
    // The controller is registered as a named asset, so a test that finds it already there reuses
    // it instead of adding a second one under the same name.
    if (Object* existing = Assets::Find(typeid(AnimatorController), "MeleeManagerTest", error)) {
        return Ref<AnimatorController>(dynamic_cast<AnimatorController*>(existing));
    }
    auto controller = std::make_unique<AnimatorController>();
    AddTrigger(*controller, "WeakAttack", AnimatorControllerParameterType::Trigger);
    AddTrigger(*controller, "StrongAttack", AnimatorControllerParameterType::Trigger);
    AddTrigger(*controller, "TriggerRecoil", AnimatorControllerParameterType::Trigger);
    AddTrigger(*controller, "AttackID", AnimatorControllerParameterType::Int);
    AddTrigger(*controller, "RecoilID", AnimatorControllerParameterType::Int);
    AddTrigger(*controller, "MoveSet_ID", AnimatorControllerParameterType::Int);
    AddTrigger(*controller, "IsBlocking", AnimatorControllerParameterType::Bool);
    controller->AddLayer(AnimatorLayerDef{"Base"});
    AnimatorStateDef idle;
    idle.name = "Idle";
    idle.loop = true;
    controller->AddState(0, idle);
    AnimatorStateDef swing;
    swing.name = "WeakAttack";
    swing.length = 0.8f;
    // Event times are fractions of the state's length: 0.25 of 0.8 s is 0.2 s, and 0.625 of 0.8 s
    // is 0.5 s.
    swing.events.push_back(AnimationEvent{0.25f, "OnEnableAttack", {}});
    swing.events.push_back(AnimationEvent{0.625f, "OnDisableAttack", {}});
    AddStateOnTrigger(*controller, swing, "WeakAttack");
    AnimatorStateDef recoil;
    recoil.name = "Recoil";
    recoil.length = 0.5f;
    AddStateOnTrigger(*controller, recoil, "TriggerRecoil");
    return &Assets::Add<AnimatorController>("MeleeManagerTest", std::move(controller));
}

// A fighter with a club in its right hand, and in front of it an enemy whose two limbs both sit inside the club's
// reach.
class MeleeManagerTest : public testing_support::EngineFixture {
protected:
    MeleeManagerTest() {
        testing_support::MakeGroundPlane();
        GameObject& fighter = testing_support::MakeCapsuleCharacter("Fighter", Vector3::zero);
        fighter.AddComponent<Animator>().SetController(MeleeController());
        controller_ = &fighter.AddComponent<qvThirdPersonController>();
        controller_->disableAnimations = true;  // the swing's controller declares only the melee parameters
        input_ = &fighter.AddComponent<qvMeleeCombatInput>();
        manager_ = &fighter.AddComponent<MeleeManager>();
        drawHide_ = &fighter.AddComponent<DrawHideMeleeWeapons>();
        GameObject& club = GameObject::Create("Club");
        club.GetTransform().SetParent(&fighter.GetTransform(), false);
        // Both limbs have their near face at z = 1.25, which is 0.35 ahead of the club at z = 0.9
        // and so within its hitRadius of 0.5. Moving the club, the enemy or the limbs has to keep
        // that margin.
        club.GetTransform().SetLocalPosition(Vector3(0.3f, 1.2f, 0.9f));
        club_ = &club.AddComponent<MeleeWeapon>();
        club_->damage = DamageRecord(25);
        club_->hitRadius = 0.5f;
        manager_->rightWeapon = club_;
        // Activation comes after the components are added and the weapon is assigned, so the
        // character does not start without its club.
        fighter.SetActive(true);

        GameObject& enemy = GameObject::Create("Enemy");
        enemy.SetTag("Enemy");
        enemy.GetTransform().SetPosition(Vector3(0.3f, 0.0f, 1.4f));
        enemyHealth_ = &enemy.AddComponent<qvHealthController>();
        MakeLimb(enemy, Vector3(0.0f, 1.1f, 0.0f));
        MakeLimb(enemy, Vector3(0.0f, 1.4f, 0.0f));
        RunFor(0.5);
    }

    // The button is set through static calls and not held by the fixture, so it is released here
    // to keep a press from reaching the next test.
    ~MeleeManagerTest() override { CrossPlatformInputManager::SetButtonUp("RB"); }

    static void MakeLimb(GameObject& enemy, Vector3 localPosition) {
        GameObject& limb = GameObject::Create("Limb");
        limb.GetTransform().SetParent(&enemy.GetTransform(), false);
        limb.GetTransform().SetLocalPosition(localPosition);
        limb.AddComponent<BoxCollider>().SetSize(Vector3(0.3f, 0.3f, 0.3f));
        limb.AddComponent<LimbDamageReceiver>();
    }

    // Holds the button for exactly one Tick. The release is set after that Tick, so a caller can
    // check the state of the very frame in which the press was seen.
    void PressWeakAttack() {
        CrossPlatformInputManager::SetButtonDown("RB");
        Tick();
        CrossPlatformInputManager::SetButtonUp("RB");
    }

    [[nodiscard]] bool Playing(const char* state) const {
        return manager_->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    qvThirdPersonController* controller_ = nullptr;
    qvMeleeCombatInput* input_ = nullptr;
    MeleeManager* manager_ = nullptr;
    DrawHideMeleeWeapons* drawHide_ = nullptr;
    MeleeWeapon* club_ = nullptr;
    qvHealthController* enemyHealth_ = nullptr;
};

TEST_F(MeleeManagerTest, AHitInsideTheAttackWindowDamagesOncePerSwing) {
    int hits = 0;
    manager_->onDamageHit.Subscribe([&](Ref<GameObject>) { ++hits; });

    // The checks follow one swing: about 0.1 s in, the window is still shut; about 0.4 s in, it is
    // open; about 1 s in, the 0.8 s swing is over.
    PressWeakAttack();
    EXPECT_TRUE(manager_->isAttacking);
    RunFor(0.1);
    EXPECT_TRUE(Playing("WeakAttack"));
    EXPECT_FALSE(manager_->IsAttackWindowOpen());
    EXPECT_FLOAT_EQ(enemyHealth_->currentHealth, 100.0f) << "in reach, but the window is not open yet";

    RunFor(0.3);
    EXPECT_TRUE(manager_->IsAttackWindowOpen());
    // One hit of 25 takes 100 to 75. Counting each limb separately would give 50, and counting
    // each step would give less still.
    EXPECT_FLOAT_EQ(enemyHealth_->currentHealth, 75.0f) << "two limbs in reach for several steps: one hit";
    RunFor(0.6);
    EXPECT_FALSE(manager_->IsAttackWindowOpen());
    EXPECT_FALSE(manager_->isAttacking);
    EXPECT_EQ(hits, 1);

    // The next swing hits again, once.
    PressWeakAttack();
    RunFor(1.0);
    EXPECT_FLOAT_EQ(enemyHealth_->currentHealth, 50.0f);
    EXPECT_EQ(hits, 2);
}

TEST_F(MeleeManagerTest, AWallOnTheRecoilLayerEndsTheSwingInARecoil) {
    // With the enemy out of the way, the wall is the one thing in front of the club that can end
    // the swing.
    enemyHealth_->GetGameObject().SetActive(false);
    GameObject& wall = GameObject::Create("Wall");
    // The wall is 0.2 thick, so its near face is at z = 1.2, 0.3 ahead of the club and within
    // reach. It keeps the layer it was created with, which the default recoil layers must include
    // for this test to hold.
    wall.GetTransform().SetPosition(Vector3(0.0f, 1.0f, 1.3f));
    wall.AddComponent<BoxCollider>().SetSize(Vector3(4.0f, 3.0f, 0.2f));
    int recoils = 0;
    manager_->onRecoilHit.Subscribe([&](Ref<GameObject> hit) {
        EXPECT_EQ(hit.Resolve(), &wall);
        ++recoils;
    });

    PressWeakAttack();
    // At 0.4 s an undisturbed swing would still have its window open until 0.5 s, so finding it
    // closed shows that the recoil cut the swing short.
    RunFor(0.4);
    EXPECT_EQ(recoils, 1);
    EXPECT_FALSE(manager_->isAttacking);
    EXPECT_FALSE(manager_->IsAttackWindowOpen());
    RunFor(0.05);
    EXPECT_TRUE(Playing("Recoil"));

    // A rider sets the recoil layers to none: the same wall is swung through.
    RunFor(1.0);
    // The second before this outlasts the 0.5 s recoil, so the next press starts from Idle. An
    // empty mask matches no layer, which leaves the recoil count at 1 and the window open at its
    // usual time.
    manager_->hitProperties.hitRecoilLayer = 0;
    PressWeakAttack();
    RunFor(0.35);
    EXPECT_EQ(recoils, 1);
    EXPECT_TRUE(manager_->IsAttackWindowOpen());
}

TEST_F(MeleeManagerTest, LockedOrEquippingInputStartsNoAttack) {
    // Health is checked as well as the attack flag, because after a full second a swing that had
    // slipped through would already be over and only its damage would show.
    input_->SetLockMeleeInput(true);
    PressWeakAttack();
    RunFor(1.0);
    EXPECT_FALSE(manager_->isAttacking);
    EXPECT_FLOAT_EQ(enemyHealth_->currentHealth, 100.0f);
    input_->SetLockMeleeInput(false);

    // Forced away while an ability owns the hands: no weapon held, and attacks wait while it is put away.
    drawHide_->ForceHide(false);
    // The press arrives while the club is still being put away, which is what blocks it; the input
    // lock was lifted just before.
    PressWeakAttack();
    EXPECT_FALSE(manager_->isAttacking) << "equipping";
    RunFor(1.0);
    EXPECT_TRUE(drawHide_->isHidden);
    EXPECT_FALSE(manager_->HasWeapon());

    drawHide_->SetLockDrawHideInput(true);
    CrossPlatformInputManager::SetButtonDown("DrawHide");
    Tick();
    CrossPlatformInputManager::SetButtonUp("DrawHide");
    RunFor(1.0);
    EXPECT_TRUE(drawHide_->isHidden) << "the locked button does not draw";

    drawHide_->SetLockDrawHideInput(false);
    // Drawing is asked for directly here and not by button, and the second that follows gives the
    // weapon time to be back in the hand.
    drawHide_->Draw();
    RunFor(1.0);
    EXPECT_TRUE(manager_->HasWeapon());
}

struct MoveSetCase {
    const char* name;
    bool weaponShown;
    bool overrideWeaponMoveSet;
    int expected;
};

// The weapon has move set 3 and the input's default is 7, so the number alone tells which source
// was used.
const MoveSetCase kMoveSetCases[] = {
    {"the held weapon's move set", true, false, 3},
    {"no weapon: the default", false, false, 7},
    {"overridden: the default over the weapon's", true, true, 7},
};

TEST_F(MeleeManagerTest, TheMoveSetIsTheWeaponsUnlessOverridden) {
    club_->moveSetID = 3;
    input_->defaultMoveSetID = 7;
    for (const MoveSetCase& c : kMoveSetCases) {
        SCOPED_TRACE(c.name);
        // Switching off the club's object is enough for it to stop counting as held, even though
        // rightWeapon still refers to it.
        club_->GetGameObject().SetActive(c.weaponShown);
        input_->overrideWeaponMoveSet = c.overrideWeaponMoveSet;
        // The animator parameter is written during the frame, so each row needs a Tick before it
        // is read.
        Tick();
        EXPECT_EQ(manager_->GetComponent<Animator>()->GetInteger("MoveSet_ID"), c.expected);
    }
}

}  // namespace
