/*
 * Drives named invocations and coroutine routines through a simulated clock and checks when they
 * run. The Timer behaviour records what happened in its vectors and counters, and the tests
 * advance time by hand with Tick, RunFor and RunFrames, so expected values follow from frame
 * lengths and the time scale. A routine runs at once up to its first wait when it is started;
 * afterwards the engine's frames resume it. Invoke and the string form of StartRoutine go by the
 * names given in Describe.
 */
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeTable.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

class Timer final : public Behaviour {
public:
    void Tick() { fired.push_back(Time::time()); }
    void Take(int value) { taken = value; }

    Routine StepsRoutine() {
        log.push_back("begin");
        co_await WaitSeconds(0.5f);
        log.push_back("seconds");
        co_await WaitNextFrame();
        log.push_back("frame");
        co_await WaitRealSeconds(0.5f);
        log.push_back("real");
        co_await WaitUntil([this] { return flag; });
        log.push_back("until");
        co_await WaitFixedStep();
        // Read at the moment of resumption, so the log tells whether the wait ended inside the
        // fixed step or elsewhere in the frame.
        log.push_back(Time::inFixedTimeStep() ? "fixed-in-step" : "fixed");
        co_await WaitEndOfFrame();
        log.push_back("end-of-frame");
        co_await ChildRoutine();
        log.push_back("after-child");
    }

    Routine ChildRoutine() {
        log.push_back("child");
        co_await WaitFrames(2);
        log.push_back("child-done");
    }

    Routine ForeverRoutine() {
        while (true) {
            // Counting before the wait means that starting the routine already adds one, before
            // any frame runs.
            ++loops;
            co_await WaitNextFrame();
        }
    }

    static void Describe(TypeTable<Timer>& table) {
        table.Operation("Tick", &Timer::Tick);
        // Take has a parameter that Invoke gives no value for, so the cancel test gets an error
        // for it.
        table.Operation("Take", &Timer::Take);
        table.Operation("ForeverRoutine", &Timer::ForeverRoutine);
    }

    std::vector<float> fired;
    std::vector<std::string> log;
    int taken = 0;
    int loops = 0;
    bool flag = false;
};

class InvokeAndRoutineTest : public testing_support::EngineFixture {
protected:
    InvokeAndRoutineTest() { TypeRegistry::Global().Add<Timer>("Timer"); }
    Timer& MakeTimer() { return GameObject::Create("timer").AddComponent<Timer>(); }
};

