/*
 * Checks which running abilities a starting one ends. For each case a fresh hero is given a wall
 * run, a hook, a rope and a flight, all marked as on action by hand; the case's function then
 * starts or checks one ability, and the four flags are read back. Allow flags on the starting
 * ability decide what it may take over from, and what it may not take over from keeps running.
 */
#include "addon/abilities/qvGrapplingHook.h"
#include "addon/abilities/qvGrapplingRope.h"
#include "addon/abilities/qvLandingRoll.h"
#include "addon/abilities/qvSoftFlying.h"
#include "addon/abilities/qvSwimming.h"
#include "addon/abilities/qvWallRun.h"
#include "addon/vehicles/qvMotorcycleRiderBasic.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace engine;

namespace {

// A hero in the middle of a wall run, a hook, a rope and a flight at once, so each case shows what the starting
// ability ends and what it leaves running.
struct Running {
    // The abilities belong to the hero as components; these pointers only refer to them and are
    // filled anew for each case.
    qvWallRun* wallRun = nullptr;
    qvGrapplingHook* hook = nullptr;
    qvGrapplingRope* rope = nullptr;
    qvSoftFlying* flying = nullptr;
    GameObject* hero = nullptr;
};

struct ChainCase {
    const char* Name;
    // Does the take-over itself, and adds the starting ability first where it is not one of the
    // four.
    std::function<void(Running&)> Start;
    // Still on action afterwards: wall run, hook, rope, flight.
    std::vector<bool> StillRunning;
};

// T is named at each call, which lets a plain lambda convert to the std::function parameter. The
// returned reference is to a component that the hero owns.
template <typename T>
T& Add(GameObject& hero, std::function<void(T&)> setup = {}) {
    T& ability = hero.AddComponent<T>();
    ability.isAvailable = true;
    // An empty std::function tests false; calling it would throw, so the setup is optional.
    if (setup) {
        setup(ability);
    }
    return ability;
}

const std::vector<ChainCase>& Cases() {
    // Built once, on the first call. The flags are changed inside the functions, on that case's
    // own hero, so no case carries over into the next.
    static const std::vector<ChainCase> cases = {
        {"landing roll ends a wall run always",
         [](Running& r) { Add<qvLandingRoll>(*r.hero).StartAction(); },
         {false, true, true, true}},
        {"hook without its allow flags leaves the wall run and the flight",
         [](Running& r) {
             // With both flags off the check finds nothing it may end, so all four stay true. The
             // hook's own entry stays true in the default case as well: a check does not end the
             // ability it is called on.
             r.hook->allowFromWallRun = false;
             r.hook->allowFromSoftFlying = false;
             r.hook->CheckChainedAction();
         },
         {true, true, true, true}},
        {"hook by default ends the wall run and the flight",
         [](Running& r) { r.hook->CheckChainedAction(); },
         {false, true, true, false}},
        {"flight by default ends the wall run, the hook and the rope",
         [](Running& r) { r.flying->CheckChainedAction(); },
         {false, false, false, true}},
        {"flight not allowed from the hook and the rope leaves them",
         [](Running& r) {
             r.flying->allowFromGrapplingHook = false;
             r.flying->allowFromGrapplingRope = false;
             r.flying->CheckChainedAction();
         },
         {false, true, true, true}},
        {"swimming ends the wall run, the flight, the hook and the rope",
         [](Running& r) { Add<qvSwimming>(*r.hero).CheckChainedAction(); },
         {false, false, false, false}},
        {"a wall run cuts the rope it is allowed from",
         [](Running& r) {
             // Both flags are set explicitly, so the expected result, hook kept and rope cut, does
             // not hang on their defaults.
             r.wallRun->allowFromGrapplingHook = false;
             r.wallRun->allowFromGrapplingRope = true;
             r.wallRun->CheckChainedAction();
         },
         {true, true, false, true}},
        {"a ride cuts everything it is allowed from, and by default that is all of them",
         [](Running& r) { Add<qvMotorcycleRiderBasic>(*r.hero).CheckChainedAction(); },
         {false, false, false, false}},
        {"a ride not allowed from the wall run and the rope leaves them",
         [](Running& r) {
             // The setup runs before CheckChainedAction, so the check already sees the changed
             // flags.
             Add<qvMotorcycleRiderBasic>(*r.hero, [](qvMotorcycleRiderBasic& rider) {
                 rider.allowFromWallRun = false;
                 rider.allowFromGrapplingRope = false;
             }).CheckChainedAction();
         },
         {true, false, true, false}},
    };
    return cases;
}

using ChainedActionTest = testing_support::EngineFixture;

TEST_F(ChainedActionTest, AStartingAbilityEndsWhatItTakesOverFromAndNothingElse) {
    for (const ChainCase& c : Cases()) {
        SCOPED_TRACE(c.Name);
        Running running;
        running.hero = &GameObject::Create("Hero");
        running.wallRun = &Add<qvWallRun>(*running.hero);
        running.hook = &Add<qvGrapplingHook>(*running.hero);
        running.rope = &Add<qvGrapplingRope>(*running.hero);
        running.flying = &Add<qvSoftFlying>(*running.hero);
        // The flags are raised directly instead of playing the four moves, which would end one
        // another on the way.
        for (bool* onAction : {&running.wallRun->isOnAction, &running.hook->isOnAction, &running.rope->isOnAction,
                               &running.flying->isOnAction}) {
            *onAction = true;
        }
        // The hook and the rope only let go of a move that is really under way.
        running.hook->SetGrapplingHookState(qvGrapplingHook::GrapplingHookStateType::GrapplingMove);
        running.rope->SetGrapplingRopeState(qvGrapplingRope::GrapplingRopeStateType::GrapplingMove);

        // No frame runs between raising the flags and reading them, so a change can only come from
        // this call.
        c.Start(running);

        // Same order as in the cases: wall run, hook, rope, flight. Comparing whole vectors shows
        // all four values when a case fails.
        const std::vector<bool> still{running.wallRun->isOnAction, running.hook->isOnAction, running.rope->isOnAction,
                                      running.flying->isOnAction};
        EXPECT_EQ(still, c.StillRunning);
    }
}

}  // namespace
