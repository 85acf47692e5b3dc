/*
 * Drives the particle effects and lights below a motorcycle by writing the bike's state fields
 * directly, running frames, and reading back emission settings, triggers, coroutine handles and
 * light intensities. The fixture marks the bike unavailable after building it, so the values a
 * test writes still stand when the effects read them. Its two helpers attach an effect or a light
 * and let one frame pass before handing it over. Two tests also leave the motorcycle out, to pin
 * what an effect or light does with nothing to follow.
 */
#include "addon/core/qvParticleEmitter.h"
#include "addon/core/qvParticlePlayer.h"
#include "addon/vehicles/qvBoostExplostionPlayer.h"
#include "addon/vehicles/qvBoostOneShotPlayer.h"
#include "addon/vehicles/qvBoostPlayer.h"
#include "addon/vehicles/qvBrakeLight.h"
#include "addon/vehicles/qvExhaustManager.h"
#include "addon/vehicles/qvGroundSmokeEmitter.h"
#include "addon/vehicles/qvHeadLight.h"
#include "addon/vehicles/qvMotorcycle.h"
#include "addon/vehicles/qvMotorcycleInput.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "tests/addon/vehicles/MotorcycleRig.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The effects and lights on children of the rig's bike, fed by its input component's per-frame event. The bike
// stands kinematic; its state is set by hand before each frame.
class MotorcycleEffectsTest : public MotorcycleRig {
protected:
    // The object joins the bike before T is added, because an effect with no motorcycle above it
    // switches itself off or stays inert. The particle system also goes on first, since T works on
    // the system of its own object.
    template <typename T>
    T& AddEffect(const std::string& name) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetParent(&bike->GetTransform(), false);
        // With playOnAwake cleared, a system that is found playing was started by its effect and
        // not by its own creation.
        object.AddComponent<ParticleSystem>().main().playOnAwake = false;
        T& effect = object.AddComponent<T>();
        RunFrames(1);
        return effect;
    }

    template <typename T>
    T& AddLight(const std::string& name, Transform* parent) {
        // Created inactive so that Light and LensFlare are both present when T first wakes. A null
        // parent leaves the object at the root, which is how a light without a motorcycle is made.
        GameObject& object = GameObject::CreateInactive(name);
        object.GetTransform().SetParent(parent, false);
        object.AddComponent<Light>();
        object.AddComponent<LensFlare>();
        T& light = object.AddComponent<T>();
        object.SetActive(true);
        RunFrames(1);
        return light;
    }

    // The base SetUp has to come first: MakeBike uses the ground table and skid-mark template it
    // creates.
    void SetUp() override {
        MotorcycleRig::SetUp();
        MakeBike();
        // The motor update would recompute the state each test sets; the input's event runs regardless.
        bike->SetIsAvailable(false);
    }
};

