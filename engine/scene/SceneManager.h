#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/core/World.h"
#include "engine/scene/AsyncOperation.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Loads the scenes of the build list (assets/scenes/build.json: {"scenes": ["Splash", "MainMenu", "GamePlay"]})
// by build index or by name, from assets/scenes/<Name>.json.
//
// A load asked for during a frame is applied at the start of the next one. The new file is read and checked
// first; a bad one is logged and the current scene stays. Otherwise the new scene's objects are made, the old
// scenes' objects are destroyed (their OnDisable and OnDestroy run; objects kept with DontDestroyOnLoad survive),
// the new objects wake up (Awake and OnEnable, in execution order), the new scene becomes active and sceneLoaded
// is raised; Start follows in the same frame.
//
// Asynchronous loads run one at a time, in the order asked for; a plain load does not wait for them (each swaps
// the scenes when it is ready), and of two plain loads asked for in one frame the later wins.
//
// One per engine, added to the running engine when first used; game code calls the static functions.
class SceneManager final : public EngineSystem {
public:
    [[nodiscard]] static SceneManager& Get();

    // An index outside the build list or a name not in it logs an error and changes nothing.
    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view sceneName);
    // Empty (with an error line) for a scene not in the build list. See AsyncOperation for the frames it takes.
    static Ref<AsyncOperation> LoadSceneAsync(int buildIndex);
    static Ref<AsyncOperation> LoadSceneAsync(std::string_view sceneName);

    // The active scene's name and build index (-1 for the scene objects made in code start in).
    [[nodiscard]] static SceneInfo GetActiveScene();
    [[nodiscard]] static int sceneCountInBuildSettings();
    // Empty for an index outside the build list.
    [[nodiscard]] static std::string GetSceneNameByBuildIndex(int buildIndex);

    // Raised once the new scene's objects are awake and it is active, before their Start.
    Event<const SceneInfo&> sceneLoaded;

    // First in every frame, so the rest of the frame already runs in the new scene.
    [[nodiscard]] int GetPriority() const override { return kPriority; }
    void OnFrameStart() override;

    static constexpr int kPriority = -1000;
    // Frames an asynchronous load spends between reading the file and reaching 0.9.
    static constexpr int kAsyncLoadingFrames = 3;

private:
    struct SceneEntry {
        std::string name;
        int buildIndex = -1;
    };
    struct AsyncLoad {
        SceneEntry scene;
        std::unique_ptr<AsyncOperation> operation;
        std::optional<Value> data;
        int framesLoaded = 0;
    };

    [[nodiscard]] const std::vector<std::string>& GetBuildList();
    [[nodiscard]] std::optional<SceneEntry> FindEntryByIndex(int buildIndex, std::string_view caller);
    [[nodiscard]] std::optional<SceneEntry> FindEntryByName(std::string_view sceneName, std::string_view caller);
    [[nodiscard]] Ref<AsyncOperation> StartAsyncLoad(SceneEntry scene);
    void StepAsyncLoad(AsyncLoad& load);
    [[nodiscard]] static std::optional<Value> ReadSceneFile(const SceneEntry& scene);
    bool ActivateScene(const SceneEntry& scene, const Value& data);

    std::optional<std::vector<std::string>> buildList_;
    std::optional<SceneEntry> pending_;
    std::vector<AsyncLoad> asyncLoads_;
};

}  // namespace engine
