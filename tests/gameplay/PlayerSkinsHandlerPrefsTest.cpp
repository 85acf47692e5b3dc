/*
 * Checks that the hub's ability charges and its ability and gun prices survive in PlayerPrefs. One
 * test cuts the first run short after a chosen write, using triggers inside the SQLite file, then
 * starts again from what the file holds. The other puts charges into the store and looks at what
 * the hub makes of them. Both end in SetPlayerPref, which stores the scene's values when the
 * "SetPlayerPref" flag is missing and otherwise reads the stored ones.
 */
#include "gameplay/PlayerSkinsHandler.h"

#include "engine/store/KeyValueStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameplaySceneBuilder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

using namespace engine;
using testing_support::GameplaySceneBuilder;

namespace {

// Uses a connection of its own beside the store's. The ASSERT leaves just this function, so a
// caller carries on after a failed open with the failure recorded.
void RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
    char* error = nullptr;
    const int code = sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &error);
    // An EXPECT and not an ASSERT, so the message is freed and the connection closed after a
    // failed statement too.
    EXPECT_EQ(code, SQLITE_OK) << (error != nullptr ? error : "");
    // SQLite takes a null pointer here, so the successful case needs no check.
    sqlite3_free(error);
    sqlite3_close(connection);
}

// From the moment `key` reaches the file, nothing more does: the file as a process killed right after that
// write leaves it.
void KillAfterWriting(const std::filesystem::path& file, const std::string& key) {
    // The chosen key's own insert goes through, because the row in "killed" is added after it;
    // from then on the second trigger aborts each insert. The triggers live in the file and so act
    // on the store's connection as well. The prefs table must exist before this runs, and the key
    // is pasted between quotes, so it must not contain one.
    RunSql(file,
           "CREATE TABLE killed (at INTEGER);"
           "CREATE TRIGGER kill_after AFTER INSERT ON prefs WHEN NEW.key = '" +
               key +
               "' BEGIN INSERT INTO killed VALUES (1); END;"
               "CREATE TRIGGER dead BEFORE INSERT ON prefs WHEN EXISTS (SELECT 1 FROM killed)"
               " BEGIN SELECT RAISE(ABORT, 'the process is gone'); END;");
}

// Lets the file accept writes again and leaves the rows stored before the kill as they are.
void Revive(const std::filesystem::path& file) {
    RunSql(file, "DROP TRIGGER kill_after; DROP TRIGGER dead; DROP TABLE killed;");
}

// Every key the first run stores, with the builder's three ability prices and two gun prices.
const std::vector<std::string> kFirstRunKeys{"AbilityPrice0",      "AbilityPrice1",       "AbilityPrice2",
                                             "GunPrice0",          "GunPrice1",           "SetPlayerPref",
                                             "ThunderClapCounter", "AtomicRushCounter",   "AreaRageCounter",
                                             "ThrowStoneCounter",  "ThrowVehicleCounter", "PunchFollowCounter"};

class PlayerSkinsHandlerPrefsTest : public testing_support::EngineFixture {
protected:
    // One path for the store and for the SQL helpers, so the triggers land in the file the hub
    // writes to.
    [[nodiscard]] std::filesystem::path StorePath() const { return folder_.Path() / "prefs.sqlite"; }

    testing_support::TempFolder folder_;
};

