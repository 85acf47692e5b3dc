/*
 * Runs tables of command-line argument lists through ParseRunOptions and compares the options and
 * error lines that come back. The main table pairs each list with a full RunOptions value, built
 * by changing the defaults, and with the exact errors, so one row shows both what was accepted and
 * what was refused. Smaller tests cover number syntax, empty values, the help text and the rules
 * for --soak. Parsing does not stop at a bad argument: the error is added to a list while the good
 * arguments around it still take effect, and many rows rely on that.
 */
#include "engine/app/RunOptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// What one argument list should give: the fields that differ from the defaults, or the error lines.
struct OptionsCase {
    // Printed through SCOPED_TRACE when a check fails, since all rows share the same expectation
    // lines.
    const char* name;
    // Starts at the first option: the program's own name is not part of the list.
    std::vector<std::string> arguments;
    // Compared field by field even in rows that expect errors, because a refused value must leave
    // its field at the default.
    RunOptions expected;
    // Whole lines in the order they are reported; empty when every argument is accepted.
    std::vector<std::string> errors;
};

// Starts from default options and lets the callback change them, so a row spells out just the
// fields that differ. The parameter is a plain function pointer, so a lambda passed here must not
// capture anything.
RunOptions With(void (*set)(RunOptions&)) {
    RunOptions options;
    set(options);
    return options;
}

// The table is built on the first call and then kept for the life of the program, so the returned
// reference stays valid while a test loops over it.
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
             // The scene is kept as text. A later row passes "2" and expects the string "2", so
             // the parser does not turn a build index into a number.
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
             // Zero is a real value for these two options, while --window-size and
             // --screenshot-every refuse it. The rows for zero height and zero seconds between
             // screenshots hold that difference in place.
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
        {"the window's size and screenshots",
         {"--window-size", "800x600", "--screenshot", "end.png", "--screenshot-every", "2.5", "--screenshot-dir",
          "shots"},
         With([](RunOptions& o) {
             // The text is split at the x: 800x600 gives width 800 and height 600. If either half
             // is bad, as in 800x0 or -8x600, both sides keep their defaults rather than one of
             // them being applied.
             o.windowWidth = 800;
             o.windowHeight = 600;
             o.screenshotPath = "end.png";
             o.screenshotEverySeconds = 2.5;
             o.screenshotFolder = "shots";
         }),
         {}},
        {"a window size without an x",
         {"--window-size", "800"},
         RunOptions{},
         {"--window-size takes WIDTHxHEIGHT in pixels, got '800'"}},
        {"a window size of zero height",
         {"--window-size", "800x0"},
         RunOptions{},
         {"--window-size takes WIDTHxHEIGHT in pixels, got '800x0'"}},
        {"a negative window width",
         {"--window-size", "-8x600"},
         RunOptions{},
         {"--window-size takes WIDTHxHEIGHT in pixels, got '-8x600'"}},
        {"screenshots every zero seconds",
         {"--screenshot-every", "0"},
         RunOptions{},
         {"--screenshot-every takes a number of seconds above 0, got '0'"}},
        {"screenshots every so often",
         {"--screenshot-every", "often"},
         RunOptions{},
         {"--screenshot-every takes a number of seconds above 0, got 'often'"}},
        {"a screenshot without its path", {"--screenshot"}, RunOptions{}, {"--screenshot needs a value"}},
        {"every bad argument is reported, the good ones still count",
         {"--frames", "x", "--headless", "--bogus", "--seed"},
         With([](RunOptions& o) { o.headless = true; }),
         {"--frames takes a whole number of frames, got 'x'", "unknown option '--bogus'", "--seed needs a value"}},
    };
    return cases;
}

// Runs the table, after first pinning a few defaults.
TEST(RunOptionsTest, EachArgumentListGivesItsOptionsOrItsErrorLines) {
    // Written as literal numbers because the rows compare against RunOptions{} itself and would
    // agree with whatever defaults it had. Changing the default window size therefore has to be
    // done here too.
    EXPECT_EQ(RunOptions{}.windowWidth, 1280);
    EXPECT_EQ(RunOptions{}.windowHeight, 720);
    EXPECT_FALSE(RunOptions{}.headless);

    for (const OptionsCase& c : GetCases()) {
        SCOPED_TRACE(c.name);

        ParsedOptions parsed = ParseRunOptions(c.arguments);

        // Compares the lists whole, so count, order and wording all matter. For --frames x
        // --headless --bogus --seed the three lines must come in the order of the arguments: the
        // bad frames value, the unknown option, then the missing value.
        EXPECT_EQ(parsed.errors, c.errors);
        const RunOptions& o = parsed.options;
        // Separate expectations, not one comparison of the whole struct, so a failure names the
        // field that is wrong and the remaining fields are still checked. A new option needs its
        // own line here, or the table cannot notice a wrong value for it.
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
        // No row sets this field, so the check says that none of the options in the table changes
        // it by accident.
        EXPECT_EQ(o.frameSeconds, c.expected.frameSeconds);
        EXPECT_EQ(o.windowWidth, c.expected.windowWidth);
        EXPECT_EQ(o.windowHeight, c.expected.windowHeight);
        EXPECT_EQ(o.screenshotPath, c.expected.screenshotPath);
        EXPECT_EQ(o.screenshotEverySeconds, c.expected.screenshotEverySeconds);
        EXPECT_EQ(o.screenshotFolder, c.expected.screenshotFolder);
    }
}

