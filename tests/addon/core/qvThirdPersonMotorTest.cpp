/*
 * Checks the addon motor's decisions table by table: which ability counts as available or on
 * action, which hits reach health or ragdoll, when a landing roll starts, what a fall costs and
 * how the body turns. Most abilities are switched off and have their flags set by hand, so the
 * motor's reading of them is tested apart from their own steps. The motor looks up its abilities
 * in its start step; the usual order is therefore abilities, motor, one step, then the values of
 * the row. Table tests build a new hero for each row and destroy it afterwards.
 */
#include "addon/abilities/qvGrapplingHook.h"
#include "addon/abilities/qvGrapplingRope.h"
#include "addon/abilities/qvLandingRoll.h"
#include "addon/abilities/qvLockOn.h"
#include "addon/abilities/qvMultiJump.h"
#include "addon/abilities/qvSoftFlying.h"
#include "addon/abilities/qvSwimming.h"
#include "addon/abilities/qvWallRun.h"
#include "addon/core/qvFreeClimb.h"
#include "addon/core/qvThirdPersonMotor.h"
#include "addon/vehicles/qvMotorcycleRiderBasic.h"
#include "addon/vehicles/qvVehicleAssistant.h"
#include "addon/vehicles/qvVehicleRider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace engine;

namespace {

// Opens the protected steps, so a test can run one on its own.
class OpenMotor final : public qvThirdPersonMotor {
public:
    using qvThirdPersonMotor::AirControl;
};

// A lock-on whose registry always has a target.
class LockOnWithTarget final : public qvLockOn {
public:
    // Stands in for the action flag the other abilities have: a lock-on is tested by whether it
    // has a target.
    [[nodiscard]] bool HasTarget() const override { return true; }
};

// Absent means that the component is not on the object at all. The test prints the state as a
// number, so 0 to 3 in a failure message follow this order.
enum class AbilityState { Absent, Unavailable, Available, OnAction };

class qvThirdPersonMotorTest : public testing_support::EngineFixture {
protected:
    GameObject& hero_ = GameObject::Create("Hero");

