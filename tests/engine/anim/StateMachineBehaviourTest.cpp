/*
 * Checks when state behaviours are called and how they are created and filled from controller
 * data. StepRecorder writes a line per callback into the Journal on the animator's object, and the
 * order tests compare that whole list, frame numbers included. ControllerFormRecorder counts the
 * callbacks that also receive the controller. The fixture registers these classes by name before a
 * controller that mentions them is loaded, and the Journal must be attached before the first
 * frame, because the first Enter is reported there.
 */
#include "tests/engine/anim/AnimTestRig.h"

#include "engine/anim/StateMachineBehaviourTable.h"

#include <gtest/gtest.h>

using namespace engine;
using anim_test::AnimatorFixture;

namespace {

using Steps = std::vector<std::string>;

// Collects what the state behaviours of its object report.
class Journal final : public Behaviour {
public:
    Steps steps;
};

// Reports enter, update and exit with its label, the frame, and whether its state was the fade's source ("from")
// or destination ("to") at the time.
class StepRecorder : public StateMachineBehaviour {
public:
    std::string label = "?";
    // Describe does not list this member, so controller data cannot set it; it counts calls for
    // the tests to read.
    int updates = 0;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override {
        Write(animator, "Enter", info, layer);
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer) override {
        ++updates;
        Write(animator, "Update", info, layer);
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) override {
        Write(animator, "Exit", info, layer);
    }

    // Maps the names allowed under "fields" in the controller data to members. A name not listed
    // here is refused when the fields are read.
    static void Describe(StateMachineBehaviourTable<StepRecorder>& table) {
        table.Field("label", &StepRecorder::label);
    }

private:
    // Builds entries such as "dash Enter to@3", or "idle Update@1" when no fade is running. The
    // animator's object must carry a Journal, since the pointer is used directly.
    void Write(Animator& animator, const char* step, const AnimatorStateInfo& info, int layer) {
        std::string role;
        if (animator.IsInTransition(layer)) {
            // States are told apart by full path, so the role is only meaningful when a fade joins
            // two different states.
            bool isNext = animator.GetNextAnimatorStateInfo(layer).fullPathHash == info.fullPathHash;
            role = isNext ? " to" : " from";
        }
        animator.GetComponent<Journal>()->steps.push_back(
            fmt::format("{} {}{}@{}", label, step, role, Time::frameCount()));
    }
};

// Written the way a behaviour that seals the plain callbacks is: only the forms with the controller are open.
class ControllerFormRecorder final : public StateMachineBehaviour {
public:
    // Sealed and empty, so enters can only rise through the overload with the controller below.
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) final {}
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int, const AnimatorControllerPlayable& c) override {
        ++enters;
        // The controller handed to the callback must point back at the animator that made the
        // call.
        sawItsAnimator = c.animator == Ref<Animator>(animator);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int, const AnimatorControllerPlayable&) override { ++exits; }
    int enters = 0;
    int exits = 0;
    bool sawItsAnimator = false;
};

class StateMachineBehaviourTest : public AnimatorFixture {
protected:
    // GoogleTest constructs the fixture before each test body, so the names are known by the time
    // the JSON is read.
    StateMachineBehaviourTest() {
        TypeRegistry::Global().Add<Journal>("Journal");
        StateMachineBehaviour::Register<StepRecorder>("StepRecorder");
        StateMachineBehaviour::Register<ControllerFormRecorder>("ControllerFormRecorder");
    }

    // The Journal is added after the animator exists but before a frame has run, which is early
    // enough for the first Enter.
    Animator& MakeWithJournal(std::string_view controllerJson) {
        Animator& animator = MakeAnimated(LoadController(controllerJson));
        animator.GetGameObject().AddComponent<Journal>();
        return animator;
    }
    static Steps& StepsOf(const Animator& animator) { return animator.GetComponent<Journal>()->steps; }
};

// Idle is listed first and is where the layer starts. Dash has no transition out, so tests leave
// it with Play. At 0.125 s a frame the fade takes two steps. A behaviour without fields can be
// listed by its bare type name.
constexpr std::string_view kTwoStates = R"({
  "parameters": [{"name": "Go", "type": "trigger"}],
  "layers": [{"name": "Base", "states": [
    {"name": "Idle", "length": 1, "loop": true,
     "behaviours": [{"type": "StepRecorder", "fields": {"label": "idle"}}]},
    {"name": "Dash", "length": 1,
     "behaviours": [{"type": "StepRecorder", "fields": {"label": "dash"}}, "ControllerFormRecorder"]}],
   "transitions": [{"from": "Idle", "to": "Dash", "duration": 0.25,
                    "conditions": [{"parameter": "Go", "mode": "If"}]}]}]})";

TEST_F(StateMachineBehaviourTest, EnterUpdateAndExitComeInOrderThroughACrossFade) {
    Animator& animator = MakeWithJournal(kTwoStates);
    RunFrames(2, 0.125);
    animator.SetTrigger("Go");
    // "idle Exit@5" has no role because the fade is already over when Exit is called, while both
    // updates of that frame still ran inside it.
    RunFrames(4, 0.125);

    // Frame 3 starts the 0.25 s fade after its updates; frames 4 and 5 play both states; the fade ends in 5.
    EXPECT_EQ(StepsOf(animator), (Steps{
                                     "idle Enter@1",
                                     "idle Update@1",
                                     "idle Update@2",
                                     "idle Update@3",
                                     "dash Enter to@3",
                                     "idle Update from@4",
                                     "dash Update to@4",
                                     "idle Update from@5",
                                     "dash Update to@5",
                                     "idle Exit@5",
                                     "dash Update@6",
                                 }));
}

