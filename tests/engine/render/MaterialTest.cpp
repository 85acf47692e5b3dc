/*
 * Checks a Material's named properties, the shortcuts for its main colour and texture, and the
 * loading of materials by name from a JSON list under the assets root. The property tests work on
 * materials made in code. The loading tests first write a list to a temporary folder and point
 * Assets at it, then look names up and compare the values and the logged messages. The assets root
 * is static state, so the fixture resets it after the test.
 */
#include "engine/render/Material.h"

#include "engine/core/Assets.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

class MaterialTest : public testing_support::EngineFixture {
protected:
    ~MaterialTest() override {
        // The root is reset before the folder goes, so Assets is never left pointing at a deleted
        // folder. root_ is empty in tests that made no list, and then there is nothing to remove.
        Assets::SetRoot({});
        if (!root_.empty()) {
            std::filesystem::remove_all(root_);
        }
    }

    // An assets folder holding only the given material list.
    void UseMaterialList(const std::string& json) {
        // The running test's name is part of the path, so tests with different names don't share a
        // folder.
        root_ = std::filesystem::temp_directory_path() /
                ("material_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(root_ / "materials");
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before Assets is given the folder.
        std::ofstream(root_ / "materials" / "materials.json") << json;
        Assets::SetRoot(root_);
    }

private:
    std::filesystem::path root_;
};

TEST_F(MaterialTest, UnsetPropertiesReadAsZeroExceptTheWhiteMainColour) {
    Material& material = Material::Create("Plain");

    EXPECT_EQ(material.GetName(), "Plain");
    EXPECT_EQ(material.color(), Color::white);
    // The main colour counts as present on a new material, while other unset names report false
    // and still read as zero.
    EXPECT_TRUE(material.HasProperty("_Color"));
    EXPECT_FALSE(material.HasProperty("_EmissionColor"));
    EXPECT_EQ(material.GetColor("_EmissionColor"), Color::clear);
    EXPECT_EQ(material.GetFloat("_Glossiness"), 0.0f);
    EXPECT_EQ(material.GetVector("_Wind"), Vector4::zero);
    EXPECT_EQ(material.mainTexture(), "");
    EXPECT_EQ(material.mainTextureOffset(), Vector2(0, 0));
    EXPECT_EQ(material.mainTextureScale(), Vector2(1, 1));
}

TEST_F(MaterialTest, NamedPropertiesAndTheMainShortcutsShareStorage) {
    Material& material = Material::Create("Tank tracks");

    // The offset goes in by property name and the scale through the shortcut, so the checks below
    // cross over. They also show that setting one doesn't reset the other.
    material.SetTextureOffset("_MainTex", {0, 0.25f});
    material.SetMainTextureScale({2, 3});
    material.SetColor("_Color", Color::red);
    material.SetFloat("_Glossiness", 0.5f);
    material.SetInt("_Mode", 3);
    material.SetVector("_Wind", {1, 2, 3, 4});
    material.SetTexture("_BumpMap", "tracks_normal");

    EXPECT_EQ(material.mainTextureOffset(), Vector2(0, 0.25f));
    EXPECT_EQ(material.GetTextureScale("_MainTex"), Vector2(2, 3));
    EXPECT_EQ(material.color(), Color::red);
    EXPECT_EQ(material.GetFloat("_Glossiness"), 0.5f);
    EXPECT_EQ(material.GetInt("_Mode"), 3);
    EXPECT_EQ(material.GetFloat("_Mode"), 3.0f) << "ints are floats underneath";
    EXPECT_EQ(material.GetVector("_Wind"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(material.GetTexture("_BumpMap"), "tracks_normal");
    EXPECT_EQ(material.GetTextureOffset("_BumpMap"), Vector2(0, 0));
    // Only an offset and a scale were set for _MainTex, with no texture, and that is enough for
    // the property to exist.
    EXPECT_TRUE(material.HasProperty("_MainTex"));

    Material& copy = Material::CreateCopy(material, "Copy");
    // Changed after copying, so a copy that shared storage with the original would turn the red
    // one blue.
    copy.SetColor(Color::blue);
    EXPECT_EQ(copy.mainTextureOffset(), Vector2(0, 0.25f));
    EXPECT_EQ(copy.GetInt("_Mode"), 3);
    EXPECT_EQ(material.color(), Color::red) << "the copy is independent";
}

TEST_F(MaterialTest, SceneDataNamesAreWhiteMaterialsWhenNoListExists) {
    UseMaterialList("");                                                          // an empty file is no list...
    // The call above is still needed for its folder and root. Removing the list leaves that root
    // without one, and a lookup then makes a white material for the name asked for.
    std::filesystem::remove(Assets::GetRoot() / "materials" / "materials.json");  // ...and no file at all

    Ref<Material> material = Assets::Find<Material>("Skin_03");

    ASSERT_TRUE(material);
    EXPECT_EQ(material->GetName(), "Skin_03");
    EXPECT_EQ(material->color(), Color::white);
    // Compares the references, so a second material with equal values would fail here.
    EXPECT_EQ(Assets::Find<Material>("Skin_03"), material) << "loaded once";
}

TEST_F(MaterialTest, TheMaterialListGivesColourAndTextureSlots) {
    UseMaterialList(R"({"materials": [
        {"name": "Road", "color": [0.5, 0.5, 0.5], "mainTexture": "asphalt",
         "mainTextureOffset": [0.1, 0.2], "mainTextureScale": [4, 4]},
        {"name": "Glass", "color": [1, 1, 1, 0.25]}]})");

    Ref<Material> road = Assets::Find<Material>("Road");
    Ref<Material> glass = Assets::Find<Material>("Glass");
    Ref<Material> unlisted = Assets::Find<Material>("Sand");

    ASSERT_TRUE(road && glass && unlisted);
    // Three numbers give an opaque colour, with alpha filled in as 1; Glass gives a fourth and
    // gets 0.25.
    EXPECT_EQ(road->color(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(road->mainTexture(), "asphalt");
    EXPECT_EQ(road->mainTextureOffset(), Vector2(0.1f, 0.2f));
    EXPECT_EQ(road->mainTextureScale(), Vector2(4, 4));
    EXPECT_EQ(glass->color(), Color(1, 1, 1, 0.25f));
    // A name absent from a valid list gets the same white material as when there is no list.
    EXPECT_EQ(unlisted->color(), Color::white);
}

TEST_F(MaterialTest, ABadValueInTheListIsReportedWithItsEntryAndFieldAndLeavesThatPropertyAlone) {
    // Road has a word inside its colour and one number where the scale needs two; Glass has a key
    // the loader doesn't know.
    UseMaterialList(R"({"materials": [
        {"name": "Road", "color": [0.5, "grey", 0.5], "mainTexture": "asphalt", "mainTextureScale": [4]},
        {"name": "Glass", "shine": 2}]})");

    Ref<Material> road = Assets::Find<Material>("Road");
    Ref<Material> glass = Assets::Find<Material>("Glass");

    ASSERT_TRUE(road && glass);
    // One bad element rejects the whole colour: the two good 0.5 values are not applied and white
    // stays.
    EXPECT_EQ(road->color(), Color::white);
    EXPECT_EQ(road->mainTexture(), "asphalt") << "the entry's good values still count";
    EXPECT_EQ(road->mainTextureScale(), Vector2(1, 1));
    // The colour and the scale make two errors. The unknown key is only a warning and isn't
    // counted.
    EXPECT_EQ(log().Count(LogLevel::Error), 2) << log().Dump();
    EXPECT_TRUE(
        log().HasError("Material list 'materials/materials.json': materials[0] 'Road': \"color\" must be an "
                       "array of 3 to 4 numbers, found [0.5,\"grey\",0.5]"))
        << log().Dump();
    EXPECT_TRUE(log().HasError("materials[0] 'Road': \"mainTextureScale\" must be an array of 2 numbers, found [4]"))
        << log().Dump();
    ExpectWarning("materials[1] 'Glass': unknown key \"shine\" is ignored");
    // The errors were intended, so the log is emptied by hand before the test ends.
    log().Clear();
}

TEST_F(MaterialTest, ABrokenMaterialListIsAnErrorNamingTheFile) {
    UseMaterialList(R"({"materials": [)");

    // JSON that can't be parsed gives no material at all, unlike a missing list or an unlisted
    // name, which give a white one.
    EXPECT_FALSE(Assets::Find<Material>("Road"));

    ExpectError("materials.json");
}

}  // namespace
