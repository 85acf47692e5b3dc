/*
 * Loads each shipped scene and gathers everything that is missing or leads nowhere into one list
 * of problems, which must end up empty. Three passes share that list and the current world: one
 * compares the registered wiring rows with the scene's components, one follows the calls bound to
 * buttons and pointer events, one checks lanes and walking routes. Fields and operations are
 * looked up by name through the type registry, so a component type that is not registered there
 * counts as absent. The scene must be loaded and active before any pass runs.
 */
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "packages/thirdperson/WaypointArea.h"
#include "packages/traffic/TrafficLane.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneWiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

using namespace engine;
using testing_support::SceneWiring;

namespace {

// Writes any object as a mark and nothing as null, so a written field shows which references are filled.
class FilledMarker final : public ReferenceResolver {
public:
    // Reading a field only needs the write direction, so this one refuses with an error and never
    // supplies an object.
    Object* ResolveReference(const Value& /*value*/, std::type_index /*type*/, std::string& error) override {
        error = "the walk only reads";
        return nullptr;
    }
    // The number 1 stands for any object, since IsFilled only asks whether the value is null.
    Value WriteReference(const Object* object) override { return object != nullptr ? Value(1) : Value(); }
};

// Climbs from the object to its root and puts each parent's name in front: Slider under OxygenBar
// under PlayerCanvas gives "PlayerCanvas/OxygenBar/Slider". Siblings with the same name get the
// same path.
[[nodiscard]] std::string PathOf(const GameObject& object) {
    std::string path = object.GetName();
    for (const Transform* parent = object.GetTransform().GetParent(); parent != nullptr; parent = parent->GetParent()) {
        path = parent->GetGameObject().GetName() + "/" + path;
    }
    return path;
}

// Inactive objects too, unlike GameObject::Find.
[[nodiscard]] GameObject* FindByPath(const std::string& path) {
    const std::size_t slash = path.find('/');
    // With no slash, find returns npos and substr keeps the whole text, so a bare name is its own
    // root.
    const std::string root = path.substr(0, slash);
    for (const auto& object : World::Current().GetObjects()) {
        if (object->GetTransform().GetParent() != nullptr || object->GetName() != root) {
            continue;
        }
        if (slash == std::string::npos) {
            return object.get();
        }
        // The rest of the path is looked up below this root. If it is not there the loop goes on,
        // because another root may have the same name.
        if (Transform* found = object->GetTransform().Find(path.substr(slash + 1))) {
            return &found->GetGameObject();
        }
    }
    return nullptr;
}

// typeid on a reference to a polymorphic object gives its real class, not Component. The result is
// null when that class is not registered, and callers must test for it.
[[nodiscard]] const TypeInfo* TypeOf(const Component& component) {
    return TypeRegistry::Global().FindByType(typeid(component));
}

// IsA also accepts a derived type, so a row may name a base class. The first match in component
// order is returned.
[[nodiscard]] Component* FindComponent(const GameObject& object, const TypeInfo& type) {
    for (const auto& component : object.GetAllComponents()) {
        const TypeInfo* info = TypeOf(*component);
        if (info != nullptr && info->IsA(type)) {
            return component.get();
        }
    }
    return nullptr;
}

// Only null and empty arrays count as unset, at any level of nested arrays: [1, 1] is filled, [1,
// null] and [] are not. A zero, a false or an object with null members still counts as filled, so
// a member that matters has to be listed with a dotted name.
[[nodiscard]] bool IsFilled(const Value& value) {
    if (value.IsNull()) {
        return false;
    }
    if (!value.IsArray()) {
        return true;
    }
    const Value::Array& entries = value.AsArray();
    if (entries.empty()) {
        return false;
    }
    for (const Value& entry : entries) {
        if (!IsFilled(entry)) {
            return false;
        }
    }
    return true;
}

// "record.member": the field, then the members inside it.
[[nodiscard]] std::optional<Value> ReadField(const Component& component, const TypeInfo& type,
                                             const std::string& dotted) {
    // For "record.member" the first getline takes "record", which must be a registered field, and
    // the loop below takes "member" from the written value. Nothing is returned when a name does
    // not exist, which the caller reports differently from a field that exists but is null.
    std::istringstream parts(dotted);
    std::string name;
    std::getline(parts, name, '.');
    const FieldInfo* field = type.FindField(name);
    if (field == nullptr) {
        return std::nullopt;
    }
    FilledMarker marker;
    FieldContext context{&marker, {}};
    Value value = field->write(component, context);
    while (std::getline(parts, name, '.')) {
        // Only an object can be stepped into. A dotted name that goes on past a null, a number or
        // an array ends as no such field.
        const Value* member = value.IsObject() ? value.Find(name) : nullptr;
        if (member == nullptr) {
            return std::nullopt;
        }
        value = Value(*member);  // copied out first: the member lives inside `value`
    }
    return value;
}

// Rows of other scenes are passed over, so a row whose scene name is misspelt is never checked.
// Each missing object, component or field adds a line and the walk carries on.
void CheckRows(const std::string& scene, std::vector<std::string>& problems) {
    for (const SceneWiring::Entry& entry : SceneWiring::GetAll()) {
        for (const testing_support::SceneWiringRow& row : entry.rows) {
            if (row.scene != scene) {
                continue;
            }
            const std::string where = "[" + entry.feature + "] " + row.objectPath + " " + row.component;
            const GameObject* object = FindByPath(row.objectPath);
            const TypeInfo* type = TypeRegistry::Global().FindByName(row.component);
            // An unknown path, an unregistered type name and a component that is not on the object
            // all end as null here and share one message.
            Component* component = object != nullptr && type != nullptr ? FindComponent(*object, *type) : nullptr;
            if (component == nullptr) {
                problems.push_back(where + ": no such object or component");
                continue;
            }
            for (const std::string& field : row.fields) {
                std::optional<Value> value = ReadField(*component, *type, field);
                if (!value.has_value()) {
                    problems.push_back(where + "." + field + ": no such field");
                } else if (!IsFilled(*value)) {
                    problems.push_back(where + "." + field + ": not set by the scene");
                }
            }
        }
    }
}

// Pending buttons are those a feature has declared as not bound yet. Scene and path must both
// match, the path in the form PathOf builds.
[[nodiscard]] bool IsPending(const std::string& scene, const std::string& path) {
    for (const SceneWiring::Entry& entry : SceneWiring::GetAll()) {
        for (const testing_support::PendingButton& pending : entry.pending) {
            if (pending.scene == scene && pending.objectPath == path) {
                return true;
            }
        }
    }
    return false;
}

// A target that is a game object takes the first of its components that has the operation.
[[nodiscard]] bool HasOperation(const Object& target, const std::string& method) {
    if (const auto* component = dynamic_cast<const Component*>(&target)) {
        const TypeInfo* type = TypeOf(*component);
        // An unregistered component type counts as lacking the operation, so its calls are
        // reported.
        return type != nullptr && type->FindOperation(method) != nullptr;
    }
    if (const auto* object = dynamic_cast<const GameObject*>(&target)) {
        // Showing and hiding an object is the game object's own call, bound without a component.
        if (method == "SetActive") {
            return true;
        }
        for (const auto& component : object->GetAllComponents()) {
            const TypeInfo* type = TypeOf(*component);
            if (type != nullptr && type->FindOperation(method) != nullptr) {
                return true;
            }
        }
    }
    return false;
}

// A call needs a target that resolves and an operation of that name on it. Arguments are not
// compared, and a call that passes may still do nothing when it runs.
void CheckCalls(const std::string& where, const std::vector<PersistentCall>& calls,
                std::vector<std::string>& problems) {
    for (const PersistentCall& call : calls) {
        const Object* target = call.target.Resolve();
        if (target == nullptr) {
            problems.push_back(where + ": '" + call.method + "' has no target");
        } else if (!HasOperation(*target, call.method)) {
            problems.push_back(where + ": '" + call.method + "' is no operation of its target");
        }
    }
}

// Counts the bound calls of an object's pointer events and checks each.
[[nodiscard]] std::size_t CheckTriggers(const GameObject& object, const std::string& where,
                                        std::vector<std::string>& problems) {
    const EventTrigger* trigger = object.GetComponent<EventTrigger>();
    if (trigger == nullptr) {
        return 0;
    }
    std::size_t bound = 0;
    // All six events count as bound, so a button worked by press or drag alone is not reported as
    // dead. An event added to EventTrigger must join this list to be checked.
    for (const UIEvent<>* event : {&trigger->onPointerDown, &trigger->onPointerUp, &trigger->onPointerClick,
                                   &trigger->onBeginDrag, &trigger->onDrag, &trigger->onEndDrag}) {
        CheckCalls(where, event->persistentCalls, problems);
        bound += event->persistentCalls.size();
    }
    return bound;
}

void CheckButtons(const std::string& scene, std::vector<std::string>& problems) {
    for (const auto& object : World::Current().GetObjects()) {
        const std::string path = PathOf(*object);
        // Runs before the button test, so pointer events on objects that have no Button are
        // checked too.
        const std::size_t triggers = CheckTriggers(*object, path, problems);
        const Button* button = object->GetComponent<Button>();
        if (button == nullptr) {
            continue;
        }
        CheckCalls(path, button->onClick.persistentCalls, problems);
        const bool bound = !button->onClick.persistentCalls.empty() || triggers > 0;
        // The pending list is held to the truth both ways: a bound button still on it is a
        // problem, and so is an unbound button missing from it. The list therefore has to shrink
        // as buttons get their calls.
        if (bound && IsPending(scene, path)) {
            problems.push_back(path + ": is bound now; take it off the pending buttons");
        } else if (!bound && !IsPending(scene, path)) {
            problems.push_back(path + ": a button whose click is bound to nothing");
        }
    }
}

// Lanes and walking routes need every point they list, and a lane's exit is only ever taken where the two share
// a waypoint: one that shares none is a junction that was meant and never drives.
void CheckRoutes(std::vector<std::string>& problems) {
    for (const auto& object : World::Current().GetObjects()) {
        const std::string path = PathOf(*object);
        if (const TrafficLane* lane = object->GetComponent<TrafficLane>()) {
            const auto unset = [](const Ref<Transform>& point) { return !point.IsValid(); };
            // The size test is needed besides any_of, which finds nothing unset in an empty list.
            if (lane->waypoints.size() < 2 || std::any_of(lane->waypoints.begin(), lane->waypoints.end(), unset)) {
                problems.push_back(path + " TrafficLane.waypoints: fewer than two, or one unset");
            }
            for (const Ref<TrafficLane>& exit : lane->exits) {
                const TrafficLane* other = exit.Resolve();
                const auto shared = [other](const Ref<Transform>& point) {
                    return other->FindWaypointIndex(point.Resolve()) >= 0;
                };
                // The null test must come first, because the lambda uses `other` without looking.
                // A lane through A, B, C with an exit lane through C, D passes on C; an exit lane
                // through D, E is reported.
                if (other == nullptr || std::none_of(lane->waypoints.begin(), lane->waypoints.end(), shared)) {
                    problems.push_back(path + " TrafficLane.exits: an exit unset or sharing no waypoint");
                }
            }
        }
        // An object without a WaypointArea is fine; one that has it needs at least one valid
        // point.
        if (const WaypointArea* area = object->GetComponent<WaypointArea>();
            area != nullptr && area->GetValidPoints().empty()) {
            problems.push_back(path + " WaypointArea.waypoints: no point to walk to");
        }
    }
}

class SceneWalkTest : public testing_support::EngineFixture, public ::testing::WithParamInterface<const char*> {};

// Every shipped scene carries what the features' tables say it sets, every button in it does something, and its
// lanes and walking routes go somewhere.
TEST_P(SceneWalkTest, TheShippedSceneSetsEveryListedReferenceAndBindsEveryButton) {
    const std::string scene = GetParam();
    SceneManager::LoadScene(scene);
    Tick();
    // Stops here if another scene is active: rows are chosen by `scene` but looked up in the
    // current world, so the report would be full of false misses.
    ASSERT_EQ(SceneManager::GetActiveScene().name, scene);

    // Collected instead of asserted one at a time, so a single run shows every problem of the
    // scene.
    std::vector<std::string> problems;
    CheckRows(scene, problems);
    CheckButtons(scene, problems);
    CheckRoutes(problems);

    std::string report;
    for (const std::string& problem : problems) {
        report += "\n  " + problem;
    }
    EXPECT_TRUE(problems.empty()) << scene << ":" << report;
}

// Each name is both loaded and compared with the scene of the rows. Rows for a scene not named
// here are never checked.
INSTANTIATE_TEST_SUITE_P(ShippedScenes, SceneWalkTest, ::testing::Values("Splash", "MainMenu", "GamePlay"));

}  // namespace
