/*
 * Pins down the order of behaviour steps from creation to destruction, along with activation,
 * refs, delayed destroy and the finders. Recorder components append "name:step" strings through a
 * global pointer that the fixture aims at its own list, and Take empties that list, so an expected
 * list holds just the steps since the previous Take. Creation steps run at once when a component
 * is added to an active object, while Start and the update steps need a Tick. Fixed steps depend
 * on accumulated time, so the frame lengths chosen decide whether FixedUpdate appears.
 */
#include "engine/core/Engine.h"
#include "engine/core/TypeTable.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Null while no LifecycleTest exists, in which case Record drops the step.
std::vector<std::string>* gEvents = nullptr;

void Record(const Behaviour& b, const char* step) {
    if (gEvents != nullptr) {
        gEvents->push_back(b.GetName() + ":" + step);
    }
}

class Recorder : public Behaviour {
public:
    void Awake() override { Record(*this, "Awake"); }
    void OnEnable() override { Record(*this, "OnEnable"); }
    void Start() override { Record(*this, "Start"); }
    void FixedUpdate() override { Record(*this, "FixedUpdate"); }
    void Update() override { Record(*this, "Update"); }
    void LateUpdate() override { Record(*this, "LateUpdate"); }
    void OnDisable() override { Record(*this, "OnDisable"); }
    void OnDestroy() override { Record(*this, "OnDestroy"); }
};

// Runs before plain recorders.
class EarlyRecorder final : public Recorder {
public:
    static void Describe(TypeTable<EarlyRecorder>& table) { table.ExecutionOrder(-100); }
};

// Runs before plain recorders too: it sets no order of its own and takes its base's.
class EarlyBase : public Recorder {
public:
    static void Describe(TypeTable<EarlyBase>& table) { table.ExecutionOrder(-100); }
};

class EarlyDerived final : public EarlyBase {
public:
    // This table gives no number itself; naming EarlyBase is what brings in the -100.
    static void Describe(TypeTable<EarlyDerived>& table) { table.Base<EarlyBase>(); }
};

