/*
 * Drives an Animator through JSON controllers and checks what it reports after a known number of
 * fixed time steps. A typical test builds the hero, sets parameters or requests a state, calls
 * RunFrames and reads the state info back, because parameters and requests take effect during a
 * step. Expected times are frames times step length, divided by the state's length. The step is
 * 0.125 s, which binary floating point holds exactly, so eight steps make exactly 1.0 and an exit
 * time or fade end falls on a predictable frame. Tests that loop over cases destroy the object and
 * clear the assets before they build the next hero.
 */
#include "tests/engine/anim/AnimTestRig.h"

#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace engine;
using anim_test::AnimatorFixture;

namespace {

// A hero: idle loops; "Jump" (trigger) leaves for Jump, which returns to Idle at its end with a 0.25 s fade;
// "Crouch" (bool) holds Crouch while set; any state goes to Hit on "Hit".
constexpr std::string_view kHeroController = R"({
  "parameters": [
    {"name": "Jump", "type": "trigger"},
    {"name": "Crouch", "type": "bool"},
    {"name": "Hit", "type": "trigger"},
    {"name": "Speed", "type": "float", "default": 0.5},
    {"name": "Combo", "type": "int", "default": 2}
  ],
  "layers": [
    {"name": "Base", "states": [
      {"name": "Idle", "tag": "Calm", "length": 2, "loop": true},
      {"name": "Jump", "tag": "Air", "length": 1},
      {"name": "Crouch", "length": 1, "loop": true},
      {"name": "Hit", "length": 0.5}
    ], "transitions": [
      {"from": "Any", "to": "Hit", "conditions": [{"parameter": "Hit", "mode": "If"}], "canTransitionToSelf": false},
      {"from": "Idle", "to": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}]},
      {"from": "Jump", "to": "Idle", "exitTime": 1, "duration": 0.25},
      {"from": "Idle", "to": "Crouch", "conditions": [{"parameter": "Crouch", "mode": "If"}]},
      {"from": "Crouch", "to": "Idle", "conditions": [{"parameter": "Crouch", "mode": "IfNot"}]},
      {"from": "Hit", "to": "Idle", "exitTime": 1}
    ]},
    {"name": "Arms", "weight": 0.25, "ikPass": false, "states": [{"name": "Rest", "length": 1, "loop": true}]}
  ]})";

// Adds the shared hero and a readable state name to the base fixture. CurrentName looks at layer 0
// alone, so tests of the Arms layer ask the animator directly.
class AnimatorTest : public AnimatorFixture {
protected:
    Animator& MakeHero() { return MakeAnimated(LoadController(kHeroController, "HeroAnimator")); }

    // During a fade the current state is still the source, so this gives "Idle" partway through a
    // fade from Idle to Jump. It returns a std::string so that EXPECT_EQ compares text; two const
    // char* would be compared as pointers.
    static std::string CurrentName(const Animator& animator) {
        AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
        // A state added to the hero's base layer must be listed here too, or it comes back as "?".
        for (const char* name : {"Idle", "Jump", "Crouch", "Hit"}) {
            if (info.IsName(name)) {
                return name;
            }
        }
        return "?";
    }
};

TEST_F(AnimatorTest, StateInfoDescribesThePlayingState) {
    Animator& animator = MakeHero();
    // Read before a frame has run: the layer already stands in Idle, the first state listed, at
    // time 0.
    AnimatorStateInfo before = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(before.IsName("Idle"));
    EXPECT_EQ(before.normalizedTime, 0.0f);

    RunFrames(5, 0.125);  // 0.625 s of a 2 s loop
    AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    // A state answers to its bare name and to the name with its layer in front; the two have
    // separate hashes, checked below.
    EXPECT_TRUE(info.IsName("Base.Idle"));
    EXPECT_FALSE(info.IsName("Jump"));
    EXPECT_TRUE(info.IsTag("Calm"));
    EXPECT_FALSE(info.IsTag("Air"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base.Idle"));
    // normalizedTime counts lengths of the state, not seconds: 0.625 / 2 = 0.3125.
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.3125f);
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    EXPECT_FLOAT_EQ(info.speed, 1.0f);
    EXPECT_TRUE(info.loop);
    EXPECT_FALSE(animator.IsInTransition(0));
    // Outside a fade there is no next state, and its info carries hash 0.
    EXPECT_EQ(animator.GetNextAnimatorStateInfo(0).fullPathHash, 0);

    std::vector<AnimatorClipInfo> clips = animator.GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 1u);
    ASSERT_TRUE(clips[0].clip.IsValid());
    EXPECT_EQ(clips[0].clip->GetName(), "Idle");
    EXPECT_FLOAT_EQ(clips[0].clip->length, 2.0f);
    EXPECT_FLOAT_EQ(clips[0].weight, 1.0f);

    RunFrames(12, 0.125);  // past one loop: the count goes on
    // 17 frames make 2.125 s, and 2.125 / 2 = 1.0625. The whole part counts finished loops and the
    // fraction is the place in the current one.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0625f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(1).IsName("Arms.Rest"));
}

