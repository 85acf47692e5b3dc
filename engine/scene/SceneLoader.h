#pragma once

#include "engine/core/Value.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

class GameObject;

// Makes game objects from scene and template data: the object format of assets/scenes/*.json and
// assets/templates/*.json, parsed into a Value.
//
// Validation comes first and creates nothing: component classes, ids, references, templates, transforms, tags and
// layers are checked, every error goes on its own line naming the file, the object path ("Canvas/Panel/Button")
// and the field, and a bad file loads nothing. A field the class does not know is only a warning and is skipped.
// Field values that a codec refuses show up while the objects are filled in; then everything made so far is
// destroyed again, so the rule holds: a bad file leaves nothing behind.
class SceneLoader final {
public:
    // How many objects a file makes, counting those of the templates it holds instances of, and how deep they nest.
    struct TreeShape {
        std::size_t objects = 0;
        int depth = 0;  // levels of objects: 1 for an object without children
    };

    // A scene or template beyond these fails to load with an error line: templates that hold each other's
    // instances multiply (a few small files could ask for millions of objects), and deep trees overflow the stack
    // of everything that walks them. The shipped scenes make under a thousand objects, five levels deep, and a
    // test keeps them far below the limits.
    static constexpr std::size_t kMostObjects = 20000;
    static constexpr int kMostDepth = 64;

    // Reads a scene or template file; malformed JSON is logged with its line and column. `fileName` is how error
    // lines name the file ("scenes/GamePlay.json").
    [[nodiscard]] static std::optional<Value> ReadFile(const std::filesystem::path& path, std::string_view fileName);

    // {"name": ..., "objects": [OBJECT, ...]}. Creates no game object, though it loads the templates the scene
    // uses (they are assets, kept for the life of the engine). `shape`, when given, receives the scene's shape
    // once it passes.
    [[nodiscard]] static bool ValidateScene(const Value& scene, std::string_view fileName, TreeShape* shape = nullptr);
    // Makes a validated scene's objects in the active scene and sets their fields. Runs only between
    // World::BeginLoading and EndLoading, so creation steps wait until every field of every object is set.
    // False, with the objects it made destroyed again, when a field value is refused.
    [[nodiscard]] static bool BuildScene(const Value& scene, std::string_view fileName);
    // ValidateScene, then BuildScene in its own loading bracket: the file's objects join the active scene and
    // their creation steps run, in execution order, before it returns.
    static bool LoadScene(const Value& scene, std::string_view fileName);

    // {"name": ..., "root": OBJECT}. The template library calls these; game code asks Assets or Instantiate.
    // `shape`, when given, receives the template's shape once it passes.
    [[nodiscard]] static bool ValidateTemplate(const Value& file, std::string_view fileName,
                                               TreeShape* shape = nullptr);
    // Makes the template object tree (never awake, in no scene) of a validated template. `onRootMade` sees the
    // root once the tree exists and before any field is read, so a template that refers to itself finds it.
    // nullptr, with the tree destroyed again, when a field value is refused.
    [[nodiscard]] static GameObject* BuildTemplate(const Value& file, std::string_view fileName,
                                                   const std::function<void(GameObject&)>& onRootMade);
};

}  // namespace engine
