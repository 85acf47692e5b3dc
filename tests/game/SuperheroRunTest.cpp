/*
 * Runs the built game as a separate process and judges it only by its exit code and printed text.
 * RunSuperhero goes through a shell, collects the output until the pipe closes and then takes the
 * exit status; each test matches that text against what it expects.
 */
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <regex>
#include <string>

namespace {

struct RunResult {
    // Stays -1 when the pipe cannot be opened or the command ends by a signal, so it never looks
    // like a real exit code.
    int exitCode = -1;
    std::string output;  // what it printed, log lines and summary together
};

// Runs the game built beside this test, as a player would from a shell.
RunResult RunSuperhero(const std::string& arguments) {
    std::string command = std::string("\"") + SUPERHERO_BINARY_DIR + "/superhero\" " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    // A missing game binary does not end up here: popen starts the shell, which then exits with
    // 127.
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot start: " << command;
        return result;
    }
    char buffer[4096];
    for (std::size_t read = 0; (read = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0;) {
        result.output.append(buffer, read);
    }
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(SuperheroRunTest, AHeadlessRunEndsWithItsSummaryLine) {
    testing_support::TempFolder data;

    RunResult run = RunSuperhero("--headless --frames 90 --data-dir \"" + data.Path().string() + "\"");

    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The matches point into run.output, so that string must stay alive and unchanged while they
    // are read.
    std::smatch summary;
    const std::regex line(R"(superhero: (\d+) frames, (\d+\.\d\d) s simulated, scene '([^']*)' \((-?\d+)\), )"
                          R"((\d+) objects, (\d+) warnings, (\d+) errors\n$)");
    ASSERT_TRUE(std::regex_search(run.output, summary, line)) << run.output;
    EXPECT_EQ(summary[1], "90");
    // 90 frames at 1/60 s each.
    EXPECT_EQ(summary[2], "1.50");
    EXPECT_EQ(summary[3], "Splash");
    EXPECT_EQ(summary[4], "0");
    EXPECT_GT(std::stoi(summary[5]), 0) << "the splash scene's objects are alive at the end";
    EXPECT_EQ(summary[6], "0");
    EXPECT_EQ(summary[7], "0");
}

TEST(SuperheroRunTest, BadArgumentsAreNamedAndTheGameDoesNotStart) {
    RunResult run = RunSuperhero("--frames many --fullscreen");

    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("superhero: --frames takes a whole number of frames, got 'many'"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("superhero: unknown option '--fullscreen'"), std::string::npos) << run.output;
    EXPECT_FALSE(std::regex_search(run.output, std::regex(R"(superhero: \d+ frames)"))) << "no summary: nothing ran";
}

}  // namespace
