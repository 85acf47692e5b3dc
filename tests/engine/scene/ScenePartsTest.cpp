/*
 * Checks how SceneParts joins a scene's JSON with the part files it asks for. Tests write parts
 * into a temporary folder, hand the scene over as text and read the composed Value tree. Parts
 * append objects, hang additions on existing objects by id and patch component fields by id, and
 * both additions and patches may reach what a later part brings. A part that cannot be applied
 * gives no scene at all, together with a logged error that tells what was wrong.
 */
#include "engine/scene/SceneParts.h"

#include "engine/data/JsonDocument.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace engine;

namespace {

class ScenePartsTest : public testing_support::EngineFixture {
protected:
    // Takes the name without its extension, so "Main.A" becomes Main.A.json. The stream is a
    // temporary that closes at the end of the statement, so the text is on disk before a test
    // composes the scene.
    void WritePart(const std::string& name, const std::string& text) {
        std::ofstream(folder_.Path() / (name + ".json")) << text;
    }

    // Parses the scene text in memory; only the parts are read from the folder. No test writes a
    // scenes/Main.json there, the path is merely passed along.
    [[nodiscard]] std::optional<Value> Compose(const std::string& sceneText) {
        std::string error;
        std::optional<Value> scene = JsonDocument::TryParse(sceneText, error);
        EXPECT_TRUE(scene.has_value()) << error;
        return SceneParts::TryCompose(*scene, folder_.Path(), "scenes/Main.json");
    }

    testing_support::TempFolder folder_;
};

// The parts refer to object 1 and component 2 by these ids. Component 2 already has a speed of 3,
// which lets one test see the field survive a patch and another see an override refused.
constexpr const char* kScene = R"({"name": "Main", "parts": ["Main.A", "Main.B"], "objects": [
    {"id": 1, "name": "Hub", "components": [{"type": "Probe", "id": 2, "fields": {"speed": 3}}]}]})";

// Main.A adds "stone" to the scene's own component 2, and Main.B patches component 12, which sits
// in a child that Main.A brought. Component 12 has no "fields" of its own, so the patch has to
// create them.
TEST_F(ScenePartsTest, PartsAddTheirObjectsInOrderAndPatchEarlierComponents) {
    WritePart("Main.A", R"({"objects": [{"id": 10, "name": "Stone",
        "children": [{"id": 11, "name": "Inner", "components": [{"type": "Probe", "id": 12}]}]}],
        "patches": [{"component": 2, "fields": {"stone": {"ref": 10}}}]})");
    WritePart("Main.B", R"({"objects": [{"id": 20, "name": "Door"}],
        "patches": [{"component": 12, "fields": {"door": {"ref": 20}}}]})");

    std::optional<Value> scene = Compose(kScene);

    ASSERT_TRUE(scene.has_value()) << log().Dump();
    EXPECT_EQ(scene->Find("parts"), nullptr) << "the validator sees a plain scene";
    // Hub from the scene, then Stone from Main.A and Door from Main.B: three objects in the order
    // of the parts list. The reference points into the composed scene and lives only as long as it
    // does.
    const Value::Array& objects = scene->Find("objects")->AsArray();
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[1].Find("name")->AsString(), "Stone");
    EXPECT_EQ(objects[2].Find("name")->AsString(), "Door");
    // Speed is still 3 beside the new stone reference: a patch merges into the fields and does not
    // replace them.
    const Value& hubFields = *objects[0].Find("components")->AsArray()[0].Find("fields");
    EXPECT_EQ(hubFields.Find("speed")->AsInt(), 3);
    EXPECT_EQ(hubFields.Find("stone")->Find("ref")->AsInt(), 10);
    const Value& inner = objects[1].Find("children")->AsArray()[0].Find("components")->AsArray()[0];
    EXPECT_EQ(inner.Find("fields")->Find("door")->Find("ref")->AsInt(), 20) << "a patch reaches into children";
}

TEST_F(ScenePartsTest, AdditionsHangComponentsAndChildrenOnAnEarlierObjectThatPatchesThenReach) {
    WritePart("Main.A", R"({"objects": [{"id": 10, "name": "Stone"}]})");
    // The patch in this part names component 30, which the same part's addition brings, so
    // additions have to be applied before patches.
    WritePart("Main.B", R"({"additions": [
        {"object": 1, "components": [{"type": "Probe", "id": 30}]},
        {"object": 10, "children": [{"id": 31, "name": "Moss", "components": [{"type": "Probe", "id": 32}]}]}],
        "patches": [{"component": 30, "fields": {"moss": {"ref": 31}}}]})");

    std::optional<Value> scene = Compose(kScene);

    ASSERT_TRUE(scene.has_value()) << log().Dump();
    const Value::Array& objects = scene->Find("objects")->AsArray();
    const Value::Array& hubComponents = objects[0].Find("components")->AsArray();
    ASSERT_EQ(hubComponents.size(), 2u) << "the scene's own component stays first";
    EXPECT_EQ(hubComponents[1].Find("fields")->Find("moss")->Find("ref")->AsInt(), 31);
    const Value::Array& stoneChildren = objects[1].Find("children")->AsArray();
    // Stone came without a "children" key, so the addition has to create the list before it can
    // put Moss into it.
    ASSERT_EQ(stoneChildren.size(), 1u);
    EXPECT_EQ(stoneChildren[0].Find("name")->AsString(), "Moss");
}