TEST_F(InvokeAndRoutineTest, InvokeAndRepeatFollowGameTime) {
    struct Case {
        const char* name;
        float timeScale;
        std::size_t expectedOnce;    // Invoke("Tick", 1) fired within 2 s of real time
        std::size_t expectedRepeat;  // InvokeRepeating("Tick", 0.5, 0.25) within 2 s of real time
    };
    const Case cases[] = {
        {"normal speed", 1.0f, 1, 7},  // game time 2 s: 0.5, 0.75, ..., 2.0
        {"half speed", 0.5f, 1, 3},    // game time 1 s: 0.5, 0.75, 1.0
        {"paused", 0.0f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This second engine becomes the current one in place of the fixture's, so MakeTimer puts
        // its objects in this world and each case begins with a new clock.
        Engine fresh;
        Time::SetTimeScale(c.timeScale);
        Timer& once = MakeTimer();
        Timer& repeat = MakeTimer();
        once.Invoke("Tick", 1.0f);
        repeat.InvokeRepeating("Tick", 0.5f, 0.25f);
        // 0.02 s frames land exactly on the quarter seconds.
        fresh.RunFor(2.0, 0.02);
        EXPECT_EQ(once.fired.size(), c.expectedOnce);
        EXPECT_EQ(repeat.fired.size(), c.expectedRepeat);
        EXPECT_TRUE(repeat.IsInvoking("Tick") || c.expectedRepeat == 0);
        for (float at : repeat.fired) {
            EXPECT_GE(at + 1e-4f, 0.5f);
        }
    }
}

TEST_F(InvokeAndRoutineTest, CancelDisableAndDestroy) {
    Timer& timer = MakeTimer();
    timer.InvokeRepeating("Tick", 0.1f, 0.1f);
    timer.Invoke("Take", 0.1f);
    // Frames end at 0.05, 0.10 and so on up to 0.25, so Tick fires at 0.1 and 0.2. The 0.1 s run
    // after disabling reaches 0.35 and adds the call at 0.3.
    RunFor(0.25, 0.05);
    EXPECT_EQ(timer.fired.size(), 2u);
    ExpectError("'Take' needs an argument");

    timer.SetEnabled(false);
    RunFor(0.1, 0.05);
    EXPECT_EQ(timer.fired.size(), 3u) << "a disabled component keeps its invocations";

    timer.CancelInvoke("Tick");
    EXPECT_FALSE(timer.IsInvoking("Tick"));
    RunFor(0.3, 0.05);
    EXPECT_EQ(timer.fired.size(), 3u);

    Timer& doomed = MakeTimer();
    doomed.InvokeRepeating("Tick", 0.05f, 0.05f);
    Object::Destroy(&doomed.GetGameObject());
    RunFor(0.5, 0.05);  // must not call into the destroyed component

    timer.Invoke("NoSuchOperation", 0.0f);
    ExpectError("NoSuchOperation");
}

TEST_F(InvokeAndRoutineTest, EachWaitKindResumesInItsPhase) {
    Timer& timer = MakeTimer();
    timer.StartRoutine(timer.StepsRoutine());
    EXPECT_EQ(timer.log, (std::vector<std::string>{"begin"})) << "runs synchronously to its first wait";

    Time::SetTimeScale(0.5f);
    // Half speed turns 0.9 real seconds into 0.45 game seconds, short of the 0.5 wait; the next
    // 0.2 bring the total to 0.55 and end it.
    RunFor(0.9, 0.1);
    EXPECT_EQ(timer.log.size(), 1u) << "0.5 game seconds take 1 real second at half speed";
    RunFor(0.2, 0.1);
    EXPECT_EQ(timer.log.back(), "seconds");
    Time::SetTimeScale(0.0f);
    Tick(0.1);
    EXPECT_EQ(timer.log.back(), "frame");
    RunFor(0.5, 0.1);
    EXPECT_EQ(timer.log.back(), "real") << "real seconds pass while the game is paused";
    Time::SetTimeScale(1.0f);
    RunFrames(3, 0.01);
    EXPECT_EQ(timer.log.back(), "real");
    timer.flag = true;
    Tick(0.01);
    EXPECT_EQ(timer.log.back(), "until");
    // 0.03 s is longer than one 0.02 s fixed step, so at least one step runs in this frame
    // whatever time was left over before.
    Tick(0.03);
    // Fixed-step waits resume inside the step; the end-of-frame wait then starts the child, which runs
    // synchronously to its first wait.
    ASSERT_GE(timer.log.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(timer.log.end() - 3, timer.log.end()),
              (std::vector<std::string>{"fixed-in-step", "end-of-frame", "child"}));
    RunFrames(3, 0.01);
    EXPECT_EQ(timer.log.back(), "after-child");
}

TEST_F(InvokeAndRoutineTest, RoutinesStopOnDeactivateDestroyAndRequest) {
    Timer& timer = MakeTimer();
    RoutineHandle handle = timer.StartRoutine("ForeverRoutine");
    RunFrames(3);
    // One pass at the start plus one per frame gives 4. The second start makes it 5 and two more
    // frames 7, the value that must then hold after deactivation.
    EXPECT_EQ(timer.loops, 4);
    EXPECT_TRUE(handle.IsRunning());

    timer.StopRoutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    RunFrames(2);
    EXPECT_EQ(timer.loops, 4);

    timer.StartRoutine(timer.ForeverRoutine());
    timer.SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(timer.loops, 7) << "disabling does not stop routines";

    timer.GetGameObject().SetActive(false);
    timer.GetGameObject().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(timer.loops, 7) << "deactivating stops them";

    timer.StartRoutine(timer.ForeverRoutine());
    // Exactly one: the routines ended by StopRoutine and by deactivation no longer count. The
    // component is still disabled here, yet a new routine starts.
    EXPECT_EQ(GetWorld().GetRunningRoutineCount(), 1u);
    Object::Destroy(&timer.GetGameObject());
    RunFrames(2);
    EXPECT_EQ(GetWorld().GetRunningRoutineCount(), 0u);

    Timer& inactive = MakeTimer();
    inactive.GetGameObject().SetActive(false);
    EXPECT_TRUE(inactive.StartRoutine(inactive.ForeverRoutine()).IsNull());
    ExpectError("inactive");
}

TEST_F(InvokeAndRoutineTest, DeactivatingAParentStopsTheRoutinesBelowIt) {
    Timer& parent = MakeTimer();
    Timer& child = MakeTimer();
    child.GetTransform().SetParent(&parent.GetTransform());
    RoutineHandle below = child.StartRoutine(child.ForeverRoutine());
    RunFrames(1);
    ASSERT_EQ(child.loops, 2);

    parent.GetGameObject().SetActive(false);
    EXPECT_FALSE(below.IsRunning());
    parent.GetGameObject().SetActive(true);
    RunFrames(2);
    // Activating the parent again does not revive the routine: 1 at the start, 2 after one frame,
    // and still 2.
    EXPECT_EQ(child.loops, 2);
    EXPECT_EQ(GetWorld().GetRunningRoutineCount(), 0u);
}

TEST_F(InvokeAndRoutineTest, AwaitedRoutineRunsToItsEndFirst) {
    Timer& timer = MakeTimer();
    // self is a parameter: a coroutine keeps copies of its parameters, while a capture would live
    // in the lambda object, which would then have to outlive the routine.
    auto outer = [](Timer* self) -> Routine {
        co_await self->ChildRoutine();
        self->log.push_back("after-child");
    };
    timer.StartRoutine(outer(&timer));
    EXPECT_EQ(timer.log, (std::vector<std::string>{"child"}));
    RunFrames(3);
    EXPECT_EQ(timer.log, (std::vector<std::string>{"child", "child-done", "after-child"}));
}

}  // namespace
