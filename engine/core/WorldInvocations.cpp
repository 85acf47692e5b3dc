// Operations invoked by name after a delay, once or repeating. Pending ones wait in a heap by due time, and each
// is linked into its owner's list, so a frame looks only at what is due and an owner only at its own.
#include "engine/core/World.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/detail/WorldEntries.h"

#include <algorithm>

namespace engine {
void World::PushInvocation(std::unique_ptr<detail::Invocation> invocation) {
    invocation->inHeap = true;
    invocations_.push_back(std::move(invocation));
    std::push_heap(invocations_.begin(), invocations_.end(), detail::InvocationLater{});
}

void World::Invoke(Behaviour& owner, std::string_view operation, float delay, float repeat) {
    const TypeInfo* type = owner.GetTypeInfo();
    const OperationInfo* op = type != nullptr ? type->FindOperation(operation) : nullptr;
    if (op == nullptr) {
        Debug::LogError("Invoke: '{}' has no operation '{}' that can be called by name",
                        type != nullptr ? type->name : std::string("unregistered component"), operation);
        return;
    }
    auto invocation = std::make_unique<detail::Invocation>();
    invocation->owner = Ref<Behaviour>(&owner);
    invocation->ownerObject = &owner;
    invocation->name = std::string(operation);
    invocation->operation = op;
    invocation->due = Time::timeAsDouble() + std::max(0.0f, delay);
    invocation->repeat = repeat;
    invocation->sequence = nextInvocationSequence_++;
    detail::Invocation& linked = *invocation;
    linked.nextOfOwner = owner.firstInvocation_;
    if (owner.firstInvocation_ != nullptr) {
        owner.firstInvocation_->previousOfOwner = &linked;
    }
    owner.firstInvocation_ = &linked;
    owner.firstInvokedOperation_ = op;
    PushInvocation(std::move(invocation));
}

// Unlinks it from its owner; it stays in the heap, marked, until it comes up or the heap is rebuilt.
void World::CancelInvocation(detail::Invocation& invocation) {
    if (invocation.cancelled) {
        return;
    }
    invocation.cancelled = true;
    if (invocation.inHeap) {
        ++cancelledInHeap_;
    }
    Behaviour* owner = invocation.ownerObject;
    if (invocation.previousOfOwner != nullptr) {
        invocation.previousOfOwner->nextOfOwner = invocation.nextOfOwner;
    } else if (owner != nullptr && owner->firstInvocation_ == &invocation) {
        owner->firstInvocation_ = invocation.nextOfOwner;
        owner->firstInvokedOperation_ = invocation.nextOfOwner != nullptr ? invocation.nextOfOwner->operation : nullptr;
    }
    if (invocation.nextOfOwner != nullptr) {
        invocation.nextOfOwner->previousOfOwner = invocation.previousOfOwner;
    }
    invocation.previousOfOwner = nullptr;
    invocation.nextOfOwner = nullptr;
    invocation.ownerObject = nullptr;
}

void World::CancelInvoke(const Behaviour& owner, std::string_view operation) {
    for (detail::Invocation* inv = owner.firstInvocation_; inv != nullptr;) {
        detail::Invocation* next = inv->nextOfOwner;
        if (inv->name == operation) {
            CancelInvocation(*inv);
        }
        inv = next;
    }
}

void World::CancelAllInvokes(const Behaviour& owner) {
    while (owner.firstInvocation_ != nullptr) {
        CancelInvocation(*owner.firstInvocation_);
    }
}

bool World::IsInvoking(const Behaviour& owner, std::string_view operation) const {
    // The latest invocation's operation is kept on the owner: when it is the one asked for (or any will do),
    // the answer needs no record. Its name is the operation's name (Invoke looks the operation up by it).
    const OperationInfo* latest = owner.firstInvokedOperation_;
    if (latest == nullptr) {
        return false;
    }
    if (operation.empty() || latest->name == operation) {
        return true;
    }
    for (const detail::Invocation* inv = owner.firstInvocation_->nextOfOwner; inv != nullptr; inv = inv->nextOfOwner) {
        if (inv->name == operation) {
            return true;
        }
    }
    return false;
}

void World::RunInvocations() {
    double now = Time::timeAsDouble();
    if (invocations_.empty() || invocations_.front()->due > now) {
        return;
    }
    // Take out everything due now, earliest first. Invocations made by these calls, and repeats put back,
    // wait for the next frame even when already due.
    std::vector<std::unique_ptr<detail::Invocation>> due;
    while (!invocations_.empty() && invocations_.front()->due <= now) {
        std::pop_heap(invocations_.begin(), invocations_.end(), detail::InvocationLater{});
        due.push_back(std::move(invocations_.back()));
        invocations_.pop_back();
        detail::Invocation& inv = *due.back();
        inv.inHeap = false;
        if (inv.cancelled) {
            --cancelledInHeap_;
        }
    }
    for (std::unique_ptr<detail::Invocation>& taken : due) {
        detail::Invocation* inv = taken.get();
        if (inv->cancelled) {
            continue;
        }
        Behaviour* owner = inv->owner.Resolve();
        if (owner == nullptr) {
            CancelInvocation(*inv);
            continue;
        }
        const OperationInfo* op = inv->operation;
        if (inv->repeat > 0.0) {
            inv->due += inv->repeat;
            PushInvocation(std::move(taken));
        } else {
            CancelInvocation(*inv);
        }
        // The call may cancel or add invocations; a repeat cancelled by it is dropped when it comes up.
        if (op->call(*owner, Argument{})) {
            continue;
        }
        Debug::LogError("Invoke: '{}' needs an argument and cannot be invoked", op->name);
    }
}

}  // namespace engine
