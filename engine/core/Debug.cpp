/*
 * Drops log lines below the minimum level, counts the warnings and errors that remain, and passes
 * each line to the registered sinks. A mutex guards the sink list; the level and the counters are
 * atomics, used without the lock.
 */
#include "engine/core/Debug.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

// The log is process-wide on purpose: any thread (web requests, the store) may write to it.
struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Debug::Sink>> sinks;
    int nextId = 1;
    std::atomic<int> minimumLevel{0};
    std::atomic<int> warnings{0};
    std::atomic<int> errors{0};
};

// Built on the first call, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Debug::Write(LogLevel level, std::string message) {
    LogState& state = State();
    // Dropped lines return before the counters: with the minimum at Error, a warning is not
    // counted.
    if (static_cast<int>(level) < state.minimumLevel.load()) {
        return;
    }
    if (level == LogLevel::Warning) {
        ++state.warnings;
    } else if (level == LogLevel::Error) {
        ++state.errors;
    }
    LogEntry entry{level, std::move(message)};
    std::vector<Sink> sinks;
    {
        // Copied so the sinks run unlocked: a sink that logs or removes itself would otherwise
        // lock a mutex its own thread holds. A sink removed meanwhile may still get this line.
        std::lock_guard lock(state.mutex);
        for (auto& [id, sink] : state.sinks) {
            sinks.push_back(sink);
        }
    }
    for (const Sink& sink : sinks) {
        sink(entry);
    }
}

int Debug::AddSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    int id = state.nextId++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Debug::RemoveSink(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.sinks, [id](const auto& entry) { return entry.first == id; });
}

void Debug::SetMinimumLevel(LogLevel level) {
    State().minimumLevel = static_cast<int>(level);
}

LogLevel Debug::GetMinimumLevel() {
    return static_cast<LogLevel>(State().minimumLevel.load());
}

int Debug::GetWarningCount() {
    return State().warnings.load();
}

int Debug::GetErrorCount() {
    return State().errors.load();
}

void Debug::ResetCounts() {
    State().warnings = 0;
    State().errors = 0;
}

}  // namespace engine
