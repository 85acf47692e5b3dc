/*
 * Drives a particle emitter component in a live scene and reads back what it did to two particle
 * systems and a sound source. Adding the component enables it, and enabling collects the systems,
 * keeps their rates and bursts as a base and switches emission off. After that, Emit takes an
 * absolute strength, while EmitMultiply and SetRateOverTime scale the kept base. The remaining
 * cases cover disabling and enabling again, a missing source or clip list, and systems destroyed
 * in the meantime.
 */
#include "addon/core/qvParticleEmitter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// An exhaust-like rig: a rate-driven system on the root, a burst-driven one on a child, and a sound source.
class qvParticleEmitterTest : public testing_support::EngineFixture {
protected:
    // The emitter is added last on purpose: on an active object AddComponent enables it at once,
    // and it captures whatever the systems hold at that moment.
    void SetUp() override {
        Random::InitState(7);
        GameObject& root = GameObject::Create("effect");
        rate = &root.AddComponent<ParticleSystem>();
        rate->main().playOnAwake = false;
        rate->emission().rateOverTime = 10.0f;
        rate->emission().rateOverDistance = 4.0f;

        GameObject& child = GameObject::Create("sparks");
        child.GetTransform().SetParent(&root.GetTransform());
        bursts = &child.AddComponent<ParticleSystem>();
        bursts->main().playOnAwake = false;
        // At 100 s no burst particle dies during a test, so particleCount here is the total
        // emitted so far.
        bursts->main().startLifetime = 100.0f;
        bursts->emission().rateOverTime = 0.0f;
        bursts->emission().SetBursts({ParticleSystem::Burst(0.0f, 30.0f), ParticleSystem::Burst(0.5f, 10.0f, 20.0f)});

        source = &root.AddComponent<AudioSource>();
        source->playOnAwake = false;
        emitter = &root.AddComponent<qvParticleEmitter>();
    }
    void TearDown() override {
        Random::InitState(0);
        EngineFixture::TearDown();
    }

    ParticleSystem* rate = nullptr;
    ParticleSystem* bursts = nullptr;
    AudioSource* source = nullptr;
    qvParticleEmitter* emitter = nullptr;
};

TEST_F(qvParticleEmitterTest, EnablingFindsTheSystemsKeepsTheirEmissionAndSwitchesItOff) {
    ASSERT_EQ(emitter->particleSystems.size(), 2u);
    EXPECT_EQ(emitter->particleSystems[0], Ref<ParticleSystem>(rate));
    EXPECT_EQ(emitter->particleSystems[1], Ref<ParticleSystem>(bursts));
    ASSERT_EQ(emitter->emissons.size(), 2u);
    EXPECT_EQ(emitter->emissons[0].rateOverTimeMultiplier, 10.0f);
    EXPECT_EQ(emitter->emissons[0].rateOverDistanceMultiplier, 4.0f);
    EXPECT_TRUE(emitter->emissons[0].bursts.empty());
    ASSERT_EQ(emitter->emissons[1].bursts.size(), 2u);
    EXPECT_EQ(emitter->emissons[1].bursts[0].burstConstant, 30.0f);
    EXPECT_EQ(emitter->emissons[1].bursts[1].burstConstantMin, 10.0f);
    EXPECT_EQ(emitter->emissons[1].bursts[1].burstConstantMax, 20.0f);
    EXPECT_FALSE(rate->emission().enabled);
    EXPECT_FALSE(bursts->emission().enabled);
    EXPECT_EQ(emitter->audioSource, Ref<AudioSource>(source));

    // Switched off, a playing system makes nothing.
    rate->Play();
    RunFor(1.0);
    EXPECT_EQ(rate->particleCount(), 0);
}

TEST_F(qvParticleEmitterTest, EmitDrivesRatesAndBurstsAndPlaysTheSound) {
    emitter->audioClipList = {Ref<AudioClip>(&AudioClip::Create("Spark", 0.5f))};
    rate->Play();

    // The argument is used as it stands: it becomes the rate per second, replacing the authored
    // 10, and its whole part becomes the count for a burst.
    emitter->Emit(5.5f);
    EXPECT_TRUE(rate->emission().enabled);
    EXPECT_EQ(rate->emission().rateOverTimeMultiplier(), 5.5f);
    EXPECT_TRUE(bursts->emission().enabled);
    // This system was never played and no frame has run, so the ten come straight from Emit, the
    // burst timed for 0.5 s included.
    EXPECT_EQ(bursts->particleCount(), 10) << "5 particles, truncated, for each of the two bursts";
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip->GetName(), "Spark");
    EXPECT_GE(source->pitch, 0.8f);
    EXPECT_LE(source->pitch, 1.2f);

    // 5.5 particles a second for two seconds (the last may still be a float step short).
    RunFor(2.0);
    EXPECT_NEAR(rate->particleCount(), 11, 1);

    // Zero switches emission off on both systems instead of leaving it on at rate 0.
    emitter->Emit(0.0f);
    EXPECT_FALSE(rate->emission().enabled);
    EXPECT_FALSE(bursts->emission().enabled);
}

