// The frame's steps run over every started, active and enabled behaviour in execution order.
#include "engine/core/World.h"

#include "engine/core/Behaviour.h"

namespace engine {
namespace {
// Starts that start more objects are run in the same frame, but a runaway chain is cut off.
constexpr int kMaxStartRounds = 16;
}  // namespace

void World::RunPendingStarts() {
    for (int round = 0; round < kMaxStartRounds && !startQueue_.empty(); ++round) {
        std::vector<Ref<Behaviour>> queue = std::move(startQueue_);
        startQueue_.clear();
        for (const Ref<Behaviour>& ref : queue) {
            Behaviour* behaviour = ref.Resolve();
            if (behaviour == nullptr || behaviour->started_ || !behaviour->IsActiveAndEnabled()) {
                continue;
            }
            behaviour->started_ = true;
            behaviour->Start();
        }
    }
}

namespace {
template <typename Step>
void RunStep(const std::vector<Behaviour*>& behaviours, Step step) {
    // Behaviours added during the loop wait for the next frame; removed ones leave a null hole.
    std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours[i];
        if (behaviour != nullptr && behaviour->HasStarted() && behaviour->IsActiveAndEnabled()) {
            step(*behaviour);
        }
    }
}
}  // namespace

void World::RunFixedUpdate() {
    RunStep(behaviours_, [](Behaviour& b) { b.FixedUpdate(); });
}

void World::RunUpdate() {
    RunStep(behaviours_, [](Behaviour& b) { b.Update(); });
}

void World::RunLateUpdate() {
    RunStep(behaviours_, [](Behaviour& b) { b.LateUpdate(); });
}

void World::RunGUI() {
    RunStep(behaviours_, [](Behaviour& b) { b.OnGUI(); });
}

void World::SendApplicationPause(bool paused) {
    RunStep(behaviours_, [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void World::ForEachBehaviour(const std::function<void(Behaviour&)>& visit) const {
    std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (behaviours_[i] != nullptr) {
            visit(*behaviours_[i]);
        }
    }
}

}  // namespace engine