TEST_F(AnimatorTest, TriggerStartsATransitionAndIsConsumed) {
    Animator& animator = MakeHero();
    RunFrames(2, 0.125);
    animator.SetTrigger("Jump");
    // GetBool reads triggers as well, which lets a test see whether one is still waiting.
    EXPECT_TRUE(animator.GetBool("Jump"));

    RunFrames(1, 0.125);
    EXPECT_EQ(CurrentName(animator), "Jump");
    EXPECT_FALSE(animator.GetBool("Jump"));
    // The step advances Idle first and takes the transition after that, so Jump begins at 0 and
    // gets none of this frame's time. Play behaves differently: it switches before the time is
    // added.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

    // Jump runs its second to the exit time, then fades back to Idle over 0.25 s.
    RunFrames(8, 0.125);
    // The eighth step brings Jump to exactly 1.0, its exit time, and the fade starts in that same
    // frame with Jump still current.
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Idle"));
    RunFrames(1, 0.125);
    EXPECT_TRUE(animator.IsInTransition(0));
    std::vector<AnimatorClipInfo> next = animator.GetNextAnimatorClipInfo(0);
    ASSERT_EQ(next.size(), 1u);
    // One step into the fade, the destination's clip has 0.125 / 0.25 = 0.5 of the weight.
    EXPECT_FLOAT_EQ(next[0].weight, 0.5f);
    // The second step completes the fade. Idle has by then played 2 x 0.125 s = 0.25 s of its 2 s,
    // hence the 0.125 expected below.
    RunFrames(1, 0.125);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_EQ(CurrentName(animator), "Idle");
    // Idle kept its own time through the fade.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f);

    // The trigger was used up: Idle stays.
    RunFrames(4, 0.125);
    EXPECT_EQ(CurrentName(animator), "Idle");
}

TEST_F(AnimatorTest, BoolHoldsAStateWhileSetAndTriggerWaitsForAStateThatUsesIt) {
    Animator& animator = MakeHero();
    RunFrames(1, 0.125);
    animator.SetBool("Crouch", true);
    // The first of these frames enters Crouch; the other two show that it stays there while the
    // bool is set.
    RunFrames(3, 0.125);
    EXPECT_EQ(CurrentName(animator), "Crouch");

    // Crouch has no transition on Jump: the trigger stays set until Idle can use it.
    animator.SetTrigger("Jump");
    RunFrames(3, 0.125);
    EXPECT_EQ(CurrentName(animator), "Crouch");
    EXPECT_TRUE(animator.GetBool("Jump"));

    animator.SetBool("Crouch", false);
    // One step takes one transition here: this frame goes back to Idle, and the next lets Idle use
    // the trigger that has been waiting.
    RunFrames(1, 0.125);
    EXPECT_EQ(CurrentName(animator), "Idle");
    RunFrames(1, 0.125);
    EXPECT_EQ(CurrentName(animator), "Jump");
    EXPECT_FALSE(animator.GetBool("Jump"));

    // Resetting a trigger that is not set changes nothing. The reset after the set withdraws the
    // trigger before a step can see it, so the transition from Any to Hit does not fire.
    animator.ResetTrigger("Hit");
    animator.SetTrigger("Hit");
    animator.ResetTrigger("Hit");
    RunFrames(2, 0.125);
    EXPECT_EQ(CurrentName(animator), "Jump");
}

TEST_F(AnimatorTest, AnyStateTransitionLeavesEveryStateButNotItsOwnTarget) {
    Animator& animator = MakeHero();
    RunFrames(1, 0.125);
    animator.SetBool("Crouch", true);
    RunFrames(1, 0.125);
    // No transition leads from Crouch to Hit by name, so reaching Hit from here depends on the
    // "Any" entry.
    ASSERT_EQ(CurrentName(animator), "Crouch");

    animator.SetTrigger("Hit");
    RunFrames(1, 0.125);
    EXPECT_EQ(CurrentName(animator), "Hit");
    animator.SetTrigger("Hit");
    // Two steps are 0.25 s of Hit's 0.5 s, so its time reads 0.5. That is short of the exit time
    // of 1, which would send it back to Idle.
    RunFrames(2, 0.125);
    // Hit does not restart itself, so its time runs on and the trigger waits.
    EXPECT_EQ(CurrentName(animator), "Hit");
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_TRUE(animator.GetBool("Hit"));
}

