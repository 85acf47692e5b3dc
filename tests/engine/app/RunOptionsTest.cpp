#include "engine/app/RunOptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// What one argument list should give: the fields that differ from the defaults, or the error lines.
struct OptionsCase {
    const char* name;
    std::vector<std::string> arguments;
    RunOptions expected;
    std::vector<std::string> errors;
};

RunOptions With(void (*set)(RunOptions&)) {
    RunOptions options;
    set(options);
    return options;
}

const std::vector<OptionsCase>& GetCases() {
    static const std::vector<OptionsCase> cases = {
        {"nothing asks for the defaults", {}, RunOptions{}, {}},
        {"every flag and value at once",
         {"--headless", "--autoplay", "--frames", "120", "--seconds", "2.5", "--scene", "GamePlay", "--seed", "42",
          "--data-dir", "/tmp/saves", "--assets", "/opt/assets", "--log-level", "warning"},
         With([](RunOptions& o) {
             o.headless = true;
             o.autoplay = true;
             o.frames = 120;
             o.seconds = 2.5;
             o.scene = "GamePlay";
             o.seed = 42;
             o.dataFolder = "/tmp/saves";
             o.assetsFolder = "/opt/assets";
             o.logLevel = LogLevel::Warning;
         }),
         {}},
        {"help", {"--help"}, With([](RunOptions& o) { o.showHelp = true; }), {}},
        {"help, short", {"-h"}, With([](RunOptions& o) { o.showHelp = true; }), {}},
        {"a scene by build index stays text", {"--scene", "2"}, With([](RunOptions& o) { o.scene = "2"; }), {}},
        {"zero frames and zero seconds are allowed",
         {"--frames", "0", "--seconds", "0"},
         With([](RunOptions& o) {
             o.frames = 0;
             o.seconds = 0.0;
         }),
         {}},
        {"the last of a repeated option wins",
         {"--seed", "1", "--seed", "7"},
         With([](RunOptions& o) { o.seed = 7; }),
         {}},
        {"the largest seed", {"--seed", "4294967295"}, With([](RunOptions& o) { o.seed = 4294967295u; }), {}},
        {"log levels by name", {"--log-level", "error"}, With([](RunOptions& o) { o.logLevel = LogLevel::Error; }), {}},
        {"an unknown option", {"--fullscreen"}, RunOptions{}, {"unknown option '--fullscreen'"}},
        {"a value missing at the end",
         {"--headless", "--frames"},
         With([](RunOptions& o) { o.headless = true; }),
         {"--frames needs a value"}},
        {"negative frames", {"--frames", "-5"}, RunOptions{}, {"--frames takes a whole number of frames, got '-5'"}},
        {"fractional frames",
         {"--frames", "1.5"},
         RunOptions{},
         {"--frames takes a whole number of frames, got '1.5'"}},
        {"seconds that are not a number",
         {"--seconds", "ten"},
         RunOptions{},
         {"--seconds takes a number of seconds, got 'ten'"}},
        {"negative seconds", {"--seconds", "-1"}, RunOptions{}, {"--seconds takes a number of seconds, got '-1'"}},
        {"endless seconds", {"--seconds", "inf"}, RunOptions{}, {"--seconds takes a number of seconds, got 'inf'"}},
        {"a seed past 32 bits",
         {"--seed", "4294967296"},
         RunOptions{},
         {"--seed takes a whole number, got '4294967296'"}},
        {"a negative seed", {"--seed", "-1"}, RunOptions{}, {"--seed takes a whole number, got '-1'"}},
        {"an unknown log level",
         {"--log-level", "debug"},
         RunOptions{},
         {"--log-level takes info, warning or error, got 'debug'"}},
        {"every bad argument is reported, the good ones still count",
         {"--frames", "x", "--headless", "--bogus", "--seed"},
         With([](RunOptions& o) { o.headless = true; }),
         {"--frames takes a whole number of frames, got 'x'", "unknown option '--bogus'", "--seed needs a value"}},
    };
    return cases;
}

TEST(RunOptionsTest, EachArgumentListGivesItsOptionsOrItsErrorLines) {
    for (const OptionsCase& c : GetCases()) {
        SCOPED_TRACE(c.name);

        ParsedOptions parsed = ParseRunOptions(c.arguments);

        EXPECT_EQ(parsed.errors, c.errors);
        const RunOptions& o = parsed.options;
        EXPECT_EQ(o.headless, c.expected.headless);
        EXPECT_EQ(o.showHelp, c.expected.showHelp);
        EXPECT_EQ(o.autoplay, c.expected.autoplay);
        EXPECT_EQ(o.frames, c.expected.frames);
        EXPECT_EQ(o.seconds, c.expected.seconds);
        EXPECT_EQ(o.scene, c.expected.scene);
        EXPECT_EQ(o.seed, c.expected.seed);
        EXPECT_EQ(o.dataFolder, c.expected.dataFolder);
        EXPECT_EQ(o.assetsFolder, c.expected.assetsFolder);
        EXPECT_EQ(o.logLevel, c.expected.logLevel);
        EXPECT_EQ(o.frameSeconds, c.expected.frameSeconds);
    }
}

TEST(RunOptionsTest, TheHelpNamesEveryOption) {
    const std::string help = GetRunOptionsHelp();
    for (const char* option : {"--headless", "--frames N", "--seconds S", "--scene NAME|INDEX", "--autoplay",
                               "--seed N", "--data-dir DIR", "--assets DIR", "--log-level LEVEL", "--help"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

}  // namespace
