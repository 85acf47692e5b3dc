// Routines: coroutines hosted by a behaviour, resumed by the world at the frame phase they wait for.
#include "engine/core/World.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/detail/WorldEntries.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace engine {
namespace {
// How much of a routine's host the per-frame pass fetches ahead, at most.
constexpr std::uint32_t kMaxHostBytesAhead = 256;
}  // namespace

RoutineHandle World::StartRoutine(Behaviour& host, Routine routine, std::string name) {
    if (!routine.IsValid()) {
        return {};
    }
    if (!host.GetGameObject().IsActiveInHierarchy()) {
        Debug::LogError("StartRoutine: '{}' could not start a routine because its game object is inactive",
                        host.GetName());
        return {};
    }
    auto owned = std::make_unique<detail::RoutineEntry>();
    detail::RoutineEntry& entry = *owned;
    entry.handle = RoutineHandle{nextRoutineId_++};
    entry.coroutine = routine.Release();
    entry.name = std::move(name);
    entry.coroutine.promise().host = &host;
    entry.coroutine.promise().id = entry.handle.id;
    LinkRoutine(entry, host);
    routinesById_.emplace(entry.handle.id, &entry);
    routines_.push_back(std::move(owned));
    RoutineHandle handle = entry.handle;
    ResumeEntry(entry);
    return handle;
}

void World::LinkRoutine(detail::RoutineEntry& entry, Behaviour& host) {
    entry.hostObject = &host;
    entry.hostBytes = std::clamp<std::uint32_t>(host.objectBytes_, 64u, kMaxHostBytesAhead);
    entry.previousOfHost = nullptr;
    entry.nextOfHost = host.firstRoutine_;
    if (host.firstRoutine_ != nullptr) {
        host.firstRoutine_->previousOfHost = &entry;
    }
    host.firstRoutine_ = &entry;
    entry.linked = true;
}

void World::UnlinkRoutine(detail::RoutineEntry& entry) {
    if (!entry.linked) {
        return;
    }
    if (entry.previousOfHost != nullptr) {
        entry.previousOfHost->nextOfHost = entry.nextOfHost;
    } else if (entry.hostObject != nullptr && entry.hostObject->firstRoutine_ == &entry) {
        entry.hostObject->firstRoutine_ = entry.nextOfHost;
    }
    if (entry.nextOfHost != nullptr) {
        entry.nextOfHost->previousOfHost = entry.previousOfHost;
    }
    entry.previousOfHost = nullptr;
    entry.nextOfHost = nullptr;
    entry.hostObject = nullptr;
    entry.linked = false;
}

// Entries are owned through unique_ptr and only erased between frame phases, so `entry` outlives the resume
// even when the routine starts others (and the list grows) while it runs.
void World::ResumeEntry(detail::RoutineEntry& entry) {
    entry.running = true;
    entry.coroutine.promise().wait = WaitRequest{};
    Routine::Handle coroutine = entry.coroutine;
    coroutine.resume();
    entry.running = false;
    entry.suspendedFrame = Time::frameCount();
    if (entry.stopped || coroutine.done()) {
        coroutine.destroy();
        entry.coroutine = {};
        entry.stopped = true;
        UnlinkRoutine(entry);
    }
}

void World::StopRoutineEntry(detail::RoutineEntry& entry) {
    entry.stopped = true;
    UnlinkRoutine(entry);
    if (entry.running || !entry.coroutine) {
        return;
    }
    entry.coroutine.destroy();
    entry.coroutine = {};
}

void World::StopRoutine(RoutineHandle handle) {
    auto it = routinesById_.find(handle.id);
    if (it != routinesById_.end()) {
        StopRoutineEntry(*it->second);
    }
}

void World::StopRoutinesNamed(const Behaviour& host, std::string_view name) {
    // Stopping destroys coroutine frames, whose locals may stop routines too: gather first.
    std::vector<detail::RoutineEntry*> named;
    for (detail::RoutineEntry* entry = host.firstRoutine_; entry != nullptr; entry = entry->nextOfHost) {
        if (entry->name == name) {
            named.push_back(entry);
        }
    }
    for (detail::RoutineEntry* entry : named) {
        StopRoutineEntry(*entry);
    }
}

void World::StopAllRoutines(const Behaviour& host) {
    while (host.firstRoutine_ != nullptr) {
        StopRoutineEntry(*host.firstRoutine_);
    }
}

bool World::IsRoutineRunning(RoutineHandle handle) const {
    auto it = routinesById_.find(handle.id);
    return it != routinesById_.end() && !it->second->stopped;
}

std::size_t World::GetRunningRoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& e) { return !e->stopped; }));
}

void World::EraseFinishedRoutines() {
    std::erase_if(routines_, [this](const std::unique_ptr<detail::RoutineEntry>& entry) {
        if (!entry->stopped || entry->running || entry->coroutine) {
            return false;
        }
        routinesById_.erase(entry->handle.id);
        return true;
    });
}