// An earlier part may hang children on a child that a later part's addition brings.
TEST_F(ScenePartsTest, AnAdditionReachesAChildThatALaterPartsAdditionBrings) {
    // Object 40 does not exist until Main.B's addition has been applied. Taking the additions
    // strictly in part order would fail here with an unknown object.
    WritePart("Main.A", R"({"additions": [{"object": 40, "children": [{"id": 41, "name": "Button"}]}]})");
    WritePart("Main.B", R"({"additions": [{"object": 1, "children": [{"id": 40, "name": "Panel"}]}]})");

    std::optional<Value> scene = Compose(kScene);

    ASSERT_TRUE(scene.has_value()) << log().Dump();
    const Value& panel = scene->Find("objects")->AsArray()[0].Find("children")->AsArray()[0];
    EXPECT_EQ(panel.Find("name")->AsString(), "Panel");
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(panel.Find("children"), nullptr);
    EXPECT_EQ(panel.Find("children")->AsArray()[0].Find("name")->AsString(), "Button");
}

TEST_F(ScenePartsTest, ASceneWithoutPartsIsUnchanged) {
    std::string error;
    std::optional<Value> plain = JsonDocument::TryParse(R"({"name": "Plain", "objects": []})", error);
    std::optional<Value> scene = SceneParts::TryCompose(*plain, folder_.Path(), "scenes/Plain.json");
    ASSERT_TRUE(scene.has_value());
    // Compares the two whole trees, so any key added, dropped or changed on the way through would
    // show.
    EXPECT_EQ(*scene, *plain);
}

// One way a part can be wrong. A null PartText means that the file is not written at all, which
// differs from a file with bad content.
struct BadPartCase {
    const char* Name;
    const char* PartText;  // written as Main.A; Main.B is always a good empty part
    const char* ExpectedError;
};

// The misspelled "objecs" is deliberate: if unknown keys were ignored, a part's objects would
// vanish without a word. Likewise, a patch of speed from 3 to 4 is an error and not an override,
// and an addition to object 99 is refused even though its component list is empty.
const BadPartCase kBadParts[] = {
    {"a missing part file", nullptr, "Main.A"},
    {"malformed JSON", "{\"objects\": [", "scenes/Main.A.json"},
    {"an unknown key", R"({"objecs": []})", "unknown key \"objecs\""},
    {"a patch of a component that is not there", R"({"patches": [{"component": 99, "fields": {"x": 1}}]})",
     "names component 99"},
    {"a patch that overrides a set field", R"({"patches": [{"component": 2, "fields": {"speed": 4}}]})",
     "'speed' of component 2, which is already set"},
    {"a patch without fields", R"({"patches": [{"component": 2}]})", "needs an int \"component\""},
    {"an addition to an object that is not there", R"({"additions": [{"object": 99, "components": []}]})",
     "names object 99"},
    {"an addition without an object", R"({"additions": [{"components": []}]})", "needs an int \"object\""},
    {"an addition with an unknown key", R"({"additions": [{"object": 1, "fields": {}}]})", "unknown key \"fields\""},
    {"an addition whose components are no list", R"({"additions": [{"object": 1, "components": {}}]})",
     "\"components\" must be an array"},
};

TEST_F(ScenePartsTest, ABadPartFailsTheSceneWithALineNamingThePart) {
    for (const BadPartCase& c : kBadParts) {
        SCOPED_TRACE(c.Name);
        // The cases share one folder, so the file of the case before must go; otherwise it would
        // stand in for a part that is meant to be missing. Removing a file that does not exist is
        // no error.
        std::filesystem::remove(folder_.Path() / "Main.A.json");
        if (c.PartText != nullptr) {
            WritePart("Main.A", c.PartText);
        }
        // kScene lists Main.B too. Without a good one, the load could fail over Main.B and hide
        // what Main.A does.
        WritePart("Main.B", "{}");

        EXPECT_FALSE(Compose(kScene).has_value());

        ExpectError(c.ExpectedError);
    }
}

// The expected error speaks of the form of the name and not of a missing file: a name that climbs
// out of the folder is refused for what it is.
TEST_F(ScenePartsTest, PartNamesCannotLeaveTheScenesFolder) {
    EXPECT_FALSE(Compose(R"({"name": "Main", "parts": ["../secrets"], "objects": []})").has_value());
    ExpectError("plain file name");
}

}  // namespace

namespace {

TEST_F(ScenePartsTest, AStarTakesEveryPartOfTheSceneInNameOrderAndPatchesReachAnyPart) {
    // Main.B patches a component Main.C brings, although Main.C is read after it.
    WritePart("Main.C", R"({"objects": [{"id": 30, "name": "Late", "components": [{"type": "Probe", "id": 31}]}]})");
    // Written after Main.C, so finding Door before Late shows that the order comes from the names
    // and not from when the files were made.
    WritePart("Main.B", R"({"objects": [{"id": 20, "name": "Door"}],
        "patches": [{"component": 31, "fields": {"door": {"ref": 20}}}]})");
    // Lies in the same folder but does not carry the scene's name, so the star must pass it over.
    // That leaves two objects, not three.
    WritePart("Other.A", R"({"objects": [{"id": 40, "name": "NotThisScene"}]})");

    // The scene has no objects of its own here, so index 0 and index 1 both come from parts.
    std::optional<Value> scene = Compose(R"({"name": "Main", "parts": "*", "objects": []})");

    ASSERT_TRUE(scene.has_value()) << log().Dump();
    const Value::Array& objects = scene->Find("objects")->AsArray();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].Find("name")->AsString(), "Door");
    EXPECT_EQ(objects[1].Find("name")->AsString(), "Late");
    const Value& late = objects[1].Find("components")->AsArray()[0];
    EXPECT_EQ(late.Find("fields")->Find("door")->Find("ref")->AsInt(), 20);
}

}  // namespace
