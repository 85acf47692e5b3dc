/*
 * Checks that controllers and clips described in JSON load into the right runtime data, and that
 * broken descriptions are refused with a message naming the faulty item. Most tests pass text to
 * the loader under the fixed name HeroAnimator.json, then look at the built controller or at the
 * fixture's log. A failed load shows up as a null result, an error string and logged lines, and
 * the table of bad files checks all three together. The asset test writes real files to a
 * temporary folder and points the global asset root at it, so the old root has to be put back at
 * the end. The last test skips JSON and builds a controller by direct calls.
 */
#include "engine/anim/AnimationClipLoader.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/anim/AnimatorHash.h"
#include "engine/anim/StateMachineBehaviourTable.h"
#include "engine/core/Assets.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// Both fields have defaults, so a test can tell a value read from JSON (targetTimeScale becomes
// 0.25) from one left alone (normalizedTime stays 0.5).
class TimeScaleMark final : public StateMachineBehaviour {
public:
    float normalizedTime = 0.5f;
    float targetTimeScale = 1.0f;
    // Ties the names used under "fields" in JSON to members. A name not listed here, such as
    // "speed" in the table of bad files, is refused with "has no field".
    static void Describe(StateMachineBehaviourTable<TimeScaleMark>& table) {
        table.Field("normalizedTime", &TimeScaleMark::normalizedTime);
        table.Field("targetTimeScale", &TimeScaleMark::targetTimeScale);
    }
};

// The pure virtual Mark means no instance can be made, although the class is registered by name
// like the other one. That keeps the "is abstract" error apart from the one for a name nobody
// registered.
class AbstractMark : public StateMachineBehaviour {
public:
    virtual void Mark() = 0;
};

class AnimatorControllerLoaderTest : public testing_support::EngineFixture {
protected:
    // gtest builds a new fixture for each test, so the same two names may be registered again and
    // again within one process. Registration has to come before a load, because a file that lists
    // an unknown behaviour is refused.
    AnimatorControllerLoaderTest() {
        StateMachineBehaviour::Register<TimeScaleMark>("TimeScaleMark");
        StateMachineBehaviour::Register<AbstractMark>("AbstractMark");
    }

    // The file name supplies both the controller's name, with the extension removed, and the
    // prefix of logged errors. The error string is dropped here, so callers read failures from the
    // log.
    std::unique_ptr<AnimatorController> Load(std::string_view json) {
        std::string error;
        return AnimatorControllerLoader::LoadText(json, "HeroAnimator.json", error);
    }
};

// The default state is the second one listed, so an index of 1 cannot come from falling back to
// the first. Locomotion gives its events out of order, 0.5 before 0.1, and the first transition
// starts from Any instead of a state. The second layer has no default state and no transitions,
// which is allowed.
constexpr std::string_view kFull = R"({
  "parameters": [
    {"name": "Speed", "type": "float", "default": 1.5},
    {"name": "Combo", "type": "int", "default": 3},
    {"name": "Grounded", "type": "bool", "default": true},
    {"name": "Punch", "type": "trigger"}
  ],
  "layers": [
    {"name": "Base Layer", "defaultState": "Locomotion", "states": [
      {"name": "Idle", "length": 2, "loop": true},
      {"name": "Locomotion", "tag": "Move", "clip": "Run", "length": 0.8, "speed": 1.2, "speedParameter": "Speed",
       "loop": true, "mirror": true,
       "events": [{"time": 0.5, "function": "FootStep", "argument": 1}, {"time": 0.1, "function": "FootStep"}],
       "behaviours": ["TimeScaleMark", {"type": "TimeScaleMark", "fields": {"targetTimeScale": 0.25}}]},
      {"name": "PushBackPunch", "length": 0.9,
       "events": [{"time": 0.9, "function": "DisableHandAndFootCollider", "argument": "done"}]}
    ], "transitions": [
      {"from": "Any", "to": "PushBackPunch", "duration": 0.1,
       "conditions": [{"parameter": "Punch", "mode": "If"}, {"parameter": "Combo", "mode": "Equals", "threshold": 0}]},
      {"from": "PushBackPunch", "to": "Locomotion", "exitTime": 0.95, "duration": 0.5, "fixedDuration": false},
      {"from": "Locomotion", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}]}
    ]},
    {"name": "Upper", "weight": 0.5, "ikPass": false, "states": [{"name": "Aim", "length": 1}]}
  ]})";