bool World::IsWaitOver(const detail::RoutineEntry& entry, WaitKind phase) const {
    const WaitRequest& wait = entry.coroutine.promise().wait;
    switch (wait.kind) {
        case WaitKind::EndOfFrame: return phase == WaitKind::EndOfFrame;
        case WaitKind::FixedStep: return phase == WaitKind::FixedStep;
        default: break;
    }
    if (phase != WaitKind::NextFrame || entry.suspendedFrame == Time::frameCount()) {
        return false;
    }
    switch (wait.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::Frames: return Time::frameCount() >= static_cast<int>(wait.until);
        case WaitKind::Seconds: return Time::timeAsDouble() >= wait.until;
        case WaitKind::RealSeconds: return Time::realtimeSinceStartupAsDouble() >= wait.until;
        case WaitKind::Until: return !wait.condition || wait.condition();
        case WaitKind::While: return !wait.condition || !wait.condition();
        case WaitKind::Routine: return !IsRoutineRunning(wait.other);
        default: return false;
    }
}

void World::ResumeRoutines(WaitKind phase) {
    // Each routine's entry, frame and host are separate allocations: look two steps ahead, the entry 2 * kAhead
    // routines on, and through entries already fetched, kAhead routines on, the frame's first lines and as much
    // of the host as its class takes (a resumed routine mostly works on its host's fields).
    constexpr std::size_t kAhead = 16;
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 2 * kAhead < count) {
            detail::PrefetchForRead(routines_[i + 2 * kAhead].get());
        }
        if (i + kAhead < count) {
            const detail::RoutineEntry& ahead = *routines_[i + kAhead];
            if (ahead.coroutine) {
                detail::PrefetchLines(ahead.coroutine.address(), detail::kFrameBytesAhead);
                detail::PrefetchLines(ahead.hostObject, ahead.hostBytes);
            }
        }
        detail::RoutineEntry& entry = *routines_[i];
        if (entry.stopped || entry.running || !entry.coroutine) {
            continue;
        }
        // A routine that is neither stopped nor finished has a live host on an active object: destroying the
        // host or deactivating its object stops its routines, and an inactive host cannot start one. So the
        // host is not looked at here; at 100,000 routines that look alone was most of the pass (two cache
        // misses per routine, on the host and its game object).
        if (IsWaitOver(entry, phase)) {
            ResumeEntry(entry);
        }
    }
    if (phase == WaitKind::EndOfFrame) {
        EraseFinishedRoutines();
    }
}

// Routine and its awaiters are defined here: they need the world to start and find routines.

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        Debug::LogError("Routine ended by an exception: {}", error.what());
    } catch (...) {
        Debug::LogError("Routine ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

bool Routine::await_suspend(Handle waiting) {
    Behaviour* host = waiting.promise().host;
    if (host == nullptr) {
        return false;
    }
    RoutineHandle child = World::Current().StartRoutine(*host, std::move(*this));
    if (!World::Current().IsRoutineRunning(child)) {
        return false;  // finished synchronously: carry on without a frame's pause
    }
    waiting.promise().wait = WaitRequest{WaitKind::Routine, 0.0, {}, child};
    return true;
}

void WaitAwaiter::await_suspend(Routine::Handle waiting) {
    waiting.promise().wait = std::move(request);
}

bool RoutineHandle::IsRunning() const {
    World* world = World::TryCurrent();
    return world != nullptr && world->IsRoutineRunning(*this);
}

WaitAwaiter WaitSeconds(float seconds) {
    return {WaitRequest{WaitKind::Seconds, Time::timeAsDouble() + seconds, {}, {}}};
}

WaitAwaiter WaitRealSeconds(float seconds) {
    return {WaitRequest{WaitKind::RealSeconds, Time::realtimeSinceStartupAsDouble() + seconds, {}, {}}};
}

WaitAwaiter WaitNextFrame() {
    return {WaitRequest{WaitKind::NextFrame, 0.0, {}, {}}};
}

WaitAwaiter WaitFrames(int frames) {
    return {WaitRequest{WaitKind::Frames, static_cast<double>(Time::frameCount() + std::max(1, frames)), {}, {}}};
}

WaitAwaiter WaitEndOfFrame() {
    return {WaitRequest{WaitKind::EndOfFrame, 0.0, {}, {}}};
}

WaitAwaiter WaitFixedStep() {
    return {WaitRequest{WaitKind::FixedStep, 0.0, {}, {}}};
}

WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {WaitRequest{WaitKind::Until, 0.0, std::move(condition), {}}};
}

WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return {WaitRequest{WaitKind::While, 0.0, std::move(condition), {}}};
}

WaitAwaiter WaitForRoutine(RoutineHandle routine) {
    return {WaitRequest{WaitKind::Routine, 0.0, {}, routine}};
}

}  // namespace engine
