// A menu's worth of UI: three screen-space canvases of nested panels (six levels, about 1,100 rectangles, each
// with an image), where one slider handle moves every frame. The frame is measured against the same frames with
// the per-frame layout turned off, the canvases having been laid out once ("ratio", goal 2).
#include "BenchSides.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kCanvases = 3;
constexpr int kLevels = 6;
// Three children per panel over six levels give 3 + 9 + 27 + 81 + 243 + 729 = 1092 panels under
// one canvas.
constexpr int kBranching = 3;
constexpr int kFramesPerSample = 20;
constexpr int kRounds = 15;
constexpr double kFrame = 1.0 / 60.0;

engine::RectTransform& MakePanel(engine::GameObject& parent, int level, int index) {
    engine::GameObject& object =
        engine::GameObject::Create("Panel" + std::to_string(level) + "_" + std::to_string(index));
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    engine::RectTransform& rect = engine::RectTransform::EnsureOn(object);
    // The index picks one of three horizontal offsets: 0 spans 0.0 to 0.6, 1 spans 0.1 to 0.7, 2
    // spans 0.2 to 0.8. A subtree holds a multiple of three panels, so siblings always get three
    // different offsets.
    rect.SetAnchorMin({0.1f * static_cast<float>(index % 3), 0.1f});
    rect.SetAnchorMax({0.6f + 0.1f * static_cast<float>(index % 3), 0.9f});
    rect.SetSizeDelta({-8.0f, -8.0f});
    rect.SetAnchoredPosition({2.0f, -3.0f});
    object.AddComponent<engine::Image>();
    return rect;
}

// Builds depth first. `made` runs on across canvases, which keeps panel indices unique, and
// `handle` is overwritten by each new panel, so it ends at the last one made: a leaf on the
// deepest level of the last canvas.
void MakeTree(engine::GameObject& parent, int level, int& made, engine::RectTransform*& handle) {
    if (level == kLevels) {
        return;
    }
    for (int i = 0; i < kBranching; ++i) {
        engine::RectTransform& rect = MakePanel(parent, level, made++);
        handle = &rect;
        MakeTree(rect.GetGameObject(), level + 1, made, handle);
    }
}

struct Menu {
    // Declared first, so it is constructed before the constructor body creates objects and ticks
    // it.
    engine::Engine engine;
    engine::RectTransform* handle = nullptr;
    int rects = 0;
    float knob = 0.0f;

    Menu() {
        for (int c = 0; c < kCanvases; ++c) {
            engine::GameObject& root = engine::GameObject::Create("Canvas" + std::to_string(c));
            root.AddComponent<engine::Canvas>().sortingOrder = c;
            engine::RectTransform::EnsureOn(root);
            MakeTree(root, 0, rects, handle);
        }
        // An untimed tick, so that the first frame's work stays out of the samples.
        engine.Tick(kFrame);
    }

    double Frames() {
        return bench::TimeOnce([&] {
            for (int frame = 0; frame < kFramesPerSample; ++frame) {
                // Runs 0, 1, ... 51 and back to 0, so the handle really moves on every frame. The
                // value carries over between samples.
                knob = knob > 50.0f ? 0.0f : knob + 1.0f;
                handle->SetAnchoredPosition({knob, 0.0f});
                engine.Tick(kFrame);
            }
        });
    }
};

void BM_MenuSideBySide(benchmark::State& state) {
    Menu menu;
    engine::EventSystem& events = engine::EventSystem::Get();
    // Both sides drive the same menu, so each sets the layout switch itself before its frames and
    // does not depend on which side ran before.
    auto laidOutOnce = [&] {
        events.SetLayoutEveryFrame(false);
        return menu.Frames();
    };
    auto everyFrame = [&] {
        events.SetLayoutEveryFrame(true);
        return menu.Frames();
    };
    bench::SideBySide sides;
    for (auto _ : state) {
        sides = bench::MeasureSideBySide(kRounds, laidOutOnce, everyFrame);
        state.SetIterationTime(sides.first + sides.second);
    }
    state.counters["rects"] = menu.rects;
    // Each side is in seconds for a whole sample of 20 frames: 0.002 s becomes 0.002 * 1e6 / 20 =
    // 100 microseconds per frame.
    state.counters["once_us"] = sides.first * 1e6 / kFramesPerSample;
    state.counters["frame_us"] = sides.second * 1e6 / kFramesPerSample;
    state.counters["ratio"] = sides.Ratio();
    state.counters["goal"] = 2.0;
}

// The frame alone, for comparing builds.
void BM_MenuFrame(benchmark::State& state) {
    Menu menu;
    for (auto _ : state) {
        // An iteration runs 20 frames but reports their mean, so the printed time is for one
        // frame.
        state.SetIterationTime(menu.Frames() / kFramesPerSample);
    }
    state.counters["rects"] = menu.rects;
}

}  // namespace

// One iteration is enough because it already holds all 15 rounds. Manual time makes the library
// use the value given to SetIterationTime.
BENCHMARK(BM_MenuSideBySide)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
