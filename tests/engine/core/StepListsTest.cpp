/*
 * Checks which lifecycle steps a behaviour class is found to override, and when updates, delayed
 * invocations and routines run. Behaviours append to the global gCalls as they run; tests advance
 * frames with Tick and compare the log, so both the calls and their order count. The fixtures
 * empty the log before each test body, and a test with several phases clears it between them.
 * Scheduled must be registered before its operations are invoked by name, which its fixture does
 * in the constructor.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeTable.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> gCalls;

class Quiet final : public Behaviour {};

class Updater : public Behaviour {
public:
    void Update() override { gCalls.push_back(GetName() + ":Update"); }
};

// Overrides nothing itself: inherits its base's Update.
class InheritsUpdate final : public Updater {};

// The empty bodies are enough, because overriding is what counts. One collision method out of the
// family is sufficient for kCollision.
class Listener final : public Behaviour {
public:
    void OnCollisionStay(const Collision&) override {}
    void OnGUI() override {}
};

// Five overrides, one for each of the five flags expected in the "the rest" case.
class Mover final : public Behaviour {
public:
    void OnAnimatorMove() override {}
    void OnTriggerExit(Collider&) override {}
    void FixedUpdate() override {}
    void LateUpdate() override {}
    void OnApplicationPause(bool) override {}
};

// Its override is private: out of reach from outside, it still counts.
class HiddenUpdate final : public Behaviour {
    void Update() override {}
};

TEST(StepListsTest, TheOverriddenStepsAreReadFromTheClass) {
    struct Case {
        const char* name;
        std::uint32_t expected;
        std::uint32_t actual;
    };
    Engine engine;
    GameObject& object = GameObject::Create("o");
    const Case cases[] = {
        {"overrides nothing", 0u, object.AddComponent<Quiet>().GetOverriddenSteps()},
        {"overrides Update", LifecycleSteps::kUpdate, object.AddComponent<Updater>().GetOverriddenSteps()},
        {"inherits an override", LifecycleSteps::kUpdate, object.AddComponent<InheritsUpdate>().GetOverriddenSteps()},
        {"a private override", LifecycleSteps::kUpdate, object.AddComponent<HiddenUpdate>().GetOverriddenSteps()},
        {"contact and GUI", LifecycleSteps::kCollision | LifecycleSteps::kGUI,
         object.AddComponent<Listener>().GetOverriddenSteps()},
        {"the rest",
         LifecycleSteps::kAnimator | LifecycleSteps::kTrigger | LifecycleSteps::kFixedUpdate |
             LifecycleSteps::kLateUpdate | LifecycleSteps::kApplicationPause,
         object.AddComponent<Mover>().GetOverriddenSteps()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.name;
    }
    // Listener overrides only a collision step and Mover only a trigger step, so either kind alone
    // makes a behaviour listen for contacts.
    EXPECT_FALSE(object.GetComponent<Quiet>()->ListensForContacts());
    EXPECT_TRUE(object.GetComponent<Listener>()->ListensForContacts());
    EXPECT_TRUE(object.GetComponent<Mover>()->ListensForContacts());
}

class StepListsFixture : public testing_support::EngineFixture {
protected:
    StepListsFixture() { gCalls.clear(); }
    Updater& Make(const std::string& name) { return GameObject::Create(name).AddComponent<Updater>(); }
};

TEST_F(StepListsFixture, UpdatesFollowEnablingActivationAndDestroysWithoutLeavingGaps) {
    std::vector<Updater*> updaters;
    for (const char* name : {"a", "b", "c", "d"}) {
        updaters.push_back(&Make(name));
    }
    // Has no Update to call, so it must add nothing to the log.
    GameObject::Create("quiet").AddComponent<Quiet>();
    Tick();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:Update", "b:Update", "c:Update", "d:Update"}));

    gCalls.clear();
    // Takes three updaters out in three different ways: a is disabled, c is deactivated through
    // its object, and b is destroyed. The pointer to b stays in the vector but must not be used
    // after this.
    updaters[0]->SetEnabled(false);
    updaters[2]->GetGameObject().SetActive(false);
    Object::DestroyImmediate(&updaters[1]->GetGameObject());
    Tick();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"d:Update"}));

    gCalls.clear();
    updaters[0]->SetEnabled(true);
    updaters[2]->GetGameObject().SetActive(true);
    Make("e");
    Tick();  // compacted at the end of the last frame; "e" starts this frame
    // a and c return to their old places ahead of d; appending them on return would give d, a, c,
    // e instead.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:Update", "c:Update", "d:Update", "e:Update"}));
}

class Scheduled final : public Behaviour {
public:
    void A() { gCalls.push_back("A"); }
    void B() { gCalls.push_back("B"); }
    void C() { gCalls.push_back("C"); }
    void CancelC() { CancelInvoke("C"); }

    // Counts before it waits, so the run up to the first wait is included: a routine started and
    // then ticked twice has resumes == 3.
    Routine Forever() {
        while (true) {
            ++resumes;
            co_await WaitNextFrame();
        }
    }

    // These strings are the names the tests pass to Invoke, CancelInvoke and IsInvoking, so they
    // must stay in step with them.
    static void Describe(TypeTable<Scheduled>& table) {
        table.Operation("A", &Scheduled::A);
        table.Operation("B", &Scheduled::B);
        table.Operation("C", &Scheduled::C);
        table.Operation("CancelC", &Scheduled::CancelC);
    }

    int resumes = 0;
};

class InvocationOrderTest : public testing_support::EngineFixture {
protected:
    InvocationOrderTest() {
        TypeRegistry::Global().Add<Scheduled>("StepListsScheduled");
        gCalls.clear();
    }
};

TEST_F(InvocationOrderTest, DueInvocationsRunEarliestFirstAndCancelsTakeEffectAtOnce) {
    Scheduled& owner = GameObject::Create("o").AddComponent<Scheduled>();
    owner.Invoke("A", 0.3f);
    owner.Invoke("B", 0.1f);
    owner.Invoke("CancelC", 0.2f);
    owner.Invoke("C", 0.25f);  // cancelled by CancelC in the same frame, before its turn
    EXPECT_TRUE(owner.IsInvoking("C"));
    // One frame makes all four due. By time they are B (0.1), CancelC (0.2), C (0.25) and A (0.3);
    // CancelC removes C without logging anything, which leaves B, A.
    Tick(0.5);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"B", "A"}));
    EXPECT_FALSE(owner.IsInvoking());
}

// Each step changes which operations are pending; IsInvoking must answer exactly after it, whether the change
// fell on the most recently invoked operation or one behind it.
TEST_F(InvocationOrderTest, IsInvokingStaysExactThroughCancelFireAndDestroy) {
    struct Step {
        const char* what;
        void (*act)(Scheduled&);
        double tick;          // seconds of one frame run after it, 0 for none
        const char* pending;  // the operations still invoking afterwards, of "ABC"
    };
    // The steps build on one another and can't be reordered. For example, the first 0.15 s frame
    // fires A, due at 0.1, but not B, due at 5; the C invoked after that is due 0.1 s later and
    // fires in the next 0.15 s frame.
    const Step steps[] = {
        {"invoke three",
         [](Scheduled& s) {
             s.Invoke("A", 0.1f);
             s.InvokeRepeating("B", 5.0f, 1.0f);
             s.Invoke("C", 0.2f);
         },
         0.0, "ABC"},
        {"cancel the latest", [](Scheduled& s) { s.CancelInvoke("C"); }, 0.0, "AB"},
        {"the earliest fires", [](Scheduled&) {}, 0.15, "B"},
        {"invoke one again, latest", [](Scheduled& s) { s.Invoke("C", 0.1f); }, 0.0, "BC"},
        {"cancel one behind the latest", [](Scheduled& s) { s.CancelInvoke("B"); }, 0.0, "C"},
        {"the latest fires", [](Scheduled&) {}, 0.15, ""},
        {"a repeat fires and stays",
         [](Scheduled& s) {
             // Due at once and then every 0.1 s, so the 0.05 s frame fires it and the next repeat
             // is still pending.
             s.InvokeRepeating("A", 0.0f, 0.1f);
             s.Invoke("B", 10.0f);
         },
         0.05, "AB"},
        {"cancel all", [](Scheduled& s) { s.CancelInvoke(); }, 0.0, ""},
    };
    Scheduled& owner = GameObject::Create("o").AddComponent<Scheduled>();
    Scheduled& other = GameObject::Create("other").AddComponent<Scheduled>();
    // The frames of this test add up to 0.85 s, so this stays pending throughout and would reveal
    // an answer that mixes up owners.
    other.Invoke("A", 100.0f);
    for (const Step& step : steps) {
        step.act(owner);
        if (step.tick > 0.0) {
            Tick(step.tick);
        }
        // Built in the order A, B, C, so the `pending` strings in the table must be written in
        // that order too.
        std::string pending;
        for (const char* name : {"A", "B", "C"}) {
            if (owner.IsInvoking(name)) {
                pending += name;
            }
        }
        EXPECT_EQ(pending, step.pending) << step.what;
        EXPECT_EQ(owner.IsInvoking(), !pending.empty()) << step.what;
        EXPECT_FALSE(owner.IsInvoking("CancelC")) << step.what;
    }
    // A destroyed owner's invocations go with it and never fire; the other owner's answer stays.
    owner.Invoke("A", 0.1f);
    // A was due within the next frame, so an empty log shows that it went with its owner. `owner`
    // is dangling from here on.
    Object::DestroyImmediate(&owner.GetGameObject());
    gCalls.clear();
    Tick(0.5);
    EXPECT_TRUE(gCalls.empty());
    EXPECT_TRUE(other.IsInvoking("A"));
    EXPECT_FALSE(other.IsInvoking("B"));
}

TEST_F(InvocationOrderTest, ManyOwnersKeepTheirOwnInvocationsAndRoutines) {
    std::vector<Scheduled*> owners;
    for (int i = 0; i < 200; ++i) {
        Scheduled& owner = GameObject::Create("o").AddComponent<Scheduled>();
        owner.InvokeRepeating("B", 10.0f, 1.0f);
        owner.StartRoutine(owner.Forever());
        owners.push_back(&owner);
    }
    owners[5]->CancelInvoke("B");
    owners[6]->StopAllRoutines();
    Object::DestroyImmediate(&owners[7]->GetGameObject());
    EXPECT_FALSE(owners[5]->IsInvoking("B"));
    EXPECT_TRUE(owners[6]->IsInvoking("B"));
    // 200 routines less the one stopped and the one destroyed. Cancelling B on owner 5 leaves its
    // routine running, just as stopping the routines of owner 6 leaves its B pending.
    EXPECT_EQ(GetWorld().GetRunningRoutineCount(), 198u);

    Tick();
    Tick();
    EXPECT_EQ(owners[0]->resumes, 3);
    // Stopped before the first frame, so only the run made by StartRoutine itself was counted.
    EXPECT_EQ(owners[6]->resumes, 1);
    // Unlike DestroyImmediate, Destroy is deferred, so a frame has to pass before the routine
    // count drops to 197.
    Object::Destroy(&owners[0]->GetGameObject());
    Tick();
    EXPECT_EQ(GetWorld().GetRunningRoutineCount(), 197u);
}

}  // namespace
