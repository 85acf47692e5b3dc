/*
 * Turns load requests into scene swaps at the start of a frame. A request only looks its scene up
 * in the cached build list and stores it, a plain one in a single slot and an asynchronous one at
 * the end of a queue. OnFrameStart then empties the slot and moves the first unfinished queue
 * entry on by one step. Both routes go through ReadSceneFile, which leaves the loaded scenes
 * alone, and then ActivateScene, which makes the swap and can still back out while the old scenes
 * exist.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneParts.h"

#include <algorithm>

namespace engine {
namespace {

// The progress an asynchronous load reports once its data is ready and it only waits for activation.
constexpr float kReadyProgress = 0.9f;

std::vector<std::string> ReadBuildList() {
    std::optional<Value> file = SceneLoader::ReadFile(Assets::GetRoot() / "scenes" / "build.json", "scenes/build.json");
    if (!file) {
        return {};
    }
    const Value* scenes = file->Find("scenes");
    if (scenes == nullptr || !scenes->IsArray()) {
        Debug::LogError("SceneManager: scenes/build.json needs a \"scenes\" array of scene names");
        return {};
    }
    std::vector<std::string> names;
    for (const Value& name : scenes->AsArray()) {
        if (!name.IsString()) {
            // One bad entry empties the whole list instead of being skipped, as skipping it would
            // shift the build index of the scenes after it. Every entry before it was stored, so
            // names.size() is its position in the file.
            Debug::LogError("SceneManager: scenes/build.json: entry {} is a {}, not a scene name", names.size(),
                            name.GetKindName());
            return {};
        }
        names.push_back(name.AsString());
    }
    return names;
}

}  // namespace

SceneManager& SceneManager::Get() {
    return Engine::Current().GetOrAddSystem<SceneManager>();
}

void SceneManager::LoadScene(int buildIndex) {
    SceneManager& manager = Get();
    // pending_ is written only when the lookup succeeds, so a mistaken request leaves an earlier
    // valid one waiting.
    if (std::optional<SceneEntry> scene = manager.FindEntryByIndex(buildIndex, "LoadScene")) {
        manager.pending_ = std::move(scene);
    }
}

void SceneManager::LoadScene(std::string_view sceneName) {
    SceneManager& manager = Get();
    if (std::optional<SceneEntry> scene = manager.FindEntryByName(sceneName, "LoadScene")) {
        manager.pending_ = std::move(scene);
    }
}

Ref<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    SceneManager& manager = Get();
    std::optional<SceneEntry> scene = manager.FindEntryByIndex(buildIndex, "LoadSceneAsync");
    return scene ? manager.StartAsyncLoad(std::move(*scene)) : Ref<AsyncOperation>();
}

Ref<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view sceneName) {
    SceneManager& manager = Get();
    std::optional<SceneEntry> scene = manager.FindEntryByName(sceneName, "LoadSceneAsync");
    return scene ? manager.StartAsyncLoad(std::move(*scene)) : Ref<AsyncOperation>();
}

SceneInfo SceneManager::GetActiveScene() {
    return World::Current().GetActiveScene();
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(Get().GetBuildList().size());
}

std::string SceneManager::GetSceneNameByBuildIndex(int buildIndex) {
    const std::vector<std::string>& scenes = Get().GetBuildList();
    // Gives an empty name without logging, unlike FindEntryByIndex. The negative check must come
    // before the cast below, which would turn -1 into a huge index.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) {
        return {};
    }
    return scenes[static_cast<std::size_t>(buildIndex)];
}

// pending_ is emptied before the swap, so a LoadScene called from an Awake or a sceneLoaded
// handler is kept for the next frame. A plain load and one asynchronous step can both happen in
// one frame. An asynchronous load held back by allowSceneActivation also holds back those queued
// behind it.
void SceneManager::OnFrameStart() {
    // A plain load asked for last frame goes first; a later request replaces an earlier one still waiting.
    if (std::optional<SceneEntry> scene = std::exchange(pending_, std::nullopt)) {
        if (std::optional<Value> data = ReadSceneFile(*scene)) {
            ActivateScene(*scene, *data);
        }
    }
    // Asynchronous loads run one at a time, in the order they were asked for.
    auto next = std::find_if(asyncLoads_.begin(), asyncLoads_.end(),
                             [](const AsyncLoad& load) { return !load.operation->isDone(); });
    if (next != asyncLoads_.end()) {
        StepAsyncLoad(*next);
    }
}

// The list is read once and kept, even when reading failed: the empty result is stored too, so the
// file is not tried again and later edits to it are not seen.
const std::vector<std::string>& SceneManager::GetBuildList() {
    if (!buildList_) {
        buildList_ = ReadBuildList();
    }
    return *buildList_;
}

std::optional<SceneManager::SceneEntry> SceneManager::FindEntryByIndex(int buildIndex, std::string_view caller) {
    const std::vector<std::string>& scenes = GetBuildList();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) {
        Debug::LogError("SceneManager.{}: build index {} is outside the build list (0..{})", caller, buildIndex,
                        static_cast<int>(scenes.size()) - 1);
        return std::nullopt;
    }
    return SceneEntry{scenes[static_cast<std::size_t>(buildIndex)], buildIndex};
}

std::optional<SceneManager::SceneEntry> SceneManager::FindEntryByName(std::string_view sceneName,
                                                                      std::string_view caller) {
    const std::vector<std::string>& scenes = GetBuildList();
    // A name listed twice gives its first position: in ["A", "B", "A"] the name "A" becomes index
    // 0, and the last entry is reached only by index 2.
    auto it = std::find(scenes.begin(), scenes.end(), sceneName);
    if (it == scenes.end()) {
        Debug::LogError("SceneManager.{}: no scene named '{}' in the build list", caller, sceneName);
        return std::nullopt;
    }
    return SceneEntry{*it, static_cast<int>(it - scenes.begin())};
}

Ref<AsyncOperation> SceneManager::StartAsyncLoad(SceneEntry scene) {
    // Finished loads are dropped here and not when they finish, so a finished operation lives on
    // until the next asynchronous request.
    std::erase_if(asyncLoads_, [](const AsyncLoad& load) { return load.operation->isDone(); });
    AsyncLoad load;
    load.scene = std::move(scene);
    // Held through a unique_ptr so that the operation keeps its address, which the returned Ref
    // was made from, when the load is moved or the vector grows.
    load.operation = std::make_unique<AsyncOperation>();
    Ref<AsyncOperation> operation(load.operation.get());
    asyncLoads_.push_back(std::move(load));
    return operation;
}

// With kAsyncLoadingFrames at 3, the first call reads the file and reports 0.9 * 1 / 3 = 0.3, the
// second 0.6 and the third 0.9. The fourth is the earliest that can activate the scene.
void SceneManager::StepAsyncLoad(AsyncLoad& load) {
    AsyncOperation& operation = *load.operation;
    if (!load.data) {
        load.data = ReadSceneFile(load.scene);
        if (!load.data) {
            operation.failed_ = true;
            operation.done_ = true;
            return;
        }
    }
    // The engine this mirrors reads a scene in the background and reports up to 0.9; activation is the rest.
    if (load.framesLoaded < kAsyncLoadingFrames) {
        ++load.framesLoaded;
        operation.progress_ = kReadyProgress * static_cast<float>(load.framesLoaded) / kAsyncLoadingFrames;
        return;
    }
    if (!operation.allowSceneActivation()) {
        return;
    }
    bool activated = ActivateScene(load.scene, *load.data);
    load.data.reset();
    // A refused swap also counts as done, otherwise the queue would never get past this entry.
    // Progress reaches 1 only on success.
    operation.failed_ = !activated;
    operation.done_ = true;
    if (activated) {
        operation.progress_ = 1.0f;
    }
}

std::optional<Value> SceneManager::ReadSceneFile(const SceneEntry& scene) {
    std::string fileName = "scenes/" + scene.name + ".json";
    std::optional<Value> data = SceneLoader::ReadFile(Assets::GetRoot() / fileName, fileName);
    if (data) {
        // Parts are folded in before validation, so the check sees the whole scene and not just
        // the main file.
        data = SceneParts::TryCompose(std::move(*data), Assets::GetRoot() / "scenes", fileName);
    }
    if (!data || !SceneLoader::ValidateScene(*data, fileName)) {
        Debug::LogError("SceneManager: scene '{}' was not loaded; '{}' stays", scene.name,
                        World::Current().GetActiveScene().name);
        return std::nullopt;
    }
    return data;
}

bool SceneManager::ActivateScene(const SceneEntry& scene, const Value& data) {
    World& world = World::Current();
    int previous = world.GetActiveScene().handle;
    std::vector<int> oldScenes;
    // Collected before CreateScene, so the new scene is not among those unloaded further down.
    for (const SceneInfo& loaded : world.GetScenes()) {
        if (loaded.handle != World::kDontDestroyOnLoadScene) {
            oldScenes.push_back(loaded.handle);
        }
    }
    // The new objects are made before the old ones go, so a refused field leaves the old scene untouched; they
    // only wake up once the old scene is gone, as its objects' OnDestroy must not see the new ones' Awake first.
    int handle = world.CreateScene(scene.name, scene.buildIndex);
    world.SetActiveScene(handle);
    world.BeginLoading();
    std::string fileName = "scenes/" + scene.name + ".json";
    if (!SceneLoader::BuildScene(data, fileName)) {
        // The previous scene is active again before the half-built one is unloaded, and the error
        // line below then names the scene that stays. EndLoading has to run on this path too, to
        // match BeginLoading.
        world.SetActiveScene(previous);
        world.UnloadScene(handle);
        world.EndLoading();
        Debug::LogError("SceneManager: scene '{}' was not loaded; '{}' stays", scene.name, world.GetActiveScene().name);
        return false;
    }
    for (int old : oldScenes) {
        world.UnloadScene(old);
    }
    world.EndLoading();
    sceneLoaded.Invoke(world.GetActiveScene());
    return true;
}

}  // namespace engine