TEST_F(AnimatorControllerLoaderTest, AFullFileLoadsEveryPart) {
    std::unique_ptr<AnimatorController> controller = Load(kFull);
    ASSERT_NE(controller, nullptr) << log().Dump();
    EXPECT_EQ(controller->GetName(), "HeroAnimator");

    // Parameters keep the order of the file, so indexes 0 to 3 are Speed, Combo, Grounded and
    // Punch. Each kind of default has its own member, and which one counts depends on the type.
    const auto& parameters = controller->GetParameters();
    ASSERT_EQ(parameters.size(), 4u);
    EXPECT_EQ(parameters[0].type, AnimatorControllerParameterType::Float);
    EXPECT_FLOAT_EQ(parameters[0].defaultFloat, 1.5f);
    EXPECT_EQ(parameters[1].defaultInt, 3);
    EXPECT_TRUE(parameters[2].defaultBool);
    EXPECT_EQ(parameters[3].type, AnimatorControllerParameterType::Trigger);

    ASSERT_EQ(controller->GetLayerCount(), 2);
    const AnimatorControllerLayer& base = controller->GetLayers()[0];
    // State names are resolved to positions in the layer: Idle is 0, Locomotion 1 and
    // PushBackPunch 2. Transitions below use the same numbers.
    EXPECT_EQ(base.defaultState, 1);
    const AnimatorState& locomotion = base.states[1];
    EXPECT_EQ(locomotion.def.tag, "Move");
    EXPECT_FLOAT_EQ(locomotion.def.length, 0.8f);
    EXPECT_FLOAT_EQ(locomotion.def.speed, 1.2f);
    // The name in "speedParameter" becomes a position in the parameter list, where Speed is entry
    // 0.
    EXPECT_EQ(locomotion.speedParameterIndex, 0);
    EXPECT_TRUE(locomotion.def.loop);
    EXPECT_TRUE(locomotion.def.mirror);
    // The hashed path is the layer name, a dot and the state name, so states with the same name in
    // different layers have different paths.
    EXPECT_EQ(locomotion.fullPathHash, AnimatorHash("Base Layer.Locomotion"));
    ASSERT_TRUE(locomotion.clip.IsValid());
    EXPECT_EQ(locomotion.clip->GetName(), "Run");
    ASSERT_EQ(locomotion.clip->GetEvents().size(), 2u);
    EXPECT_FLOAT_EQ(locomotion.clip->GetEvents()[0].normalizedTime, 0.1f) << "events sorted by time";
    // The event with argument 1 was written first in the file but has the later time, 0.5, so
    // sorting moves it to index 1 with its argument still attached.
    EXPECT_EQ(locomotion.clip->GetEvents()[1].argument, Argument(1));
    // Arguments keep the kind of their JSON value: a whole number above, text here.
    EXPECT_EQ(base.states[2].clip->GetEvents()[0].argument, Argument(std::string("done")));
    ASSERT_EQ(locomotion.def.behaviours.size(), 2u);

    // Entry 0 is the bare class name, entry 1 the object form with "fields". The state stores only
    // definitions; CreateBehaviour makes an instance from one and hands ownership to the caller.
    std::string error;
    std::unique_ptr<StateMachineBehaviour> mark =
        AnimatorController::CreateBehaviour(locomotion.def.behaviours[1], error);
    ASSERT_NE(mark, nullptr) << error;
    // The cast relies on the definition naming TimeScaleMark, because the factory returns a
    // pointer to the base class.
    EXPECT_FLOAT_EQ(static_cast<TimeScaleMark&>(*mark).targetTimeScale, 0.25f);
    EXPECT_FLOAT_EQ(static_cast<TimeScaleMark&>(*mark).normalizedTime, 0.5f);

    ASSERT_EQ(base.transitions.size(), 3u);
    const AnimatorStateTransition& any = base.transitions[0];
    // Any is not looked up among the states; as a source it turns into a marker value.
    EXPECT_EQ(any.sourceState, AnimatorStateTransition::kAnyState);
    EXPECT_EQ(any.destinationState, 2);
    // Without an "exitTime" key there is no exit time, which is accepted here because the
    // transition has conditions. Leaving out "fixedDuration" gives true.
    EXPECT_FALSE(any.def.hasExitTime);
    EXPECT_TRUE(any.def.fixedDuration);
    EXPECT_EQ(any.def.conditions[1].mode, AnimatorConditionMode::Equals);
    const AnimatorStateTransition& back = base.transitions[1];
    EXPECT_TRUE(back.def.hasExitTime) << "an exit time given means it has one";
    EXPECT_FLOAT_EQ(back.def.exitTime, 0.95f);
    EXPECT_FALSE(back.def.fixedDuration);

    const AnimatorControllerLayer& upper = controller->GetLayers()[1];
    EXPECT_FLOAT_EQ(upper.def.weight, 0.5f);
    EXPECT_FALSE(upper.def.ikPass);
    // Four states give four clips. Locomotion's clip is listed under its "clip" name, Run, and
    // therefore cannot be found under the state's name.
    EXPECT_EQ(controller->GetAnimationClips().size(), 4u);
    EXPECT_TRUE(controller->FindClip("Run").IsValid());
    EXPECT_FALSE(controller->FindClip("Locomotion").IsValid());
}

