// One frame of the engine's lifecycle with many scripts, the cost every game frame pays before game logic,
// measured against a plain loop of virtual calls over the same objects. The *SideBySide benchmarks run their
// sides in turn, round after round, and report "ratio" (a ratio of medians) against "goal".
//
//   UpdateSideBySide  World::RunUpdate over 10,000 update-only behaviours / the plain loop     (goal 1.3)
//   FrameSideBySide   a whole Engine::Tick over the same / the plain loop                      (goal 1.5)
//   IdleSideBySide    a frame with 10,000 idle components more / without                      (goal 1.05)
#include "BenchSides.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using engine::Behaviour;

constexpr int kScripts = 10000;
constexpr int kIdleProps = kScripts / 2;  // two idle components each
constexpr int kFramesPerSample = 50;
constexpr int kRounds = 15;
constexpr double kFrame = 1.0 / 60.0;

class Spinner final : public Behaviour {
public:
    void Update() override { angle += 1.0f; }
    float angle = 0.0f;
};

// A script that overrides nothing: a prop's marker or settings holder. Each idle prop has one and a renderer
// (state the front end reads); what their physics costs is the physics bench's business.
class Marker final : public Behaviour {
public:
    int value = 0;
};

struct Scene {
    std::unique_ptr<engine::Engine> engine;
    std::vector<Behaviour*> spinners;
};

Scene MakeScene(int spinners, int idleProps) {
    Scene scene;
    scene.engine = std::make_unique<engine::Engine>();
    for (int i = 0; i < spinners; ++i) {
        scene.spinners.push_back(&engine::GameObject::Create("spinner").AddComponent<Spinner>());
    }
    for (int i = 0; i < idleProps; ++i) {
        // Props stand apart on a grid, as a street's furniture does.
        engine::GameObject& prop = engine::GameObject::Create("prop");
        prop.GetTransform().SetPosition({static_cast<float>(i % 100) * 3.0f, 0.5f, static_cast<float>(i / 100) * 3.0f});
        prop.AddComponent<Marker>();
        prop.AddComponent<engine::MeshRenderer>();
    }
    for (int frame = 0; frame < 10; ++frame) {
        scene.engine->Tick(kFrame);
    }
    return scene;
}

double PlainLoop(const std::vector<Behaviour*>& objects) {
    return bench::TimeOnce([&] {
        for (int frame = 0; frame < kFramesPerSample; ++frame) {
            for (Behaviour* object : objects) {
                object->Update();
            }
        }
    });
}

void Report(benchmark::State& state, const bench::SideBySide& sides, double goal) {
    state.counters["first_us"] = sides.first * 1e6 / kFramesPerSample;
    state.counters["second_us"] = sides.second * 1e6 / kFramesPerSample;
    state.counters["ratio"] = sides.Ratio();
    state.counters["goal"] = goal;
}

void BM_UpdateSideBySide(benchmark::State& state) {
    Scene scene = MakeScene(kScripts, 0);
    engine::World& world = scene.engine->GetWorld();
    auto worldSide = [&] {
        return bench::TimeOnce([&] {
            for (int frame = 0; frame < kFramesPerSample; ++frame) {
                world.RunUpdate();
            }
        });
    };
    bench::SideBySide sides;
    for (auto _ : state) {
        sides = bench::MeasureSideBySide(
            kRounds, [&] { return PlainLoop(scene.spinners); }, worldSide);
        state.SetIterationTime(sides.first + sides.second);
    }
    Report(state, sides, 1.3);
}

void BM_FrameSideBySide(benchmark::State& state) {
    Scene scene = MakeScene(kScripts, 0);
    auto frameSide = [&] {
        return bench::TimeOnce([&] {
            for (int frame = 0; frame < kFramesPerSample; ++frame) {
                scene.engine->Tick(kFrame);
            }
        });
    };
    bench::SideBySide sides;
    for (auto _ : state) {
        sides = bench::MeasureSideBySide(
            kRounds, [&] { return PlainLoop(scene.spinners); }, frameSide);
        state.SetIterationTime(sides.first + sides.second);
    }
    Report(state, sides, 1.5);
}

// The scenes are made fresh each round (one engine runs at a time); only the frames are timed.
double FramesOf(int idleProps) {
    Scene scene = MakeScene(kScripts, idleProps);
    return bench::TimeOnce([&] {
        for (int frame = 0; frame < kFramesPerSample; ++frame) {
            scene.engine->Tick(kFrame);
        }
    });
}

void BM_IdleSideBySide(benchmark::State& state) {
    bench::SideBySide sides;
    for (auto _ : state) {
        sides = bench::MeasureSideBySide(
            kRounds, [] { return FramesOf(0); }, [] { return FramesOf(kIdleProps); });
        state.SetIterationTime(sides.first + sides.second);
    }
    Report(state, sides, 1.05);
    state.counters["idle_share"] = sides.Ratio() - 1.0;
}

void BM_FrameOfBehaviours(benchmark::State& state) {
    Scene scene = MakeScene(static_cast<int>(state.range(0)), 0);
    for (auto _ : state) {
        scene.engine->Tick(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_UpdateSideBySide)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameSideBySide)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleSideBySide)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameOfBehaviours)->Arg(kScripts)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
