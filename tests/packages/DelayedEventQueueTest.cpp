/*
 * Checks when a queue of delayed callbacks raises them and in which order. A small engine system
 * raises whatever is due at each frame start, so the tests only post callbacks, advance time and
 * compare the names recorded.
 */
#include "packages/DelayedEventQueue.h"

#include "engine/core/EngineSystem.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A stand-in in miniature: raises its queue at each frame start, as the ad, analytics and purchase stand-ins do.
class QueueOwner final : public engine::EngineSystem {
public:
    void OnFrameStart() override { queue.RaiseDue(); }
    DelayedEventQueue queue;
};

class DelayedEventQueueTest : public testing_support::EngineFixture {
protected:
    // The engine takes ownership of the system; the fixture keeps only a reference to post
    // through.
    DelayedEventQueueTest() : owner_(GetEngine().AddSystem(std::make_unique<QueueOwner>())) {}

    QueueOwner& owner_;
    std::vector<std::string> raised_;
};

TEST_F(DelayedEventQueueTest, EventsWaitTheirDelayAndAreRaisedInOrderAtAFrameStart) {
    owner_.queue.Post(0.5, [this] { raised_.push_back("late"); });
    owner_.queue.Post(0.0, [this] { raised_.push_back("first"); });
    owner_.queue.Post(0.0, [this] { raised_.push_back("second"); });
    EXPECT_TRUE(raised_.empty()) << "nothing is raised inside the call that posts";

    Tick();
    EXPECT_EQ(raised_, (std::vector<std::string>{"first", "second"}));

    // About 0.4 s is still short of the 0.5 s delay; the next 0.2 s carries the clock past it.
    RunFor(0.4);
    EXPECT_EQ(raised_.size(), 2u);
    RunFor(0.2);
    EXPECT_EQ(raised_, (std::vector<std::string>{"first", "second", "late"}));
}

TEST_F(DelayedEventQueueTest, AnEventPostedWhileRaisingWaitsForALaterFrame) {
    owner_.queue.Post(0.0, [this] {
        raised_.push_back("answer");
        // A zero delay does not let the new event join the round being raised, so a callback that
        // reposts itself cannot loop within one frame.
        owner_.queue.Post(0.0, [this] { raised_.push_back("follow-up"); });
    });

    Tick();
    EXPECT_EQ(raised_, (std::vector<std::string>{"answer"}));
    Tick();
    EXPECT_EQ(raised_, (std::vector<std::string>{"answer", "follow-up"}));
}

}  // namespace