TEST_F(AnimatorTest, PlayAndCrossFadeTakeEffectAtTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> act;
        const char* current;
        float currentTime;
        bool inTransition;
    };
    // A request is applied at the start of the step, before time is added, so the new state
    // already receives 0.125 s. Jump then reads 0.125 / 1 and Hit 0.125 / 0.5 = 0.25, while a
    // restarted Idle reads 0.125 / 2 = 0.0625 and an undisturbed one 0.625 / 2 = 0.3125. The
    // cross-fade lasts 0.5 x 2 s = 1 s, so after one step it is still running and Idle is still
    // current.
    const Case cases[] = {
        {"Play starts another state from its beginning, in the same step's time", [](Animator& a) { a.Play("Jump"); },
         "Jump", 0.125f, false},
        {"Play at a normalized time", [](Animator& a) { a.Play("Jump", 0, 0.5f); }, "Jump", 0.625f, false},
        {"Play of the playing state without a time lets it go on", [](Animator& a) { a.Play("Idle"); }, "Idle", 0.3125f,
         false},
        {"Play of the playing state at 0 restarts it", [](Animator& a) { a.Play("Idle", 0, 0.0f); }, "Idle", 0.0625f,
         false},
        {"Play by full path and hash", [](Animator& a) { a.Play(Animator::StringToHash("Base.Hit"), 0); }, "Hit", 0.25f,
         false},
        {"the last request of a frame wins",
         [](Animator& a) {
             // The second Play replaces the first before the step, so Hit starts directly from
             // Idle.
             a.Play("Jump");
             a.Play("Hit");
         },
         "Hit", 0.25f, false},
        {"CrossFade over half of Idle's 2 s length", [](Animator& a) { a.CrossFade("Jump", 0.5f); }, "Idle", 0.3125f,
         true},
        {"CrossFadeInFixedTime of 0 switches at once", [](Animator& a) { a.CrossFadeInFixedTime("Jump", 0.0f); },
         "Jump", 0.125f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator& animator = MakeHero();
        RunFrames(4, 0.125);  // Idle at 0.25
        c.act(animator);
        EXPECT_EQ(CurrentName(animator), "Idle") << "nothing changes before the step";

        RunFrames(1, 0.125);
        EXPECT_EQ(CurrentName(animator), c.current);
        EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, c.currentTime);
        EXPECT_EQ(animator.IsInTransition(0), c.inTransition);
        // The object goes before the assets its animator plays from. The animator reference is
        // dead after this line, and the next case builds a new hero under the same controller
        // name.
        Object::DestroyImmediate(&animator.GetGameObject());
        Assets::Clear();
    }
}

