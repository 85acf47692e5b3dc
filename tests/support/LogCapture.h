/*
 * Declares a scoped recorder of log lines: tests create it, run code, then query what was logged.
 */
#pragma once

#include "engine/core/Debug.h"

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// Collects every log line written while it lives.
class LogCapture final {
public:
    LogCapture();
    ~LogCapture();
    // The registered sink holds this object's address and the destructor removes it by id, so a
    // copy would remove the sink of the original.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Refers to the live list, which further logging extends and Clear empties.
    [[nodiscard]] const std::vector<engine::LogEntry>& Entries() const { return entries_; }
    [[nodiscard]] bool Has(engine::LogLevel level, std::string_view fragment) const;
    [[nodiscard]] int Count(engine::LogLevel level, std::string_view fragment = {}) const;
    [[nodiscard]] bool HasWarning(std::string_view fragment) const { return Has(engine::LogLevel::Warning, fragment); }
    [[nodiscard]] bool HasError(std::string_view fragment) const { return Has(engine::LogLevel::Error, fragment); }
    [[nodiscard]] std::string Dump() const;
    // The sink stays registered, so collecting continues afterwards.
    void Clear() { entries_.clear(); }

private:
    std::vector<engine::LogEntry> entries_;
    int sinkId_ = 0;
};

}  // namespace testing_support
