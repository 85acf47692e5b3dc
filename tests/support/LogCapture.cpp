/*
 * Registers a log sink on construction and stores a copy of each entry it receives until
 * destruction removes it. The queries scan that list in order of arrival.
 */
#include "tests/support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
    sinkId_ = engine::Debug::AddSink([this](const engine::LogEntry& entry) { entries_.push_back(entry); });
}

LogCapture::~LogCapture() {
    engine::Debug::RemoveSink(sinkId_);
}

bool LogCapture::Has(engine::LogLevel level, std::string_view fragment) const {
    return Count(level, fragment) > 0;
}

int LogCapture::Count(engine::LogLevel level, std::string_view fragment) const {
    int count = 0;
    for (const engine::LogEntry& entry : entries_) {
        // Matching is case-sensitive. An empty fragment is found in any message, so Count(level)
        // alone counts the whole level.
        if (entry.level == level && entry.message.find(fragment) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

std::string LogCapture::Dump() const {
    // Indexed by the numeric level, so the order must match LogLevel.
    static constexpr const char* kLevelNames[] = {"info", "warning", "error"};
    std::string text;
    for (const engine::LogEntry& entry : entries_) {
        text += kLevelNames[static_cast<int>(entry.level)];
        text += ": ";
        text += entry.message;
        text += '\n';
    }
    return text;
}

}  // namespace testing_support