TEST_F(AnimatorTest, CrossFadeDurationIsAFractionOfTheSourceOrSeconds) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> act;
        int framesInTransition;
    };
    // The counts leave out the step that applies the request, which already moves the fade on by
    // 0.125 s. A fade of 0.5 s needs four steps, so 3 remain; 0.25 s needs two, so 1 remains.
    // Started halfway, the 0.5 s fade has 0.25 s left, so again 1 remains.
    const Case cases[] = {
        {"normalized 0.25 of Idle's 2 s is 0.5 s", [](Animator& a) { a.CrossFade("Jump", 0.25f); }, 3},
        {"fixed 0.25 s", [](Animator& a) { a.CrossFadeInFixedTime("Jump", 0.25f); }, 1},
        {"fixed 0.5 s started halfway", [](Animator& a) { a.CrossFadeInFixedTime("Jump", 0.5f, 0, 0.0f, 0.5f); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator& animator = MakeHero();
        RunFrames(1, 0.125);
        c.act(animator);
        RunFrames(1, 0.125);
        int frames = 0;
        // The cap of 100 makes a fade that does not finish fail the count below instead of hanging
        // the test.
        while (animator.IsInTransition(0) && frames < 100) {
            RunFrames(1, 0.125);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesInTransition);
        EXPECT_EQ(CurrentName(animator), "Jump");
        Object::DestroyImmediate(&animator.GetGameObject());
        Assets::Clear();
    }
}

TEST_F(AnimatorTest, ParametersReadBackAndDampedFloatApproachesItsTarget) {
    Animator& animator = MakeHero();
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.5f);
    EXPECT_EQ(animator.GetInteger("Combo"), 2);
    EXPECT_EQ(animator.GetParameterCount(), 5);

    // Parameters can be addressed by name or by hash, and both must reach the same value; the
    // lines below mix the two forms.
    animator.SetFloat(Animator::StringToHash("Speed"), 3.0f);
    animator.SetInteger("Combo", 4);
    animator.SetBool("Crouch", true);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 3.0f);
    EXPECT_EQ(animator.GetInteger(Animator::StringToHash("Combo")), 4);
    EXPECT_TRUE(animator.GetBool("Crouch"));

    // The plain form sets the value at once, which gives the damped calls below a known start of
    // 0.
    animator.SetFloat("Speed", 0.0f);
    std::vector<float> values;
    for (int i = 0; i < 30; ++i) {
        // The target is 1, the damping time 0.1 s and the time step 0.02 s. The value moves during
        // the call itself, so no frames are run; 30 calls cover 0.6 s.
        animator.SetFloat("Speed", 1.0f, 0.1f, 0.02f);
        values.push_back(animator.GetFloat("Speed"));
    }
    for (std::size_t i = 1; i < values.size(); ++i) {
        EXPECT_GT(values[i], values[i - 1]) << "rises every call";
    }
    // Index 4 is the fifth call, at 5 x 0.02 s = 0.1 s, one damping time. The wide bounds only
    // require the value to be well under way and not yet there, whatever the exact curve.
    EXPECT_GT(values[4], 0.1f);
    EXPECT_LT(values[4], 0.9f);
    EXPECT_NEAR(values.back(), 1.0f, 0.02f);
    // Damping must approach the target from below without overshooting it.
    EXPECT_LE(values.back(), 1.0f);
}

TEST_F(AnimatorTest, MissingStatesLayersAndParametersWarnAndChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> act;
        const char* warning;
    };
    // The warnings are fragments of messages: some entries pin the method and object name at the
    // front, others only the part that names the missing or mistyped item.
    const Case cases[] = {
        {"unknown state", [](Animator& a) { a.Play("Fly"); }, "Animator.Play: 'Hero' has no state 'Fly'"},
        {"state on another layer", [](Animator& a) { a.Play("Rest", 0); }, "has no state 'Rest' on layer 0"},
        {"unknown hash", [](Animator& a) { a.CrossFade(12345, 0.1f); }, "has no state with hash 12345"},
        {"layer out of range", [](Animator& a) { a.CrossFadeInFixedTime("Idle", 0.1f, 5); }, "has no layer 5"},
        {"unknown float", [](Animator& a) { a.SetFloat("Sped", 1.0f); }, "has no parameter 'Sped'"},
        {"unknown trigger", [](Animator& a) { a.SetTrigger("Fly"); }, "Animator.SetTrigger: 'Hero' has no parameter"},
        {"a bool set as a float", [](Animator& a) { a.SetFloat("Crouch", 1.0f); }, "is a bool, not a float"},
        {"a trigger set as a bool", [](Animator& a) { a.SetBool("Jump", true); }, "is a trigger, not a bool"},
        {"a float read as an int", [](Animator& a) { (void)a.GetInteger("Speed"); }, "is a float, not a int"},
        {"state info of a missing layer",
         [](Animator& a) { EXPECT_EQ(a.GetCurrentAnimatorStateInfo(3).shortNameHash, 0); }, "has no layer 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator& animator = MakeHero();
        RunFrames(2, 0.125);
        // Clearing here ensures that the warning found below comes from this case's call and not
        // from building the hero.
        log().Clear();

        c.act(animator);
        // The step gives a wrongly accepted state request the chance to take effect, so the checks
        // below would catch it.
        RunFrames(1, 0.125);

        EXPECT_TRUE(log().HasWarning(c.warning)) << log().Dump();
        EXPECT_EQ(CurrentName(animator), "Idle");
        EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.5f);
        EXPECT_FALSE(animator.GetBool("Crouch"));
        EXPECT_FALSE(animator.GetBool("Jump"));
        Object::DestroyImmediate(&animator.GetGameObject());
        Assets::Clear();
    }
}

TEST_F(AnimatorTest, SpeedScalesTimeAndZeroPauses) {
    Animator& animator = MakeHero();
    animator.speed = 2.0f;
    RunFrames(2, 0.125);
    // Two steps at double speed are 2 x 0.125 x 2 = 0.5 s, a quarter of Idle's 2 s.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    animator.speed = 0.0f;
    RunFrames(4, 0.125);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    animator.SetEnabled(false);
    // Speed goes back to 1 so that only the disabled flag can be holding the time still.
    animator.speed = 1.0f;
    RunFrames(4, 0.125);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f) << "a disabled animator stands";
}

