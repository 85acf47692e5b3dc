#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Behaviour;

// Names a started routine for StopRoutine and for waiting on it. Empty when the start was refused.
struct RoutineHandle {
    std::uint64_t id = 0;
    [[nodiscard]] bool IsNull() const { return id == 0; }
    // True while the routine has neither finished nor been stopped.
    [[nodiscard]] bool IsRunning() const;
    [[nodiscard]] bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { None, NextFrame, Frames, Seconds, RealSeconds, EndOfFrame, FixedStep, Until, While, Routine };

// What a suspended routine waits for. The scheduler checks it in the frame phase the kind belongs to.
struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double until = 0.0;  // game or real seconds, or a frame number
    std::function<bool()> condition;
    RoutineHandle other;
};

// A C++20 coroutine the engine resumes once per frame phase: `co_await WaitSeconds(1.0f);`.
// Made suspended; it runs synchronously up to its first wait when a Behaviour starts it.
class Routine {
public:
    struct promise_type {
        WaitRequest wait;
        Behaviour* host = nullptr;  // set by the scheduler; the host outlives the routine
        std::uint64_t id = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    [[nodiscard]] bool IsValid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame to the scheduler.
    [[nodiscard]] Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine starts it on the same host and waits for it to end.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle waiting);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// An awaitable that stores its request in the waiting routine's promise.
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting);
    void await_resume() const noexcept {}
};

// Game seconds: paused by time scale 0.
[[nodiscard]] WaitAwaiter WaitSeconds(float seconds);
// Real seconds: not affected by time scale.
[[nodiscard]] WaitAwaiter WaitRealSeconds(float seconds);
// Resumes after the next frame's Update.
[[nodiscard]] WaitAwaiter WaitNextFrame();
[[nodiscard]] WaitAwaiter WaitFrames(int frames);
// Resumes at the end of this frame, after GUI.
[[nodiscard]] WaitAwaiter WaitEndOfFrame();
// Resumes after the next physics step.
[[nodiscard]] WaitAwaiter WaitFixedStep();
// Checked once a frame after Update.
[[nodiscard]] WaitAwaiter WaitUntil(std::function<bool()> condition);
[[nodiscard]] WaitAwaiter WaitWhile(std::function<bool()> condition);
// Waits for a routine started elsewhere.
[[nodiscard]] WaitAwaiter WaitForRoutine(RoutineHandle routine);

}  // namespace engine
