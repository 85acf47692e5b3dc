#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/World.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

// The frame driver. Owns the world and the engine systems and runs one frame per Tick, in the frame order:
// pending scene load; creation steps; start steps; fixed steps (FixedUpdate, physics and contacts, fixed-step
// waits); input; Update; invocations and routines; animation; LateUpdate; GUI; end-of-frame waits; destroys.
//
// One engine runs at a time; making one makes it current and resets the clock.
class Engine final {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine. Check-fails when none runs and returns a fallback engine that is never current and
    // never ticks, with a world of its own, so the caller's next step lands somewhere harmless.
    [[nodiscard]] static Engine& Current();
    [[nodiscard]] static Engine* TryCurrent();

    [[nodiscard]] World& GetWorld() { return *world_; }

    // Runs one frame that took `realSeconds` of real time (scaled by Time.timeScale for game time).
    void Tick(double realSeconds);
    void RunFrames(int frames, double frameSeconds = kDefaultFrameSeconds);
    // Runs whole frames until `seconds` of real time have passed.
    void RunFor(double seconds, double frameSeconds = kDefaultFrameSeconds);

    // Systems are owned by the engine and found by class.
    template <typename S>
    S& AddSystem(std::unique_ptr<S> system) {
        S& ref = *system;
        InsertSystem(std::move(system), typeid(S));
        return ref;
    }
    // The engine's system of class S, made (default-constructed) on first use: systems create themselves lazily
    // so that tests and game code never set them up by hand.
    template <typename S>
    S& GetOrAddSystem() {
        if (S* system = GetSystem<S>()) {
            return *system;
        }
        return AddSystem(std::make_unique<S>());
    }
    template <typename S>
    [[nodiscard]] S* GetSystem() const {
        for (const auto& entry : systems_) {
            if (entry.type == typeid(S)) {
                return static_cast<S*>(entry.system.get());
            }
        }
        return nullptr;
    }

    [[nodiscard]] bool IsInTick() const { return inTick_; }

    static constexpr double kDefaultFrameSeconds = 1.0 / 60.0;

private:
    struct DetachedTag {};
    struct SystemEntry {
        std::unique_ptr<EngineSystem> system;
        std::type_index type;
    };
    explicit Engine(DetachedTag);
    void InsertSystem(std::unique_ptr<EngineSystem> system, std::type_index type);
    template <typename Call>
    void ForEachSystem(Call call);

    std::vector<SystemEntry> systems_;
    std::unique_ptr<World> world_;
    Engine* previous_ = nullptr;
    bool detached_ = false;
    bool inTick_ = false;
};

}  // namespace engine
