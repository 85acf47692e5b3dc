/*
 * Tests the table that maps sprite names to a shape and colours, first parsed from JSON text and
 * then loaded from disk. Parse failures come back as an empty optional plus a message, while
 * loading from a file hands back a table in either case and uses the error string to tell a
 * missing file from a bad one.
 */
#include "engine/window/SpriteLooks.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;

namespace {

TEST(SpriteLooks, NamesAndPrefixesFindTheirLook) {
    std::string error;
    std::optional<SpriteLooks> looks = SpriteLooks::TryParse(R"({"sprites": [
        {"name": "VideoIcon", "shape": "play", "color": [1, 0.5, 0]},
        {"name": "Male*", "shape": "rounded"},
        {"name": "MaleSkinIcon*", "shape": "circle", "bottomColor": [0, 0, 0, 1]}
    ]})",
                                                             error);
    // Stops here on a parse failure, since the lines below dereference the optional.
    ASSERT_TRUE(looks.has_value()) << error;

    std::optional<SpriteLook> video = looks->Find("VideoIcon");
    ASSERT_TRUE(video.has_value());
    EXPECT_EQ(video->shape, SpriteShape::Play);
    // The JSON colour has three numbers, so alpha is filled in as 1.
    EXPECT_EQ(video->color, Color(1, 0.5f, 0, 1));
    EXPECT_FALSE(video->bottomColor.has_value());

    EXPECT_EQ(looks->Find("MaleHairIcon2")->shape, SpriteShape::Rounded);
    // This name fits both "Male*" and "MaleSkinIcon*"; the expected circle comes from the longer
    // prefix, which is also the later entry.
    std::optional<SpriteLook> skin = looks->Find("MaleSkinIcon07");
    ASSERT_TRUE(skin.has_value());
    EXPECT_EQ(skin->shape, SpriteShape::Circle);
    EXPECT_EQ(skin->bottomColor, Color(0, 0, 0, 1));
    EXPECT_FALSE(looks->Find("Unlisted").has_value());
}

TEST(SpriteLooks, BadTablesSayWhatIsWrong) {
    struct Case {
        const char* name;
        const char* json;
        // Text the message must contain: the offending field and, once an entry has a name, that
        // name too.
        const char* fragment;
    };
    const Case cases[] = {
        {"not JSON", "{", "\"sprites\""},
        {"no array", R"({"sprites": 3})", "\"sprites\""},
        {"no name", R"({"sprites": [{"shape": "rect"}]})", "\"name\""},
        {"unknown shape", R"({"sprites": [{"name": "A", "shape": "star"}]})", "'A': \"shape\""},
        {"short colour", R"({"sprites": [{"name": "B", "color": [1, 0]}]})", "'B': \"color\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(SpriteLooks::TryParse(c.json, error).has_value());
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

TEST(SpriteLooks, MissingFileIsAnEmptyTableAndABadOneIsReported) {
    testing_support::TempFolder folder;
    std::string error;
    SpriteLooks missing = SpriteLooks::LoadFromFile(folder.Path() / "none.json", error);
    // Having no file is a normal state, so no message is written.
    EXPECT_TRUE(error.empty());
    EXPECT_FALSE(missing.Find("VideoIcon").has_value());

    std::filesystem::path bad = folder.Path() / "sprites.json";
    // The temporary stream closes at the end of this statement, which puts the text on disk before
    // the load reads it.
    std::ofstream(bad) << "not json";
    SpriteLooks empty = SpriteLooks::LoadFromFile(bad, error);
    EXPECT_NE(error.find("sprites.json"), std::string::npos);
    EXPECT_FALSE(empty.Find("VideoIcon").has_value());
}

}  // namespace
