/*
 * Checks what callers get from Engine::Current and World::Current when no engine exists, and that
 * a real engine takes over afterwards. Both tests depend on no engine being alive when they start,
 * and each opens its log capture before the failing calls so that their errors are recorded.
 */
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/World.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class CountingSystem final : public EngineSystem {
public:
    void OnFrameStart() override { ++frames; }
    int frames = 0;
};

// No fixture: these run with no engine, the state a contract-breaking caller finds.
TEST(EngineCurrentTest, WithNoEngineRunningCurrentFailsItsCheckAndHandsOutAnEngineThatNeverRuns) {
    ASSERT_EQ(Engine::TryCurrent(), nullptr) << "another test left an engine running";
    testing_support::LogCapture log;

    Engine& fallback = Engine::Current();
    // A caller without an engine still gets a real reference here; frames staying at 0 shows that
    // Tick never reached OnFrameStart.
    CountingSystem& system = fallback.GetOrAddSystem<CountingSystem>();
    fallback.Tick(Engine::kDefaultFrameSeconds);

    EXPECT_TRUE(log.HasError("Engine.Current: no engine is running")) << log.Dump();
    EXPECT_TRUE(log.HasError("the fallback engine handed out when none runs does not run frames")) << log.Dump();
    EXPECT_EQ(system.frames, 0);
    EXPECT_EQ(Engine::TryCurrent(), nullptr) << "the fallback never becomes the current engine";
    EXPECT_EQ(World::TryCurrent(), nullptr) << "nor its world the current world";
    EXPECT_EQ(&Engine::Current(), &fallback) << "one fallback serves every such caller";
}

TEST(EngineCurrentTest, AnEngineMadeAfterAFailedCheckIsCurrentAndLeavesNothingCurrentWhenItGoes) {
    testing_support::LogCapture log;
    (void)Engine::Current();
    (void)World::Current();
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << log.Dump();

    {
        // The inner scope destroys the engine before the last two checks look for leftovers.
        Engine engine;
        EXPECT_EQ(&Engine::Current(), &engine);
        EXPECT_EQ(&World::Current(), &engine.GetWorld());
    }

    EXPECT_EQ(Engine::TryCurrent(), nullptr);
    EXPECT_EQ(World::TryCurrent(), nullptr);
}

}  // namespace
