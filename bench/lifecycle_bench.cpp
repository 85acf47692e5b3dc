// How the world's bookkeeping grows with the number of objects: destroying, unloading, resuming and starting
// routines, and pending invocations. Each cost should grow in step with the work (linearly), so the figure that
// matters is the cost per item at 100,000 over the cost per item at 1,000, measured side by side ("scaling";
// goal: at most 1.5). ReadEachProp is no goal: it shows how a single read per prop grows over the same range.
#include "BenchSides.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeTable.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using engine::Behaviour;
using engine::Routine;

// A scripted prop: updates, can be invoked by name, and hosts routines.
class Prop final : public Behaviour {
public:
    void Update() override { ++ticks; }
    void Ping() { ++pings; }

    Routine Sleeping() {
        while (true) {
            co_await engine::WaitSeconds(1000.0f);
        }
    }

    Routine EveryFrame() {
        while (true) {
            ++resumes;
            co_await engine::WaitNextFrame();
        }
    }

    static void Describe(engine::TypeTable<Prop>& table) { table.Operation("Ping", &Prop::Ping); }

    int ticks = 0;
    int pings = 0;
    int resumes = 0;
};

void RegisterProp() {
    engine::TypeRegistry::Global().Add<Prop>("BenchProp");
}

constexpr double kFrame = 1.0 / 60.0;
constexpr int kSmall = 1000;
constexpr int kLarge = 100000;
constexpr int kScalingRounds = 5;

// N props, each with a sleeping routine and a far-off invocation, as a populated scene has.
std::vector<Prop*> MakeProps(int count) {
    std::vector<Prop*> props;
    props.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Prop& prop = engine::GameObject::Create("prop").AddComponent<Prop>();
        prop.StartRoutine(prop.Sleeping());
        prop.Invoke("Ping", 1000.0f);
        props.push_back(&prop);
    }
    return props;
}

// ---- The scenarios; each returns the seconds of its timed part ----

double DestroyAll(int count) {
    engine::Engine engine;
    std::vector<Prop*> props = MakeProps(count);
    engine.Tick(kFrame);
    return bench::TimeOnce([&] {
        for (Prop* prop : props) {
            engine::Object::Destroy(&prop->GetGameObject());
        }
        engine.GetWorld().ProcessDestroyQueue();
    });
}

double UnloadScene(int count) {
    engine::Engine engine;
    engine::World& world = engine.GetWorld();
    int scene = world.CreateScene("Props", -1);
    world.SetActiveScene(scene);
    MakeProps(count);
    engine.Tick(kFrame);
    return bench::TimeOnce([&] { world.UnloadScene(scene); });
}

double ResumeEveryFrame(int count) {
    engine::Engine engine;
    std::vector<Prop*> props;
    for (int i = 0; i < count; ++i) {
        Prop& prop = engine::GameObject::Create("prop").AddComponent<Prop>();
        prop.StartRoutine(prop.EveryFrame());
    }
    engine.Tick(kFrame);
    engine::TimeClock::BeginFrame(kFrame);  // a new frame: the routines waited for it
    return bench::TimeOnce([&] { engine.GetWorld().ResumeRoutines(engine::WaitKind::NextFrame); });
}

double StartRoutines(int count) {
    engine::Engine engine;
    std::vector<Prop*> props;
    for (int i = 0; i < count; ++i) {
        props.push_back(&engine::GameObject::Create("prop").AddComponent<Prop>());
    }
    engine.Tick(kFrame);
    return bench::TimeOnce([&] {
        for (Prop* prop : props) {
            prop->StartRoutine(prop->Sleeping());
        }
    });
}

// A frame's due-invocation pass plus one IsInvoking per prop, with one far-off invocation each pending.
double PendingInvocations(int count) {
    engine::Engine engine;
    std::vector<Prop*> props = MakeProps(count);
    engine.Tick(kFrame);
    int invoking = 0;
    double seconds = bench::TimeOnce([&] {
        engine.GetWorld().RunInvocations();
        for (Prop* prop : props) {
            invoking += prop->IsInvoking("Ping") ? 1 : 0;
        }
    });
    benchmark::DoNotOptimize(invoking);
    return seconds;
}

// The floor under the pass above: one plain read of a field of each prop, the least any per-prop question costs
// once the props no longer fit in the cache.
double ReadEachProp(int count) {
    engine::Engine engine;
    std::vector<Prop*> props = MakeProps(count);
    engine.Tick(kFrame);
    int pings = 0;
    double seconds = bench::TimeOnce([&] {
        for (Prop* prop : props) {
            pings += prop->pings;
            benchmark::DoNotOptimize(pings);
        }
    });
    benchmark::DoNotOptimize(pings);
    return seconds;
}

using Scenario = double (*)(int);

void ReportPerItem(benchmark::State& state, Scenario scenario) {
    RegisterProp();
    const int count = static_cast<int>(state.range(0));
    double total = 0.0;
    for (auto _ : state) {
        double seconds = scenario(count);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["ns_per_item"] = total * 1e9 / (static_cast<double>(state.iterations()) * count);
}

// Cost per item at 100,000 over the cost per item at 1,000, interleaved.
void ReportScaling(benchmark::State& state, Scenario scenario) {
    RegisterProp();
    bench::SideBySide sides;
    for (auto _ : state) {
        sides = bench::MeasureSideBySide(
            kScalingRounds, [scenario] { return scenario(kSmall) / kSmall; },
            [scenario] { return scenario(kLarge) / kLarge; });
        state.SetIterationTime(sides.first + sides.second);
    }
    state.counters["ns_per_item_1k"] = sides.first * 1e9;
    state.counters["ns_per_item_100k"] = sides.second * 1e9;
    state.counters["scaling"] = sides.Ratio();
}

#define LIFECYCLE_BENCH(Name)                                                                                   \
    void BM_##Name(benchmark::State& state) {                                                                   \
        ReportPerItem(state, Name);                                                                             \
    }                                                                                                           \
    BENCHMARK(BM_##Name)->Arg(kSmall)->Arg(10000)->Arg(kLarge)->UseManualTime()->Unit(benchmark::kMillisecond); \
    void BM_##Name##Scaling(benchmark::State& state) {                                                          \
        ReportScaling(state, Name);                                                                             \
    }                                                                                                           \
    BENCHMARK(BM_##Name##Scaling)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)

LIFECYCLE_BENCH(DestroyAll);
LIFECYCLE_BENCH(UnloadScene);
LIFECYCLE_BENCH(ResumeEveryFrame);
LIFECYCLE_BENCH(StartRoutines);
LIFECYCLE_BENCH(PendingInvocations);
LIFECYCLE_BENCH(ReadEachProp);

}  // namespace

BENCHMARK_MAIN();
