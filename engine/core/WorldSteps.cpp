// The frame's steps run over every started, active and enabled behaviour in execution order. Each step has its
// own list, holding only the behaviours whose class overrides that step.
#include "engine/core/World.h"

#include "engine/core/Behaviour.h"
#include "engine/core/detail/WorldEntries.h"

namespace engine {
namespace {
// Starts that start more objects are run in the same frame, but a runaway chain is cut off.
constexpr int kMaxStartRounds = 16;

constexpr std::size_t kAllList = 0;
constexpr std::size_t kUpdateList = 1;
constexpr std::size_t kFixedUpdateList = 2;
constexpr std::size_t kLateUpdateList = 3;
constexpr std::size_t kGUIList = 4;
constexpr std::size_t kPauseList = 5;

// The step bit each list after the first stands for.
constexpr std::uint32_t kListSteps[detail::kStepListCount] = {
    LifecycleSteps::kAll,        LifecycleSteps::kUpdate, LifecycleSteps::kFixedUpdate,
    LifecycleSteps::kLateUpdate, LifecycleSteps::kGUI,    LifecycleSteps::kApplicationPause,
};

bool IsListedIn(const Behaviour& behaviour, std::size_t list) {
    return list == kAllList || (behaviour.GetOverriddenSteps() & kListSteps[list]) != 0;
}
}  // namespace

void World::ListBehaviour(Behaviour& behaviour) {
    std::unique_ptr<detail::StepGroup>& group = stepGroups_[behaviour.executionOrder_];
    if (!group) {
        group = std::make_unique<detail::StepGroup>();
    }
    behaviour.stepGroup_ = group.get();
    for (std::size_t list = 0; list < detail::kStepListCount; ++list) {
        if (IsListedIn(behaviour, list)) {
            std::vector<detail::StepSlot>& slots = group->lists[list];
            behaviour.stepSlots_[list] = static_cast<std::uint32_t>(slots.size());
            slots.push_back(detail::StepSlot{&behaviour, false});
        }
    }
    RefreshRunnable(behaviour);
}

void World::UnlistBehaviour(Behaviour& behaviour) {
    detail::StepGroup* group = behaviour.stepGroup_;
    if (group == nullptr) {
        return;
    }
    for (std::size_t list = 0; list < detail::kStepListCount; ++list) {
        if (IsListedIn(behaviour, list)) {
            group->lists[list][behaviour.stepSlots_[list]] = detail::StepSlot{};
        }
    }
    behaviour.stepGroup_ = nullptr;
    group->hasHoles = true;
    stepListsHaveHoles_ = true;
}

void World::RefreshRunnable(Behaviour& behaviour) {
    detail::StepGroup* group = behaviour.stepGroup_;
    if (group == nullptr) {
        return;
    }
    bool runnable = behaviour.started_ && behaviour.enabled_ && behaviour.GetGameObject().activeInHierarchy_;
    for (std::size_t list = 1; list < detail::kStepListCount; ++list) {
        if (IsListedIn(behaviour, list)) {
            group->lists[list][behaviour.stepSlots_[list]].runnable = runnable;
        }
    }
}

void World::RefreshRunnable(GameObject& object) {
    for (const auto& component : object.components_) {
        if (component->IsBehaviour()) {
            RefreshRunnable(static_cast<Behaviour&>(*component));
        }
    }
}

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
            RefreshRunnable(*behaviour);
            behaviour->Start();
        }
    }
}

template <typename Step>
void World::RunStep(std::size_t list, Step step) {
    // Behaviours added during the loop wait for the next frame; removed ones leave a hole. A group made during
    // the loop is a new map node and leaves the others where they are.
    for (auto& [order, group] : stepGroups_) {
        std::vector<detail::StepSlot>& slots = group->lists[list];
        std::size_t count = slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            const detail::StepSlot slot = slots[i];
            if (slot.runnable) {
                step(*slot.behaviour);
            }
        }
    }
}

void World::RunFixedUpdate() {
    RunStep(kFixedUpdateList, [](Behaviour& b) { b.FixedUpdate(); });
}

void World::RunUpdate() {
    RunStep(kUpdateList, [](Behaviour& b) { b.Update(); });
}

void World::RunLateUpdate() {
    RunStep(kLateUpdateList, [](Behaviour& b) { b.LateUpdate(); });
}

void World::RunGUI() {
    RunStep(kGUIList, [](Behaviour& b) { b.OnGUI(); });
}

void World::SendApplicationPause(bool paused) {
    RunStep(kPauseList, [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void World::ForEachBehaviour(const std::function<void(Behaviour&)>& visit) const {
    for (const auto& [order, group] : stepGroups_) {
        const std::vector<detail::StepSlot>& slots = group->lists[kAllList];
        std::size_t count = slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (Behaviour* behaviour = slots[i].behaviour) {
                visit(*behaviour);
            }
        }
    }
}

}  // namespace engine
