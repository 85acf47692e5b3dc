/*
 * Checks that preference values belong to the current engine: a nested engine starts without the
 * outer one's keys, takes a replacement store of its own, and leaves the outer values readable
 * once its scope ends.
 */
#include "engine/store/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class PlayerPrefsTest : public testing_support::EngineFixture {};

TEST_F(PlayerPrefsTest, EachEngineStartsEmptyAndUseStoreSwapsTheBackend) {
    PlayerPrefs::SetInt("CharacterCounter", 2);
    EXPECT_EQ(PlayerPrefs::GetInt("CharacterCounter"), 2);
    {
        Engine other;
        EXPECT_FALSE(PlayerPrefs::HasKey("CharacterCounter")) << "a new engine must not see another's values";
        auto store = KeyValueStore::CreateInMemory();
        store->SetInt("StartGame", 1);
        PlayerPrefs::UseStore(std::move(store));
        EXPECT_EQ(PlayerPrefs::GetInt("StartGame"), 1);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("CharacterCounter"), 2) << "the outer engine keeps its own store";
    // The key was never set, so the default passed in comes back.
    EXPECT_EQ(PlayerPrefs::GetInt("Missing", 7), 7);
}

}  // namespace
