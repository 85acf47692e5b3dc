// One frame of the engine's lifecycle with many scripts, the cost every game frame pays before game logic.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner final : public engine::Behaviour {
public:
    void Update() override { angle += 1.0f; }
    void FixedUpdate() override { fixedTicks += 1; }
    float angle = 0.0f;
    int fixedTicks = 0;
};

void BM_FrameOfBehaviours(benchmark::State& state) {
    engine::Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject::Create("spinner").AddComponent<Spinner>();
    }
    engine.Tick(1.0 / 60.0);
    for (auto _ : state) {
        engine.Tick(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOfBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
