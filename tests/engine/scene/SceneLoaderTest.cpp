/*
 * Checks loading scene and template files into the world, writing a scene back, and the reports
 * for bad files. The good-file tests load the RoundTrip scene, find objects by path and compare
 * transforms, fields and references with what the file says. The bad-file test writes the small
 * files of each kBadFiles case to a temporary folder, loads them, and looks for log lines that
 * hold the expected fragments. Loading takes two steps: ReadFile turns text into a Value, and
 * LoadScene builds objects from it in the active scene.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/JsonDocument.h"
#include "engine/scene/SceneWriter.h"
#include "tests/engine/scene/SceneTestTypes.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using scene_test::SceneProbe;

namespace {

// Gives its tests the probe types that the scene files name, and an asset root at the checked-in
// data, so that templates are found there.
class SceneLoaderTest : public testing_support::EngineFixture {
protected:
    // The types have to be registered before a scene is loaded, since a component class the loader
    // does not know is an error.
    SceneLoaderTest() { scene_test::RegisterSceneTestTypes(); }

    // Loads a checked-in scene of tests/data/scenes into the active scene.
    bool LoadDataScene(const std::string& name) {
        std::string fileName = "scenes/" + name + ".json";
        // The full path is used to open the file. The short name goes along for messages, which
        // therefore read the same wherever the data folder lies.
        std::optional<Value> data = SceneLoader::ReadFile(scene_test::GetSceneDataRoot() / fileName, fileName);
        // An empty result from ReadFile ends here with false, and LoadScene is not called.
        return data && SceneLoader::LoadScene(*data, fileName);
    }

    // Finds an object of the current world by a path such as "Hub/Panel/Button". The part before
    // the first slash must name an object without a parent, and the rest goes to Transform::Find
    // on that root. If several roots share the name, the last one in the world's list is taken,
    // because the loop does not stop at a match.
    [[nodiscard]] static Transform& FindTransform(const std::string& path) {
        std::size_t slash = path.find('/');
        GameObject* root = nullptr;
        for (const auto& object : World::Current().GetObjects()) {
            // Without a slash the position is npos, and substr then gives the whole path as the
            // root name.
            if (object->GetTransform().GetParent() == nullptr && object->GetName() == path.substr(0, slash)) {
                root = object.get();
            }
        }
        EXPECT_NE(root, nullptr) << path;
        if (slash == std::string::npos) {
            return root->GetTransform();
        }
        Transform* found = root->GetTransform().Find(path.substr(slash + 1));
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }

    // Keeps the asset root on the data folder for as long as the test object lives.
    scene_test::AssetsRootScope assets_{scene_test::GetSceneDataRoot()};
};

// For positions and scales that went through rotation or scaling and may be off by rounding. A
// distance of exactly 1e-4 no longer counts as near.
bool Near(Vector3 a, Vector3 b) {
    return Vector3::Distance(a, b) < 1e-4f;
}

TEST_F(SceneLoaderTest, ObjectsHierarchyAndTransformsLoadAsWritten) {
    ASSERT_TRUE(LoadDataScene("RoundTrip")) << log().Dump();

    Transform& hub = FindTransform("Hub");
    EXPECT_EQ(hub.GetGameObject().GetTag(), "Player");
    // The file may name a layer, while GetLayer gives its number.
    EXPECT_EQ(hub.GetGameObject().GetLayer(), 4) << "layer given by name";
    EXPECT_TRUE(Near(hub.GetLocalPosition(), {1, 2, 3}));
    EXPECT_EQ(hub.GetLocalRotation(), Quaternion::Euler(0, 90, 0)) << "rotation given as Euler degrees";
    EXPECT_TRUE(Near(hub.GetLocalScale(), {2, 2, 2}));

    Transform& panel = FindTransform("Hub/Panel");
    EXPECT_EQ(panel.GetParent(), &hub);
    EXPECT_FALSE(panel.GetGameObject().IsActiveSelf());
    EXPECT_EQ(panel.GetGameObject().GetLayer(), 5);
    EXPECT_EQ(panel.GetGameObject().GetTag(), "Untagged") << "the default tag";

    Transform& button = FindTransform("Hub/Panel/Button");
    EXPECT_EQ(button.GetGameObject().GetTag(), "Respawn");
    // Button is not switched off itself. It is inactive only through Panel, which the check above
    // found inactive.
    EXPECT_FALSE(button.GetGameObject().IsActiveInHierarchy()) << "under an inactive parent";
    // Local positions are relative to the parent: Hub at (1,2,3), turned 90 degrees about y and scaled 2.
    EXPECT_TRUE(Near(button.GetPosition(), hub.TransformPoint({0, 1, 1})));

    Transform& second = FindTransform("Second");
    EXPECT_TRUE(Near(second.GetLocalPosition(), Vector3::zero)) << "identity transform by default";
    EXPECT_EQ(second.GetGameObject().GetLayer(), 0);
}

// Covers values first, then references. Hub holds a value for each kind of field, and Second
// mostly shows what happens when fields are left out.
TEST_F(SceneLoaderTest, FieldsOfEveryKindAndReferencesByIdAreSet) {
    ASSERT_TRUE(LoadDataScene("RoundTrip")) << log().Dump();
    SceneProbe* hub = FindTransform("Hub").GetGameObject().GetComponent<SceneProbe>();
    SceneProbe* second = FindTransform("Second").GetGameObject().GetComponent<SceneProbe>();
    // These stop the test early, because the checks below read through both pointers.
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(second, nullptr);

    EXPECT_TRUE(hub->Flag);
    EXPECT_EQ(hub->Count, 7);
    EXPECT_EQ(hub->Mode, scene_test::ProbeMode::Chase);
    EXPECT_FLOAT_EQ(hub->Speed, 2.5f);
    EXPECT_EQ(hub->Label, "hub");
    EXPECT_EQ(hub->Offset2, Vector2(1, 2));
    EXPECT_EQ(hub->Offset, Vector3(1, 2, 3));
    EXPECT_EQ(hub->Weights, Vector4(1, 2, 3, 4));
    EXPECT_EQ(hub->Turn, Quaternion::Euler(0, 0, 90)) << "rotation given as four numbers";
    EXPECT_EQ(hub->Tint, Color(1, 0.5f, 0.25f, 1)) << "three numbers leave alpha at 1";
    EXPECT_EQ(hub->Area, Rect(0, 0, 10, 20));
    // Bits 0 and 4, so the stored value is 17.
    EXPECT_EQ(hub->Mask.value, (1 << 0) | (1 << 4));
    // Out of numeric order on purpose of the check: a list has to keep the order of the file.
    EXPECT_EQ(hub->Steps, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(hub->Switches, (std::vector<bool>{true, false, true}));

    GameObject& panel = FindTransform("Hub/Panel").GetGameObject();
    Transform& button = FindTransform("Hub/Panel/Button");
    EXPECT_EQ(hub->Target.Resolve(), &panel) << "an object id";
    EXPECT_EQ(hub->Anchor.Resolve(), &button) << "an object id for a component field gives its component";
    // Hub and Second refer to each other, so whichever is built first, one reference points at
    // something not built yet. Ids can only be resolved once both exist.
    EXPECT_EQ(hub->Peer.Resolve(), second) << "a component id, forwards in the file";
    EXPECT_EQ(second->Peer.Resolve(), hub) << "a component id, backwards in the file";
    ASSERT_EQ(hub->Points.size(), 3u);
    EXPECT_EQ(hub->Points[0].Resolve(), &panel);
    EXPECT_EQ(hub->Points[1].Resolve(), &button.GetGameObject()) << "a component-less object";
    // The empty entry still takes its place in the list, which is why the size above is 3 and not
    // 2.
    EXPECT_FALSE(hub->Points[2].IsValid()) << "null is an empty reference";
    EXPECT_EQ(second->Count, 3);
    EXPECT_EQ(second->Label, "") << "a field the file leaves out keeps its default";
}

// Follows one template through three uses: as a field value, as an instance placed in the scene,
// and as the source for Instantiate.
TEST_F(SceneLoaderTest, TemplateFieldsAndTemplateInstancesAreBuiltFromTheTemplateFiles) {
    ASSERT_TRUE(LoadDataScene("RoundTrip")) << log().Dump();
    SceneProbe* hub = FindTransform("Hub").GetGameObject().GetComponent<SceneProbe>();
    SceneProbe* second = FindTransform("Second").GetGameObject().GetComponent<SceneProbe>();

    GameObject* car = hub->Prefab.Resolve();
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->IsTemplate());
    EXPECT_EQ(car->GetName(), "Car");
    // Both ways have to give one and the same object, not two templates loaded from the same file.
    EXPECT_EQ(Assets::Find<GameObject>("Car").Resolve(), car) << "the same template root the asset store hands out";
    EXPECT_EQ(GameObject::Find("Car"), nullptr) << "templates are in no scene";
    GameObject* wheel = second->Prefab.Resolve();
    ASSERT_NE(wheel, nullptr) << "a template named by a plain asset string";
    EXPECT_TRUE(wheel->IsTemplate());

    // The instance takes the name and position the scene gives it; the template's inner ids stay its own.
    Transform& parked = FindTransform("ParkedCar");
    EXPECT_FALSE(parked.GetGameObject().IsTemplate());
    EXPECT_EQ(parked.GetGameObject().GetTag(), "Vehicle");
    EXPECT_TRUE(Near(parked.GetLocalPosition(), {5, 0, 0}));
    EXPECT_EQ(second->Target.Resolve(), &parked.GetGameObject()) << "the instance's id names its root";
    ASSERT_EQ(parked.GetChildCount(), 2);
    Transform& front = FindTransform("ParkedCar/FrontWheel");
    // FrontWheel is an instance inside the Car template. Its position comes from the place where
    // Car includes it, its scale from its own template.
    EXPECT_TRUE(Near(front.GetLocalPosition(), {0, 0, 1.5f})) << "the nested instance's position wins";
    EXPECT_TRUE(Near(front.GetLocalScale(), {0.5f, 0.5f, 0.5f})) << "what it does not override stays";
    SceneProbe* carProbe = parked.GetGameObject().GetComponent<SceneProbe>();
    SceneProbe* frontProbe = front.GetGameObject().GetComponent<SceneProbe>();
    ASSERT_NE(carProbe, nullptr);
    ASSERT_NE(frontProbe, nullptr);
    EXPECT_EQ(carProbe->Count, 4);
    // The reference leads to this instance's front wheel and not to the one in the template,
    // although both come from the same id in the same file.
    EXPECT_EQ(carProbe->Target.Resolve(), &front.GetGameObject()) << "ids resolve inside the instance";
    // Both wheels come from files with the same inner ids, so an id needs a meaning of its own in
    // each instance. One shared table would make both anchors point at a single wheel.
    EXPECT_EQ(frontProbe->Anchor.Resolve(), &front) << "each wheel refers to itself, not the other one";
    EXPECT_EQ(FindTransform("ParkedCar/BackWheel").GetGameObject().GetComponent<SceneProbe>()->Anchor.Resolve(),
              &FindTransform("ParkedCar/BackWheel"));

    // Copies the loaded template at run time, without reading the file again. Target must again
    // point into the new copy, here at its first child.
    GameObject& spawned = Instantiate(*car, Vector3(0, 0, 30), Quaternion::identity);
    // Start runs during a tick, so the started check below would fail without this.
    Tick();
    ASSERT_EQ(spawned.GetTransform().GetChildCount(), 2);
    EXPECT_EQ(spawned.GetComponent<SceneProbe>()->Target.Resolve(),
              &spawned.GetTransform().GetChild(0)->GetGameObject());
    EXPECT_TRUE(spawned.GetComponent<SceneProbe>()->started);
}

TEST_F(SceneLoaderTest, CreationStepsRunAfterEveryFieldIsSetAndInExecutionOrder) {
    // The log is shared by the tests, and entries left in it would spoil the check of the first
    // one.
    scene_test::LifecycleLog().clear();
    ASSERT_TRUE(LoadDataScene("RoundTrip")) << log().Dump();
    SceneProbe* hub = FindTransform("Hub").GetGameObject().GetComponent<SceneProbe>();
    SceneProbe* second = FindTransform("Second").GetGameObject().GetComponent<SceneProbe>();

    EXPECT_EQ(hub->awakeCount, 1);
    // Awake saw the 7 from the file and not the default, so the fields were set before it ran.
    EXPECT_EQ(hub->countSeenInAwake, 7);
    EXPECT_TRUE(hub->peerSeenInAwake) << "a reference to an object later in the file is already set";
    ASSERT_FALSE(scene_test::LifecycleLog().empty());
    // Entries stand in the order of the calls, so the front one is the first creation step that
    // ran.
    EXPECT_EQ(scene_test::LifecycleLog().front(), "Hub:EarlyAwake");

    // Separates the two stages: waking has happened by the end of the load, starting needs this
    // tick.
    Tick();
    EXPECT_TRUE(hub->started);
    EXPECT_FALSE(second->IsEnabled()) << "\"enabled\": false";
    EXPECT_EQ(second->awakeCount, 1) << "a disabled behaviour still wakes";
    EXPECT_FALSE(second->started);
}

// Goes from scene to Value to text, back to a Value, into a second scene, and to a Value again.
// The text and the objects have to be the same after each trip.
TEST_F(SceneLoaderTest, WhatIsWrittenLoadsBackToTheSameScene) {
    ASSERT_TRUE(LoadDataScene("RoundTrip")) << log().Dump();
    World& world = GetWorld();
    Value written = SceneWriter::WriteScene(world.GetActiveScene().handle);

    std::string error;
    std::optional<Value> reread = JsonDocument::TryParse(JsonDocument::Write(written), error);
    ASSERT_TRUE(reread) << error;
    EXPECT_EQ(JsonDocument::Write(*reread), JsonDocument::Write(written)) << "the text form is stable";

    // LoadScene fills the active scene, so the new one is made active first. Otherwise the objects
    // would join the originals and the copy would stay empty.
    int copy = world.CreateScene("Copy", -1);
    world.SetActiveScene(copy);
    ASSERT_TRUE(SceneLoader::LoadScene(*reread, "written.json")) << log().Dump();
    Value rewritten = SceneWriter::WriteScene(copy);

    ASSERT_NE(written.Find("objects"), nullptr);
    // Counts root objects only: Hub, Second and ParkedCar. Children are nested inside their
    // parents' entries.
    EXPECT_EQ(written.Find("objects")->Size(), 3u);
    // Compares the objects alone, as the two scenes are not the same in other respects, such as
    // their names.
    EXPECT_EQ(*rewritten.Find("objects"), *written.Find("objects")) << JsonDocument::Write(rewritten);
    // The fields of the first component on the first object, which is Hub's SceneProbe.
    const Value* hubFields = written.Find("objects")->AsArray()[0].Find("components")->AsArray()[0].Find("fields");
    ASSERT_NE(hubFields, nullptr);
    Value templateReference = Value::MakeObject();
    templateReference.Set("template", "Car");
    // A template is written as a reference by name, {"template": "Car"}, and its contents are not
    // copied into the scene.
    EXPECT_EQ(*hubFields->Find("Prefab"), templateReference);
}

// ---- Bad files ----

struct BadFileCase {
    // Shown as the trace label when a check of this case fails.
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // relative path, text; the scene is scenes/Case.json
    // True for a file that may have warnings but still has to load.
    bool loads;
    // Holds for all the lines of the case; a line logged at another level does not count.
    LogLevel level;
    std::vector<std::vector<std::string>> lines;  // each: fragments one log line must all hold
};

// `levels` objects, each the only child of the one before, around `innermost` (an object entry, or nothing).
std::string NestedObjects(int levels, const std::string& innermost = "") {
    std::string text;
    // For two levels and nothing inside, the text is {"name": "L0", "children": [{"name": "L1",
    // "children": []}]}. An object adds two levels of JSON nesting, its own braces and the
    // children array.
    for (int i = 0; i < levels; ++i) {
        text += R"({"name": "L)" + std::to_string(i) + R"(", "children": [)";
    }
    text += innermost;
    for (int i = 0; i < levels; ++i) {
        text += "]}";
    }
    return text;
}

// Templates Fan1..FanN: each holds ten instances of the one before (Fan0, a single object), so FanN makes
// 10^N + ... + 1 objects from a few hundred bytes.
std::vector<std::pair<std::string, std::string>> FanningTemplates(int count) {
    // Fan0 is the base that the loop builds on: a single object without children.
    std::vector<std::pair<std::string, std::string>> files{
        {"templates/Fan0.json", R"({"name": "Fan0", "root": {"name": "Fan0"}})"}};
    // A file refers only to the one before it, so all of them from Fan0 to the last are needed for
    // the last to load.
    for (int i = 1; i <= count; ++i) {
        std::string name = "Fan" + std::to_string(i);
        std::string children;
        for (int k = 0; k < 10; ++k) {
            // The comma goes before each entry but the first, as JSON allows none after the last.
            children += (k == 0 ? "" : ", ") + std::string(R"({"template": "Fan)") + std::to_string(i - 1) + "\"}";
        }
        files.emplace_back("templates/" + name + ".json", R"({"name": ")" + name + R"(", "root": {"name": ")" + name +
                                                              R"(", "children": [)" + children + "]}}");
    }
    return files;
}

std::vector<std::pair<std::string, std::string>> WithScene(std::vector<std::pair<std::string, std::string>> files,
                                                           const std::string& objects) {
    // The list is taken by value, so the caller's templates are not changed. The scene is stored
    // under the path that the test loads for each case.
    files.emplace_back("scenes/Case.json", R"({"name": "Case", "objects": [)" + objects + "]}");
    return files;
}

std::string SceneWith(const std::string& buttonComponents) {
    // Objects use up ids 1 to 4, and the cases build on that: {"ref": 4} finds Other, {"ref": 99}
    // finds nothing, and a component with id 2 clashes with Panel. Button lies at
    // Canvas/Panel/Button, the path its error lines have to give. Four objects in all is also the
    // count the test expects after a load that succeeds.
    return R"({"name": "Case", "objects": [
  {"id": 1, "name": "Canvas", "children": [
    {"id": 2, "name": "Panel", "children": [
      {"id": 3, "name": "Button", "components": [)" +
           buttonComponents + R"(]}]}]},
  {"id": 4, "name": "Other"}]})";
}

// The limit cases are sized to hit one limit each. 300 nested objects need over 600 JSON levels
// and fail in the reader at 512, while kMostDepth + 1 objects, 65, pass the reader and fail in the
// loader at 64. Tower holds 40 levels and the scene puts it under 30, each fine alone but 70
// together. Two Fan4 instances come to 22,222 objects against a limit of 20,000, and a Fan5 comes
// to 111,111.
const BadFileCase kBadFiles[] = {
    {"unknown component class",
     {{"scenes/Case.json", SceneWith(R"({"type": "NoSuchThing"})")}},
     false,
     LogLevel::Error,
     {{"scenes/Case.json", "Canvas/Panel/Button", "unknown component class 'NoSuchThing'"}}},
    {"unknown field is only a warning",
     {{"scenes/Case.json", SceneWith(R"({"type": "SceneProbe", "fields": {"Speeed": 1.0, "Count": 2}})")}},
     true,
     LogLevel::Warning,
     {{"scenes/Case.json", "Canvas/Panel/Button", "SceneProbe.Speeed", "unknown field"}}},
    {"wrong types, every one reported",
     {{"scenes/Case.json", SceneWith(R"({"type": "SceneProbe", "fields": {"Count": "seven", "Offset": [1, 2]}})")}},
     false,
     LogLevel::Error,
     {{"scenes/Case.json", "Canvas/Panel/Button", "SceneProbe.Count", "expected an integer, found string"},
      {"scenes/Case.json", "Canvas/Panel/Button", "SceneProbe.Offset", "expected an array of 3 numbers"}}},
    {"reference to an id not in the file",
     {{"scenes/Case.json", SceneWith(R"({"type": "SceneProbe", "fields": {"Points": [{"ref": 4}, {"ref": 99}]}})")}},
     false,
     LogLevel::Error,
     {{"scenes/Case.json", "Canvas/Panel/Button", "SceneProbe.Points", "no object or component has id 99"}}},
    {"asset name that does not exist",
     {{"scenes/Case.json", SceneWith(R"({"type": "SceneProbe", "fields": {"Prefab": "NoSuchPrefab"}})")}},
     false,
     LogLevel::Error,
     {{"scenes/Case.json", "Canvas/Panel/Button", "SceneProbe.Prefab", "'NoSuchPrefab' does not exist"}}},
    {"template field naming a missing template",
     {{"scenes/Case.json", SceneWith(R"({"type": "SceneProbe", "fields": {"Prefab": {"template": "Ghost"}}})")}},
     false,
     LogLevel::Error,
     {{"scenes/Case.json", "Canvas/Panel/Button", "SceneProbe.Prefab", "template 'Ghost' does not exist"}}},
    {"duplicate id across objects and components",
     {{"scenes/Case.json", SceneWith(R"({"type": "SceneProbe", "id": 2})")}},
     false,
     LogLevel::Error,
     {{"scenes/Case.json", "Canvas/Panel/Button", "id 2 is used twice", "Canvas/Panel"}}},
    {"malformed JSON",
     {{"scenes/Case.json", "{\"name\": \"Case\",\n \"objects\": [\n  {\"name\": \"A\",, }\n]}"}},
     false,
     LogLevel::Error,
     {{"scenes/Case.json", "malformed JSON", "line 3, column"}}},
    {"instance of a template that does not exist",
     {{"scenes/Case.json", R"({"name": "Case", "objects": [{"name": "Root", "children": [{"template": "Nope"}]}]})"}},
     false,
     LogLevel::Error,
     {{"scenes/Case.json", "Root/Nope", "template 'Nope' does not exist"}}},
    {"template that includes itself",
     {{"templates/Loop.json", R"({"name": "Loop", "root": {"name": "Loop", "children": [
        {"name": "Inner", "children": [{"template": "Loop", "name": "Again"}]}]}})"},
      {"scenes/Case.json", R"({"name": "Case", "objects": [{"template": "Loop", "name": "Looped"}]})"}},
     false,
     LogLevel::Error,
     {{"templates/Loop.json", "Loop/Inner/Again", "template 'Loop' includes itself (Loop -> Loop)"},
      {"scenes/Case.json", "Looped", "template 'Loop' has errors"}}},
    {"templates that include each other",
     {{"templates/Ping.json", R"({"name": "Ping", "root": {"name": "Ping", "children": [{"template": "Pong"}]}})"},
      {"templates/Pong.json", R"({"name": "Pong", "root": {"name": "Pong", "children": [{"template": "Ping"}]}})"},
      {"scenes/Case.json", R"({"name": "Case", "objects": [{"template": "Ping"}]})"}},
     false,
     LogLevel::Error,
     {{"templates/Pong.json", "Pong/Ping", "includes itself (Ping -> Pong -> Ping)"}}},
    {"wrong field type inside a template instance",
     {{"templates/Crate.json", R"({"name": "Crate", "root": {"name": "Crate", "components": [
        {"type": "SceneProbe", "fields": {"Flag": "yes"}}]}})"},
      {"scenes/Case.json", R"({"name": "Case", "objects": [{"name": "Keep"}, {"template": "Crate"}]})"}},
     false,
     LogLevel::Error,
     {{"templates/Crate.json", "Crate", "SceneProbe.Flag", "expected a bool, found string"}}},
    // Fan4 makes 11,111 objects: two of them are too many for one scene, and Fan5 alone too many for a template.
    {"template instances that multiply past the limit",
     WithScene(FanningTemplates(4), R"({"template": "Fan4"}, {"template": "Fan4", "name": "Again"})"),
     false,
     LogLevel::Error,
     {{"scenes/Case.json", "would make 20001 objects or more, beyond the 20000"}}},
    {"a template that would make too many objects itself",
     WithScene(FanningTemplates(5), R"({"template": "Fan5"})"),
     false,
     LogLevel::Error,
     {{"templates/Fan5.json", "beyond the 20000"}, {"scenes/Case.json", "Fan5", "template 'Fan5' has errors"}}},
    {"nesting beyond the reader's limit",
     WithScene({}, NestedObjects(300)),
     false,
     LogLevel::Error,
     {{"scenes/Case.json", "malformed JSON at line 1, column", "nested deeper than 512 levels"}}},
    {"objects nested too deep",
     WithScene({}, NestedObjects(SceneLoader::kMostDepth + 1)),
     false,
     LogLevel::Error,
     {{"scenes/Case.json", "objects nest deeper than 64 levels"}}},
    {"a template instance that nests too deep",
     WithScene({{"templates/Tower.json", R"({"name": "Tower", "root": )" + NestedObjects(40) + "}"}},
               NestedObjects(30, R"({"template": "Tower"})")),
     false,
     LogLevel::Error,
     {{"scenes/Case.json", "Tower", "nest deeper than 64 levels with template 'Tower'"}}},
    {"unknown layer name and bad transform",
     {{"scenes/Case.json", R"({"name": "Case", "objects": [{"name": "Root", "children": [
        {"name": "Child", "layer": "Lava", "transform": {"position": [0, "up", 0]}}]}]})"}},
     false,
     LogLevel::Error,
     {{"scenes/Case.json", "Root/Child", "unknown layer 'Lava'"},
      {"scenes/Case.json", "Root/Child", "transform.position", "expected an array of 3 numbers"}}},
};

// Tells whether one single entry has the level and holds all the fragments, in whatever order.
// Fragments spread over several entries do not match, so a message must name file, object and
// field together. An empty list of fragments matches the first entry of that level.
bool HasLine(const testing_support::LogCapture& log, LogLevel level, const std::vector<std::string>& fragments) {
    for (const LogEntry& entry : log.Entries()) {
        bool all = entry.level == level;
        for (const std::string& fragment : fragments) {
            all = all && entry.message.find(fragment) != std::string::npos;
        }
        if (all) {
            return true;
        }
    }
    return false;
}

// Runs each case in the same world, so it has to clean up both objects and log before the next
// one.
TEST_F(SceneLoaderTest, BadFilesLoadNothingAndEveryErrorNamesFileObjectAndField) {
    for (const BadFileCase& c : kBadFiles) {
        SCOPED_TRACE(c.name);
        scene_test::TempAssetsFolder folder;
        for (const auto& [path, text] : c.files) {
            folder.Write(path, text);
        }
        // Declared after the folder and so destroyed before it: the asset root is set back while
        // the folder still exists. Until then it takes the place of the fixture's root, and
        // templates come from the case's own files.
        scene_test::AssetsRootScope root(folder.GetPath());
        std::size_t objectsBefore = GetWorld().GetObjectCount();
        // Lines from loading done before must not satisfy the checks of this case.
        log().Clear();

        std::optional<Value> data = SceneLoader::ReadFile(folder.GetPath() / "scenes/Case.json", "scenes/Case.json");
        // Failing in ReadFile, as malformed JSON does, and failing in LoadScene both count as not
        // loaded.
        bool loaded = data && SceneLoader::LoadScene(*data, "scenes/Case.json");

        EXPECT_EQ(loaded, c.loads) << log().Dump();
        for (const std::vector<std::string>& line : c.lines) {
            EXPECT_TRUE(HasLine(log(), c.level, line))
                << "missing line with " << testing::PrintToString(line) << " in:\n"
                << log().Dump();
        }
        if (c.loads) {
            // A warning, such as the one for an unknown field, is allowed here, but no error.
            EXPECT_EQ(log().Count(LogLevel::Error), 0) << log().Dump();
            // The four objects of SceneWith. Another case that loads would need the same number of
            // objects.
            EXPECT_EQ(GetWorld().GetObjectCount(), objectsBefore + 4);
        } else {
            // Catches a scene that is half built when the error is found: in the Crate case, the
            // object Keep stands before the faulty instance and must not stay either.
            EXPECT_EQ(GetWorld().GetObjectCount(), objectsBefore) << "a bad file leaves nothing behind";
        }
        // The count and the last object are read anew on each pass, since destroying an object can
        // take its children with it.
        while (GetWorld().GetObjectCount() > 0) {
            Object::DestroyImmediate(GetWorld().GetObjects().back().get());
        }
        // Removes the errors the case was meant to cause, so that the last case leaves none in the
        // log when the test ends.
        log().Clear();
    }
}

}  // namespace
