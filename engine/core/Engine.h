#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/World.h"

#include <cstdint>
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
        InsertSystem(std::move(system), typeid(S), CastKey<S>());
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
    // Found by the class's cast key, without a search: systems are asked for many times a frame.
    template <typename S>
    [[nodiscard]] S* GetSystem() const {
        std::uint32_t key = CastKey<S>();
        return key < systemsByKey_.size() ? static_cast<S*>(systemsByKey_[key]) : nullptr;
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
    void InsertSystem(std::unique_ptr<EngineSystem> system, std::type_index type, std::uint32_t key);
    template <typename Call>
    void ForEachSystem(Call call);

    std::vector<SystemEntry> systems_;
    std::vector<EngineSystem*> systemsByKey_;  // by cast key; the first system added of each class
    std::unique_ptr<World> world_;
    Engine* previous_ = nullptr;
    bool detached_ = false;
    bool inTick_ = false;
};

}  // namespace engine
