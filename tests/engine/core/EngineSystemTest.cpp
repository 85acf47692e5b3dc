#include "engine/core/Engine.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

class CountingSystem final : public EngineSystem {
public:
    explicit CountingSystem(int priority) : priority_(priority) {}
    [[nodiscard]] int GetPriority() const override { return priority_; }
    void OnInput() override { ++inputCalls; }
    int inputCalls = 0;

private:
    int priority_;
};

// Adds a system that sorts in front of it the first time its input phase runs, the way a system made lazily
// from inside a phase does.
class SpawningSystem final : public EngineSystem {
public:
    void OnInput() override {
        ++inputCalls;
        if (spawned == nullptr) {
            spawned = &Engine::Current().AddSystem(std::make_unique<CountingSystem>(-10));
        }
    }
    int inputCalls = 0;
    CountingSystem* spawned = nullptr;
};

class EngineSystemTest : public testing_support::EngineFixture {};

TEST_F(EngineSystemTest, ASystemAddedDuringAPhaseJoinsInTheNextPhase) {
    SpawningSystem& spawner = GetEngine().AddSystem(std::make_unique<SpawningSystem>());

    Tick();

    EXPECT_EQ(spawner.inputCalls, 1) << "the existing system runs once even though the newcomer sorts before it";
    ASSERT_NE(spawner.spawned, nullptr);
    EXPECT_EQ(spawner.spawned->inputCalls, 0);
    Tick();
    EXPECT_EQ(spawner.inputCalls, 2);
    EXPECT_EQ(spawner.spawned->inputCalls, 1);
}

}  // namespace