TEST_F(MotorcycleEffectsTest, TheExhaustFollowsTheThrottleOrTheSpeedOnceTheThrottleIsOpen) {
    qvParticleEmitter& smoke = AddEffect<qvParticleEmitter>("ExhaustSmoke");
    GameObject& exhaustObject = GameObject::Create("Exhaust");
    exhaustObject.GetTransform().SetParent(&bike->GetTransform(), false);
    // AddEffect put the emitter directly under the bike. It moves below the exhaust object before
    // the manager is added, so that the manager has it among its own children.
    smoke.GetTransform().SetParent(&exhaustObject.GetTransform(), false);
    exhaustObject.AddComponent<qvExhaustManager>();
    RunFrames(1);
    ParticleSystem& system = *smoke.GetComponent<ParticleSystem>();
    bike->EngineOn();
    struct Case {
        const char* name;
        float throttle;
        float speedProportion;
        float speed, size, rate;
    };
    // The switch from throttle to speed lies between 0.34 and 0.35. At throttle 0.35 and speed 0.2
    // the expected start speed is 0.5 + 3.5 x 0.2 = 1.2 and the rate 14; at 0.34 the speed of 0.9
    // is ignored, giving 1.69 and 20.3.
    const Case cases[] = {
        {"standing with no throttle", 0.0f, 0.0f, 0.5f, 2.5f, 5.0f},
        {"0.35 follows the speed", 0.35f, 0.2f, 0.5f + 3.5f * 0.2f, 2.5f + 2.5f * 0.2f, 5.0f + 45.0f * 0.2f},
        {"0.34 follows the throttle", 0.34f, 0.9f, 0.5f + 3.5f * 0.34f, 2.5f + 2.5f * 0.34f, 5.0f + 45.0f * 0.34f},
        {"full brake or reverse is full exhaust", -1.0f, 0.0f, 4.0f, 5.0f, 50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bike->input.z = c.throttle;
        // The motor does not run here to derive the absolute value, so it is kept in step with
        // input.z by hand; the -1 row depends on it.
        bike->throttleInputAbs = Mathf::Abs(c.throttle);
        bike->speedProportion = c.speedProportion;
        RunFrames(1);
        EXPECT_NEAR(system.main().startSpeed.constant(), c.speed, 1e-4f);
        EXPECT_NEAR(system.main().startSize.constant(), c.size, 1e-4f);
        EXPECT_NEAR(system.emission().rateOverTimeMultiplier(), c.rate, 1e-3f);
        EXPECT_TRUE(system.emission().enabled);
    }
    bike->EngineOff();
    RunFrames(1);
    EXPECT_FALSE(system.emission().enabled);
}

TEST_F(MotorcycleEffectsTest, ABoostPressPlaysTheFlashOnceAndOneBurstAtATime) {
    qvBoostOneShotPlayer& flash = AddEffect<qvBoostOneShotPlayer>("BoostFlash");
    qvBoostExplostionPlayer& bursts = AddEffect<qvBoostExplostionPlayer>("BoostBursts");
    qvParticlePlayer& first = AddEffect<qvParticlePlayer>("Burst1");
    qvParticlePlayer& second = AddEffect<qvParticlePlayer>("Burst2");
    bursts.boostExplosionPlayers = {Ref<qvParticlePlayer>(&first), Ref<qvParticlePlayer>(&second)};

    bike->EngineOn();
    // The backward roll separates the two effects: the flash triggers whatever the direction,
    // while the burst waits for the bike to move forward.
    bike->localVelocityZ = -1.0f;
    bike->boostInput = true;
    RunFrames(3);
    EXPECT_TRUE(flash.trigger);
    EXPECT_FALSE(bursts.trigger) << "rolling backward: no burst, and the press is kept for later";
    EXPECT_FALSE(bursts.coroutine.IsRunning());

    bike->localVelocityZ = 3.0f;
    RunFrames(1);
    EXPECT_TRUE(bursts.trigger);
    EXPECT_TRUE(bursts.coroutine.IsRunning());
    // The handle identifies one particular run, so comparing it later tells a burst that is still
    // going from a new one, which IsRunning alone could not.
    const RoutineHandle running = bursts.coroutine;

    // Released and pressed again while the burst runs: no second burst now, but the held press starts the next
    // one on the first frame after the running one ends.
    bike->boostInput = false;
    RunFrames(1);
    bike->boostInput = true;
    RunFrames(1);
    EXPECT_EQ(bursts.coroutine, running);
    // Long enough for the first burst to end and the second to begin, but too short for the second
    // to end as well.
    RunFor(1.0);
    EXPECT_TRUE(bursts.coroutine.IsRunning());
    EXPECT_NE(bursts.coroutine, running);
    const RoutineHandle next = bursts.coroutine;
    RunFor(1.1);
    EXPECT_FALSE(bursts.coroutine.IsRunning()) << "held without a break since: no third burst";
    EXPECT_FALSE(next.IsRunning());
}

TEST_F(MotorcycleEffectsTest, TheOneShotsTriggerWaitsForTheEngineAndTheLoopStopsOnceWithIt) {
    qvBoostOneShotPlayer& flash = AddEffect<qvBoostOneShotPlayer>("BoostFlash");
    qvBoostPlayer& flame = AddEffect<qvBoostPlayer>("BoostFlame");
    ParticleSystem& flameSystem = *flame.GetComponent<ParticleSystem>();
    bike->EngineOn();
    bike->boostInput = true;
    RunFrames(2);
    EXPECT_TRUE(flash.trigger);
    EXPECT_TRUE(flameSystem.isPlaying());
    EXPECT_TRUE(flame.isOnAction);

    // Engine and boost go off together. The loop reacts to that, but the one-shot clears its
    // trigger only on a frame with the engine running, hence the extra frame after EngineOn below.
    bike->EngineOff();
    bike->boostInput = false;
    RunFrames(2);
    EXPECT_TRUE(flash.trigger) << "not reset while the engine is off";
    EXPECT_FALSE(flame.isOnAction);
    // Checks emission and not playback, because particles already in the air may outlive the stop.
    EXPECT_FALSE(flameSystem.isEmitting());
    bike->EngineOn();
    RunFrames(1);
    EXPECT_FALSE(flash.trigger);
}

TEST_F(MotorcycleEffectsTest, GroundSmokeStartsAtFiveKilometresAnHour) {
    qvGroundSmokeEmitter& smoke = AddEffect<qvGroundSmokeEmitter>("GroundSmoke");
    ParticleSystem& system = *smoke.GetComponent<ParticleSystem>();
    bike->EngineOn();
    // The limit is inclusive: 5.0 emits and 4.99 does not. The order on, off, on shows that the
    // emission is switched in both directions.
    for (auto [speed, emits] : {std::pair{5.0f, true}, std::pair{4.99f, false}, std::pair{12.0f, true}}) {
        bike->maxSpeed.current = speed;
        RunFrames(1);
        EXPECT_EQ(system.emission().enabled, emits) << speed;
    }
}

TEST_F(MotorcycleEffectsTest, EffectsWithoutAMotorcycleSwitchThemselvesOff) {
    GameObject& loose = GameObject::Create("LooseFlame");
    loose.AddComponent<ParticleSystem>().main().playOnAwake = false;
    qvBoostPlayer& flame = loose.AddComponent<qvBoostPlayer>();
    qvExhaustManager& exhaust = loose.AddComponent<qvExhaustManager>();
    RunFrames(2);
    EXPECT_FALSE(flame.IsEnabled());
    EXPECT_TRUE(exhaust.IsEnabled()) << "the exhaust stays enabled and inert";
}

TEST_F(MotorcycleEffectsTest, TheBrakeLightComesOnPastTwoTenthsOfBrakeOrWithTheHandBrake) {
    qvBrakeLight& brake = AddLight<qvBrakeLight>("BrakeLight", &bike->GetTransform());
    Light& light = *brake.vcLight.Resolve();
    EXPECT_EQ(light.renderMode, LightRenderMode::ForceVertex);
    struct Case {
        const char* name;
        float brake;
        bool handBrake;
        bool lit;
    };
    // The comparison is strict, so 0.2 itself leaves the light off. The last row follows a lit one
    // and so proves that the light goes out again.
    const Case cases[] = {
        {"exactly 0.2 stays off", 0.2f, false, false},
        {"0.21 lights it", 0.21f, false, true},
        {"the hand brake lights it", 0.0f, true, true},
        {"released", 0.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bike->brakeInput = c.brake;
        bike->handBrakeInput = c.handBrake;
        RunFrames(1);
        EXPECT_EQ(brake.IsActionEnabled(), c.lit);
        EXPECT_FLOAT_EQ(light.intensity, c.lit ? 5.0f : 0.0f);
    }
    // The flare fades toward its brightness by fadeSpeed x dt of the gap each frame.
    bike->brakeInput = 1.0f;
    // One braking frame runs first, so that the measured step starts from a flare already fading
    // up. With a frame of 0.02 s the factor is 0.2, and a brightness of 0.3 would rise to 0.54;
    // Clamp01 keeps a long frame from overshooting 1.5.
    RunFrames(1);
    const float before = brake.vcLensFlare->brightness;
    RunFrames(1);
    EXPECT_NEAR(brake.vcLensFlare->brightness, before + (1.5f - before) * Mathf::Clamp01(10.0f * Time::deltaTime()),
                1e-4f);
}

TEST_F(MotorcycleEffectsTest, TheHeadLightFollowsTheRideUnlessManualAndALightWithoutAMotorcycleStaysDark) {
    qvHeadLight& head = AddLight<qvHeadLight>("HeadLight", &bike->GetTransform());
    StartRiding();
    EXPECT_FLOAT_EQ(head.vcLight->intensity, 5.0f);
    bike->ExitActionState(false);
    EXPECT_FLOAT_EQ(head.vcLight->intensity, 0.0f);

    // Manual mode is set before SetLight and the second ride, so the exit that darkened the light
    // above must now leave it at 5.
    head.isManual = true;
    head.SetLight(true);
    StartRiding();
    bike->ExitActionState(false);
    EXPECT_FLOAT_EQ(head.vcLight->intensity, 5.0f) << "a manual light keeps what SetLight set";

    qvBrakeLight& loose = AddLight<qvBrakeLight>("LooseLight", nullptr);
    // A driven brake light is written as 5 or 0, so a surviving 3 shows that neither value was
    // applied.
    loose.vcLight->intensity = 3.0f;
    RunFrames(2);
    EXPECT_FLOAT_EQ(loose.vcLight->intensity, 3.0f) << "no motorcycle: nothing drives it";
}

TEST_F(MotorcycleEffectsTest, TheMotorcyclesDeathRemovesItsLightsAndBoostEffects) {
    qvBrakeLight& brake = AddLight<qvBrakeLight>("BrakeLight", &bike->GetTransform());
    qvBoostPlayer& flame = AddEffect<qvBoostPlayer>("BoostFlame");
    // The refs can still be asked for validity once the objects are gone, which the plain
    // references cannot.
    Ref<qvBrakeLight> brakeRef(&brake);
    Ref<qvBoostPlayer> flameRef(&flame);
    // Counted after both components have subscribed. Each holds one handler on the input's event,
    // so their removal must lower the count by exactly two.
    const std::size_t before = bikeInput->onUpdate.GetHandlerCount();
    bike->TakeDamage(DamageRecord(1000));
    RunFrames(1);
    EXPECT_FALSE(brakeRef.IsValid());
    EXPECT_FALSE(flameRef.IsValid());
    EXPECT_EQ(bikeInput->onUpdate.GetHandlerCount(), before - 2);
}

TEST_F(MotorcycleEffectsTest, APausedGameRaisesNoEventAndRunsNoMotor) {
    qvParticleEmitter& smoke = AddEffect<qvParticleEmitter>("ExhaustSmoke");
    smoke.GetGameObject().AddComponent<qvExhaustManager>();
    RunFrames(1);
    ParticleSystem& system = *smoke.GetComponent<ParticleSystem>();
    bike->EngineOn();
    RunFrames(1);
    ASSERT_TRUE(system.emission().enabled);
    // The engine is switched off only after time has stopped. Emission that stays enabled
    // therefore shows that the effect was not told, since the same change turns it off in an
    // unpaused game.
    Time::SetTimeScale(0.0f);
    bike->EngineOff();
    RunFrames(2);
    EXPECT_TRUE(system.emission().enabled) << "no event while paused";
    // The time scale is static state that outlasts this test's objects. The EXPECT above does not
    // end the test when it fails, so this line is still reached.
    Time::SetTimeScale(1.0f);
}

}  // namespace