TEST_F(AnimatorControllerLoaderTest, BadFilesYieldNothingAndNameTheItem) {
    auto layerWith = [](std::string_view states, std::string_view transitions = "[]") {
        return fmt::format(
            R"({{"parameters": [{{"name": "Go", "type": "trigger"}}, {{"name": "Speed", "type": "float"}}],
                               "layers": [{{"name": "Base", "states": {}, "transitions": {}}}]}})",
            states, transitions);
    };
    // Two valid states for the transition cases, so the states themselves cannot be the cause of
    // an error. Cases about names or durations also give an exit time of 1, which keeps the "needs
    // conditions or an exit time" rule out of the way.
    const std::string idle = R"([{"name": "Idle"}, {"name": "Run"}])";
    struct Case {
        const char* name;
        // Owns its text, because layerWith returns a temporary string that would be gone before
        // the loop runs. The other two members point at literals.
        std::string json;
        // A fragment to look for in the log, so details such as the column number can be left out.
        const char* error;
    };
    // The cases run from the whole text inwards: syntax and root object, parameters, layers,
    // states, events, behaviours, then transitions and conditions. 1e400 is too large because a
    // double ends near 1.8e308, and 600 nested arrays go past the limit of 512 levels. Any is
    // accepted only as a source, so as a target it fails like an unknown state. A transition
    // without "from" is reported as starting from Any.
    const Case cases[] = {
        {"malformed JSON", R"({"layers": [)", "AnimatorController 'HeroAnimator.json': malformed JSON"},
        // This one used to abort the game: the reader let the library's range error through.
        {"a number too large for a double", layerWith(R"([{"name": "Idle", "length": 1e400}])"),
         "malformed JSON at line 2, column"},
        {"nesting beyond the reader's limit",
         R"({"layers": [{"name": "B", "states": [{"name": "S", "events": )" + std::string(600, '[') +
             std::string(600, ']') + "}]}]}",
         "nested deeper than 512 levels"},
        {"not an object", "[1, 2]", "must be an object, found array"},
        {"no layers", R"({"parameters": []})", "\"layers\" must list at least one layer"},
        {"a parameter type nobody knows",
         R"({"parameters": [{"name": "X", "type": "vector"}], "layers": [{"name": "B", "states": [{"name": "S"}]}]})",
         "parameters[0] 'X': type 'vector' is not float, int, bool or trigger"},
        {"a parameter twice",
         R"({"parameters": [{"name": "X", "type": "int"}, {"name": "X", "type": "bool"}],
             "layers": [{"name": "B", "states": [{"name": "S"}]}]})",
         "parameters[1] 'X': parameter 'X' is declared twice"},
        {"a default of the wrong kind",
         R"({"parameters": [{"name": "X", "type": "bool", "default": 2}],
             "layers": [{"name": "B", "states": [{"name": "S"}]}]})",
         "parameters[0] 'X': \"default\" must be true or false"},
        {"a layer without states", R"({"layers": [{"name": "B", "states": []}]})",
         "layers[0] 'B': \"states\" must list at least one state"},
        {"a state without a name", layerWith(R"([{"length": 1}])"), "layers[0] 'Base' states[0]: \"name\" is missing"},
        {"a state twice", layerWith(R"([{"name": "Idle"}, {"name": "Idle"}])"),
         "layers[0] 'Base' states[1]: state 'Idle': declared twice in the layer"},
        {"a length of zero", layerWith(R"([{"name": "Idle", "length": 0}])"),
         "state 'Idle': length must be a number of seconds above 0, found 0"},
        {"a length that is text", layerWith(R"([{"name": "Idle", "length": "long"}])"),
         "layers[0] 'Base' states[0] 'Idle': \"length\" must be a number, found string"},
        {"an event outside 0..1", layerWith(R"([{"name": "Idle", "events": [{"time": 1.5, "function": "Hit"}]}])"),
         "states[0] 'Idle' events[0]: \"time\" is normalized and must be within 0..1, found 1.5"},
        {"an event without a function", layerWith(R"([{"name": "Idle", "events": [{"time": 0.5}]}])"),
         "events[0]: \"function\" is missing"},
        {"an event argument that is a list",
         layerWith(R"([{"name": "Idle", "events": [{"time": 0.5, "function": "Hit", "argument": [1]}]}])"),
         "\"argument\" must be an int, float, string or bool, found array"},
        {"a behaviour nobody registered", layerWith(R"([{"name": "Idle", "behaviours": ["NoSuchSMB"]}])"),
         "behaviour 'NoSuchSMB' is not a registered state behaviour class"},
        {"an abstract behaviour", layerWith(R"([{"name": "Idle", "behaviours": ["AbstractMark"]}])"),
         "behaviour 'AbstractMark' is abstract"},
        {"a behaviour field it does not have",
         layerWith(R"([{"name": "Idle", "behaviours": [{"type": "TimeScaleMark", "fields": {"speed": 2}}]}])"),
         "'TimeScaleMark' has no field 'speed'"},
        {"a speed parameter that is not a float", layerWith(R"([{"name": "Idle", "speedParameter": "Go"}])"),
         "speed parameter 'Go' is not a float parameter"},
        {"a default state that does not exist",
         R"({"layers": [{"name": "B", "defaultState": "Fly", "states": [{"name": "S"}]}]})",
         "layers[0] 'B': default state 'Fly' is not a state of layer 'B'"},
        {"a transition to nowhere", layerWith(idle, R"([{"from": "Idle", "to": "Fly", "exitTime": 1}])"),
         "transitions[0]: transition 'Idle' -> 'Fly': 'Fly' is not a state of layer 'Base'"},
        {"a transition from nowhere", layerWith(idle, R"([{"from": "Sleep", "to": "Run", "exitTime": 1}])"),
         "'Sleep' is not a state of layer 'Base'"},
        {"a transition to Any", layerWith(idle, R"([{"from": "Idle", "to": "Any", "exitTime": 1}])"),
         "'Any' is not a state of layer 'Base'"},
        {"a transition that can never go", layerWith(idle, R"([{"from": "Idle", "to": "Run"}])"),
         "transition 'Idle' -> 'Run': needs conditions or an exit time"},
        {"a negative duration", layerWith(idle, R"([{"from": "Idle", "to": "Run", "exitTime": 1, "duration": -1}])"),
         "duration must be 0 or more, found -1"},
        {"a condition on an unknown parameter",
         layerWith(idle, R"([{"to": "Run", "conditions": [{"parameter": "Jump", "mode": "If"}]}])"),
         "transition 'Any' -> 'Run': condition on unknown parameter 'Jump'"},
        {"a mode nobody knows",
         layerWith(idle, R"([{"to": "Run", "conditions": [{"parameter": "Go", "mode": "Maybe"}]}])"),
         "conditions[0]: mode 'Maybe' is not If, IfNot, Greater, Less, Equals or NotEqual"},
        {"a mode that does not fit the parameter",
         layerWith(idle, R"([{"to": "Run", "conditions": [{"parameter": "Speed", "mode": "If"}]}])"),
         "condition mode If does not apply to parameter 'Speed'"},
        {"Equals on a float",
         layerWith(idle,
                   R"([{"to": "Run", "conditions": [{"parameter": "Speed", "mode": "Equals", "threshold": 1}]}])"),
         "condition mode Equals does not apply to parameter 'Speed'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Calls the loader directly instead of using Load, because the returned string is checked
        // too. That string gives the general verdict on the file, while the log names the item at
        // fault.
        std::string error;
        std::unique_ptr<AnimatorController> controller =
            AnimatorControllerLoader::LoadText(c.json, "HeroAnimator.json", error);
        EXPECT_EQ(controller, nullptr);
        EXPECT_NE(error.find("is not a valid animator controller"), std::string::npos) << error;
        EXPECT_TRUE(log().HasError(c.error)) << log().Dump();
        EXPECT_TRUE(log().HasError("AnimatorController 'HeroAnimator.json': ")) << log().Dump();
        // Without this, a message left by one case could satisfy the check of a later one.
        log().Clear();
    }
}

