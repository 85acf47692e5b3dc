#include "engine/core/Engine.h"

#include "engine/core/Assets.h"
#include "engine/core/Check.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
Engine* gCurrentEngine = nullptr;
}  // namespace

Engine::Engine() {
    previous_ = gCurrentEngine;
    gCurrentEngine = this;
    TimeClock::Reset();
    world_ = std::make_unique<World>();
}

Engine::Engine(DetachedTag) : world_(World::CreateDetached()), detached_(true) {}

Engine::~Engine() {
    // Objects go before the systems they live in (physics, UI), so their last callbacks still find them.
    world_.reset();
    if (detached_) {
        systems_.clear();
        return;
    }
    Assets::Clear();
    // In order; a system going may still ask for the ones after it, and finds none of those before it.
    for (SystemEntry& entry : systems_) {
        std::replace(systemsByKey_.begin(), systemsByKey_.end(), entry.system.get(),
                     static_cast<EngineSystem*>(nullptr));
        entry.system.reset();
    }
    systems_.clear();
    systemsByKey_.clear();
    gCurrentEngine = previous_;
}

Engine& Engine::Current() {
    if (!Check(gCurrentEngine != nullptr, "Engine.Current: no engine is running")) {
        // Never destroyed: at exit the statics its systems would tidy may already be gone.
        static Engine* fallback = new Engine(DetachedTag{});
        return *fallback;
    }
    return *gCurrentEngine;
}

Engine* Engine::TryCurrent() {
    return gCurrentEngine;
}

void Engine::InsertSystem(std::unique_ptr<EngineSystem> system, std::type_index type, std::uint32_t key) {
    if (key >= systemsByKey_.size()) {
        systemsByKey_.resize(key + 1, nullptr);
    }
    if (systemsByKey_[key] == nullptr) {
        systemsByKey_[key] = system.get();
    }
    int priority = system->GetPriority();
    auto position = std::find_if(systems_.begin(), systems_.end(),
                                 [priority](const SystemEntry& e) { return e.system->GetPriority() > priority; });
    systems_.insert(position, SystemEntry{std::move(system), type});
}

template <typename Call>
void Engine::ForEachSystem(Call call) {
    // A system made lazily inside a phase (a button click that loads a scene) is inserted by priority and would
    // shift the others under an index loop, calling one of them twice. Walk a snapshot; the newcomer joins in the
    // next phase. Systems are never removed while the engine runs, so the pointers stay valid.
    std::vector<EngineSystem*> snapshot;
    snapshot.reserve(systems_.size());
    for (const SystemEntry& entry : systems_) {
        snapshot.push_back(entry.system.get());
    }
    for (EngineSystem* system : snapshot) {
        call(*system);
    }
}

void Engine::Tick(double realSeconds) {
    if (!Check(!detached_, "Engine.Tick: the fallback engine handed out when none runs does not run frames")) {
        return;
    }
    if (!Check(!inTick_, "Engine.Tick: a frame cannot start inside another frame")) {
        return;
    }
    inTick_ = true;
    World& world = *world_;
    TimeClock::BeginFrame(realSeconds);
    ForEachSystem([](EngineSystem& s) { s.OnFrameStart(); });
    world.RunPendingStarts();
    while (TimeClock::TryBeginFixedStep()) {
        world.RunFixedUpdate();
        float step = Time::fixedDeltaTime();
        ForEachSystem([step](EngineSystem& s) { s.OnFixedStep(step); });
        world.ResumeRoutines(WaitKind::FixedStep);
        TimeClock::EndFixedStep();
    }
    ForEachSystem([](EngineSystem& s) { s.OnInput(); });
    world.RunUpdate();
    world.RunInvocations();
    world.ResumeRoutines(WaitKind::NextFrame);
    float dt = Time::deltaTime();
    ForEachSystem([dt](EngineSystem& s) { s.OnAnimate(dt); });
    world.RunLateUpdate();
    world.RunGUI();
    ForEachSystem([](EngineSystem& s) { s.OnGui(); });
    world.ResumeRoutines(WaitKind::EndOfFrame);
    world.ProcessDestroyQueue();
    ForEachSystem([](EngineSystem& s) { s.OnFrameEnd(); });
    inTick_ = false;
}

void Engine::RunFrames(int frames, double frameSeconds) {
    for (int i = 0; i < frames; ++i) {
        Tick(frameSeconds);
    }
}

void Engine::RunFor(double seconds, double frameSeconds) {
    // Whole frames, at least `seconds` long; the tolerance keeps 60 frames of 1/60 s from becoming 61.
    int frames = static_cast<int>(std::ceil(seconds / frameSeconds - 1e-6));
    RunFrames(frames, frameSeconds);
}

}  // namespace engine