TEST_F(AnimatorTest, DeactivationResetsStateUnlessKept) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "reset");
        Animator& animator = MakeHero();
        animator.keepAnimatorStateOnDisable = keep;
        animator.SetBool("Crouch", true);
        RunFrames(3, 0.125);
        ASSERT_EQ(CurrentName(animator), "Crouch");

        // No frame runs between switching off and on or before the checks, so parameters and state
        // must already be reset, or kept, when the object is active again.
        animator.GetGameObject().SetActive(false);
        animator.GetGameObject().SetActive(true);

        EXPECT_EQ(animator.GetBool("Crouch"), keep);
        EXPECT_EQ(CurrentName(animator), keep ? "Crouch" : "Idle");
        Object::DestroyImmediate(&animator.GetGameObject());
        Assets::Clear();
    }
}

TEST_F(AnimatorTest, ExitTimeBelowOneOnALoopLeavesAtThatPointOfALoop) {
    // On a looping state an exit time of 0.5 comes round at 0.5, 1.5, 2.5 and so on. The
    // transition is taken in a step that reaches such a point while Stop is set, not at just any
    // later time.
    Animator& animator = MakeAnimated(LoadController(R"({
      "parameters": [{"name": "Stop", "type": "bool"}],
      "layers": [{"name": "Base", "states": [
        {"name": "Walk", "length": 1, "loop": true}, {"name": "Halt", "length": 1}],
       "transitions": [{"from": "Walk", "to": "Halt", "exitTime": 0.5,
                        "conditions": [{"parameter": "Stop", "mode": "If"}]}]}]})"));
    RunFrames(5, 0.125);  // Walk at 0.625: past this loop's exit point
    animator.SetBool("Stop", true);
    RunFrames(6, 0.125);  // up to 1.375: no exit point passed
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    RunFrames(1, 0.125);  // 1.5: the next loop's exit point
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Halt"));
}

TEST_F(AnimatorTest, LayerWeightsAndNamesReadBack) {
    Animator& animator = MakeHero();
    EXPECT_EQ(animator.GetLayerCount(), 2);
    EXPECT_EQ(animator.GetLayerName(1), "Arms");
    EXPECT_EQ(animator.GetLayerIndex("Arms"), 1);
    // An unknown layer name gives -1, which is not a valid index.
    EXPECT_EQ(animator.GetLayerIndex("Legs"), -1);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.25f);
    animator.SetLayerWeight(1, 0.75f);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.75f);
    // HasState searches only the given layer and accepts the hash of the bare name; Rest exists in
    // Arms alone.
    EXPECT_TRUE(animator.HasState(1, Animator::StringToHash("Rest")));
    EXPECT_FALSE(animator.HasState(0, Animator::StringToHash("Rest")));
}

TEST_F(AnimatorTest, StringToHashIsStableAndDistinguishesNames) {
    // The static_assert also requires the hash to work at compile time, so names can be hashed
    // into constants.
    static_assert(Animator::StringToHash("Idle") == Animator::StringToHash("Idle"));
    // FNV-1a of "a", a fixed point other builds and saved data can rely on.
    EXPECT_EQ(static_cast<std::uint32_t>(Animator::StringToHash("a")), 0xE40C292Cu);
    // The layer prefix is part of the hashed text, which is why state info carries a short and a
    // full hash.
    EXPECT_NE(Animator::StringToHash("Base.Idle"), Animator::StringToHash("Idle"));
    EXPECT_EQ(Animator::StringToHash(""), 0);
}

TEST_F(AnimatorTest, AControllerMadeInCodeMayHaveAnEmptyLayer) {
    auto controller = std::make_unique<AnimatorController>();
    AnimatorLayerDef empty;
    empty.name = "Empty";
    // The layer is checked while the test still owns the controller; the next line moves it into
    // the assets and leaves this pointer empty.
    ASSERT_TRUE(controller->AddLayer(empty).IsOk());
    Animator& animator = MakeAnimated(Assets::Add<AnimatorController>("Empty", std::move(controller)));
    RunFrames(2, 0.125);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).fullPathHash, 0);
    EXPECT_TRUE(animator.GetCurrentAnimatorClipInfo(0).empty());
    // The warning is raised by the call itself, so no step is needed before it is checked.
    animator.Play("Idle");
    ExpectWarning("has no state 'Idle'");
}

}  // namespace