TEST_F(AnimatorControllerLoaderTest, EveryErrorOfAFileIsReportedOnItsOwnLine) {
    std::unique_ptr<AnimatorController> controller = Load(R"({"layers": [{"name": "B", "states": [
        {"name": "A", "length": -1}, {"name": "C", "loop": "yes"}]}]})");
    EXPECT_EQ(controller, nullptr);
    // One error is A's negative length, the other C's text where true or false belongs. A count of
    // 2 shows that loading goes on past the first error to collect the rest, although no
    // controller is returned.
    EXPECT_EQ(log().Count(LogLevel::Error), 2) << log().Dump();
    log().Clear();
}

TEST_F(AnimatorControllerLoaderTest, UnknownKeysWarnAndTheFileStillLoads) {
    std::unique_ptr<AnimatorController> controller =
        Load(R"({"layers": [{"name": "B", "states": [{"name": "S", "lenght": 3}]}]})");
    ASSERT_NE(controller, nullptr);
    ExpectWarning("layers[0] 'B' states[0]: unknown key \"lenght\" is ignored");
    // Since "lenght" was ignored, its 3 is lost and the state keeps the default length of 1
    // second.
    EXPECT_FLOAT_EQ(controller->GetLayers()[0].states[0].def.length, 1.0f);
}

