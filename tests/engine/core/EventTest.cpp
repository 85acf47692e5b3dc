/*
 * Exercises Event<int> while its handler list changes: lambdas are removed by the id that
 * Subscribe returned, bound methods by object and method. The tests read the calls back from plain
 * vectors, so a handler that runs too early, too often or after its removal shows up as a
 * differing list.
 */
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

class Listener final : public Behaviour {
public:
    void OnHit(int damage) { received.push_back(damage); }
    std::vector<int> received;
};

class EventTest : public testing_support::EngineFixture {};

TEST_F(EventTest, HandlersMayComeAndGoWhileTheEventIsRaised) {
    Event<int> event;
    std::vector<std::string> calls;
    // The first handler captures this by reference, so it sees the id assigned after its own
    // subscription.
    std::uint64_t second = 0;
    std::uint64_t late = 0;
    event.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Unsubscribe(second);  // removed before its turn: not called this time
        // Without this check the second raise would subscribe another handler, and the count at
        // the end would be 3 instead of 2.
        if (late == 0) {
            late = event.Subscribe([&](int w) { calls.push_back("late " + std::to_string(w)); });
        }
    });
    second = event.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });

    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"})) << "a handler added while raising waits for the next raise";
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "late 2"}));
    EXPECT_EQ(event.GetHandlerCount(), 2u);
}

TEST_F(EventTest, BoundMethodsAreRemovedByNameAndSkippedOnceTheirObjectIsGone) {
    Event<int> event;
    Listener& a = GameObject::Create("a").AddComponent<Listener>();
    Listener& b = GameObject::Create("b").AddComponent<Listener>();
    event.Subscribe(a, &Listener::OnHit);
    event.Subscribe(a, &Listener::OnHit);  // twice, like += twice
    event.Subscribe(b, &Listener::OnHit);

    event.Invoke(5);
    EXPECT_EQ(a.received, (std::vector<int>{5, 5}));

    event.Unsubscribe(a, &Listener::OnHit);  // removes one of the two
    event.Invoke(6);
    EXPECT_EQ(a.received, (std::vector<int>{5, 5, 6}));

    // The ref is made while b still exists, because the plain reference dangles after
    // DestroyImmediate.
    Ref<Listener> bRef(&b);
    Object::DestroyImmediate(&b.GetGameObject());
    event.Invoke(7);  // must not call into the destroyed listener
    EXPECT_FALSE(bRef);
    EXPECT_EQ(a.received.back(), 7);
}

}  // namespace