// Pins the accepted number syntax. An exponent is fine, so 1e2 gives 100, but hexadecimal,
// surrounding spaces, a leading plus, inf and nan are refused. The C library's strtod accepts
// several of those, so swapping it in without extra checks would break these rows.
TEST(RunOptionsTest, SecondsTakeOnlyAPlainDecimalNumber) {
    struct Case {
        const char* text;
        std::optional<double> expected;  // none: refused
    };
    const Case cases[] = {
        {"5", 5.0},
        {"2.5", 2.5},
        {"1e2", 100.0},
        {"0", 0.0},
        {"0x10", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"+5", std::nullopt},
        {"-1", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"", std::nullopt},
        {"5s", std::nullopt},
    };
    for (const Case& c : cases) {
        // The quotes make the rows with spaces and the empty row readable in a failure message.
        SCOPED_TRACE(std::string("'") + c.text + "'");
        ParsedOptions parsed = ParseRunOptions({"--seconds", c.text});
        // Tests whether a value is present, not whether it is nonzero, so the row for "0" with an
        // expected 0.0 still takes this branch.
        if (c.expected) {
            EXPECT_TRUE(parsed.errors.empty());
            EXPECT_EQ(parsed.options.seconds, c.expected);
        } else {
            // An ASSERT, because the next line reads errors[0], which must not happen on an empty
            // list.
            ASSERT_EQ(parsed.errors.size(), 1u);
            EXPECT_NE(parsed.errors[0].find("--seconds takes a number of seconds"), std::string::npos)
                << parsed.errors[0];
        }
    }
}

// An empty string counts as a value that was given and is refused, so the message ends with got
// ''. An option at the very end of the list gets the shorter "needs a value" line from the main
// table instead.
TEST(RunOptionsTest, AnEmptyFolderFileOrSceneIsRefusedRatherThanTakenForTheDefault) {
    for (const char* option : {"--data-dir", "--assets", "--scene", "--screenshot", "--screenshot-dir"}) {
        SCOPED_TRACE(option);
        ParsedOptions parsed = ParseRunOptions({option, ""});
        ASSERT_EQ(parsed.errors.size(), 1u);
        EXPECT_EQ(parsed.errors[0], std::string(option) + " needs a value, got ''");
    }
    // The counterpart with real text, showing that the refusal above depends on the value being
    // empty and not on the option.
    ParsedOptions parsed = ParseRunOptions({"--data-dir", "saves", "--assets", "assets", "--scene", "GamePlay"});
    EXPECT_TRUE(parsed.errors.empty());
    EXPECT_EQ(parsed.options.dataFolder, "saves");
    EXPECT_EQ(parsed.options.scene, "GamePlay");
}

TEST(RunOptionsTest, TheHelpNamesEveryOption) {
    const std::string help = GetRunOptionsHelp();
    // Most entries include the placeholder after the option. That matters for --screenshot PATH: a
    // search for --screenshot alone would also succeed inside --screenshot-every.
    for (const char* option : {"--headless", "--frames N", "--seconds S", "--scene NAME|INDEX", "--autoplay",
                               "--window-size WxH", "--screenshot PATH", "--screenshot-every S", "--screenshot-dir DIR",
                               "--seed N", "--data-dir DIR", "--assets DIR", "--log-level LEVEL", "--help"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

}  // namespace

namespace {

// One --soak argument fills three fields: its own length, the ordinary limit in seconds and the
// headless flag. With 3600 both lengths become 3600, and other options such as --seed still
// combine with it.
TEST(RunOptions, SoakIsAHeadlessRunOfItsOwnLength) {
    ParsedOptions parsed = ParseRunOptions({"--soak", "3600", "--seed", "7"});
    ASSERT_TRUE(parsed.errors.empty());
    EXPECT_EQ(parsed.options.soakSeconds, 3600.0);
    EXPECT_EQ(parsed.options.seconds, 3600.0);
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(parsed.options.seed, 7u);
    // Without --soak the length holds no value at all, which lets callers tell an ordinary run
    // from a soak.
    EXPECT_FALSE(ParseRunOptions({}).options.soakSeconds.has_value());
}

// Covers lengths that --soak refuses and options that it cannot share a run with.
TEST(RunOptions, SoakRefusesBadLengthsAndOtherPlayers) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        // Part of the expected message, so the rest of the line may be reworded without touching
        // the table.
        const char* fragment;
    };
    // The conflict is found whether the other option comes after --soak, as with --autoplay and
    // --frames, or before it, as with --seconds.
    const Case cases[] = {
        {"zero", {"--soak", "0"}, "--soak takes a number of seconds above 0"},
        {"hexadecimal", {"--soak", "0x10"}, "--soak takes a number of seconds above 0"},
        {"missing", {"--soak"}, "--soak needs a value"},
        {"with the scripted player", {"--soak", "60", "--autoplay"}, "--soak cannot be combined"},
        {"with a length of its own", {"--seconds", "5", "--soak", "60"}, "--soak cannot be combined"},
        {"with frames", {"--soak", "60", "--frames", "10"}, "--soak cannot be combined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParsedOptions parsed = ParseRunOptions(c.arguments);
        // Exactly one line per row: a single mistake must not also trigger a second complaint.
        ASSERT_EQ(parsed.errors.size(), 1u);
        EXPECT_NE(parsed.errors[0].find(c.fragment), std::string::npos) << parsed.errors[0];
    }
}

}  // namespace
