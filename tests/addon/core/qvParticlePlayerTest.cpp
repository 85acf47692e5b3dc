/*
 * Plays one explosion effect through a particle player component and watches particles, sound,
 * finish callback and object state over simulated time. Enabling the player captures the authored
 * bursts and switches emission off; Play lets them out and starts the sound. With useAutoDestroy
 * set beforehand, Play also starts a coroutine that waits for the particles, and for the sound
 * unless waitForAudio is off, then reports the finish and deactivates or destroys the object.
 */
#include "addon/core/qvParticlePlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// An explosion: one burst of 20 particles that live 1 s, in a cycle that does not loop, with a sound.
class qvParticlePlayerTest : public testing_support::EngineFixture {
protected:
    // The player is added after the system is configured, since enabling it captures the burst of
    // 20. Clips and flags can follow, as long as they are set before Play.
    qvParticlePlayer& MakeExplosion(float soundSeconds) {
        GameObject& root = GameObject::Create("explosion");
        system = &root.AddComponent<ParticleSystem>();
        system->main().playOnAwake = false;
        system->main().loop = false;
        system->main().duration = 0.2f;
        system->main().startLifetime = 1.0f;
        system->emission().rateOverTime = 0.0f;
        system->emission().SetBursts({ParticleSystem::Burst(0.0f, 20.0f)});
        source = &root.AddComponent<AudioSource>();
        source->playOnAwake = false;
        qvParticlePlayer& player = root.AddComponent<qvParticlePlayer>();
        player.audioClipList = {Ref<AudioClip>(&AudioClip::Create("Boom", soundSeconds))};
        player.OnFinishAction.Subscribe([this] { ++finishCount; });
        return player;
    }

    ParticleSystem* system = nullptr;
    AudioSource* source = nullptr;
    int finishCount = 0;
};

// A pooled effect is switched off and on between uses; its bursts stay what the scene set.
TEST_F(qvParticlePlayerTest, SwitchingOffAndOnKeepsTheScenesBurstsAsTheBase) {
    qvParticlePlayer& player = MakeExplosion(0.5f);
    system->emission().SetBursts({ParticleSystem::Burst(0.0f, 5.0f)});  // changed in play after the capture

    player.SetEnabled(false);
    // Capturing again here would take the 5 as the new base.
    player.SetEnabled(true);

    ASSERT_EQ(player.emissons.size(), 1u);
    ASSERT_EQ(player.emissons[0].bursts.size(), 1u);
    EXPECT_EQ(player.emissons[0].bursts[0].burstConstant, 20.0f);
    EXPECT_FALSE(system->emission().enabled);
}

TEST_F(qvParticlePlayerTest, EnablingFindsTheSystemsAndSwitchesEmissionOff) {
    qvParticlePlayer& player = MakeExplosion(0.5f);
    // This counts systems, not particles: one system, though its burst holds 20.
    EXPECT_EQ(player.particleCount, 1);
    EXPECT_EQ(player.particleSystems[0], Ref<ParticleSystem>(system));
    ASSERT_EQ(player.emissons.size(), 1u);
    EXPECT_EQ(player.emissons[0].bursts[0].burstConstant, 20.0f);
    EXPECT_FALSE(system->emission().enabled);
    EXPECT_EQ(player.audioSource, Ref<AudioSource>(source));
}

TEST_F(qvParticlePlayerTest, PlayLetsTheEffectOutAndPlaysTheSound) {
    qvParticlePlayer& player = MakeExplosion(0.5f);
    player.Play();
    EXPECT_TRUE(system->emission().enabled);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 20) << "Play lets the authored burst out at once";
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip->GetName(), "Boom");
    EXPECT_FALSE(player.coroutine.IsRunning()) << "no finish check without useAutoDestroy";

    // The cycle's own burst follows in the first step.
    Tick();
    EXPECT_EQ(system->particleCount(), 40);
    // Two seconds outlast the 1 s lifetime, yet nothing is reported as finished, because
    // useAutoDestroy was left off.
    RunFor(2.0);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_TRUE(player.GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(finishCount, 0);
}

TEST_F(qvParticlePlayerTest, AutoDestroyDeactivatesOnceParticlesAndSoundAreDone) {
    qvParticlePlayer& player = MakeExplosion(2.0f);
    player.useAutoDestroy = true;
    player.Play();
    EXPECT_TRUE(player.coroutine.IsRunning());

    // The particles are gone after about a second; the sound lasts two.
    RunFor(1.5);
    // At 1.5 s the particles are dead and the sound has about 0.5 s to go, so the check has to
    // keep waiting.
    EXPECT_FALSE(system->IsAlive());
    EXPECT_EQ(finishCount, 0) << "waiting for the sound";
    EXPECT_TRUE(player.GetGameObject().IsActiveInHierarchy());

    RunFor(1.0);
    EXPECT_EQ(finishCount, 1);
    EXPECT_FALSE(player.GetGameObject().IsActiveInHierarchy());
    EXPECT_FALSE(player.coroutine.IsRunning());
    EXPECT_TRUE(player.coroutine.IsNull());
}

TEST_F(qvParticlePlayerTest, WithoutWaitingForAudioTheParticlesDecide) {
    qvParticlePlayer& player = MakeExplosion(5.0f);
    player.useAutoDestroy = true;
    player.waitForAudio = false;
    player.onlyDeactivate = false;
    // Taken before Play, because the player reference dangles once the object is destroyed; the
    // Ref can still be asked.
    const Ref<GameObject> object(&player.GetGameObject());
    player.Play();

    RunFor(1.5);
    EXPECT_EQ(finishCount, 1);
    EXPECT_FALSE(object.IsValid()) << "destroyed, not deactivated";
}

TEST_F(qvParticlePlayerTest, PlayingAgainRestartsTheFinishCheck) {
    qvParticlePlayer& player = MakeExplosion(0.1f);
    player.useAutoDestroy = true;
    player.Play();
    const RoutineHandle first = player.coroutine;
    // Half a second leaves the first particles alive, so the first check is still waiting when the
    // second Play replaces it.
    RunFor(0.5);
    player.Play();
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(player.coroutine.IsRunning());
    EXPECT_NE(player.coroutine, first);

    RunFor(3.0);
    EXPECT_EQ(finishCount, 1) << "only the running check finishes";
}

TEST_F(qvParticlePlayerTest, StopEndsEmissionAndSoundButLetsParticlesFinish) {
    qvParticlePlayer& player = MakeExplosion(3.0f);
    player.Play();
    Tick();
    // The sound is 3 s long and the particles were just born, so neither could have ended by
    // itself at this point.
    player.Stop();
    EXPECT_FALSE(system->emission().enabled);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_GT(system->particleCount(), 0) << "live particles finish";
    RunFor(1.5);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(qvParticlePlayerTest, EmitScalesTheBurstWithoutSwitchingEmission) {
    qvParticlePlayer& player = MakeExplosion(0.5f);
    // The argument is a factor on the captured burst, 20 x 1.5 = 30, and the particles come out
    // even though the emission module is off.
    player.Emit(1.5f);
    EXPECT_EQ(system->particleCount(), 30);
    EXPECT_FALSE(system->emission().enabled) << "still off, as enabling left it";
}

}  // namespace
