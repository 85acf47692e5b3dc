/*
 * Drives scene loading through SceneManager, first against small test scenes and then against the
 * game's own assets. A load is requested at once but takes effect in a later Tick, so the load
 * tests ask, tick and then look at the active scene, at objects found by name and at the lifecycle
 * log. That log is one list for the whole process, filled by the probe components and by a
 * sceneLoaded subscriber, so it is cleared just before the steps under test. The asynchronous
 * tests also count frames, since progress moves on once per Tick.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/AsyncOperation.h"
#include "tests/engine/scene/SceneTestTypes.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace engine;
using scene_test::LifecycleLog;
using scene_test::LifecycleProbe;

namespace {

// Loads from tests/data/scenes, whose build list is First, Second, Broken, RoundTrip.
class SceneManagerTest : public testing_support::EngineFixture {
protected:
    // Scene files name component classes by string, so the types are registered before a test can
    // load anything. The log outlives a fixture and is emptied here. The subscriber writes into
    // the same list as the probes, which lets a test compare where the event falls among the
    // lifecycle steps.
    SceneManagerTest() {
        scene_test::RegisterSceneTestTypes();
        LifecycleLog().clear();
        SceneManager::Get().sceneLoaded.Subscribe(
            [](const SceneInfo& scene) { LifecycleLog().push_back("sceneLoaded:" + scene.name); });
    }

    // Starts a test from a loaded "First" with an empty log, so later checks see only what the
    // test itself causes. A failed ASSERT ends this helper, not the calling test.
    void LoadFirst() {
        SceneManager::LoadScene("First");
        Tick();
        ASSERT_EQ(SceneManager::GetActiveScene().name, "First") << log().Dump();
        LifecycleLog().clear();
    }

    // As a member it is built before the constructor body runs, and it is destroyed before the
    // base fixture is, so the earlier assets root is back when the base destructor runs.
    scene_test::AssetsRootScope assets_{scene_test::GetSceneDataRoot()};
};

TEST_F(SceneManagerTest, TheBuildListNamesTheScenesInOrder) {
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 4);
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(0), "First");
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(2), "Broken");
    // Four scenes have indices 0 to 3, so 4 is the first index past the end and gives an empty
    // name.
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(4), "");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, -1) << "objects made in code start in a scene of no index";
}

// Loads twice, once by index and once by name, with one object marked to be kept and one that
// belongs to the old scene.
TEST_F(SceneManagerTest, ALoadAppliesNextFrameDestroyingTheOldSceneButNotWhatIsKept) {
    GameObject& keeper = GameObject::Create("Keeper");
    keeper.AddComponent<LifecycleProbe>();
    Object::DontDestroyOnLoad(&keeper);
    GameObject& doomed = GameObject::Create("Doomed");
    doomed.AddComponent<LifecycleProbe>();
    // The references are taken while both objects live. After a destroy they can still be asked
    // IsValid, which a plain pointer could not answer.
    Ref<GameObject> keeperRef(&keeper);
    Ref<GameObject> doomedRef(&doomed);
    // Lets both probes run their first steps, which are then cleared; otherwise the expected list
    // would have to begin with the Awake and Start of Keeper and Doomed.
    Tick();
    LifecycleLog().clear();

    SceneManager::LoadScene(0);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Untitled") << "nothing changes until the next frame";
    EXPECT_TRUE(doomedRef.IsValid());
    Tick();

    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    EXPECT_TRUE(keeperRef.IsValid());
    EXPECT_FALSE(doomedRef.IsValid());
    EXPECT_NE(GameObject::Find("FirstRoot"), nullptr);
    EXPECT_NE(GameObject::Find("Main Camera"), nullptr);
    // The old scene is torn down before the new one wakes, and sceneLoaded falls between OnEnable
    // and Start. Keeper has a probe too, so its absence from the list shows that it was neither
    // disabled nor destroyed.
    EXPECT_EQ(LifecycleLog(), (std::vector<std::string>{"Doomed:OnDisable", "Doomed:OnDestroy", "FirstRoot:Awake",
                                                        "FirstRoot:OnEnable", "sceneLoaded:First", "FirstRoot:Start"}));

    Ref<GameObject> firstRoot(GameObject::Find("FirstRoot"));
    LifecycleLog().clear();
    SceneManager::LoadScene("Second");
    Tick();

    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_FALSE(firstRoot.IsValid());
    // First has a Main Camera and Second has none, so a camera found here would be a leftover of
    // First.
    EXPECT_EQ(GameObject::Find("Main Camera"), nullptr);
    EXPECT_TRUE(keeperRef.IsValid());
    EXPECT_EQ(keeper.GetSceneHandle(), World::kDontDestroyOnLoadScene);
    EXPECT_EQ(GetWorld().GetScenes().size(), 2u) << "the kept objects' scene and the new one";
    EXPECT_EQ(LifecycleLog(),
              (std::vector<std::string>{"FirstRoot:OnDisable", "FirstRoot:OnDestroy", "SecondRoot:Awake",
                                        "SecondRoot:OnEnable", "sceneLoaded:Second", "SecondRoot:Start"}));
}

// One refused call. The request is a function so that loads by name, by index and asynchronous
// ones fit the same table; the error is the text expected in the log.
struct RefusedLoad {
    const char* name;
    std::function<void()> request;
    const char* error;
};

TEST_F(SceneManagerTest, UnknownOrBadScenesAreLoggedAndTheCurrentSceneStays) {
    // With four scenes the indices 4 and -1 lie just outside either end. "Broken" is in the build
    // list, so it is refused for what its file holds and not for its name.
    const RefusedLoad cases[] = {
        {"a name not in the build list", [] { SceneManager::LoadScene("Nope"); }, "no scene named 'Nope'"},
        {"an index past the end", [] { SceneManager::LoadScene(4); }, "build index 4 is outside"},
        {"a negative index", [] { SceneManager::LoadScene(-1); }, "build index -1 is outside"},
        {"a file with an unknown component", [] { SceneManager::LoadScene("Broken"); },
         "unknown component class 'NoSuchComponent'"},
        {"an asynchronous load of a bad name", [] { EXPECT_FALSE(SceneManager::LoadSceneAsync("Nope").IsValid()); },
         "no scene named 'Nope'"},
    };
    // Loaded once for the whole table: the cases run against the same scene, so damage done by one
    // would also show in those after it.
    LoadFirst();
    Ref<GameObject> firstRoot(GameObject::Find("FirstRoot"));
    for (const RefusedLoad& c : cases) {
        SCOPED_TRACE(c.name);

        c.request();
        // Gives a request that was wrongly accepted the frame it needs to take effect, so the
        // checks below would notice it.
        Tick();

        ExpectError(c.error);
        EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
        EXPECT_TRUE(firstRoot.IsValid()) << "the current scene's objects are untouched";
        EXPECT_EQ(GameObject::Find("BrokenRoot"), nullptr);
        EXPECT_EQ(LifecycleLog(), std::vector<std::string>{}) << "nothing was made, woken or destroyed";
    }
}

TEST_F(SceneManagerTest, AnAsynchronousLoadWaitsAtNinetyPercentUntilActivationIsAllowed) {
    LoadFirst();
    Ref<AsyncOperation> operation = SceneManager::LoadSceneAsync(1);
    ASSERT_TRUE(operation.IsValid());
    operation->SetAllowSceneActivation(false);
    // The request alone does no loading work that counts: progress is still zero until the first
    // frame.
    EXPECT_FLOAT_EQ(operation->progress(), 0.0f);

    // Progress grows by 0.3 a frame up to 0.9 and then holds. The two further frames at 0.9 show
    // that the operation waits for permission and does not just run slowly.
    const float expected[] = {0.3f, 0.6f, 0.9f, 0.9f, 0.9f};
    for (float progress : expected) {
        Tick();
        // Compared with a tolerance, because thirds of 0.9 have no exact float form.
        EXPECT_NEAR(operation->progress(), progress, 1e-5f);
        EXPECT_FALSE(operation->isDone());
        EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    }
    operation->SetAllowSceneActivation(true);
    Tick();

    EXPECT_TRUE(operation->isDone());
    EXPECT_FALSE(operation->HasFailed());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
    EXPECT_EQ(GameObject::Find("FirstRoot"), nullptr);
    // The event must come once for the activation, not once for each frame spent waiting.
    EXPECT_EQ(std::count(LifecycleLog().begin(), LifecycleLog().end(), "sceneLoaded:Second"), 1);
}

// With activation left on, three frames bring progress to 0.9 and the fourth switches the scene.
TEST_F(SceneManagerTest, AnAsynchronousLoadLeftToActivateFinishesOnItsFourthFrame) {
    Ref<AsyncOperation> operation = SceneManager::LoadSceneAsync("First");
    ASSERT_TRUE(operation.IsValid());

    RunFrames(3);
    EXPECT_FALSE(operation->isDone());
    Tick();

    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
}

// A bad file still yields a valid operation, unlike an unknown name, which yields none. It ends
// with isDone and HasFailed both true, so isDone alone does not tell that the scene changed.
TEST_F(SceneManagerTest, AnAsynchronousLoadOfABadFileFailsAndKeepsTheScene) {
    LoadFirst();
    Ref<AsyncOperation> operation = SceneManager::LoadSceneAsync("Broken");
    Tick();

    ExpectError("unknown component class 'NoSuchComponent'");
    ASSERT_TRUE(operation.IsValid());
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(operation->HasFailed());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
}

// The game's own build list and scenes load cleanly, each with its main camera and an object named after it.
class GameScenesTest : public testing_support::EngineFixture {
protected:
    scene_test::AssetsRootScope assets_{std::filesystem::path(SUPERHERO_SOURCE_DIR) / "assets"};
};

TEST_F(GameScenesTest, EveryBuildListSceneLoadsWithItsCameraAndRoot) {
    const char* const names[] = {"Splash", "MainMenu", "GamePlay"};
    // An ASSERT, since the loop below relies on the names and the build indices matching one to
    // one.
    ASSERT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(names[index]);

        SceneManager::LoadScene(index);
        Tick();

        EXPECT_EQ(SceneManager::GetActiveScene().name, names[index]);
        EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, index);
        EXPECT_NE(GameObject::Find(names[index]), nullptr);
        GameObject* camera = GameObject::FindWithTag("MainCamera");
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->GetName(), "Main Camera");
        if (index > 0) {
            EXPECT_EQ(GameObject::Find(names[index - 1]), nullptr) << "the previous scene is gone";
        }
        // Each of these scenes brings a camera, so exactly one means that the previous scene's
        // camera went with it.
        EXPECT_EQ(GameObject::FindGameObjectsWithTag("MainCamera").size(), 1u);
    }
}

}  // namespace