// The game may be killed between any two writes of the first run; the next start must still find every charge
// and price, so the "seeded" flag goes last.
TEST_F(PlayerSkinsHandlerPrefsTest, AKillDuringTheFirstRunSeedingLosesNoChargeOrPrice) {
    // The same options build the scene and serve as the expected values at the end.
    const GameplaySceneBuilder::Options options;
    for (const std::string& key : kFirstRunKeys) {
        SCOPED_TRACE("killed after writing " + key);
        // An empty folder makes each round a first run; a flag left from the round before would
        // skip the seeding.
        std::filesystem::remove_all(folder_.Path());
        std::filesystem::create_directories(folder_.Path());
        PlayerPrefs::UseStore(KeyValueStore::OpenFile(StorePath()));
        // Goes between opening the store, which provides the table, and loading the scene, which
        // does the seeding.
        KillAfterWriting(StorePath(), key);
        GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load(options);
        PlayerSkinsHandler& hub = *scene.hub;
        if (key != "SetPlayerPref") {  // the flag is the last write, so nothing else fails to save after it
            ExpectError("could not save");
        }
        PlayerPrefs::UseStore(KeyValueStore::CreateInMemory());  // the process is gone, unsaved values too
        Revive(StorePath());

        // Opened anew, so what the hub reads now comes from the file and not from values kept in
        // memory.
        PlayerPrefs::UseStore(KeyValueStore::OpenFile(StorePath()));
        hub.ThunderClapCounter = options.charges[0];  // the next start's hub holds the scene values again
        hub.AtomicRushCounter = options.charges[1];
        hub.AreaRageCounter = options.charges[2];
        hub.ThrowStoneCounter = options.charges[3];
        hub.ThrowVehicleCounter = options.charges[4];
        hub.PunchFollowCounter = options.charges[5];
        hub._AbilitiesButon.AbilititesPrice = options.abilityPrices;
        hub.GunPrice = options.gunPrices;
        // Killed after "GunPrice0", the file has no flag and the hub seeds everything again;
        // killed after "SetPlayerPref", it reads the complete set. A flag written before the
        // charges would send a half-filled file down the reading path.
        hub.SetPlayerPref();

        const std::vector<int> charges{hub.ThunderClapCounter, hub.AtomicRushCounter,   hub.AreaRageCounter,
                                       hub.ThrowStoneCounter,  hub.ThrowVehicleCounter, hub.PunchFollowCounter};
        EXPECT_EQ(charges, options.charges);
        EXPECT_EQ(hub._AbilitiesButon.AbilititesPrice, options.abilityPrices);
        EXPECT_EQ(hub.GunPrice, options.gunPrices);
        EXPECT_EQ(PlayerPrefs::GetInt("SetPlayerPref"), 1);
        // Moves off the file before the next round deletes its folder.
        PlayerPrefs::UseStore(KeyValueStore::CreateInMemory());
    }
}

struct StoredChargeCase {
    const char* Name;
    int Stored;
    int Expected;
    bool ExpectWarning;
};

// Zero is the border: it is kept without a warning, while -1 right below it becomes zero with one.
const StoredChargeCase kStoredCharges[] = {
    {"a charge left as it is", 3, 3, false},
    {"zero", 0, 0, false},
    {"below zero would be endless", -1, 0, true},
    {"the lowest int would overflow on use", INT_MIN, 0, true},
};

TEST_F(PlayerSkinsHandlerPrefsTest, StoredChargesBelowZeroReadAsZeroWithAWarning) {
    GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Load();
    PlayerSkinsHandler& hub = *scene.hub;
    for (const StoredChargeCase& c : kStoredCharges) {
        SCOPED_TRACE(c.Name);
        // Without this the last row could pass on the warning logged for the row before it.
        log().Clear();
        PlayerPrefs::SetInt("AreaRageCounter", c.Stored);
        // A valid neighbour, to show that correcting one charge leaves another alone.
        PlayerPrefs::SetInt("PunchFollowCounter", 2);

        // Loading the scene has already stored the flag, so this call reads the charges back.
        hub.SetPlayerPref();

        EXPECT_EQ(hub.AreaRageCounter, c.Expected);
        EXPECT_EQ(hub.PunchFollowCounter, 2);
        // The label must show the corrected charge: "0" for a stored -1.
        EXPECT_EQ(hub.AreaRageText->text, std::to_string(c.Expected));
        EXPECT_EQ(log().HasWarning("'AreaRageCounter'"), c.ExpectWarning) << log().Dump();
    }
}

}  // namespace
