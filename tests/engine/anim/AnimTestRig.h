/*
 * Gives animation tests a component that records event calls and a fixture that turns JSON text
 * into animator controllers. The fixture registers the component's type, and the type's operation
 * table lets events reach its methods by name. Each call is stored with the current frame number,
 * so a test can check when an event came as well as in what order.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeTable.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace anim_test {

// Receives animation events by name and remembers each call with the frame it came in.
class EventLog final : public engine::Behaviour {
public:
    void Ping() { Record("Ping"); }
    void Hit(int strength) { Record(fmt::format("Hit({})", strength)); }
    void Say(std::string words) { Record(fmt::format("Say({})", words)); }
    // Records before switching the object off, so the call is logged even though the object goes
    // inactive in the middle of handling the event.
    void Vanish() {
        Record("Vanish");
        GetGameObject().SetActive(false);
    }

    static void Describe(engine::TypeTable<EventLog>& table) {
        // These strings are the names events call by, so they must match the function names used
        // in clips and controllers.
        table.Operation("Ping", &EventLog::Ping);
        table.Operation("Hit", &EventLog::Hit);
        table.Operation("Say", &EventLog::Say);
        table.Operation("Vanish", &EventLog::Vanish);
    }

    void OnAnimatorMove() override {
        if (recordMoves) {
            Record("Move");
        }
    }

    // The object must carry an EventLog, as the lookup is dereferenced without a check. The
    // reference lasts only as long as that component.
    static const std::vector<std::string>& CallsOf(const engine::Component& component) {
        return component.GetComponent<EventLog>()->calls;
    }

    // "Ping@3": the call and the frame number.
    std::vector<std::string> calls;
    // Off by default so that move callbacks do not mix with the events a test compares.
    bool recordMoves = false;

private:
    void Record(std::string call) { calls.push_back(fmt::format("{}@{}", call, engine::Time::frameCount())); }
};

// A fresh engine whose animator controllers come from JSON text, owned by the asset store.
class AnimatorFixture : public testing_support::EngineFixture {
protected:
    AnimatorFixture() { engine::TypeRegistry::Global().Add<EventLog>("EventLog"); }

    engine::Ref<engine::AnimatorController> LoadController(std::string_view json, std::string name = "Test") {
        std::string error;
        std::unique_ptr<engine::AnimatorController> controller =
            engine::AnimatorControllerLoader::LoadText(json, name + ".json", error);
        EXPECT_NE(controller, nullptr) << error << "\n" << log().Dump();
        // A failed EXPECT does not leave the function, so the empty reference is returned here
        // before a null controller could be stored.
        if (controller == nullptr) {
            return {};
        }
        return engine::Assets::Add<engine::AnimatorController>(name, std::move(controller));
    }

    // An active object with an animator running `controller` and an event log.
    engine::Animator& MakeAnimated(engine::Ref<engine::AnimatorController> controller, std::string name = "Hero") {
        engine::GameObject& object = engine::GameObject::Create(std::move(name));
        // Added before the animator so that the log is in place when the first event fires.
        object.AddComponent<EventLog>();
        engine::Animator& animator = object.AddComponent<engine::Animator>();
        animator.SetController(controller);
        return animator;
    }

    static EventLog& Events(const engine::Animator& animator) { return *animator.GetComponent<EventLog>(); }
};

}  // namespace anim_test
