// In the shipped gameplay scene every paid grant of the hub hangs on a rewarded video's reward callback: no button
// or pointer event calls one, and every video overlay of the hub's panels grants something.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "services/Reward_Video_Loading.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

using namespace engine;

namespace {

// Matched exactly against the method names bound in the scene, so odd spellings such as
// "AbiltitesRecount_Reward" must stay as they are. A new grant needs its name here and a larger
// array size.
constexpr std::array<std::string_view, 11> kGrants{
    "WatchVideoReward",      "MobileVideoReward",      "ShowRewardVideo",        "SelectMobileGuns",
    "SelectMobileAbilities", "SelectMobileHelicopter", "SelectMobileCrocodile",  "SelectMobileBoat",
    "ShowGunsVideoGuns",     "ShowGunsVideoAbilities", "AbiltitesRecount_Reward"};

[[nodiscard]] bool IsGrant(const std::string& method) {
    return std::find(kGrants.begin(), kGrants.end(), method) != kGrants.end();
}

// Repeats are kept: a callback bound twice to the same grant gives two entries and fails the check
// for exactly one.
[[nodiscard]] std::vector<std::string> GrantsIn(const std::vector<PersistentCall>& calls) {
    std::vector<std::string> grants;
    for (const PersistentCall& call : calls) {
        if (IsGrant(call.method)) {
            grants.push_back(call.method);
        }
    }
    return grants;
}

class HubRewardBindingsTest : public testing_support::EngineFixture {};

TEST_F(HubRewardBindingsTest, PaidGrantsHangOnlyOnTheRewardedVideosOfTheHubsPanels) {
    SceneManager::LoadScene("GamePlay");
    Tick();

    int videos = 0;
    // The loop covers the objects of the whole world, so a grant bound to a button or pointer
    // event outside the hub fails as well.
    for (const auto& object : World::Current().GetObjects()) {
        if (const Button* button = object->GetComponent<Button>()) {
            EXPECT_TRUE(GrantsIn(button->onClick.persistentCalls).empty()) << object->GetName();
        }
        if (const EventTrigger* trigger = object->GetComponent<EventTrigger>()) {
            EXPECT_TRUE(GrantsIn(trigger->onPointerDown.persistentCalls).empty()) << object->GetName();
            EXPECT_TRUE(GrantsIn(trigger->onPointerUp.persistentCalls).empty()) << object->GetName();
            EXPECT_TRUE(GrantsIn(trigger->onPointerClick.persistentCalls).empty()) << object->GetName();
        }
        const Reward_Video_Loading* video = object->GetComponent<Reward_Video_Loading>();
        // A video with Reward_2X set is neither counted nor asked for a grant.
        if (video == nullptr || video->Reward_2X) {
            continue;
        }
        ++videos;
        // Exactly one: with none the player watches for nothing, with two a single video pays
        // twice.
        EXPECT_EQ(GrantsIn(video->onRewardGranted.persistentCalls).size(), 1u) << object->GetName();
    }
    // Without this floor the test would pass on a scene that has no videos at all. It counts
    // videos, not different grants.
    EXPECT_GE(videos, 11) << "the reward and shop panels each bring their video";
}

}  // namespace
