#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/RandomStream.h"
#include "engine/core/Vector3.h"
#include "engine/render/MinMaxCurve.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

template <typename T>
class TypeTable;

// Whether a call reaches the particle systems on child objects too (the engine's default) or only this one.
enum class ParticleScope { WithChildren, SelfOnly };
// Values as the engine stores them.
enum class ParticleStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

// Sparks, smoke, rain: a cloud of short-lived particles. A simple simulation that tests can count: particles
// are born at the object's position by the emission rate, the bursts and Emit, fly along the object's forward
// axis at the start speed, and die after their lifetime. The engine steps every enabled system on an active
// object once a frame, after Update, routines and the animator, by Time.deltaTime (or the unscaled frame time
// with useUnscaledTime) times simulationSpeed; a system played during a frame is stepped that same frame.
//
// The states follow the engine: Play starts a cycle (or resumes a paused system); Stop with StopEmitting ends
// emission but the system counts as playing until its last particle dies; a cycle that does not loop stops
// emitting after `duration` seconds the same way. Enabling the component (or activating its object) plays it
// when playOnAwake is set; disabling stops it and clears its particles.
class ParticleSystem final : public Behaviour {
public:
    struct MainModule {
        float duration = 5.0f;  // seconds in one cycle; at least 0.05
        bool loop = true;
        MinMaxCurve startLifetime = 5.0f;  // seconds
        MinMaxCurve startSpeed = 5.0f;     // meters per second
        MinMaxCurve startSize = 1.0f;      // meters
        MinMaxCurve startRotation = 0.0f;  // radians, about the view axis
        Color startColor = Color::white;
        float simulationSpeed = 1.0f;
        bool playOnAwake = true;
        bool useUnscaledTime = false;
        int maxParticles = 1000;
    };

    // A number of particles let out at once, `time` seconds into each cycle, repeated cycleCount times every
    // repeatInterval seconds (cycleCount 0 repeats until the cycle ends). A two-constant count picks a whole
    // number between the two.
    struct Burst {
        float time = 0.0f;
        MinMaxCurve count = 30.0f;
        int cycleCount = 1;
        float repeatInterval = 0.01f;
        float probability = 1.0f;

        constexpr Burst() = default;
        constexpr Burst(float time, MinMaxCurve count) : time(time), count(count) {}
        constexpr Burst(float time, float minCount, float maxCount) : time(time), count(minCount, maxCount) {}

        friend constexpr bool operator==(const Burst&, const Burst&) = default;
    };

    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime = 10.0f;     // particles per second
        MinMaxCurve rateOverDistance = 0.0f;  // particles per meter the object moves

        // As in the engine, a rate's multiplier is its (upper) constant.
        [[nodiscard]] float rateOverTimeMultiplier() const { return rateOverTime.constantMax; }
        void SetRateOverTimeMultiplier(float multiplier) { rateOverTime.constantMax = multiplier; }
        [[nodiscard]] float rateOverDistanceMultiplier() const { return rateOverDistance.constantMax; }
        void SetRateOverDistanceMultiplier(float multiplier) { rateOverDistance.constantMax = multiplier; }

        [[nodiscard]] int burstCount() const { return static_cast<int>(bursts_.size()); }
        [[nodiscard]] const std::vector<Burst>& GetBursts() const { return bursts_; }
        void SetBursts(std::vector<Burst> bursts) { bursts_ = std::move(bursts); }
        // Indices outside 0..burstCount-1 are a contract failure: GetBurst gives a default burst, SetBurst
        // does nothing.
        [[nodiscard]] Burst GetBurst(int index) const;
        void SetBurst(int index, Burst burst);

    private:
        std::vector<Burst> bursts_;
    };

    struct Particle {
        Vector3 position;  // world space
        Vector3 velocity;  // meters per second
        float startSize = 1.0f;
        float rotation = 0.0f;  // radians
        Color startColor = Color::white;
        float age = 0.0f;       // seconds
        float lifetime = 1.0f;  // seconds
    };

    // Seeds the random picks (two-constant values, burst probability) each time a cycle starts.
    std::uint32_t randomSeed = 0;

    [[nodiscard]] MainModule& main() { return main_; }
    [[nodiscard]] const MainModule& main() const { return main_; }
    [[nodiscard]] EmissionModule& emission() { return emission_; }
    [[nodiscard]] const EmissionModule& emission() const { return emission_; }

    void Play(ParticleScope scope = ParticleScope::WithChildren);
    void Stop(ParticleScope scope = ParticleScope::WithChildren,
              ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(ParticleScope scope = ParticleScope::WithChildren);
    // Removes the live particles; the play state stays.
    void Clear(ParticleScope scope = ParticleScope::WithChildren);
    // Lets out `count` particles now, playing or not (up to maxParticles).
    void Emit(int count);

    // True while a system has particles or will make more.
    [[nodiscard]] bool IsAlive(ParticleScope scope = ParticleScope::WithChildren) const;
    [[nodiscard]] bool isPlaying() const { return playing_ && !paused_; }
    [[nodiscard]] bool isPaused() const { return paused_; }
    [[nodiscard]] bool isStopped() const { return !playing_ && !paused_; }
    [[nodiscard]] bool isEmitting() const { return playing_ && emitting_ && !paused_; }
    [[nodiscard]] int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    [[nodiscard]] float time() const { return time_; }
    // Valid until the next step; do not store.
    [[nodiscard]] const std::vector<Particle>& GetParticles() const { return particles_; }

    // One frame of simulation; the engine's particle step calls it.
    void AdvanceFrame(float deltaTime);

    static void Describe(TypeTable<ParticleSystem>& table);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <typename Call>
    void ForEachInScope(ParticleScope scope, Call call);

    void PlaySelf();
    void StopSelf(ParticleStopBehavior behavior);
    void PauseSelf();
    void ClearSelf();
    [[nodiscard]] bool IsAliveSelf() const;

    void AgeParticles(float seconds);
    void RunCycle(float seconds);
    void EmitOverSlice(float start, float end);
    void EmitBursts(float start, float end);
    void EmitOverDistance();
    void FinishIfDone();
    [[nodiscard]] float GetDuration() const;

    MainModule main_;
    EmissionModule emission_;
    std::vector<Particle> particles_;
    RandomStream random_;
    float time_ = 0.0f;
    float rateAccumulator_ = 0.0f;  // fractional particles carried between steps
    float distanceAccumulator_ = 0.0f;
    std::optional<Vector3> lastPosition_;
    bool playing_ = false;   // from Play until the last particle of a stopped cycle dies
    bool emitting_ = false;  // from Play until Stop or the end of a cycle that does not loop
    bool paused_ = false;
};

}  // namespace engine