TEST_F(AnimatorControllerLoaderTest, AssetsLoadControllersAndClipsByNameFromTheAssetsFolder) {
    std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "anim_loader_assets";
    // Succeeds if the folder exists from an earlier run, and the streams below overwrite old
    // files, so the test can be repeated.
    std::filesystem::create_directories(root / "animators");
    std::filesystem::create_directories(root / "animations");
    // Each temporary stream closes at the end of its statement, so the file is complete on disk
    // before an asset lookup reads it.
    std::ofstream(root / "animators" / "Hero.json") << kFull;
    std::ofstream(root / "animators" / "Broken.json") << R"({"layers": []})";
    std::ofstream(root / "animations" / "Clap.json") << R"({"length": 1.25, "wrapMode": "Loop",
               "events": [{"time": 0.4, "function": "ApplyForwardForceToObjectsInArea"}]})";
    std::ofstream(root / "animations" / "Bad.json") << R"({"length": 0, "wrapMode": "Sideways"})";
    // The root is shared by the whole process, so it is kept here and restored on the last line.
    std::filesystem::path previousRoot = Assets::GetRoot();
    Assets::SetRoot(root);

    // The requested type picks the folder: controllers are read from "animators" and clips from
    // "animations", with ".json" added to the name.
    Ref<AnimatorController> hero = Assets::Find<AnimatorController>("Hero");
    ASSERT_TRUE(hero.IsValid());
    EXPECT_EQ(hero->GetName(), "Hero");
    EXPECT_EQ(Assets::Find<AnimatorController>("Hero"), hero) << "loaded once, then cached";

    Ref<AnimationClip> clap = Assets::Find<AnimationClip>("Clap");
    ASSERT_TRUE(clap.IsValid());
    EXPECT_FLOAT_EQ(clap->length, 1.25f);
    EXPECT_EQ(clap->wrapMode, WrapMode::Loop);
    ASSERT_EQ(clap->GetEvents().size(), 1u);
    EXPECT_EQ(clap->GetEvents()[0].functionName, "ApplyForwardForceToObjectsInArea");

    EXPECT_FALSE(Assets::Find<AnimatorController>("Broken").IsValid());
    // The loader logs the cause and the asset store then logs that the asset is unavailable, so
    // one failed lookup leaves two messages.
    EXPECT_TRUE(log().HasError("AnimatorController 'Broken.json': \"layers\" must list at least one layer"));
    ExpectError("Assets: 'Broken' could not be loaded");

    EXPECT_FALSE(Assets::Find<AnimationClip>("Bad").IsValid());
    EXPECT_TRUE(log().HasError("AnimationClip 'Bad.json': \"length\" must be a number of seconds above 0, found 0"));
    // Bad.json has two faults, and both are logged in one pass: the clip loader does not stop at
    // the first either.
    EXPECT_TRUE(log().HasError("AnimationClip 'Bad.json': wrap mode 'Sideways' is not"));
    log().Clear();

    // A file that is not there fails before any parsing, so the message is about the file and not
    // its content.
    EXPECT_FALSE(Assets::Find<AnimatorController>("Missing").IsValid());
    ExpectError("no file");
    Assets::SetRoot(previousRoot);
}

