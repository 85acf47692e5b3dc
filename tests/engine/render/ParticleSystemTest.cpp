/*
 * Checks when a ParticleSystem emits, ages and drops particles, and how its playing, paused and
 * stopped states change. Systems are configured while their object is inactive and start when it
 * wakes; the tests then advance fixed quarter-second frames and compare particle counts. Those
 * counts depend on which moments a frame covers, so changing the frame length changes the expected
 * numbers. The last test sets the modules from scene data and checks that an instantiated copy
 * plays them.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeTable.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

// Quarter-second frames keep every sum of frame times exact.
constexpr double kFrame = 0.25;

class ParticleSystemTest : public testing_support::EngineFixture {
protected:
    // A system set up before its object wakes, so playOnAwake sees the settings. Emits nothing by rate and
    // its particles outlive the test unless `configure` says otherwise.
    static ParticleSystem& MakeSystem(const std::function<void(ParticleSystem&)>& configure,
                                      const char* name = "Sparks") {
        GameObject& object = GameObject::CreateInactive(name);
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        system.emission().rateOverTime = 0.0f;
        system.main().startLifetime = 100.0f;
        // Runs after the defaults above, so a test's own settings win, and before the object wakes
        // just below.
        configure(system);
        object.SetActive(true);
        return system;
    }
};

TEST_F(ParticleSystemTest, EmitsByRateFromTheFramePlayStarts) {
    ParticleSystem& system = MakeSystem([](ParticleSystem& s) { s.emission().rateOverTime = 10.0f; });
    EXPECT_TRUE(system.isPlaying()) << "playOnAwake";
    // Waking starts playback but emits nothing; particles appear only as frames pass.
    EXPECT_EQ(system.particleCount(), 0);

    RunFor(1.0, kFrame);
    // Four frames at 2.5 particles each. The halves have to carry over between frames, or the
    // total would fall short of 10.
    EXPECT_EQ(system.particleCount(), 10);
    EXPECT_FLOAT_EQ(system.time(), 1.0f);

    // Despite its name it replaces a constant rate, so 10 becomes 2 and not 20. The next second
    // adds 2 particles, half a one per frame.
    system.emission().SetRateOverTimeMultiplier(2.0f);
    EXPECT_EQ(system.emission().rateOverTime.constant(), 2.0f);
    RunFor(1.0, kFrame);
    EXPECT_EQ(system.particleCount(), 12);
}

TEST_F(ParticleSystemTest, ParticlesDieAfterTheirLifetimeWhetherPlayingOrNot) {
    ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
        s.main().playOnAwake = false;
        s.main().startLifetime = 1.0f;
        s.main().startSpeed = 4.0f;
    });
    system.GetTransform().SetEulerAngles({0, 90, 0});

    // Emit works on a system that isn't playing and doesn't start it.
    system.Emit(5);
    EXPECT_TRUE(system.isStopped());
    EXPECT_EQ(system.particleCount(), 5);
    EXPECT_TRUE(system.IsAlive());

    RunFor(0.75, kFrame);
    ASSERT_EQ(system.particleCount(), 5);
    // The yaw of 90 degrees turns forward to +X, and 0.75 s at speed 4 covers 3 units.
    EXPECT_EQ(system.GetParticles()[0].position, Vector3(3, 0, 0)) << "flies along the forward axis";
    EXPECT_FLOAT_EQ(system.GetParticles()[0].age, 0.75f);

    // Brings the age to exactly 1 s, and a particle dies on reaching its lifetime, not after
    // passing it.
    Tick(kFrame);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, BurstsFireAtTheirMomentInEveryCycle) {
    ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
        s.main().duration = 1.0f;
        // The second burst fires at 0.5 s with a count picked between 2 and 4.
        s.emission().SetBursts({ParticleSystem::Burst(0.0f, 30.0f), ParticleSystem::Burst(0.5f, 2.0f, 4.0f)});
    });

    Tick(kFrame);
    EXPECT_EQ(system.particleCount(), 30) << "a burst at 0 fires in the first step";
    // This frame ends at 0.5 s and the burst due then doesn't fire yet: a step includes its start
    // but not its end.
    RunFor(0.25, kFrame);
    EXPECT_EQ(system.particleCount(), 30);
    Tick(kFrame);
    // The pair's count is random, so the later checks build on the number seen here.
    int afterPair = system.particleCount();
    EXPECT_GE(afterPair, 32);
    EXPECT_LE(afterPair, 34) << "a two-constant count lands between the constants";
    RunFor(0.25, kFrame);
    EXPECT_EQ(system.particleCount(), afterPair);
    // The fifth frame starts the second one-second cycle, so the burst at 0 fires again and adds
    // 30.
    Tick(kFrame);
    EXPECT_EQ(system.particleCount(), afterPair + 30) << "the cycle looped";

    EXPECT_EQ(system.emission().burstCount(), 2);
    EXPECT_EQ(system.emission().GetBurst(1).count, MinMaxCurve(2.0f, 4.0f));
}

TEST_F(ParticleSystemTest, RepeatedBurstsAndTheSameSeedReplayTheSameCounts) {
    auto configure = [](ParticleSystem& s) {
        ParticleSystem::Burst burst(0.0f, 1.0f, 10.0f);
        // Fires at 0, 0.1 and 0.2 s, all inside the first quarter-second frame. Three picks of 1
        // to 10 give a total of 3 to 30.
        burst.cycleCount = 3;
        burst.repeatInterval = 0.1f;
        s.emission().SetBursts({burst});
        // The total is random, so the two systems can be expected to match only because they share
        // this seed.
        s.randomSeed = 42;
    };
    ParticleSystem& first = MakeSystem(configure, "First");
    ParticleSystem& second = MakeSystem(configure, "Second");

    Tick(kFrame);

    EXPECT_GE(first.particleCount(), 3);
    EXPECT_LE(first.particleCount(), 30);
    EXPECT_EQ(first.particleCount(), second.particleCount());
}

TEST_F(ParticleSystemTest, ACycleThatDoesNotLoopStopsEmittingThenStopsWhenItsParticlesDie) {
    ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
        s.main().duration = 1.0f;
        s.main().loop = false;
        s.main().startLifetime = 0.5f;
        s.emission().rateOverTime = 8.0f;
    });

    RunFor(0.75, kFrame);
    EXPECT_TRUE(system.isEmitting());
    // Reaches the end of the one-second cycle, which ends emission at once, while particles
    // younger than 0.5 s are still alive.
    Tick(kFrame);
    EXPECT_FALSE(system.isEmitting());
    EXPECT_TRUE(system.isPlaying()) << "playing until the last particle dies";
    EXPECT_TRUE(system.IsAlive());
    EXPECT_GT(system.particleCount(), 0);

    // Half a second is the whole lifetime, so even particles born at the end of the cycle are
    // gone, and the last death stops the system.
    RunFor(0.5, kFrame);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isStopped());
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, StopPauseAndClear) {
    ParticleSystem& system = MakeSystem([](ParticleSystem& s) { s.emission().rateOverTime = 4.0f; });
    RunFor(1.0, kFrame);
    ASSERT_EQ(system.particleCount(), 4);

    system.Pause();
    RunFor(1.0, kFrame);
    EXPECT_TRUE(system.isPaused());
    EXPECT_FALSE(system.isPlaying());
    EXPECT_EQ(system.particleCount(), 4);
    // The first particle appeared at 0.25 s and the pause came at 1.0 s. The paused second added
    // nothing to its age.
    EXPECT_FLOAT_EQ(system.GetParticles()[0].age, 0.75f) << "frozen: born at the end of the first step";

    system.Play();
    EXPECT_TRUE(system.isPlaying());
    EXPECT_FLOAT_EQ(system.time(), 1.0f) << "resumed, not restarted";

    system.Stop();
    RunFor(1.0, kFrame);
    EXPECT_EQ(system.particleCount(), 4) << "StopEmitting lets the live ones be";
    EXPECT_TRUE(system.isPlaying());
    EXPECT_FALSE(system.isEmitting());

    // Emission has already ended, so removing the last particles completes the stop without
    // another frame.
    system.Clear();
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isStopped());

    system.Play();
    RunFor(1.0, kFrame);
    system.Stop(ParticleScope::WithChildren, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isStopped());
    // Stopping with a clear also rewinds the clock, where Play after a pause kept it at 1 s.
    EXPECT_EQ(system.time(), 0.0f);
}

TEST_F(ParticleSystemTest, CallsReachChildSystemsUnlessSelfOnly) {
    ParticleSystem& parent = MakeSystem([](ParticleSystem& s) { s.main().playOnAwake = false; }, "Explosion");
    ParticleSystem& child = MakeSystem([](ParticleSystem& s) { s.main().playOnAwake = false; }, "Smoke");
    // Parented only once both are awake; playOnAwake is off, so neither is playing yet.
    child.GetTransform().SetParent(&parent.GetTransform());

    parent.Play(ParticleScope::SelfOnly);
    EXPECT_TRUE(parent.isPlaying());
    EXPECT_FALSE(child.isPlaying());

    // The parent already plays, and the call must still pass on to the child.
    parent.Play();
    EXPECT_TRUE(child.isPlaying());

    parent.Stop(ParticleScope::SelfOnly);
    // The parent emits nothing by rate and holds no particles, so it stops being alive as soon as
    // it is stopped.
    EXPECT_FALSE(parent.IsAlive(ParticleScope::SelfOnly));
    EXPECT_TRUE(parent.IsAlive()) << "the child still emits";
    parent.Stop();
    EXPECT_FALSE(parent.IsAlive());
}

TEST_F(ParticleSystemTest, FollowsScaledTimeUnlessToldOtherwise) {
    ParticleSystem& scaled = MakeSystem([](ParticleSystem& s) { s.emission().rateOverTime = 4.0f; }, "Scaled");
    ParticleSystem& unscaled = MakeSystem(
        [](ParticleSystem& s) {
            s.emission().rateOverTime = 4.0f;
            s.main().useUnscaledTime = true;
        },
        "Unscaled");
    ParticleSystem& fast = MakeSystem(
        [](ParticleSystem& s) {
            s.emission().rateOverTime = 4.0f;
            s.main().simulationSpeed = 2.0f;
        },
        "Fast");

    // For the first second scaled time stands still, and only the system on unscaled time emits
    // its 4 particles.
    Time::SetTimeScale(0.0f);
    RunFor(1.0, kFrame);
    Time::SetTimeScale(1.0f);
    // Now all three run. Scaled gets its first 4, unscaled gets 4 more for 8, and fast simulates
    // two seconds in one for 8.
    RunFor(1.0, kFrame);

    EXPECT_EQ(scaled.particleCount(), 4);
    EXPECT_EQ(unscaled.particleCount(), 8);
    EXPECT_EQ(fast.particleCount(), 8);
}

TEST_F(ParticleSystemTest, EmissionOffAndTheParticleCapHoldBackParticles) {
    ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
        s.emission().enabled = false;
        s.emission().rateOverTime = 100.0f;
        s.main().maxParticles = 5;
    });
    RunFor(1.0, kFrame);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isEmitting()) << "the cycle runs; the module is just off";

    system.emission().enabled = true;
    RunFor(1.0, kFrame);
    // At 100 per second the cap of 5 is reached quickly, and the long default lifetime keeps those
    // five alive. Emit is held to the same cap below.
    EXPECT_EQ(system.particleCount(), 5);
    system.Emit(3);
    EXPECT_EQ(system.particleCount(), 5);
}

TEST_F(ParticleSystemTest, DeactivatingClearsAndReactivatingPlaysAgain) {
    ParticleSystem& system = MakeSystem([](ParticleSystem& s) { s.emission().rateOverTime = 4.0f; });
    RunFor(1.0, kFrame);

    system.GetGameObject().SetActive(false);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isStopped());
    // Time passing while the object is inactive must not emit anything.
    RunFor(1.0, kFrame);

    system.GetGameObject().SetActive(true);
    EXPECT_TRUE(system.isPlaying());
    RunFor(0.5, kFrame);
    // Two particles are half a second at rate 4, so neither the 4 from before nor the inactive
    // second counts.
    EXPECT_EQ(system.particleCount(), 2);
}

TEST_F(ParticleSystemTest, SceneDataSetsTheModulesAndCopiesKeepThem) {
    GameObject& prefab = GetWorld().CreateTemplateObject("Blast");
    ParticleSystem& original = prefab.AddComponent<ParticleSystem>();
    const TypeInfo* type = original.GetTypeInfo();
    ASSERT_NE(type, nullptr);

    Value main = Value::MakeObject();
    main.Set("duration", Value(2.0));
    main.Set("loop", Value(false));
    // A pair of numbers is read as a range between two constants, here 1 to 3.
    main.Set("startSpeed", Value(Value::Array{Value(1.0), Value(3.0)}));
    Value burst = Value::MakeObject();
    burst.Set("time", Value(0.0));
    burst.Set("count", Value(Value::Array{Value(5.0), Value(8.0)}));
    Value emission = Value::MakeObject();
    emission.Set("rateOverTime", Value(0.0));
    emission.Set("bursts", Value(Value::Array{burst}));
    FieldContext ctx;
    // Fields are found by name and read through the type's table, with the reason for a failure
    // left in ctx.error.
    ASSERT_TRUE(type->FindField("main")->read(original, main, ctx)) << ctx.error;
    ASSERT_TRUE(type->FindField("emission")->read(original, emission, ctx)) << ctx.error;

    EXPECT_EQ(original.main().duration, 2.0f);
    EXPECT_FALSE(original.main().loop);
    EXPECT_EQ(original.main().startSpeed, MinMaxCurve(1.0f, 3.0f));
    EXPECT_EQ(original.main().startSize, MinMaxCurve(1.0f)) << "left out, so kept";
    ASSERT_EQ(original.emission().burstCount(), 1);
    EXPECT_EQ(original.emission().GetBurst(0).count, MinMaxCurve(5.0f, 8.0f));

    Value unknown = Value::MakeObject();
    unknown.Set("gravityModifier", Value(1.0));
    // An unknown key makes the whole read fail, and the error names the key so that a misspelt
    // setting can be found.
    EXPECT_FALSE(type->FindField("main")->read(original, unknown, ctx));
    EXPECT_NE(ctx.error.find("gravityModifier"), std::string::npos);

    ParticleSystem* copied = Instantiate(prefab).GetComponent<ParticleSystem>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->main().duration, 2.0f);
    EXPECT_EQ(copied->emission().GetBursts(), original.emission().GetBursts());
    Tick(kFrame);
    // With the rate at 0 the particles come from the copied burst alone, which fires at time 0
    // with a count of 5 to 8.
    EXPECT_GE(copied->particleCount(), 5);
    EXPECT_LE(copied->particleCount(), 8);
}

}  // namespace
