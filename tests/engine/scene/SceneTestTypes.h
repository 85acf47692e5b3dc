/*
 * Supplies the scene tests with probe components, the log they write to and scoped assets folders.
 * RegisterSceneTestTypes has to run before a scene that names these classes is loaded. The
 * lifecycle probes append to one process-wide list that tests clear and compare. AssetsRootScope
 * swaps the global assets root, usually for GetSceneDataRoot or a TempAssetsFolder; the latter
 * must be declared before the scope that points at it, so that the root is restored before the
 * folder is removed.
 */
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Components and folders the scene tests share.
namespace scene_test {

enum class ProbeMode { Idle = 0, Patrol = 1, Chase = 2 };

// One field of every kind scene data can hold, and what it saw when it woke up.
class SceneProbe final : public engine::Behaviour {
public:
    // The fields from here to Prefab are the ones Describe lists. A field added here is not known
    // to the type table until it gets a line there as well.
    bool Flag = false;
    int Count = 0;
    ProbeMode Mode = ProbeMode::Idle;
    float Speed = 0.0f;
    std::string Label;
    engine::Vector2 Offset2;
    engine::Vector3 Offset;
    engine::Vector4 Weights;
    engine::Quaternion Turn = engine::Quaternion::identity;
    engine::Color Tint;
    engine::Rect Area;
    engine::LayerMask Mask;
    std::vector<int> Steps;
    // Kept apart from Steps because std::vector<bool> packs its elements and hands out proxies,
    // not bool references, so code written for other vectors may not work on it.
    std::vector<bool> Switches;
    engine::Ref<engine::GameObject> Target;
    engine::Ref<engine::Transform> Anchor;
    engine::Ref<SceneProbe> Peer;
    std::vector<engine::Ref<engine::GameObject>> Points;
    engine::Ref<engine::GameObject> Prefab;

    // From here on come notes of what happened at run time. They are left out of Describe, as they
    // are not scene data.
    int awakeCount = 0;
    // Starts at -1 while Count starts at 0, so "Awake never ran" can be told from "Awake ran
    // before Count was filled in".
    int countSeenInAwake = -1;
    bool peerSeenInAwake = false;
    bool started = false;

    // Copies what the fields hold at this moment. If Awake ran before values were set or
    // references were resolved, the copies would keep the defaults even though the fields look
    // right later.
    void Awake() override {
        ++awakeCount;
        countSeenInAwake = Count;
        peerSeenInAwake = Peer.IsValid();
    }
    void Start() override { started = true; }

    // The strings are the names under which the type table knows the members, so renaming a member
    // does not change its name in the data unless the string changes too.
    static void Describe(engine::TypeTable<SceneProbe>& table) {
        table.Field("Flag", &SceneProbe::Flag);
        table.Field("Count", &SceneProbe::Count);
        table.Field("Mode", &SceneProbe::Mode);
        table.Field("Speed", &SceneProbe::Speed);
        table.Field("Label", &SceneProbe::Label);
        table.Field("Offset2", &SceneProbe::Offset2);
        table.Field("Offset", &SceneProbe::Offset);
        table.Field("Weights", &SceneProbe::Weights);
        table.Field("Turn", &SceneProbe::Turn);
        table.Field("Tint", &SceneProbe::Tint);
        table.Field("Area", &SceneProbe::Area);
        table.Field("Mask", &SceneProbe::Mask);
        table.Field("Steps", &SceneProbe::Steps);
        table.Field("Switches", &SceneProbe::Switches);
        table.Field("Target", &SceneProbe::Target);
        table.Field("Anchor", &SceneProbe::Anchor);
        table.Field("Peer", &SceneProbe::Peer);
        table.Field("Points", &SceneProbe::Points);
        table.Field("Prefab", &SceneProbe::Prefab);
    }
};

// Every lifecycle step any probe runs, as "<object>:<step>", in order.
inline std::vector<std::string>& LifecycleLog() {
    // A static inside an inline function is one object for the whole program, so all test files
    // that include this header share the list. It also outlives each test, hence the need to clear
    // it.
    static std::vector<std::string> steps;
    return steps;
}

class LifecycleProbe final : public engine::Behaviour {
public:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

    static void Describe(engine::TypeTable<LifecycleProbe>&) {}

private:
    // Reads the object's name at every step, so the name must still be available during OnDestroy.
    // A destroyed "Doomed" gives "Doomed:OnDestroy".
    void Record(const char* step) { LifecycleLog().push_back(GetGameObject().GetName() + ":" + step); }
};

// Runs its creation step before every class of order 0, wherever it sits in the file.
class EarlyProbe final : public engine::Behaviour {
public:
    // Logged as "EarlyAwake" so that it stays distinct from the "Awake" of a LifecycleProbe on the
    // same object.
    void Awake() override { LifecycleLog().push_back(GetGameObject().GetName() + ":EarlyAwake"); }
    static void Describe(engine::TypeTable<EarlyProbe>& table) { table.ExecutionOrder(-100); }
};

// SceneManagerTest calls this from its fixture constructor, so the same names are added again when
// several tests run in one process.
inline void RegisterSceneTestTypes() {
    engine::TypeRegistry::Global().Add<SceneProbe>("SceneProbe");
    engine::TypeRegistry::Global().Add<LifecycleProbe>("LifecycleProbe");
    engine::TypeRegistry::Global().Add<EarlyProbe>("EarlyProbe");
}

// Points the assets folder somewhere else for one test, and back afterwards.
class AssetsRootScope final {
public:
    // The old root is read in the initializer list, before the body replaces it. Nested scopes
    // therefore unwind in reverse, each putting back the root it found.
    explicit AssetsRootScope(const std::filesystem::path& root) : previous_(engine::Assets::GetRoot()) {
        engine::Assets::SetRoot(root);
    }
    ~AssetsRootScope() { engine::Assets::SetRoot(previous_); }
    // A copy would put the old root back a second time, possibly in the middle of another scope.
    AssetsRootScope(const AssetsRootScope&) = delete;
    AssetsRootScope& operator=(const AssetsRootScope&) = delete;

private:
    std::filesystem::path previous_;
};

// The checked-in scene test data: tests/data/scenes laid out as an assets folder.
inline std::filesystem::path GetSceneDataRoot() {
    return std::filesystem::path(SUPERHERO_SOURCE_DIR) / "tests" / "data" / "scenes";
}

// A fresh, empty assets folder of this test process, removed when it goes.
class TempAssetsFolder final {
public:
    TempAssetsFolder() {
        // The process id keeps test processes running side by side apart, and the counter
        // separates folders within one process: the first two in process 4711 end in 4711-0 and
        // 4711-1.
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("superhero-scene-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids get reused, so a folder of the same name may remain from a run that was
        // killed before its cleanup.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempAssetsFolder() {
        // The overload with an error code does not report a failed removal by throwing, which in a
        // destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempAssetsFolder(const TempAssetsFolder&) = delete;
    TempAssetsFolder& operator=(const TempAssetsFolder&) = delete;

    // `relativePath` such as "scenes/Case.json".
    void Write(const std::string& relativePath, const std::string& text) const {
        std::filesystem::path file = path_ / relativePath;
        // Makes "settings" or "scenes" on the way, so callers can write into a subfolder that does
        // not exist yet. The stream below closes within its statement, so the file is complete on
        // return.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    [[nodiscard]] const std::filesystem::path& GetPath() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace scene_test
