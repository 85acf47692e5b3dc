/*
 * Checks that a material is read from a JSON file in the PhysicMaterials folder under the asset
 * root, and that bad or absent files give no material and log an error. The fixture points the
 * asset root at a temporary folder, a test writes a file there, and a lookup by bare name loads
 * it.
 */
#include "engine/physics/PhysicMaterial.h"

#include "engine/core/Assets.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

class PhysicMaterialTest : public testing_support::EngineFixture {
protected:
    // The folder member is built before this body runs, so its path can be used here.
    PhysicMaterialTest() {
        std::filesystem::create_directories(folder_.Path() / "PhysicMaterials");
        Assets::SetRoot(folder_.Path());
    }
    // This body runs before the folder member is destroyed, so the root is reset while the folder
    // still exists.
    ~PhysicMaterialTest() override { Assets::SetRoot({}); }

    void WriteMaterial(const std::string& name, const std::string& json) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a lookup reads it.
        std::ofstream(folder_.Path() / "PhysicMaterials" / (name + ".json")) << json;
    }

private:
    testing_support::TempFolder folder_;
};

TEST_F(PhysicMaterialTest, AFileGivesItsValuesAndLeftOutOnesKeepTheDefaults) {
    // One combine mode is given by name and the other by number, where 3 stands for Maximum.
    // Static friction and bounciness are left out to show their defaults.
    WriteMaterial("Ice", R"({"dynamicFriction": 0.05, "frictionCombine": "Minimum", "bounceCombine": 3})");

    Ref<PhysicMaterial> ice = Assets::Find<PhysicMaterial>("Ice");

    ASSERT_TRUE(ice);
    EXPECT_EQ(ice->dynamicFriction, 0.05f);
    EXPECT_EQ(ice->staticFriction, 0.6f);
    EXPECT_EQ(ice->bounciness, 0.0f);
    EXPECT_EQ(ice->frictionCombine, PhysicMaterialCombine::Minimum);
    EXPECT_EQ(ice->bounceCombine, PhysicMaterialCombine::Maximum);
}

TEST_F(PhysicMaterialTest, ABadFileGivesNoMaterialAndNamesTheFileAndTheField) {
    struct Case {
        const char* name;
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {"a number as text", R"({"bounciness": "high"})",
         "PhysicMaterial 'PhysicMaterials/Bad.json': \"bounciness\" must be a number, found string"},
        {"an unknown combine mode", R"({"bounceCombine": "Sum"})",
         "\"bounceCombine\" must be Average, Multiply, Minimum or Maximum, found \"Sum\""},
        {"a combine number out of range", R"({"frictionCombine": 4})", "\"frictionCombine\" must be Average"},
        {"not an object", "[1, 2]", "must be an object, found array"},
        {"malformed JSON", R"({"bounciness": )", "malformed JSON at line 1, column"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share the name Bad, so what an earlier row left in the asset store must not
        // answer this lookup.
        Assets::Clear();
        WriteMaterial("Bad", c.json);

        EXPECT_FALSE(Assets::Find<PhysicMaterial>("Bad"));

        // A bad file logs twice: the reader's own message with the field or the JSON position,
        // then the asset level message that names the file.
        EXPECT_TRUE(log().HasError(c.error)) << log().Dump();
        ExpectError("'PhysicMaterials/Bad.json' is not a valid physic material");
    }
}

TEST_F(PhysicMaterialTest, AMissingFileIsAnError) {
    EXPECT_FALSE(Assets::Find<PhysicMaterial>("Nowhere"));

    ExpectError("no file");
}

}  // namespace
