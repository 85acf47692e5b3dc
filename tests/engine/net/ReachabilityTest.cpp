/*
 * Checks how the reported network state maps to being online, and that this state belongs to the
 * current engine. Set stands in for a platform reporting a change, and Get and IsOnline both read
 * it back.
 */
#include "engine/core/Engine.h"
#include "engine/net/Reachability.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ReachabilityTest : public testing_support::EngineFixture {};

struct OnlineCase {
    const char* Name;
    NetworkReachability Reachability;
    bool ExpectOnline;
};

const OnlineCase kOnlineCases[] = {
    {"no network is offline", NetworkReachability::NotReachable, false},
    {"carrier data is online", NetworkReachability::ReachableViaCarrierDataNetwork, true},
    {"local area network is online", NetworkReachability::ReachableViaLocalAreaNetwork, true},
};

TEST_F(ReachabilityTest, OnlineMeansCarrierDataOrLocalNetwork) {
    for (const OnlineCase& c : kOnlineCases) {
        SCOPED_TRACE(c.Name);
        // Each case overwrites the previous state, so the order of the table does not matter.
        Reachability::Set(c.Reachability);

        EXPECT_EQ(Reachability::Get(), c.Reachability);
        EXPECT_EQ(Reachability::IsOnline(), c.ExpectOnline);
    }
}

TEST_F(ReachabilityTest, EachNewEngineStartsOnTheLocalNetwork) {
    EXPECT_EQ(Reachability::Get(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Reachability::Set(NetworkReachability::NotReachable);
    {
        // The outer engine is offline by now, so being online here shows that the nested one has
        // its own default; the outer state returns after the scope.
        Engine nested;
        EXPECT_TRUE(Reachability::IsOnline());
    }
    EXPECT_FALSE(Reachability::IsOnline());
}

}  // namespace
