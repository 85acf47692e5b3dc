#include "engine/app/RunOptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace engine;

namespace {

TEST(RunOptions, WindowAndScreenshotOptionsParse) {
    ParsedOptions parsed = ParseRunOptions({"--window-size", "800x600", "--screenshot", "end.png",
                                            "--screenshot-every", "2.5", "--screenshot-dir", "shots"});
    ASSERT_TRUE(parsed.errors.empty());
    EXPECT_EQ(parsed.options.windowWidth, 800);
    EXPECT_EQ(parsed.options.windowHeight, 600);
    EXPECT_EQ(parsed.options.screenshotPath, "end.png");
    EXPECT_EQ(parsed.options.screenshotEverySeconds, 2.5);
    EXPECT_EQ(parsed.options.screenshotFolder, "shots");

    RunOptions defaults = ParseRunOptions({}).options;
    EXPECT_FALSE(defaults.headless);
    EXPECT_EQ(defaults.windowWidth, 1280);
    EXPECT_EQ(defaults.windowHeight, 720);
    EXPECT_TRUE(defaults.screenshotPath.empty());
    EXPECT_FALSE(defaults.screenshotEverySeconds.has_value());
}

TEST(RunOptions, BadWindowAndScreenshotValuesAreErrors) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* fragment;
    };
    const Case cases[] = {
        {"size without an x", {"--window-size", "800"}, "--window-size takes WIDTHxHEIGHT"},
        {"zero height", {"--window-size", "800x0"}, "--window-size takes WIDTHxHEIGHT"},
        {"negative width", {"--window-size", "-8x600"}, "--window-size takes WIDTHxHEIGHT"},
        {"zero interval", {"--screenshot-every", "0"}, "--screenshot-every takes a number of seconds above 0"},
        {"not a number", {"--screenshot-every", "often"}, "--screenshot-every takes"},
        {"missing path", {"--screenshot"}, "--screenshot needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParsedOptions parsed = ParseRunOptions(c.arguments);
        ASSERT_EQ(parsed.errors.size(), 1u);
        EXPECT_NE(parsed.errors[0].find(c.fragment), std::string::npos) << parsed.errors[0];
    }
}

TEST(RunOptions, SecondsTakeOnlyAPlainDecimalNumber) {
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
        SCOPED_TRACE(std::string("'") + c.text + "'");
        ParsedOptions parsed = ParseRunOptions({"--seconds", c.text});
        if (c.expected) {
            EXPECT_TRUE(parsed.errors.empty());
            EXPECT_EQ(parsed.options.seconds, c.expected);
        } else {
            ASSERT_EQ(parsed.errors.size(), 1u);
            EXPECT_NE(parsed.errors[0].find("--seconds takes a number of seconds"), std::string::npos)
                << parsed.errors[0];
        }
    }
}

TEST(RunOptions, AnEmptyFolderFileOrSceneIsRefusedRatherThanTakenForTheDefault) {
    for (const char* option : {"--data-dir", "--assets", "--scene", "--screenshot", "--screenshot-dir"}) {
        SCOPED_TRACE(option);
        ParsedOptions parsed = ParseRunOptions({option, ""});
        ASSERT_EQ(parsed.errors.size(), 1u);
        EXPECT_EQ(parsed.errors[0], std::string(option) + " needs a value, got ''");
    }
    ParsedOptions parsed = ParseRunOptions({"--data-dir", "saves", "--assets", "assets", "--scene", "GamePlay"});
    EXPECT_TRUE(parsed.errors.empty());
    EXPECT_EQ(parsed.options.dataFolder, "saves");
    EXPECT_EQ(parsed.options.scene, "GamePlay");
}

TEST(RunOptions, HelpListsTheWindowOptions) {
    std::string help = GetRunOptionsHelp();
    for (const char* option : {"--headless", "--window-size", "--screenshot PATH", "--screenshot-every", "--screenshot-dir"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

}  // namespace