TEST_F(qvParticleEmitterTest, ScalingIsAlwaysRelativeToTheAuthoredEmission) {
    emitter->EmitMultiply(2.0f);
    EXPECT_TRUE(rate->emission().enabled);
    EXPECT_EQ(rate->emission().rateOverTimeMultiplier(), 20.0f);
    EXPECT_EQ(rate->emission().rateOverDistanceMultiplier(), 8.0f);
    // The constant burst gives 60; the two-constant one draws 10..20 and doubles it.
    EXPECT_GE(bursts->particleCount(), 80);
    // Low bound 60 + 2 x 10 = 80, high bound 60 + 2 x 20 = 100.
    EXPECT_LE(bursts->particleCount(), 100);

    emitter->EmitMultiply(3.0f);
    EXPECT_EQ(rate->emission().rateOverTimeMultiplier(), 30.0f) << "3 x authored, not 3 x the last value";
    // 0.5 x 10 = 5; working from the current 30 would give 15. The distance rate keeps its 3 x 4 =
    // 12 from the call before.
    emitter->SetRateOverTime(0.5f);
    EXPECT_EQ(rate->emission().rateOverTimeMultiplier(), 5.0f);
    EXPECT_EQ(rate->emission().rateOverDistanceMultiplier(), 12.0f) << "SetRateOverTime leaves the distance rate";

    emitter->EmitMultiply(0.0f);
    EXPECT_FALSE(rate->emission().enabled);
    EXPECT_FALSE(bursts->emission().enabled);
}

// A wake or an exhaust is switched off and on as its vehicle comes and goes; its strength stays relative to
// what the scene set, however often that happens.
TEST_F(qvParticleEmitterTest, SwitchingOffAndOnKeepsTheScenesEmissionAsTheBase) {
    emitter->SetRateOverTime(0.5f);
    ASSERT_EQ(rate->emission().rateOverTimeMultiplier(), 5.0f);

    // If enabling captured the systems again, the lowered rate of 5 would become the base and the
    // factor 1.0 below would give 5, not 10.
    emitter->SetEnabled(false);
    emitter->SetEnabled(true);
    emitter->SetRateOverTime(1.0f);

    EXPECT_EQ(rate->emission().rateOverTimeMultiplier(), 10.0f);
    EXPECT_FALSE(rate->emission().enabled) << "enabling still switches emission off until asked";
    EXPECT_EQ(emitter->audioSource, Ref<AudioSource>(source));
}

// The sound may come from another object, set in the scene; enabling keeps it when the emitter's own object has
// no source.
TEST_F(qvParticleEmitterTest, ASceneSetSourceElsewhereIsKeptWhenTheObjectHasNone) {
    GameObject& speaker = GameObject::Create("speaker");
    AudioSource& remote = speaker.AddComponent<AudioSource>();
    GameObject& bare = GameObject::Create("bare effect");
    // Inactive while it is assembled, since AddComponent on an active object would enable the
    // emitter before audioSource is set.
    bare.SetActive(false);
    qvParticleEmitter& other = bare.AddComponent<qvParticleEmitter>();
    other.audioSource = Ref<AudioSource>(&remote);

    bare.SetActive(true);

    EXPECT_EQ(other.audioSource, Ref<AudioSource>(&remote));
}

TEST_F(qvParticleEmitterTest, StartSpeedAndSizeReachEverySystem) {
    emitter->SetStartSpeed(12.0f);
    emitter->SetStartSize(0.25f);
    for (ParticleSystem* system : {rate, bursts}) {
        EXPECT_EQ(system->main().startSpeed, MinMaxCurve(12.0f));
        EXPECT_EQ(system->main().startSize, MinMaxCurve(0.25f));
    }
}

TEST_F(qvParticleEmitterTest, PlayOneShotNeedsASourceAndClips) {
    emitter->PlayOneShot();
    EXPECT_FALSE(source->isPlaying()) << "no clips";

    emitter->audioClipList = {Ref<AudioClip>(&AudioClip::Create("Hiss", 1.0f))};
    emitter->audioSource = {};
    emitter->PlayOneShot();
    EXPECT_FALSE(source->isPlaying()) << "no source";
}

TEST_F(qvParticleEmitterTest, SystemsDestroyedSinceEnablingAreSkipped) {
    // The emitter's list still refers to the child's system, so the calls below meet a dead
    // reference. The raw bursts pointer must not be used from here on.
    Object::DestroyImmediate(&bursts->GetGameObject());
    emitter->Emit(3.0f);
    emitter->EmitMultiply(2.0f);
    emitter->SetStartSize(2.0f);
    // 2 x the captured 10, not 2 x the 3 that Emit set.
    EXPECT_EQ(rate->emission().rateOverTimeMultiplier(), 20.0f);
}

}  // namespace