TEST_F(StateMachineBehaviourTest, PlaySwitchesByExitingThenEntering) {
    Animator& animator = MakeWithJournal(kTwoStates);
    RunFrames(1, 0.125);
    animator.Play("Dash");
    // Unlike a transition, Play switches before the updates, so Dash is entered and updated in the
    // same frame. There is no fade, so the entries carry no role.
    RunFrames(1, 0.125);
    animator.Play("Dash", 0, 0.0f);  // restarts the state: a fresh exit and enter
    RunFrames(1, 0.125);

    EXPECT_EQ(StepsOf(animator), (Steps{
                                     "idle Enter@1",
                                     "idle Update@1",
                                     "idle Exit@2",
                                     "dash Enter@2",
                                     "dash Update@2",
                                     "dash Exit@3",
                                     "dash Enter@3",
                                     "dash Update@3",
                                 }));
}

TEST_F(StateMachineBehaviourTest, BothFormsOfEachCallbackAreCalledOnce) {
    Animator& animator = MakeWithJournal(kTwoStates);
    RunFrames(1, 0.125);
    animator.Play("Dash");
    RunFrames(1, 0.125);
    // Leaving Dash gives it its one exit. Idle has no ControllerFormRecorder, so neither count is
    // touched by Idle's own callbacks.
    animator.Play("Idle");
    RunFrames(1, 0.125);

    auto* recorder = animator.FindBehaviour<ControllerFormRecorder>();
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->enters, 1);
    EXPECT_EQ(recorder->exits, 1);
    EXPECT_TRUE(recorder->sawItsAnimator);
}

TEST_F(StateMachineBehaviourTest, EachAnimatorHasItsOwnInstancesWithTheDataFields) {
    // Both animators share one controller, so any state kept in the controller rather than per
    // animator would show up as equal pointers or mixed counts.
    Ref<AnimatorController> controller = LoadController(kTwoStates);
    Animator& first = MakeAnimated(controller, "First");
    Animator& second = MakeAnimated(controller, "Second");
    first.GetGameObject().AddComponent<Journal>();
    second.GetGameObject().AddComponent<Journal>();

    // The instances exist before the first frame, in the order of the states in the data: Idle's
    // recorder, then Dash's.
    std::vector<StepRecorder*> firsts = first.GetBehaviours<StepRecorder>();
    std::vector<StepRecorder*> seconds = second.GetBehaviours<StepRecorder>();
    ASSERT_EQ(firsts.size(), 2u);
    ASSERT_EQ(seconds.size(), 2u);
    EXPECT_EQ(firsts[0]->label, "idle");
    EXPECT_EQ(firsts[1]->label, "dash");
    EXPECT_NE(firsts[0], seconds[0]);
    // Asking for the base class returns all three: two StepRecorders and the
    // ControllerFormRecorder.
    EXPECT_EQ(first.GetBehaviours<StateMachineBehaviour>().size(), 3u);
    EXPECT_EQ(firsts[0]->GetTypeName(), "StepRecorder");

    // Requested before the first frame, so Dash gets the updates of all three frames. The second
    // animator is not touched and spends them in Idle.
    first.Play("Dash");
    RunFrames(3, 0.125);
    EXPECT_EQ(firsts[0]->updates, 0) << "Idle left before its first update";
    EXPECT_EQ(firsts[1]->updates, 3);
    EXPECT_EQ(seconds[0]->updates, 3);
    EXPECT_EQ(seconds[1]->updates, 0);
}

TEST_F(StateMachineBehaviourTest, RegistryMakesRegisteredClassesAndRefusesUnknownOnes) {
    EXPECT_TRUE(StateMachineBehaviour::IsRegistered("StepRecorder"));
    EXPECT_FALSE(StateMachineBehaviour::IsRegistered("Nobody"));
    EXPECT_EQ(StateMachineBehaviour::Create("Nobody"), nullptr);

    std::unique_ptr<StateMachineBehaviour> made = StateMachineBehaviour::Create("StepRecorder");
    ASSERT_NE(made, nullptr);
    FieldContext context;
    EXPECT_TRUE(StateMachineBehaviour::TryReadFields(*made, Value(Value::Members{{"label", Value("x")}}), context));
    // The cast is valid because the object was created under StepRecorder's registered name.
    EXPECT_EQ(static_cast<StepRecorder&>(*made).label, "x");
    // The misspelled name is deliberate: an unknown field must fail and be named in the error, not
    // be skipped.
    EXPECT_FALSE(StateMachineBehaviour::TryReadFields(*made, Value(Value::Members{{"lable", Value("x")}}), context));
    EXPECT_NE(context.error.find("no field 'lable'"), std::string::npos) << context.error;
    // A number is not accepted for a text field. The context is reused, but the earlier error
    // spells the name 'lable', so the check below can only match a message from this call.
    EXPECT_FALSE(StateMachineBehaviour::TryReadFields(*made, Value(Value::Members{{"label", Value(3)}}), context));
    EXPECT_NE(context.error.find("field 'label'"), std::string::npos) << context.error;
}

}  // namespace