    // Abilities a test wants the motor to find must be on hero_ before this call, because the step
    // taken here is the one that looks them up.
    OpenMotor& StartMotor() {
        OpenMotor& motor = hero_.AddComponent<OpenMotor>();
        Tick();
        return motor;
    }
};

// One ability kind of the query table: how to put it in a state, and the queries that should follow it.
struct QueryCase {
    const char* name;
    // Called before the motor is added, so that the ability is there for its start step.
    std::function<void(GameObject&, AbilityState)> add;
    std::function<bool(const qvThirdPersonMotor&)> available;
    std::function<bool(const qvThirdPersonMotor&)> onAction;  // empty for abilities without an action query
};

// Puts an ability in a state; "unavailable" keeps every action flag on, to show the queries ignore them.
template <typename T>
T* AddAbility(GameObject& object, AbilityState state) {
    // Null tells the table's lambdas that there is no component whose action flag could be set.
    if (state == AbilityState::Absent) {
        return nullptr;
    }
    T& ability = object.AddComponent<T>();
    ability.isAvailable = state != AbilityState::Unavailable;
    // Only the flags count here: an ability's own steps would end an action that has no character under it.
    ability.SetEnabled(false);
    return &ability;
}

bool IsOn(AbilityState state) {
    return state == AbilityState::OnAction || state == AbilityState::Unavailable;
}

// Built on the first call and kept for the rest of the run. Each row pairs a way to set up the
// ability with the queries that should follow; abilities with two kinds of action have a row for
// each.
const std::vector<QueryCase>& QueryCases() {
    static const std::vector<QueryCase> cases = {
        {"vehicle rider",
         [](GameObject& o, AbilityState s) {
             if (auto* a = AddAbility<qvVehicleRider>(o, s))
                 a->isOnAction = IsOn(s);
         },
         [](const qvThirdPersonMotor& m) { return m.IsVehicleRiderAvailable(); },
         [](const qvThirdPersonMotor& m) { return m.IsVehicleRiderOnAction(); }},
        {"grappling hook",
         [](GameObject& o, AbilityState s) {
             if (auto* a = AddAbility<qvGrapplingHook>(o, s))
                 a->isOnAction = IsOn(s);
         },
         [](const qvThirdPersonMotor& m) { return m.IsGrapplingHookAvailable(); },
         [](const qvThirdPersonMotor& m) { return m.IsGrapplingHookOnAction(); }},
        {"grappling hook move",
         [](GameObject& o, AbilityState s) {
             // Sets the move flag alone and leaves isOnAction as it is, which shows that the move
             // query stands on its own flag.
             if (auto* a = AddAbility<qvGrapplingHook>(o, s))
                 a->isOnMoveAction = IsOn(s);
         },
         [](const qvThirdPersonMotor& m) { return m.IsGrapplingHookAvailable(); },
         [](const qvThirdPersonMotor& m) { return m.IsGrapplingHookOnMoveAction(); }},
        {"grappling rope",
         [](GameObject& o, AbilityState s) {
             if (auto* a = AddAbility<qvGrapplingRope>(o, s))
                 a->isOnAction = IsOn(s);
         },
         [](const qvThirdPersonMotor& m) { return m.IsGrapplingRopeAvailable(); },
         [](const qvThirdPersonMotor& m) { return m.IsGrapplingRopeOnAction(); }},
        {"grappling rope move",
         [](GameObject& o, AbilityState s) {
             // As with the hook, the swing has a flag of its own and must be seen without
             // isOnAction.
             if (auto* a = AddAbility<qvGrapplingRope>(o, s))
                 a->isOnMoveAction = IsOn(s);
         },
         [](const qvThirdPersonMotor& m) { return m.IsGrapplingRopeAvailable(); },
         [](const qvThirdPersonMotor& m) { return m.IsGrapplingRopeOnMoveAction(); }},
        {"landing roll",
         [](GameObject& o, AbilityState s) {
             if (auto* a = AddAbility<qvLandingRoll>(o, s))
                 a->isOnAction = IsOn(s);
         },
         [](const qvThirdPersonMotor& m) { return m.IsLandingRollAvailable(); },
         [](const qvThirdPersonMotor& m) { return m.IsLandingRollOnAction(); }},
        {"lock-on (on action = has a target)",
         [](GameObject& o, AbilityState s) {
             // There is no flag to set for a target, so the class is chosen instead. In the
             // unavailable state the lock-on does have a target, and the query must still say no.
             if (IsOn(s)) {
                 AddAbility<LockOnWithTarget>(o, s);
             } else {
                 AddAbility<qvLockOn>(o, s);
             }
         },
         [](const qvThirdPersonMotor& m) { return m.IsLockOnAvailable(); },
         [](const qvThirdPersonMotor& m) { return m.IsLockOnHasTarget(); }},
        {"motorcycle rider",
         [](GameObject& o, AbilityState s) {
             if (auto* a = AddAbility<qvMotorcycleRiderBasic>(o, s))
                 a->isOnAction = IsOn(s);
         },
         [](const qvThirdPersonMotor& m) { return m.IsRiderAvailable(); },
         [](const qvThirdPersonMotor& m) { return m.IsRiderOnAction(); }},
        {"multi-jump (no action flag)", [](GameObject& o, AbilityState s) { AddAbility<qvMultiJump>(o, s); },
         [](const qvThirdPersonMotor& m) { return m.IsMultiJumpAvailable(); }, nullptr},
        {"soft flying",
         [](GameObject& o, AbilityState s) {
             if (auto* a = AddAbility<qvSoftFlying>(o, s))
                 a->isOnAction = IsOn(s);
         },
         [](const qvThirdPersonMotor& m) { return m.IsSoftFlyingAvailable(); },
         [](const qvThirdPersonMotor& m) { return m.IsSoftFlyingOnAction(); }},
        {"swimming",
         [](GameObject& o, AbilityState s) {
             if (auto* a = AddAbility<qvSwimming>(o, s))
                 a->isOnAction = IsOn(s);
         },
         [](const qvThirdPersonMotor& m) { return m.IsSwimAvailable(); },
         [](const qvThirdPersonMotor& m) { return m.IsSwimOnAction(); }},
        {"swimming in the water (on = a swim mode)",
         [](GameObject& o, AbilityState s) {
             // The swim mode is set and isOnAction left alone, because IsSwimOn has to follow the
             // mode while the row above covers the action flag.
             if (auto* a = AddAbility<qvSwimming>(o, s)) {
                 a->SetSwimMode(IsOn(s) ? qvSwimming::SwimModeAnimatorState::UnderWater
                                        : qvSwimming::SwimModeAnimatorState::None);
             }
         },
         [](const qvThirdPersonMotor& m) { return m.IsSwimAvailable(); },
         [](const qvThirdPersonMotor& m) { return m.IsSwimOn(); }},
        {"wall run",
         [](GameObject& o, AbilityState s) {
             if (auto* a = AddAbility<qvWallRun>(o, s))
                 a->isOnAction = IsOn(s);
         },
         [](const qvThirdPersonMotor& m) { return m.IsWallRunAvailable(); },
         [](const qvThirdPersonMotor& m) { return m.IsWallRunOnAction(); }},
    };
    return cases;
}

// Each of the 13 rows is run in 4 states, which makes 52 heroes. A query may be true only if the
// ability is present and available, and an action query needs the action as well.
TEST_F(qvThirdPersonMotorTest, QueriesFollowPresenceAvailabilityAndActionOfEachAbility) {
    const AbilityState states[] = {AbilityState::Absent, AbilityState::Unavailable, AbilityState::Available,
                                   AbilityState::OnAction};
    for (const QueryCase& c : QueryCases()) {
        for (AbilityState state : states) {
            SCOPED_TRACE(testing::Message() << c.name << ", state " << static_cast<int>(state));
            GameObject& hero = GameObject::Create("Hero");
            c.add(hero, state);
            qvThirdPersonMotor& motor = hero.AddComponent<qvThirdPersonMotor>();
            Tick();

            bool expectAvailable = state == AbilityState::Available || state == AbilityState::OnAction;
            // Unavailable is expected to be false although AddAbility's callers switched the
            // action on for it.
            bool expectOnAction = state == AbilityState::OnAction;
            EXPECT_EQ(c.available(motor), expectAvailable);
            // An empty function converts to false, which skips the multi-jump, the row without an
            // action query.
            if (c.onAction) {
                EXPECT_EQ(c.onAction(motor), expectOnAction);
            }
            Object::DestroyImmediate(&hero);
        }
    }
}

// The climb component alone is not enough: the query is false while it is idle, true after
// EnterClimb and false again once the climb is interrupted.
TEST_F(qvThirdPersonMotorTest, FreeClimbCountsOnlyWhileHoldingOn) {
    qvFreeClimb& climb = hero_.AddComponent<qvFreeClimb>();
    qvThirdPersonMotor& motor = StartMotor();
    EXPECT_FALSE(motor.IsVFreeClimbOnAction());

    climb.EnterClimb(Vector3(0.0f, 1.0f, 1.0f), Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_TRUE(motor.IsVFreeClimbOnAction());

    climb.Interrupt();
    EXPECT_FALSE(motor.IsVFreeClimbOnAction());
}

TEST_F(qvThirdPersonMotorTest, AbilitiesAreTakenOnceAtTheStartStep) {
    qvSoftFlying& flying = hero_.AddComponent<qvSoftFlying>();
    flying.isAvailable = true;
    flying.isOnAction = true;
    qvThirdPersonMotor& motor = hero_.AddComponent<qvThirdPersonMotor>();
    // Both flags are already on, so the false answer comes from the missing reference alone;
    // asking this early must still be possible.
    EXPECT_FALSE(motor.IsSoftFlyingOnAction()) << "no references before the start step";

    Tick();
    EXPECT_TRUE(motor.IsSoftFlyingOnAction());

    // Both flags are set here as well, so a motor that looked again on a later step would report
    // this wall run.
    qvWallRun& wallRun = hero_.AddComponent<qvWallRun>();
    wallRun.isAvailable = true;
    wallRun.isOnAction = true;
    Tick();
    EXPECT_FALSE(motor.IsWallRunAvailable()) << "an ability added after the start step is not seen";
}

// On an object without the controller's input and body none of the abilities finds what it needs, so none
// becomes available and the motor never hands them the character.
TEST_F(qvThirdPersonMotorTest, StandInAbilitiesOnTheHeroAreNeverAvailable) {
    hero_.AddComponent<qvGrapplingHook>();
    hero_.AddComponent<qvGrapplingRope>();
    hero_.AddComponent<qvLandingRoll>();
    hero_.AddComponent<qvLockOn>();
    hero_.AddComponent<qvMultiJump>();
    hero_.AddComponent<qvSoftFlying>();
    hero_.AddComponent<qvSwimming>();
    hero_.AddComponent<qvWallRun>();
    hero_.AddComponent<qvVehicleRider>();
    hero_.AddComponent<qvMotorcycleRiderBasic>();
    qvThirdPersonMotor& motor = StartMotor();
    // More steps after the start, in case an ability would become available some frames later.
    RunFrames(3);

    const std::vector<bool> available{motor.IsGrapplingHookAvailable(), motor.IsGrapplingRopeAvailable(),
                                      motor.IsLandingRollAvailable(),   motor.IsLockOnAvailable(),
                                      motor.IsMultiJumpAvailable(),     motor.IsSoftFlyingAvailable(),
                                      motor.IsSwimAvailable(),          motor.IsWallRunAvailable(),
                                      motor.IsVehicleRiderAvailable(),  motor.IsRiderAvailable()};
    // Compared as one list, so a failure prints the whole row of answers and the position of the
    // true one.
    EXPECT_EQ(available, std::vector<bool>(available.size(), false));
    // The band rows of the air control table rest on this default: 2.5 m is refused there and 2.49
    // m accepted.
    EXPECT_EQ(hero_.GetComponent<qvLandingRoll>()->maxActionGroundDistance, 2.5f);
    EXPECT_EQ(GameObject::Create("Car").AddComponent<qvVehicleAssistant>().vehicleType,
              qvVehicleAssistant::VehicleType::None);
}

// Three things must hold for a type other than None: the rider is available, it is on action, and
// its vehicle still exists. The test takes them away one at a time.
TEST_F(qvThirdPersonMotorTest, RidingVehicleTypeIsTheRiddenAssistantsTypeOnlyWhileRiding) {
    qvVehicleRider& rider = hero_.AddComponent<qvVehicleRider>();
    rider.isAvailable = true;
    GameObject& car = GameObject::Create("Helicopter");
    qvVehicleAssistant& assistant = car.AddComponent<qvVehicleAssistant>();
    assistant.vehicleType = qvVehicleAssistant::VehicleType::Helicopter;
    qvThirdPersonMotor& motor = StartMotor();

    // Set after the start step, so the motor has to read the vehicle from the rider when asked and
    // cannot rely on a value kept from the start.
    rider.vehicleAssistant = &assistant;
    EXPECT_EQ(motor.RidingVehicleType(), qvVehicleAssistant::VehicleType::None) << "not riding yet";

    rider.isOnAction = true;
    EXPECT_EQ(motor.RidingVehicleType(), qvVehicleAssistant::VehicleType::Helicopter);

    rider.isAvailable = false;
    EXPECT_EQ(motor.RidingVehicleType(), qvVehicleAssistant::VehicleType::None);

    // Made available again, with the action still on, so that the None below can only be due to
    // the destroyed vehicle.
    rider.isAvailable = true;
    Object::DestroyImmediate(&car);
    EXPECT_EQ(motor.RidingVehicleType(), qvVehicleAssistant::VehicleType::None) << "the vehicle is gone";
}

// The damage matrix: which hits change health, which raise the ragdoll event, and what the record carries.
struct DamageCase {
    const char* name;
    std::function<void(GameObject&, qvThirdPersonMotor&)> setup;  // after the start step
    // Becomes activeRagdoll on the record that is sent.
    bool askRagdoll;
    float expectHealth;
    // Also the value activeRagdoll must have on a record that reaches onReceiveDamage: an ability
    // that prevents the ragdoll clears the request before the health layer sees it.
    bool expectRagdollEvent;
};

const DamageCase kDamageCases[] = {
    {"plain hit", [](GameObject&, qvThirdPersonMotor&) {}, false, 90.0f, false},
    {"ragdoll hit", [](GameObject&, qvThirdPersonMotor&) {}, true, 90.0f, true},
    {"dead: no health change, ragdoll still raised", [](GameObject&, qvThirdPersonMotor& m) { m.currentHealth = 0.0f; },
     true, 0.0f, true},
    {"dead, plain hit", [](GameObject&, qvThirdPersonMotor& m) { m.currentHealth = 0.0f; }, false, 0.0f, false},
    {"landing roll ignoring both",
     [](GameObject& o, qvThirdPersonMotor&) { o.GetComponent<qvLandingRoll>()->isOnAction = true; }, true, 100.0f,
     false},
    {"landing roll ignoring damage only",
     [](GameObject& o, qvThirdPersonMotor&) {
         auto* roll = o.GetComponent<qvLandingRoll>();
         roll->isOnAction = true;
         // Both protections of the roll are on by default, as the row before shows; turning this
         // one off lets the ragdoll through while health stays at 100.
         roll->noActiveRagdollWhileAction = false;
     },
     true, 100.0f, true},
    {"landing roll ignoring ragdoll only: health drops, request cleared",
     [](GameObject& o, qvThirdPersonMotor&) {
         auto* roll = o.GetComponent<qvLandingRoll>();
         roll->isOnAction = true;
         // The opposite half: the hit costs 10 health, but the ragdoll request is still taken out
         // of the record.
         roll->noDamageWhileAction = false;
     },
     true, 90.0f, false},
    {"unavailable landing roll ignores nothing",
     [](GameObject& o, qvThirdPersonMotor&) {
         auto* roll = o.GetComponent<qvLandingRoll>();
         roll->isOnAction = true;
         // The action flag and both protections are on, yet without availability the hit counts in
         // full.
         roll->isAvailable = false;
     },
     true, 90.0f, true},
    {"hook move with no ragdoll: health drops, request cleared",
     [](GameObject& o, qvThirdPersonMotor&) {
         auto* hook = o.GetComponent<qvGrapplingHook>();
         hook->isOnAction = true;
         // The move is what protects. In the next row, with isOnAction alone, the hook prevents
         // neither damage nor ragdoll.
         hook->isOnMoveAction = true;
         hook->noDamageOnAction = false;
     },
     true, 90.0f, false},
    {"hook only thrown: nothing ignored",
     [](GameObject& o, qvThirdPersonMotor&) { o.GetComponent<qvGrapplingHook>()->isOnAction = true; }, true, 90.0f,
     true},
    {"rope swing ignoring both",
     [](GameObject& o, qvThirdPersonMotor&) { o.GetComponent<qvGrapplingRope>()->isOnMoveAction = true; }, true, 100.0f,
     false},
    {"package roll ignoring both", [](GameObject&, qvThirdPersonMotor& m) { m.isRolling = true; }, true, 100.0f, false},
};

// A living hero starts with 100 health and takes one hit of 10, so 90 means that the damage went
// through and 100 that it was ignored. Health and ragdoll are decided separately, so each row
// expects both.
TEST_F(qvThirdPersonMotorTest, DamageMatrix) {
    for (const DamageCase& c : kDamageCases) {
        SCOPED_TRACE(c.name);
        GameObject& hero = GameObject::Create("Hero");
        // Only the flags count: the abilities' own steps stay off (their start would find no character).
        for (qvBehaviour* ability : std::initializer_list<qvBehaviour*>{&hero.AddComponent<qvLandingRoll>(),
                                                                        &hero.AddComponent<qvGrapplingHook>(),
                                                                        &hero.AddComponent<qvGrapplingRope>()}) {
            ability->SetEnabled(false);
        }
        // Set by hand because the abilities are switched off and their own start will not do it.
        // All three are available in every row, and the row's setup picks which one is active.
        hero.GetComponent<qvLandingRoll>()->isAvailable = true;
        hero.GetComponent<qvGrapplingHook>()->isAvailable = true;
        hero.GetComponent<qvGrapplingRope>()->isAvailable = true;
        qvThirdPersonMotor& motor = hero.AddComponent<qvThirdPersonMotor>();
        Tick();
        // Runs after the start step, which fills the current health and would otherwise undo the
        // zero health of the dead rows.
        c.setup(hero, motor);
        int ragdollEvents = 0;
        std::vector<DamageRecord> received;
        // Subscribed after the setup and before the hit, so the counter covers this one hit.
        motor.onActiveRagdoll.Subscribe([&](DamageRecord) { ++ragdollEvents; });
        motor.onReceiveDamage.Subscribe([&](DamageRecord damage) { received.push_back(damage); });

        DamageRecord damage(10);
        damage.activeRagdoll = c.askRagdoll;
        motor.TakeDamage(damage);

        EXPECT_FLOAT_EQ(motor.currentHealth, c.expectHealth);
        EXPECT_EQ(ragdollEvents, c.expectRagdollEvent ? 1 : 0);
        // A hit that is ignored may leave this list empty; then the health and the event count
        // above decide the row.
        for (const DamageRecord& taken : received) {
            EXPECT_EQ(taken.activeRagdoll, c.expectRagdollEvent) << "the request reaches the health layer only "
                                                                    "when it was not cleared";
        }
        Object::DestroyImmediate(&hero);
    }
}

// A row of the landing roll table, with the motor values that air control reads and whether the
// roll's action should be on afterwards.
struct AirControlCase {
    const char* name;
    bool grounded;
    float verticalVelocity;
    float groundDistance;
    bool rollAvailable;
    bool expectRoll;
};

// Defaults: fall-minimum vertical velocity -10, minimum ground distance 0.25, the roll's band top 2.
const AirControlCase kAirControlCases[] = {
    {"falling fast inside the band", false, -12.0f, 1.0f, true, true},
    {"exactly the fall-minimum speed", false, -10.0f, 1.0f, true, true},
    {"a little slower than that", false, -9.9f, 1.0f, true, false},
    {"at the minimum ground distance (open band)", false, -12.0f, 0.25f, true, false},
    {"just above the minimum ground distance", false, -12.0f, 0.26f, true, true},
    {"at the roll's band top (open band)", false, -12.0f, 2.5f, true, false},
    {"just below the band top", false, -12.0f, 2.49f, true, true},
    {"grounded", true, -12.0f, 1.0f, true, false},
    {"roll unavailable", false, -12.0f, 1.0f, false, false},
};

// The speed limit belongs to the range and the distance limits do not: -10 starts the roll and
// -9.9 does not, while 0.25 m and 2.5 m are refused and 0.26 m and 2.49 m accepted.
TEST_F(qvThirdPersonMotorTest, AirControlStartsTheLandingRollOnlyInsideItsBand) {
    for (const AirControlCase& c : kAirControlCases) {
        SCOPED_TRACE(c.name);
        GameObject& hero = GameObject::Create("Hero");
        qvLandingRoll& roll = hero.AddComponent<qvLandingRoll>();
        roll.SetEnabled(false);  // only its flags count here
        roll.isAvailable = c.rollAvailable;
        OpenMotor& motor = hero.AddComponent<OpenMotor>();
        Tick();
        // Written after the step, so that the motor's own update cannot replace them before
        // AirControl reads them.
        motor.isGrounded = c.grounded;
        motor.verticalVelocity = c.verticalVelocity;
        motor.groundDistance = c.groundDistance;

        motor.AirControl();

        EXPECT_EQ(roll.isOnAction, c.expectRoll);
        // The next row needs a roll whose action flag has not been set yet, so it gets a new hero.
        Object::DestroyImmediate(&hero);
    }
}

// A row of the fall table. The fall is measured from heightReached down to the hero's height of 0,
// and the part beyond minHeight is multiplied by fallDamage.
struct FallDamageCase {
    const char* name;
    float heightReached;
    float verticalVelocity;
    float minHeight;
    float fallDamage;
    bool customAction;
    float expectHealth;
};

// The character stands at height 0 with 1000 health; the fall-minimum vertical velocity passed is -10.
const FallDamageCase kFallDamageCases[] = {
    {"15 m beyond the minimum at 10 per meter", 20.0f, -15.0f, 5.0f, 10.0f, false, 850.0f},
    {"a fraction of a meter is truncated", 5.57f, -15.0f, 5.0f, 10.0f, false, 995.0f},
    {"exactly the minimum speed still hurts", 20.0f, -10.0f, 5.0f, 10.0f, false, 850.0f},
    {"slower than the minimum speed", 20.0f, -9.0f, 5.0f, 10.0f, false, 1000.0f},
    {"minimum height 0 means no fall damage", 20.0f, -15.0f, 0.0f, 10.0f, false, 1000.0f},
    {"no fall damage factor", 20.0f, -15.0f, 5.0f, 0.0f, false, 1000.0f},
    {"in a custom action", 20.0f, -15.0f, 5.0f, 10.0f, true, 1000.0f},
    {"fell less than the minimum", 4.0f, -15.0f, 5.0f, 10.0f, false, 1000.0f},
};

// From 20 m with a minimum of 5 m, 15 m count, and at 10 per meter that is 150 damage, so 850 is
// left. From 5.57 m the product is 0.57 * 10 = 5.7, which is cut to 5 and leaves 995.
TEST_F(qvThirdPersonMotorTest, AbilityFallDamageGuards) {
    for (const FallDamageCase& c : kFallDamageCases) {
        SCOPED_TRACE(c.name);
        GameObject& hero = GameObject::Create("Hero");
        qvThirdPersonMotor& motor = hero.AddComponent<qvThirdPersonMotor>();
        // Must be set before the step, because the start step takes the current health from it.
        // With 1000, a loss of 150 can be read exactly; the default 100 would be used up.
        motor.maxHealth = 1000;
        Tick();
        motor.heightReached = c.heightReached;
        motor.verticalVelocity = c.verticalVelocity;
        motor.fallDamage = c.fallDamage;
        motor.customAction = c.customAction;
        std::vector<DamageRecord> received;
        motor.onReceiveDamage.Subscribe([&](DamageRecord damage) { received.push_back(damage); });

        // The minimum height and speed are passed in by the caller, while the height reached, the
        // speed and the damage factor are read from the motor.
        motor.QIXCheckFallDamage(c.minHeight, -10.0f);

        EXPECT_FLOAT_EQ(motor.currentHealth, c.expectHealth);
        // A row without damage may send no record, so the check covers the records that did
        // arrive.
        for (const DamageRecord& taken : received) {
            EXPECT_TRUE(taken.ignoreReaction) << "a fall plays no hit reaction";
        }
        Object::DestroyImmediate(&hero);
    }
}

// A row of the turning table. Yaw is in degrees, with +Z at 0, +X at 90 and -Z at 180; 30 is the
// starting yaw and stands for no turn.
struct RotateCase {
    const char* name;
    Vector3 direction;
    std::function<void(qvThirdPersonMotor&)> setup;
    float expectYaw;
};

// Directions are flattened before use: (1, 5, 0) becomes +X and gives 90, while straight up or
// down leaves nothing to turn toward, so the hero keeps its 30 degrees.
const RotateCase kRotateCases[] = {
    {"straight up keeps facing forward", Vector3(0.0f, 1.0f, 0.0f), [](qvThirdPersonMotor&) {}, 30.0f},
    {"straight down too", Vector3(0.0f, -3.0f, 0.0f), [](qvThirdPersonMotor&) {}, 30.0f},
    {"the vertical part is dropped", Vector3(1.0f, 5.0f, 0.0f), [](qvThirdPersonMotor&) {}, 90.0f},
    {"behind turns at once", Vector3(0.0f, 0.0f, -2.0f), [](qvThirdPersonMotor&) {}, 180.0f},
    {"nothing in a custom action", Vector3(1.0f, 0.0f, 0.0f), [](qvThirdPersonMotor& m) { m.customAction = true; },
     30.0f},
    {"nothing while ragdolled", Vector3(1.0f, 0.0f, 0.0f), [](qvThirdPersonMotor& m) { m.ragdolled = true; }, 30.0f},
    {"nothing while sliding", Vector3(1.0f, 0.0f, 0.0f), [](qvThirdPersonMotor& m) { m.isSliding = true; }, 30.0f},
    {"in the air without jump-and-rotate", Vector3(1.0f, 0.0f, 0.0f),
     [](qvThirdPersonMotor& m) {
         // Both flags are needed to block the turn: jumpAndRotate is on by default, and the next
         // row, which only clears the ground flag, does turn.
         m.isGrounded = false;
         m.jumpAndRotate = false;
     },
     30.0f},
    {"in the air with jump-and-rotate", Vector3(1.0f, 0.0f, 0.0f), [](qvThirdPersonMotor& m) { m.isGrounded = false; },
     90.0f},
};

TEST_F(qvThirdPersonMotorTest, RotateToDirectionTurnsTheYawOnly) {
    for (const RotateCase& c : kRotateCases) {
        SCOPED_TRACE(c.name);
        GameObject& hero = GameObject::Create("Hero");
        qvThirdPersonMotor& motor = hero.AddComponent<qvThirdPersonMotor>();
        Tick();
        // Set after the step and away from 0, so that keeping the yaw can be told apart from a
        // reset to zero.
        hero.GetTransform().SetEulerAngles(Vector3(0.0f, 30.0f, 0.0f));
        c.setup(motor);

        // The result is read without another step, so the whole turn has to happen inside this
        // call, even the one to 180 degrees.
        motor.RotateToDirection(c.direction, true);

        Vector3 euler = hero.GetTransform().GetEulerAngles();
        // Angles are compared by their shortest difference, because the same direction can be read
        // back with a full turn added.
        EXPECT_NEAR(Mathf::DeltaAngle(euler.y, c.expectYaw), 0.0f, 0.01f);
        EXPECT_NEAR(Mathf::DeltaAngle(euler.x, 0.0f), 0.0f, 0.01f);
        EXPECT_NEAR(Mathf::DeltaAngle(euler.z, 0.0f), 0.0f, 0.01f);
        Object::DestroyImmediate(&hero);
    }
}

// Starts with a tilted body, unlike the table above, where pitch and roll are 0 and a reset of
// them would go unnoticed.
TEST_F(qvThirdPersonMotorTest, RotateToDirectionKeepsPitchAndRoll) {
    qvThirdPersonMotor& motor = StartMotor();
    hero_.GetTransform().SetEulerAngles(Vector3(10.0f, 30.0f, -20.0f));

    motor.RotateToDirection(Vector3(-1.0f, 0.0f, 0.0f), false);

    Vector3 euler = hero_.GetTransform().GetEulerAngles();
    EXPECT_NEAR(Mathf::DeltaAngle(euler.x, 10.0f), 0.0f, 0.01f);
    // -X lies at yaw -90, which may be read back as 270; the shortest difference between the two
    // is 0.
    EXPECT_NEAR(Mathf::DeltaAngle(euler.y, -90.0f), 0.0f, 0.01f);
    EXPECT_NEAR(Mathf::DeltaAngle(euler.z, -20.0f), 0.0f, 0.01f);
}

}  // namespace