TEST_F(AnimatorControllerLoaderTest, ControllersBuiltInCodeRefuseBadItemsWithAReason) {
    AnimatorController controller;
    AnimatorControllerParameter go;
    go.name = "Go";
    go.type = AnimatorControllerParameterType::Trigger;
    EXPECT_TRUE(controller.AddParameter(go).IsOk());
    // Errors come back in the result of the call. The wording matches what the loader logs for the
    // same mistake, and a change to it breaks both tests.
    EXPECT_EQ(controller.AddParameter(go).error, "parameter 'Go' is declared twice");
    AnimatorLayerDef base;
    base.name = "Base";
    // The result holds an index on success and a text on failure. States and transitions are added
    // under that index.
    AnimatorBuildResult layer = controller.AddLayer(base);
    ASSERT_TRUE(layer.IsOk());
    EXPECT_EQ(controller.AddLayer(base).error, "layer 'Base' is declared twice");

    AnimatorStateDef idle;
    idle.name = "Idle";
    idle.loop = true;
    AnimatorStateDef jump;
    jump.name = "Jump";
    jump.length = 0.5f;
    // Indexes are given out from 0 in the order the states are added.
    EXPECT_EQ(controller.AddState(layer.index, idle).index, 0);
    EXPECT_EQ(controller.AddState(layer.index, jump).index, 1);
    // Layer 0 is the only one, so 5 gives an error and not an access out of range.
    EXPECT_EQ(controller.AddState(5, jump).error, "there is no layer 5");

    // Only the parameter is named; the default mode is one that a trigger accepts, as the
    // successful add below shows.
    AnimatorCondition onGo;
    onGo.parameter = "Go";
    AnimatorTransitionDef leave;
    leave.from = "Idle";
    leave.to = "Jump";
    leave.conditions.push_back(onGo);
    EXPECT_TRUE(controller.AddTransition(layer.index, leave).IsOk());
    AnimatorTransitionDef never;
    never.from = "Jump";
    never.to = "Idle";
    EXPECT_EQ(controller.AddTransition(layer.index, never).error,
              "transition 'Jump' -> 'Idle': needs conditions or an exit time");

    // The refused transition left nothing behind: Idle to Jump is the only one stored.
    EXPECT_EQ(controller.GetLayers()[0].transitions.size(), 1u);
    // Lookup accepts the path with the layer name in front, and -1 means there is no such state.
    EXPECT_EQ(controller.FindStateIndex(0, "Base.Jump"), 1);
    EXPECT_EQ(controller.FindStateIndex(0, "Fly"), -1);
}

}  // namespace
