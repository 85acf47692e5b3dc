/*
 * Steps a two-state animator controller, loaded from JSON text, one frame at a time and checks
 * which hooks each linked behaviour gets and in what order. The probes write into a list on the
 * owner component, which they reach through the link that Initialize sets up; a hook that comes
 * before that finds no owner and leaves no trace. The tests empty the list after each step, so an
 * expected list covers one frame and not the history.
 */
#include "addon/core/qvSceneLinkedSMB.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/anim/StateMachineBehaviourTable.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// The scene component the behaviours link to; it keeps what they report.
class LinkedOwner final : public Behaviour {
public:
    std::vector<std::string> calls;
};

// Writes each hook it gets as "label Hook" (the controller form as "label Hook+"), into its owner.
class LinkedProbe final : public qvSceneLinkedSMB<LinkedOwner> {
public:
    std::string label = "?";

    // The field name given here is the key the controller text uses under "fields"; that is how
    // each state's probe gets its own label.
    static void Describe(StateMachineBehaviourTable<LinkedProbe>& table) {
        table.Base<qvStateMachineBehaviour>();
        table.Field("label", &LinkedProbe::label);
    }

protected:
    void OnStart(Animator& /*animator*/) override { Write("Start"); }
    void OnSLStateEnter(Animator&, const AnimatorStateInfo&, int) override { Write("Enter"); }
    // The form with the playable is written down separately, so the expected lists also fix that
    // it follows the plain form.
    void OnSLStateEnter(Animator&, const AnimatorStateInfo&, int, const AnimatorControllerPlayable&) override {
        Write("Enter+");
    }
    void OnSLStatePostEnter(Animator&, const AnimatorStateInfo&, int) override { Write("PostEnter"); }
    void OnSLStateNoTransitionUpdate(Animator&, const AnimatorStateInfo&, int) override { Write("Update"); }
    void OnSLStatePreExit(Animator&, const AnimatorStateInfo&, int) override { Write("PreExit"); }
    void OnSLStatePreExit(Animator&, const AnimatorStateInfo&, int, const AnimatorControllerPlayable&) override {
        Write("PreExit+");
    }
    void OnSLTransitionToStateUpdate(Animator&, const AnimatorStateInfo&, int) override { Write("To"); }
    void OnSLTransitionFromStateUpdate(Animator&, const AnimatorStateInfo&, int) override { Write("From"); }
    void OnSLStateExit(Animator&, const AnimatorStateInfo&, int) override { Write("Exit"); }

private:
    void Write(const char* hook) {
        // Null until Initialize has linked the probe, which covers the step MakeLinked takes
        // before any test can link it.
        if (LinkedOwner* owner = behaviour.Resolve()) {
            owner->calls.push_back(fmt::format("{} {}", label, hook));
        }
    }
};

// Idle loops; "Go" fades to Attack over 0.05 s (three frames of 1/60 s).
constexpr std::string_view kController = R"({
  "parameters": [{"name": "Go", "type": "trigger"}],
  "layers": [{"name": "Base", "states": [
      {"name": "Idle", "length": 1, "loop": true,
       "behaviours": [{"type": "LinkedProbe", "fields": {"label": "Idle"}}]},
      {"name": "Attack", "length": 1, "loop": true,
       "behaviours": [{"type": "LinkedProbe", "fields": {"label": "Attack"}}]}
    ], "transitions": [
      {"from": "Idle", "to": "Attack", "duration": 0.05, "conditions": [{"parameter": "Go", "mode": "If"}]}
    ]}]})";

class qvSceneLinkedSMBTest : public testing_support::EngineFixture {
protected:
    // Has to happen before the controller text is loaded, because the text names the behaviour by
    // this string.
    qvSceneLinkedSMBTest() { StateMachineBehaviour::Register<LinkedProbe>("LinkedProbe"); }

