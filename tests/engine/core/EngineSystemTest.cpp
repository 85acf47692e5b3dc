#include "engine/core/EngineSystem.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

class LateSystem final : public EngineSystem {
public:
    [[nodiscard]] int GetPriority() const override { return -10; }
    void OnAnimate(float) override { ++animateCalls; }
    void OnGui() override { ++guiCalls; }
    int animateCalls = 0;
    int guiCalls = 0;
};

// Makes a LateSystem the first time it animates, the way a component makes a system it needs on first use.
class SpawningSystem final : public EngineSystem {
public:
    void OnAnimate(float) override {
        ++animateCalls;
        if (Engine::Current().GetSystem<LateSystem>() == nullptr) {
            Engine::Current().AddSystem(std::make_unique<LateSystem>());
        }
    }
    int animateCalls = 0;
};

using EngineSystemTest = testing_support::EngineFixture;

TEST_F(EngineSystemTest, ASystemAddedDuringAPhaseJoinsFromTheNextPhaseAndShiftsNobody) {
    SpawningSystem& spawner = GetEngine().AddSystem(std::make_unique<SpawningSystem>());

    Tick();

    EXPECT_EQ(spawner.animateCalls, 1) << "inserted ahead of the running system, which must not run twice";
    LateSystem* late = GetEngine().GetSystem<LateSystem>();
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->animateCalls, 0);
    EXPECT_EQ(late->guiCalls, 1);

    Tick();
    EXPECT_EQ(spawner.animateCalls, 2);
    EXPECT_EQ(late->animateCalls, 1);
}

}  // namespace
