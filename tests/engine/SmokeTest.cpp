/*
 * Checks that a log sink receives formatted messages until it is removed and that warnings are
 * counted.
 */
#include "engine/core/Debug.h"

#include <gtest/gtest.h>

TEST(DebugLog, SinksReceiveLinesAndCountsRise) {
    std::vector<std::string> lines;
    int id = engine::Debug::AddSink([&](const engine::LogEntry& entry) { lines.push_back(entry.message); });
    // The count may already be above zero, so the test compares the rise.
    int before = engine::Debug::GetWarningCount();
    engine::Debug::LogWarning("value {} of {}", 3, "x");
    engine::Debug::RemoveSink(id);
    engine::Debug::Log("not captured");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "value 3 of x");
    EXPECT_EQ(engine::Debug::GetWarningCount(), before + 1);
}
