/*
 * Checks that a journal appends whole lines to a file that an earlier run may have left in any
 * state. Each case prepares the file's bytes, appends two events through a fresh journal and reads
 * the file back, both as lines and as raw bytes.
 */
#include "packages/analytics/AnalyticsJournal.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace engine;

namespace {

class AnalyticsJournalTest : public testing_support::EngineFixture {
protected:
    [[nodiscard]] std::filesystem::path JournalPath() const { return folder_.Path() / AnalyticsJournal::kFileName; }

    void WriteJournal(const std::string& bytes) const {
        // Binary mode keeps '\n' as a single byte on every platform, so the file holds exactly the
        // bytes of the case.
        std::ofstream out(JournalPath(), std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    [[nodiscard]] std::string ReadJournal() const {
        std::ifstream in(JournalPath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    [[nodiscard]] std::vector<std::string> JournalLines() const {
        std::vector<std::string> lines;
        std::ifstream in(JournalPath());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    testing_support::TempFolder folder_;
};

struct EarlierRunCase {
    const char* Name;
    bool FileExists;
    std::string EarlierBytes;
    std::vector<std::string> EarlierLines;  // the lines the earlier run left, as they read afterwards
};

const EarlierRunCase kEarlierRuns[] = {
    {"no journal yet", false, "", {}},
    {"an empty journal", true, "", {}},
    {"a journal ending with its line", true, "{\"event\":\"Old\"}\n", {"{\"event\":\"Old\"}"}},
    {"a run cut off in the middle of a line",
     true,
     "{\"event\":\"Old\"}\n{\"t\": 3.5, \"sdk\": \"anal",
     {"{\"event\":\"Old\"}", "{\"t\": 3.5, \"sdk\": \"anal"}},
};

TEST_F(AnalyticsJournalTest, EachRunStartsOnANewLineWhateverTheLastRunLeft) {
    for (const EarlierRunCase& c : kEarlierRuns) {
        SCOPED_TRACE(c.Name);
        // Removing a file that does not exist is no error, so this also works for the first case.
        std::filesystem::remove(JournalPath());
        if (c.FileExists) {
            WriteJournal(c.EarlierBytes);
        }
        // A new object per case plays the part of a new run that knows nothing of the file's
        // earlier contents.
        AnalyticsJournal journal;
        journal.SetFolder(folder_.Path());

        journal.Append("analytics", "FB_GamePlay", Value::MakeObject());
        journal.Append("analytics", "FB_Second", Value::MakeObject());

        std::vector<std::string> lines = JournalLines();
        // Two events add exactly two lines. After the cut-off run that makes 2 + 2 = 4: the broken
        // line is kept as it was and closed with a newline, and a blank line in between would fail
        // here too.
        ASSERT_EQ(lines.size(), c.EarlierLines.size() + 2) << ReadJournal();
        for (std::size_t i = 0; i < c.EarlierLines.size(); ++i) {
            EXPECT_EQ(lines[i], c.EarlierLines[i]);
        }
        EXPECT_EQ(nlohmann::json::parse(lines[c.EarlierLines.size()])["event"], "FB_GamePlay");
        EXPECT_EQ(nlohmann::json::parse(lines.back())["event"], "FB_Second");
        EXPECT_EQ(ReadJournal().back(), '\n');
    }
}

}  // namespace
