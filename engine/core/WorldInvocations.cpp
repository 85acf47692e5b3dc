// Operations invoked by name after a delay, once or repeating.
#include "engine/core/World.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/detail/WorldEntries.h"

#include <algorithm>

namespace engine {
void World::Invoke(Behaviour& owner, std::string_view operation, float delay, float repeat) {
    const TypeInfo* type = owner.GetTypeInfo();
    const OperationInfo* op = type != nullptr ? type->FindOperation(operation) : nullptr;
    if (op == nullptr) {
        Debug::LogError("Invoke: '{}' has no operation '{}' that can be called by name",
                        type != nullptr ? type->name : std::string("unregistered component"), operation);
        return;
    }
    auto invocation = std::make_unique<Invocation>();
    invocation->owner = Ref<Behaviour>(&owner);
    invocation->name = std::string(operation);
    invocation->operation = op;
    invocation->due = Time::timeAsDouble() + std::max(0.0f, delay);
    invocation->repeat = repeat;
    invocations_.push_back(std::move(invocation));
}

void World::CancelInvoke(const Behaviour& owner, std::string_view operation) {
    for (auto& inv : invocations_) {
        if (inv->owner.GetHandle() == owner.GetHandle() && inv->name == operation) {
            inv->cancelled = true;
        }
    }
}

void World::CancelAllInvokes(const Behaviour& owner) {
    for (auto& inv : invocations_) {
        if (inv->owner.GetHandle() == owner.GetHandle()) {
            inv->cancelled = true;
        }
    }
}

bool World::IsInvoking(const Behaviour& owner, std::string_view operation) const {
    for (const auto& inv : invocations_) {
        if (!inv->cancelled && inv->owner.GetHandle() == owner.GetHandle() &&
            (operation.empty() || inv->name == operation)) {
            return true;
        }
    }
    return false;
}

void World::RunInvocations() {
    double now = Time::timeAsDouble();
    std::size_t count = invocations_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Invocation* inv = invocations_[i].get();
        if (inv->cancelled || inv->due > now) {
            continue;
        }
        Behaviour* owner = inv->owner.Resolve();
        if (owner == nullptr) {
            inv->cancelled = true;
            continue;
        }
        if (inv->repeat > 0.0) {
            inv->due += inv->repeat;
        } else {
            inv->cancelled = true;
        }
        // The call may add invocations (the vector may grow), so nothing from `inv` is used after it.
        const OperationInfo* op = inv->operation;
        if (op->call(*owner, Argument{})) {
            continue;
        }
        Debug::LogError("Invoke: '{}' needs an argument and cannot be invoked", op->name);
    }
    std::erase_if(invocations_, [](const auto& inv) { return inv->cancelled; });
}

}  // namespace engine
