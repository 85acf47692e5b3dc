#include "engine/core/Check.h"

#include "engine/core/Debug.h"

#include <csignal>
#include <fstream>
#include <string>

namespace engine {
namespace {

// Platform switch: only Debug builds stop in the debugger.
#ifdef NDEBUG
constexpr bool kStopsInDebugger = false;
#else
constexpr bool kStopsInDebugger = true;
#endif

// Linux names the tracing process in /proc/self/status; anything but 0 is a debugger (or another tracer).
// Asked per failed check rather than once, so a debugger attached later is noticed too.
bool IsDebuggerAttached() {
    std::ifstream status("/proc/self/status");
    constexpr std::string_view kTracer = "TracerPid:";
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(kTracer)) {
            return line.find_first_not_of(" \t0", kTracer.size()) != std::string::npos;
        }
    }
    return false;
}

}  // namespace

bool Check(bool condition, std::string_view message, CheckLocation location) {
    if (condition) {
        return true;
    }
    Debug::LogError("Check failed at {}:{}: {}", location.file_name(), location.line(), message);
    // A trap with no debugger attached would end the program, so it is raised only under one.
    if (kStopsInDebugger && IsDebuggerAttached()) {
        std::raise(SIGTRAP);
    }
    return false;
}

}  // namespace engine
