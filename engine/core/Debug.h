#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
};

// The game's log. Lines go to every sink; the runner prints them, tests capture them.
// fmt-style placeholders: Debug::LogWarning("Skin {} is outside 0..{}", skin, count - 1).
class Debug final {
public:
    using Sink = std::function<void(const LogEntry&)>;

    template <typename... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void LogError(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string message);

    // Sinks are called in the order they were added. Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Lines below this level are dropped before they reach any sink.
    static void SetMinimumLevel(LogLevel level);
    [[nodiscard]] static LogLevel GetMinimumLevel();

    // Counts since start (or the last ResetCounts), for the runner's summary.
    [[nodiscard]] static int GetWarningCount();
    [[nodiscard]] static int GetErrorCount();
    static void ResetCounts();
};

}  // namespace engine
