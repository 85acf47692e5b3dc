/*
 * Emits, moves and ages particles for systems that register when enabled and leave when disabled.
 * AdvanceFrame ages the live particles, runs the emission cycle, adds particles for distance
 * travelled and lets FinishIfDone end the play. New particles pass through Emit, which keeps the
 * count within maxParticles. playing_, emitting_ and paused_ are separate states: a stopped system
 * still counts as playing until its last particle is gone. The codecs carry the module settings to
 * and from scene data.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Check.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/RecordCodec.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeTable.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace engine {
namespace {

// Keeps the cycle longer than zero. In RunCycle a looping cycle of no length would use up no time,
// and the loop there would never end.
constexpr float kMinimumDuration = 0.05f;

// Steps every enabled particle system once a frame. Its priority puts it after the animator's step, so
// a system that an animation event plays is stepped that same frame.
class ParticleSimulation final : public EngineSystem {
public:
    static constexpr int kPriority = 900;

    [[nodiscard]] static ParticleSimulation& Get() { return Engine::Current().GetOrAddSystem<ParticleSimulation>(); }

    // Unlike Get, this neither creates the simulation nor needs a current engine, so OnDisable can
    // call it during shutdown.
    [[nodiscard]] static ParticleSimulation* TryGet() {
        Engine* engine = Engine::TryCurrent();
        return engine != nullptr ? engine->GetSystem<ParticleSimulation>() : nullptr;
    }

    [[nodiscard]] int GetPriority() const override { return kPriority; }

    void Add(ParticleSystem& system) {
        Ref<ParticleSystem> ref(system);
        // A system listed twice would be stepped twice a frame and run at double speed.
        if (std::find(systems_.begin(), systems_.end(), ref) == systems_.end()) {
            systems_.push_back(ref);
        }
    }

    void Remove(ParticleSystem& system) { std::erase(systems_, Ref<ParticleSystem>(system)); }

    void OnAnimate(float deltaTime) override {
        // Removes dead references first, because the loop below uses the resolved pointer without
        // a null check.
        std::erase_if(systems_, [](const Ref<ParticleSystem>& ref) { return !ref.IsValid(); });
        // Stepping calls no game code, so the list cannot change underneath.
        for (const Ref<ParticleSystem>& ref : systems_) {
            ParticleSystem* system = ref.Resolve();
            system->AdvanceFrame(system->main().useUnscaledTime ? Time::unscaledDeltaTime() : deltaTime);
        }
    }

private:
    std::vector<Ref<ParticleSystem>> systems_;
};

// Takes the whole particles out of a fractional count carried between steps.
int TakeWholeParticles(float& accumulator) {
    // The fraction stays behind for later steps. At 10 particles a second and steps of 0.25 s, the
    // first step adds 2.5 and gives 2; the next reaches 3.0 and gives 3.
    float whole = std::floor(accumulator);
    accumulator -= whole;
    return static_cast<int>(whole);
}

}  // namespace

// Scene data gives a module as an object of its members; members left out keep their values.
template <>
struct FieldCodec<ParticleSystem::MainModule> {
    using S = ParticleSystem::MainModule;
    // One list of names serves both Read and Write, so the two cannot drift apart.
    static constexpr auto kFields = [](auto& self, auto&& fn) {
        fn("duration", self.duration);
        fn("loop", self.loop);
        fn("startLifetime", self.startLifetime);
        fn("startSpeed", self.startSpeed);
        fn("startSize", self.startSize);
        fn("startRotation", self.startRotation);
        fn("startColor", self.startColor);
        fn("simulationSpeed", self.simulationSpeed);
        fn("playOnAwake", self.playOnAwake);
        fn("useUnscaledTime", self.useUnscaledTime);
        fn("maxParticles", self.maxParticles);
    };
    static bool Read(const Value& v, S& out, FieldContext& ctx) {
        return record_codec::ReadWith(v, out, ctx, "an object of the main module's members", kFields);
    }
    static Value Write(const S& value, FieldContext& ctx) { return record_codec::WriteWith(value, ctx, kFields); }
};

template <>
struct FieldCodec<ParticleSystem::Burst> {
    using S = ParticleSystem::Burst;
    static constexpr auto kFields = [](auto& self, auto&& fn) {
        fn("time", self.time);
        fn("count", self.count);
        fn("cycleCount", self.cycleCount);
        fn("repeatInterval", self.repeatInterval);
        fn("probability", self.probability);
    };
    static bool Read(const Value& v, S& out, FieldContext& ctx) {
        return record_codec::ReadWith(v, out, ctx, "an object of a burst's members", kFields);
    }
    static Value Write(const S& value, FieldContext& ctx) { return record_codec::WriteWith(value, ctx, kFields); }
};

// The bursts are set through the module, which keeps them sorted; they are read and written as a copy.
template <>
struct FieldCodec<ParticleSystem::EmissionModule> {
    using S = ParticleSystem::EmissionModule;
    using Bursts = std::vector<ParticleSystem::Burst>;
    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Bursts& bursts, Fn&& fn) {
        fn("enabled", self.enabled);
        fn("rateOverTime", self.rateOverTime);
        fn("rateOverDistance", self.rateOverDistance);
        fn("bursts", bursts);
    }
    static bool Read(const Value& v, S& out, FieldContext& ctx) {
        // Starts from the current bursts, so data without a "bursts" member puts the same list
        // back.
        Bursts bursts = out.GetBursts();
        auto fields = [&bursts](auto& self, auto&& fn) { ForEachField(self, bursts, fn); };
        if (!record_codec::ReadWith(v, out, ctx, "an object of the emission module's members", fields)) {
            return false;
        }
        out.SetBursts(std::move(bursts));
        return true;
    }
    static Value Write(const S& value, FieldContext& ctx) {
        Bursts bursts = value.GetBursts();
        auto fields = [&bursts](auto& self, auto&& fn) { ForEachField(self, bursts, fn); };
        return record_codec::WriteWith(value, ctx, fields);
    }
};

// An index outside the list fails the check and gives a default Burst.
ParticleSystem::Burst ParticleSystem::EmissionModule::GetBurst(int index) const {
    if (!Check(index >= 0 && index < burstCount(), "ParticleSystem.GetBurst: index outside the bursts")) {
        return {};
    }
    return bursts_[static_cast<std::size_t>(index)];
}

void ParticleSystem::EmissionModule::SetBurst(int index, Burst burst) {
    if (!Check(index >= 0 && index < burstCount(), "ParticleSystem.SetBurst: index outside the bursts")) {
        return;
    }
    bursts_[static_cast<std::size_t>(index)] = burst;
}

void ParticleSystem::OnEnable() {
    ParticleSimulation::Get().Add(*this);
    if (main_.playOnAwake) {
        PlaySelf();
    }
}

// Clearing also resets the playing and paused states, so enabling the system again starts from
// nothing.
void ParticleSystem::OnDisable() {
    StopSelf(ParticleStopBehavior::StopEmittingAndClear);
    if (ParticleSimulation* simulation = ParticleSimulation::TryGet()) {
        simulation->Remove(*this);
    }
}

void ParticleSystem::Play(ParticleScope scope) {
    ForEachInScope(scope, [](ParticleSystem& system) { system.PlaySelf(); });
}

void ParticleSystem::Stop(ParticleScope scope, ParticleStopBehavior behavior) {
    ForEachInScope(scope, [behavior](ParticleSystem& system) { system.StopSelf(behavior); });
}

void ParticleSystem::Pause(ParticleScope scope) {
    ForEachInScope(scope, [](ParticleSystem& system) { system.PauseSelf(); });
}

void ParticleSystem::Clear(ParticleScope scope) {
    ForEachInScope(scope, [](ParticleSystem& system) { system.ClearSelf(); });
}

// Particles beyond maxParticles are dropped, not kept for later: with 98 alive and a limit of 100,
// Emit(5) adds 2. A count of zero or less adds none.
void ParticleSystem::Emit(int count) {
    const Transform& transform = GetTransform();
    Vector3 position = transform.GetPosition();
    Vector3 forward = transform.GetForward();
    for (int i = 0; i < count && particleCount() < main_.maxParticles; ++i) {
        Particle particle;
        particle.position = position;
        // A number is drawn even for a constant speed, and likewise for size and lifetime. Adding,
        // removing or reordering draws changes the look of effects that rely on a fixed seed.
        particle.velocity = forward * main_.startSpeed.Evaluate(random_.value());
        particle.startSize = main_.startSize.Evaluate(random_.value());
        // A constant rotation draws nothing, so the sequences of systems without one stay as they were.
        particle.rotation = main_.startRotation.mode == MinMaxCurveMode::TwoConstants
                                ? main_.startRotation.Evaluate(random_.value())
                                : main_.startRotation.constant();
        particle.startColor = main_.startColor;
        particle.lifetime = main_.startLifetime.Evaluate(random_.value());
        particles_.push_back(particle);
    }
}

bool ParticleSystem::IsAlive(ParticleScope scope) const {
    if (scope == ParticleScope::SelfOnly) {
        return IsAliveSelf();
    }
    std::vector<ParticleSystem*> systems = GetGameObject().GetComponentsInChildren<ParticleSystem>();
    return std::any_of(systems.begin(), systems.end(), [](const ParticleSystem* s) { return s->IsAliveSelf(); });
}

void ParticleSystem::AdvanceFrame(float deltaTime) {
    if (paused_) {
        return;
    }
    float seconds = deltaTime * main_.simulationSpeed;
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0.0f)) {
        return;
    }
    // Age first: a particle born in this step starts at age 0, so one emitted at time t dies at t + lifetime.
    AgeParticles(seconds);
    if (isEmitting()) {
        RunCycle(seconds);
        EmitOverDistance();
    }
    FinishIfDone();
}

template <typename Call>
void ParticleSystem::ForEachInScope(ParticleScope scope, Call call) {
    if (scope == ParticleScope::SelfOnly) {
        call(*this);
        return;
    }
    for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>()) {
        call(*system);
    }
}

// A paused system resumes where it was, and one already emitting is left alone. Otherwise a new
// cycle starts, and particles left from an earlier play live on beside the new ones.
void ParticleSystem::PlaySelf() {
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_ && emitting_) {
        return;
    }
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    rateAccumulator_ = 0.0f;
    distanceAccumulator_ = 0.0f;
    // Starts measuring from here, so distance covered while stopped emits nothing.
    lastPosition_ = GetTransform().GetPosition();
    // Restarts the random sequence, so a new play draws the same numbers as the last one.
    random_.InitState(static_cast<int>(randomSeed));
}

// Without the clear, live particles age out by themselves. Lifting the pause matters for that, as
// a paused system is not stepped.
void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
    emitting_ = false;
    paused_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
        particles_.clear();
    }
    FinishIfDone();
}

// An idle system ignores the pause. If it took it, the next PlaySelf would only lift the pause and
// not start a cycle.
void ParticleSystem::PauseSelf() {
    if (playing_ || !particles_.empty()) {
        paused_ = true;
    }
}

void ParticleSystem::ClearSelf() {
    particles_.clear();
    FinishIfDone();
}

bool ParticleSystem::IsAliveSelf() const {
    // Particles made by a direct Emit call count as alive even when the system was never played.
    return !particles_.empty() || (playing_ && emitting_);
}

void ParticleSystem::AgeParticles(float seconds) {
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

// Splits the step where the cycle ends. With a looping duration of 5, time_ at 4.9 and a step of
// 0.3, it emits over 4.9 to 5.0 and then over 0 to 0.2. Without looping, the rest of the step
// emits nothing.
void ParticleSystem::RunCycle(float seconds) {
    float duration = GetDuration();
    float remaining = seconds;
    while (remaining > 0.0f && emitting_) {
        // Never negative, even when the duration was shortened below the time already played.
        float slice = std::min(remaining, std::max(0.0f, duration - time_));
        EmitOverSlice(time_, time_ + slice);
        time_ += slice;
        remaining -= slice;
        if (time_ < duration) {
            continue;
        }
        if (main_.loop) {
            time_ = 0.0f;
        } else {
            time_ = duration;
            emitting_ = false;
        }
    }
}

void ParticleSystem::EmitOverSlice(float start, float end) {
    if (!emission_.enabled) {
        return;
    }
    EmitBursts(start, end);
    // A rate between two constants is picked anew for each slice, then scaled by the slice's
    // length.
    rateAccumulator_ += emission_.rateOverTime.Evaluate(random_.value()) * (end - start);
    Emit(TakeWholeParticles(rateAccumulator_));
}

// The slice includes its start but not its end, so a moment on the border of two slices fires
// once, in the later one.
void ParticleSystem::EmitBursts(float start, float end) {
    // A burst fires when the cycle time passes one of its moments: at `time`, then every repeatInterval.
    for (const Burst& burst : emission_.GetBursts()) {
        // A cycle count of zero or less repeats without a set limit.
        int cycles = burst.cycleCount > 0 ? burst.cycleCount : std::numeric_limits<int>::max();
        // Keeps the division below away from zero.
        float interval = std::max(burst.repeatInterval, 0.0001f);
        // Skips straight to the first repeat not before the slice. With time 1, interval 0.5 and
        // start 2.2, 1.2 / 0.5 = 2.4 rounds up to 3, whose moment is 2.5. A burst still ahead
        // gives a negative number, raised to 0.
        int first = std::max(0, static_cast<int>(std::ceil((start - burst.time) / interval)));
        for (int cycle = first; cycle < cycles; ++cycle) {
            float moment = burst.time + static_cast<float>(cycle) * interval;
            if (moment >= end) {
                break;
            }
            // Rounding can still put the first moment just before the slice.
            if (moment < start) {
                continue;
            }
            // A certain burst takes no draw here, and a failed roll skips this repeat only.
            if (burst.probability < 1.0f && random_.value() > burst.probability) {
                continue;
            }
            Emit(static_cast<int>(std::lround(burst.count.Evaluate(random_.value()))));
        }
    }
}

void ParticleSystem::EmitOverDistance() {
    Vector3 position = GetTransform().GetPosition();
    float moved = lastPosition_ ? Vector3::Distance(*lastPosition_, position) : 0.0f;
    // Updated before the early return, so distance moved while emission is off is not paid out
    // later.
    lastPosition_ = position;
    if (!emission_.enabled || moved <= 0.0f) {
        return;
    }
    // At 2 particles per unit, moving 0.75 adds 1.5: one particle now and 0.5 carried over.
    distanceAccumulator_ += emission_.rateOverDistance.Evaluate(random_.value()) * moved;
    Emit(TakeWholeParticles(distanceAccumulator_));
}

// The play ends only when emission has stopped and no particle is left, so it is tested after a
// step, a stop and a clear.
void ParticleSystem::FinishIfDone() {
    if (playing_ && !emitting_ && particles_.empty()) {
        playing_ = false;
        time_ = 0.0f;
    }
}

float ParticleSystem::GetDuration() const {
    return std::max(main_.duration, kMinimumDuration);
}

// The two modules are read and written through the codecs above.
void ParticleSystem::Describe(TypeTable<ParticleSystem>& table) {
    table.Field("randomSeed", &ParticleSystem::randomSeed);
    table.Field("main", &ParticleSystem::main_);
    table.Field("emission", &ParticleSystem::emission_);
}

}  // namespace engine