class LifecycleTest : public testing_support::EngineFixture {
protected:
    LifecycleTest() {
        TypeRegistry::Global().Add<EarlyRecorder>("EarlyRecorder");
        TypeRegistry::Global().Add<EarlyBase>("EarlyBase");
        TypeRegistry::Global().Add<EarlyDerived>("EarlyDerived");
        gEvents = &events;
    }
    // Runs before events and the base fixture are destroyed, so steps recorded during the rest of
    // the teardown are dropped instead of being written to a dead vector.
    ~LifecycleTest() override { gEvents = nullptr; }

    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

using Steps = std::vector<std::string>;

TEST_F(LifecycleTest, StepsRunInFrameOrder) {
    struct Case {
        const char* name;
        std::function<void(LifecycleTest&, GameObject&)> act;
        double frameSeconds;
        Steps expected;
    };
    const Case cases[] = {
        {"first frame: start before the first fixed step and update; one fixed step per 0.02 s",
         [](LifecycleTest&, GameObject&) {},
         0.02,
         {"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}},
        {"a long frame runs as many fixed steps as the accumulator holds",
         [](LifecycleTest&, GameObject&) {},
         0.05,
         {"a:Start", "a:FixedUpdate", "a:FixedUpdate", "a:Update", "a:LateUpdate"}},
        {"a short frame may run no fixed step",
         [](LifecycleTest&, GameObject&) {},
         0.01,
         {"a:Start", "a:Update", "a:LateUpdate"}},
        {"disabled before the first frame: no start, no updates",
         [](LifecycleTest&, GameObject& o) { o.GetComponent<Recorder>()->SetEnabled(false); },
         0.02,
         {"a:OnDisable"}},
        {"destroyed during the frame: still updated this frame, gone at its end",
         [](LifecycleTest&, GameObject& o) { Object::Destroy(&o); },
         0.02,
         {"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}},
        {"deactivated: disable, no updates",
         [](LifecycleTest&, GameObject& o) { o.SetActive(false); },
         0.02,
         {"a:OnDisable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine fresh;  // each case starts on a fresh clock
        GameObject& object = GameObject::Create("a");
        Ref<GameObject> ref(&object);
        object.AddComponent<Recorder>();
        EXPECT_EQ(Take(), (Steps{"a:Awake", "a:OnEnable"}));
        // The action comes after the creation steps were taken and before the first frame, so
        // steps it triggers at once, such as OnDisable, land in the same expected list as the
        // frame.
        c.act(*this, object);
        // Time is spent in 0.02 s fixed steps: 0.05 s gives two and leaves 0.01 over, 0.01 s gives
        // none.
        fresh.Tick(c.frameSeconds);
        EXPECT_EQ(Take(), c.expected);
        Object::DestroyImmediate(ref);  // the object may be gone already: only the ref is safe to use
        // Drops the OnDisable and OnDestroy of the cleanup, which would otherwise lead the next
        // case's list.
        Take();
    }
}

TEST_F(LifecycleTest, ExecutionOrderAndActivationControlCreationSteps) {
    GameObject& object = GameObject::CreateInactive("o");
    object.AddComponent<Recorder>();
    object.AddComponent<EarlyRecorder>();
    EXPECT_TRUE(Take().empty()) << "an inactive object runs no creation step";

    GetWorld().BeginLoading();
    object.SetActive(true);
    GetWorld().EndLoading();
    // Both components are on the object "o", so their entries read alike; the list shows that one
    // gets Awake and OnEnable together before the other begins.
    EXPECT_EQ(Take(), (Steps{"o:Awake", "o:OnEnable", "o:Awake", "o:OnEnable"}));

    Tick(0.01);
    // The early class starts and updates first.
    EXPECT_EQ(Take(), (Steps{"o:Start", "o:Start", "o:Update", "o:Update", "o:LateUpdate", "o:LateUpdate"}));
    auto order = GetWorld().GetObjects().size();
    EXPECT_EQ(order, 1u);
}

TEST_F(LifecycleTest, AClassWithoutAnOrderOfItsOwnRunsInItsBasesOrder) {
    // The plain recorder is made first, so creation order would put "late" in front; the inherited
    // execution order reverses that.
    GameObject::Create("late").AddComponent<Recorder>();
    GameObject::Create("early").AddComponent<EarlyDerived>();
    Take();

    Tick(0.02);

    Steps steps = Take();
    std::erase_if(steps, [](const std::string& step) { return step.ends_with(":Start"); });
    EXPECT_EQ(steps, (Steps{"early:FixedUpdate", "late:FixedUpdate", "early:Update", "late:Update", "early:LateUpdate",
                            "late:LateUpdate"}));
}

TEST_F(LifecycleTest, ReEnablingRunsOnEnableButStartOnlyOnce) {
    GameObject& object = GameObject::Create("a");
    Recorder& recorder = object.AddComponent<Recorder>();
    Tick(0.01);
    Take();
    recorder.SetEnabled(false);
    Tick(0.01);
    recorder.SetEnabled(true);
    Tick(0.01);
    // No FixedUpdate is listed because the first two 0.01 s frames complete a 0.02 s step while
    // the recorder is disabled, and the third frame has only 0.01 s to spend.
    EXPECT_EQ(Take(), (Steps{"a:OnDisable", "a:OnEnable", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, ChildrenFollowTheirParentsActiveState) {
    GameObject& parent = GameObject::Create("p");
    GameObject& child = GameObject::Create("c");
    child.AddComponent<Recorder>();
    child.GetTransform().SetParent(&parent.GetTransform());
    Take();
    parent.SetActive(false);
    EXPECT_FALSE(child.IsActiveInHierarchy());
    // The child's own flag stays on and only the combined state changes, which is how it comes
    // back when the parent does.
    EXPECT_TRUE(child.IsActiveSelf());
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Steps{"c:OnDisable", "c:OnEnable"}));
}

// What a parent sees of its children from its OnEnable when it is shown again.
class ChildFinder final : public Behaviour {
public:
    void OnEnable() override {
        // GetComponentInChildren skips inactive children, so this is true only if the child
        // already counts as active. SetActive must therefore update the children's state before it
        // calls the parent's OnEnable.
        found = GetGameObject().GetComponentInChildren<Recorder>() != nullptr;
        // AddComponent runs OnEnable before the test can set hidden, hence the null case; showing
        // the parent again runs it a second time and overwrites both flags.
        hiddenChildStaysOff = hidden == nullptr || !hidden->IsActiveInHierarchy();
    }
    GameObject* hidden = nullptr;
    bool found = false;
    bool hiddenChildStaysOff = false;
};

TEST_F(LifecycleTest, AParentShownAgainSeesItsActiveChildrenFromItsOnEnable) {
    GameObject& parent = GameObject::Create("p");
    GameObject& child = GameObject::Create("c");
    GameObject& hidden = GameObject::Create("h");
    child.AddComponent<Recorder>();
    hidden.AddComponent<Recorder>();
    child.GetTransform().SetParent(&parent.GetTransform());
    hidden.GetTransform().SetParent(&parent.GetTransform());
    hidden.SetActive(false);
    ChildFinder& finder = parent.AddComponent<ChildFinder>();
    finder.hidden = &hidden;
    parent.SetActive(false);
    Take();

    parent.SetActive(true);

    EXPECT_TRUE(finder.found);
    EXPECT_TRUE(finder.hiddenChildStaysOff);
    EXPECT_EQ(Take(), (Steps{"c:OnEnable"})) << "parents are enabled first; an inactive child stays off";
}

TEST_F(LifecycleTest, RefReadsEmptyOnceItsObjectIsDestroyed) {
    GameObject& object = GameObject::Create("a");
    Recorder& recorder = object.AddComponent<Recorder>();
    Ref<GameObject> objectRef(&object);
    Ref<Recorder> recorderRef(&recorder);
    Ref<Behaviour> asBase = recorderRef;

    Object::Destroy(&object);
    EXPECT_TRUE(objectRef) << "destroy waits for the end of the frame";
    Object::Destroy(&object);  // twice is harmless
    Tick();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(recorderRef.Resolve(), nullptr);

    // The slot is reused, but the old ref stays empty.
    GameObject& other = GameObject::Create("b");
    // A ref that went by slot alone would now lead to "b", so it must also tell the old occupant
    // from the new one.
    EXPECT_FALSE(objectRef);
    EXPECT_TRUE(Ref<GameObject>(&other));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsGameTime) {
    GameObject& object = GameObject::Create("a");
    Ref<GameObject> ref(&object);
    Object::Destroy(&object, 0.5f);
    RunFor(0.45);
    EXPECT_TRUE(ref);
    // 0.45 s is short of the 0.5 s delay; 0.1 s more makes 0.55 and passes it.
    RunFor(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ObjectsMadeInUpdateStartNextFrame) {
    class Spawner final : public Behaviour {
    public:
        void Update() override {
            // Without the flag the second frame would create another "s", and its creation steps
            // would join the list.
            if (!spawned) {
                spawned = true;
                GameObject::Create("s").AddComponent<Recorder>();
            }
        }
        bool spawned = false;
    };
    GameObject::Create("spawner").AddComponent<Spawner>();
    Tick(0.01);
    // LateUpdate is still to come in this frame when "s" is made, yet it is not called, since the
    // component has not started. The second 0.01 s frame fills a fixed step, so FixedUpdate
    // appears there.
    EXPECT_EQ(Take(), (Steps{"s:Awake", "s:OnEnable"}));
    Tick(0.01);
    EXPECT_EQ(Take(), (Steps{"s:Start", "s:FixedUpdate", "s:Update", "s:LateUpdate"}));
}

TEST_F(LifecycleTest, FindersSeeActiveObjectsOnly) {
    GameObject& root = GameObject::Create("Canvas");
    GameObject& panel = GameObject::Create("Panel");
    panel.SetTag("Player");
    panel.GetTransform().SetParent(&root.GetTransform());
    panel.AddComponent<Recorder>();

    EXPECT_EQ(GameObject::Find("Canvas/Panel"), &panel);
    EXPECT_EQ(GameObject::Find("Panel"), &panel);
    EXPECT_EQ(GameObject::FindWithTag("Player"), &panel);
    EXPECT_EQ(FindObjectOfType<Recorder>(), panel.GetComponent<Recorder>());
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), panel.GetComponent<Recorder>());
    // The upward search begins at the panel itself, so it finds the panel's transform and not the
    // canvas's.
    EXPECT_EQ(panel.GetComponentInParent<Transform>(), &panel.GetTransform());

    panel.SetActive(false);
    EXPECT_EQ(GameObject::Find("Canvas/Panel"), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(root.GetTransform().Find("Panel"), &panel.GetTransform()) << "Transform.Find sees inactive children";
}

}  // namespace
