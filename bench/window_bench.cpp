// Building the window's scene draw list from engine state: the CPU half of drawing a busy street each frame.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/window/SceneDrawList.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SceneDrawListOfColliders(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag(engine::Camera::kMainCameraTag);
    cameraObject.AddComponent<engine::Camera>();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = engine::GameObject::Create(i % 2 == 0 ? "Crate" : "Walker");
        // A grid with 50 objects to a row, 3 units apart both ways: object 53 stands at x = 9, z =
        // 3, and 3000 objects fill 60 rows. Boxes and capsules alternate along it.
        object.GetTransform().SetPosition({static_cast<float>(i % 50) * 3.0f, 0.0f, static_cast<float>(i / 50) * 3.0f});
        if (i % 2 == 0) {
            object.AddComponent<engine::BoxCollider>();
        } else {
            object.AddComponent<engine::CapsuleCollider>();
        }
    }
    // One tick before timing, so the new objects' first frame is not part of the measurement.
    engine.Tick(1.0 / 60.0);
    for (auto _ : state) {
        engine::SceneDrawList list = engine::SceneDrawListBuilder::Build();
        // Keeps the compiler from dropping a list that nothing else reads.
        benchmark::DoNotOptimize(list.shapes.data());
    }
    // Counts colliders, not lists, so the rate stays comparable if the argument changes.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SceneDrawListOfColliders)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