    Animator& MakeLinked() {
        std::string error;
        std::unique_ptr<AnimatorController> controller =
            AnimatorControllerLoader::LoadText(kController, "Linked.json", error);
        // EXPECT and not ASSERT: the fatal form returns without a value, which does not compile in
        // a function returning a reference.
        EXPECT_NE(controller, nullptr) << error;
        Ref<AnimatorController> asset = Ref<AnimatorController>(&Assets::Add("LinkedTest", std::move(controller)));
        GameObject& object = GameObject::Create("Linked");
        owner_ = &object.AddComponent<LinkedOwner>();
        Animator& animator = object.AddComponent<Animator>();
        animator.SetController(asset);
        Tick();  // the controller's behaviours exist from the first step
        return animator;
    }

    // Hands out the list and leaves an empty one behind, so the next call returns just what was
    // written in between.
    std::vector<std::string> TakeCalls() { return std::exchange(owner_->calls, {}); }

    LinkedOwner* owner_ = nullptr;
};

using Calls = std::vector<std::string>;

// With a fade of 0.05 s and steps of 1/60 s, the trigger's own frame enters Attack, the next three
// frames carry the From/To pair, and the third of them ends the fade with Idle's exit.
TEST_F(qvSceneLinkedSMBTest, TurnsTheAnimatorsCallbacksIntoEntryTransitionAndExitHooks) {
    Animator& animator = MakeLinked();
    qvSceneLinkedSMB<LinkedOwner>::Initialize(animator, *owner_);
    // No step lies between Initialize and this check, so the Start hooks come from Initialize
    // itself, also for Attack, which has not been entered yet.
    EXPECT_EQ(TakeCalls(), (Calls{"Idle Start", "Attack Start"})) << "every linked behaviour, in animator order";

    // Idle is already the current state, so playing it again leaves it first and then enters it.
    animator.Play("Idle", 0, 0.0f);
    Tick();
    EXPECT_EQ(TakeCalls(), (Calls{"Idle Exit", "Idle Enter", "Idle Enter+", "Idle PostEnter"}))
        << "entered without a transition: post-enter on the first update, and nothing else";
    Tick();
    EXPECT_EQ(TakeCalls(), (Calls{"Idle Update"}));

    animator.SetTrigger("Go");
    Tick();
    EXPECT_EQ(TakeCalls(), (Calls{"Idle Update", "Attack Enter", "Attack Enter+"}));
    Tick();
    EXPECT_EQ(TakeCalls(), (Calls{"Idle PreExit", "Idle PreExit+", "Idle From", "Attack To"}));
    Tick();
    EXPECT_EQ(TakeCalls(), (Calls{"Idle From", "Attack To"})) << "pre-exit once per entry";
    Tick();
    EXPECT_EQ(TakeCalls(), (Calls{"Idle From", "Attack To", "Idle Exit"})) << "the fade ends in this frame";
    // Attack was entered four steps earlier, but its post-enter waits until the fade is over.
    Tick();
    EXPECT_EQ(TakeCalls(), (Calls{"Attack PostEnter"}));

    // Re-entered straight from itself, a state starts a fresh cycle.
    animator.Play("Attack", 0, 0.0f);
    Tick();
    EXPECT_EQ(TakeCalls(), (Calls{"Attack Exit", "Attack Enter", "Attack Enter+", "Attack PostEnter"}));
}

TEST_F(qvSceneLinkedSMBTest, AnInactiveAnimatorObjectGetsNoUpdateHooks) {
    Animator& animator = MakeLinked();
    qvSceneLinkedSMB<LinkedOwner>::Initialize(animator, *owner_);
    TakeCalls();
    LinkedProbe* idle = animator.GetBehaviours<LinkedProbe>().front();
    const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);

    animator.GetGameObject().SetActive(false);
    idle->isFirstFrame = false;
    // Called by hand, because the point is how the behaviour itself answers for an inactive
    // object, whatever the animator would do. The first-frame flag, cleared above, must come
    // through unchanged.
    idle->OnStateUpdate(animator, info, 0, AnimatorControllerPlayable{Ref<Animator>(&animator)});
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_FALSE(idle->isFirstFrame);
}

}  // namespace
