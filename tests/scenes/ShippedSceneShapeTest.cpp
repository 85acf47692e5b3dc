#include "engine/core/Assets.h"
#include "engine/core/Value.h"
#include "engine/data/JsonDocument.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneParts.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

using namespace engine;

namespace {

// Levels of JSON containers, 1 for a flat array or object. The shipped files are shallow, so recursion is fine.
[[nodiscard]] int JsonDepth(const Value& value) {
    int deepest = 0;
    if (value.IsArray()) {
        for (const Value& item : value.AsArray()) {
            deepest = std::max(deepest, JsonDepth(item));
        }
        return deepest + 1;
    }
    if (value.IsObject()) {
        for (const auto& [key, item] : value.AsMembers()) {
            deepest = std::max(deepest, JsonDepth(item));
        }
        return deepest + 1;
    }
    return 0;
}

class ShippedSceneShapeTest : public testing_support::EngineFixture,
                              public ::testing::WithParamInterface<const char*> {};

// The loader's limits stop runaway files; the shipped scenes, with every part folded in and every template
// instance counted, must stay far below them, so that the scene can grow without hitting them.
TEST_P(ShippedSceneShapeTest, StaysWellWithinTheLoaderLimits) {
    const std::string fileName = std::string("scenes/") + GetParam() + ".json";
    std::optional<Value> scene = SceneLoader::ReadFile(Assets::GetRoot() / fileName, fileName);
    ASSERT_TRUE(scene);
    scene = SceneParts::TryCompose(std::move(*scene), Assets::GetRoot() / "scenes", fileName);
    ASSERT_TRUE(scene);
    SceneLoader::TreeShape shape;
    ASSERT_TRUE(SceneLoader::ValidateScene(*scene, fileName, &shape));

    EXPECT_GT(shape.objects, 0u);
    EXPECT_LE(shape.objects, SceneLoader::kMostObjects / 4) << fileName;
    EXPECT_LE(shape.depth, SceneLoader::kMostDepth / 4) << fileName;
    EXPECT_LE(JsonDepth(*scene), JsonDocument::kMostDepth / 8) << fileName;
}

INSTANTIATE_TEST_SUITE_P(ShippedScenes, ShippedSceneShapeTest, ::testing::Values("Splash", "MainMenu", "GamePlay"));

}  // namespace
