/*
 * Checks how settings are read from JSON under the assets root, both the layer names that
 * LoadEngineSettings applies and the plain values Settings::Load returns. The fixture points the
 * root at an empty temporary folder, tests write their files there, and the outcome is read from
 * the result and from the captured log. Layer names are global, so they are reset after each test.
 */
#include "engine/scene/Settings.h"

#include "engine/core/LayerMask.h"
#include "engine/scene/EngineSettings.h"
#include "tests/engine/scene/SceneTestTypes.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

class SettingsTest : public testing_support::EngineFixture {
protected:
    // Without this, names such as "Enemy" would still be set when the next test in the process
    // starts.
    ~SettingsTest() override { LayerMask::ResetLayerNames(); }

    // The order of these two members matters: the folder must exist before the scope takes its
    // path, and it is removed only after the old root is back.
    scene_test::TempAssetsFolder folder_;
    scene_test::AssetsRootScope assets_{folder_.GetPath()};
};

TEST_F(SettingsTest, TheGameLayerNamesApplyAtStartUp) {
    // Nests inside the fixture's own scope; at the end of the test the root first returns to the
    // temporary folder and then to what it was before.
    scene_test::AssetsRootScope gameAssets(std::filesystem::path(SUPERHERO_SOURCE_DIR) / "assets");

    LoadEngineSettings();

    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Player1"), 20);
    EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
}

TEST_F(SettingsTest, BadLayerEntriesAreLoggedAndTheRestStillApply) {
    // Only 9 and 12 are good entries. 40 is too high, "x" is no number, and 3 has a number where a
    // name belongs, which makes the three errors counted below.
    folder_.Write("settings/layers.json",
                  R"({"layers": {"9": "Enemy", "40": "TooHigh", "x": "NotANumber", "3": 7, "12": "Ground"}})");
    // Set before the load, to show that a load starts from the built-in names and not from
    // whatever is set at the time.
    LayerMask::SetLayerName(13, "Stale");

    LoadEngineSettings();

    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 12);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4) << "built-in names stay unless the file renames them";
    EXPECT_EQ(LayerMask::NameToLayer("Stale"), -1) << "names from before are replaced, not merged";
    EXPECT_EQ(LayerMask::NameToLayer("TooHigh"), -1);
    EXPECT_EQ(log().Count(LogLevel::Error), 3) << log().Dump();
    EXPECT_TRUE(log().HasError("'40' is not a layer index"));
    EXPECT_TRUE(log().HasError("'x' is not a layer index"));
    ExpectError("layer 3 needs a name string, found integer");
}

TEST_F(SettingsTest, LoadReadsPlainJsonAndReportsAMalformedFileOnce) {
    folder_.Write("settings/ads.json", R"({"interval": 30, "enabled": true})");
    folder_.Write("settings/broken.json", "{\n  \"interval\": 30\n  \"enabled\": true\n}");

    std::optional<Value> ads = Settings::Load("ads");
    std::optional<Value> broken = Settings::Load("broken");
    std::optional<Value> missing = Settings::Load("missing");

    ASSERT_TRUE(ads);
    EXPECT_EQ(*ads->Find("interval"), Value(30));
    EXPECT_FALSE(broken);
    EXPECT_FALSE(missing);
    // A missing file is a warning, as settings may be left out, so the single error counted next
    // belongs to the broken file alone.
    ExpectWarning("'missing' not found");
    EXPECT_EQ(log().Count(LogLevel::Error), 1);
    ExpectError("settings/broken.json is not valid JSON: line 3, column");
}

// An ad key must not end up in a log that players send in with their reports.
TEST_F(SettingsTest, AMalformedFileIsNamedWithLineAndColumnButNeverQuoted) {
    // Three ways to break the file right at the value that must stay private: no comma after it,
    // no closing quote, and no quotes at all. In each, the parser stops on or next to that text,
    // where an error message would tend to quote it.
    const char* const texts[] = {
        "{\n  \"appKey\": \"k3y-0f-the-ad-network\"\n  \"interval\": 30\n}",
        "{\n  \"appKey\": \"k3y-0f-the-ad-network\n}",
        "{\n  \"appKey\": k3y-0f-the-ad-network\n}",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        folder_.Write("settings/ads.json", text);
        // The count below is taken per text, so the error from the round before has to go first.
        log().Clear();

        EXPECT_FALSE(Settings::Load("ads"));

        // An ASSERT, since back() on an empty list would be undefined behaviour.
        ASSERT_EQ(log().Count(LogLevel::Error), 1) << log().Dump();
        const std::string& line = log().Entries().back().message;
        EXPECT_NE(line.find("settings/ads.json is not valid JSON: line "), std::string::npos) << line;
        EXPECT_NE(line.find(", column "), std::string::npos) << line;
        EXPECT_EQ(line.find("k3y"), std::string::npos) << line;
        EXPECT_EQ(line.find("appKey"), std::string::npos) << line;
    }
    log().Clear();
}

}  // namespace
