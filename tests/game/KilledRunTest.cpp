// The whole game, killed with SIGKILL at random moments: inside the first run's seeding of the store and during
// play. Whatever the store held before the kill is there afterwards, and the store opens without complaint.
#include "engine/store/KeyValueStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

using engine::KeyValueStore;
using engine::LogLevel;

namespace {

constexpr int kRounds = 12;
constexpr std::uint32_t kSeed = 20240611;

// The keys the first run writes after the first ability price, in the order it writes them; the kill lands while
// one of them is being written.
const std::vector<std::string> kSeedingKeys{"AbilityPrice1",      "AbilityPrice2",      "GunPrice0",
                                            "GunPrice1",          "ThunderClapCounter", "AtomicRushCounter",
                                            "AreaRageCounter",    "ThrowStoneCounter",  "ThrowVehicleCounter",
                                            "PunchFollowCounter", "SetPlayerPref"};

std::filesystem::path GameBinary() {
    return std::filesystem::path(SUPERHERO_BINARY_DIR) / "superhero";
}

void RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
    char* error = nullptr;
    int code = sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &error);
    std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(connection);
    ASSERT_EQ(code, SQLITE_OK) << message;
}

// What another reader sees committed in the store right now; empty while it cannot be read.
std::set<std::string> ReadCommittedKeys(const std::filesystem::path& file) {
    std::set<std::string> keys;
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection, "SELECT key FROM prefs", -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                keys.emplace(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(connection);
    return keys;
}

// Makes the write of `key` take about a second (a trigger counts a large cross join before the insert commits),
// so a kill can be aimed inside it. A trigger in the file is no problem for the store.
void SlowDownTheWriteOf(const std::filesystem::path& file, const std::string& key) {
    RunSql(file,
           "CREATE TABLE seq (n INTEGER);"
           "WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 12000)"
           " INSERT INTO seq SELECT n FROM c;"
           "CREATE TABLE sink (n INTEGER);"
           "CREATE TRIGGER slow AFTER INSERT ON prefs WHEN NEW.key = '" +
               key + "' BEGIN INSERT INTO sink SELECT count(*) FROM seq a, seq b; END;");
}

void RemoveTheSlowDown(const std::filesystem::path& file) {
    RunSql(file, "DROP TRIGGER IF EXISTS slow; DROP TABLE IF EXISTS sink; DROP TABLE IF EXISTS seq;");
}

pid_t StartGame(const std::filesystem::path& dataFolder, std::uint32_t seed) {
    std::vector<std::string> arguments{GameBinary().string(), "--headless", "--autoplay",
                                       "--seconds",           "400",        "--seed",
                                       std::to_string(seed),  "--data-dir", dataFolder.string()};
    pid_t child = fork();
    if (child == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

// Kills the game and reports whether it was still running (it had not finished or died of something else).
bool Kill(pid_t child) {
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Watches the store while the game runs until `until` says stop or the time is up; returns the last keys seen.
template <typename Until>
std::set<std::string> Watch(const std::filesystem::path& file, std::chrono::milliseconds timeLimit, Until until) {
    auto end = std::chrono::steady_clock::now() + timeLimit;
    std::set<std::string> seen;
    while (std::chrono::steady_clock::now() < end) {
        std::set<std::string> keys = ReadCommittedKeys(file);
        if (keys.size() >= seen.size()) {
            seen = std::move(keys);
        }
        if (until(seen)) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return seen;
}

// The store after the kill: it opens without an error line and holds every key seen committed before it.
// Returns whether the seeding had finished.
bool ExpectEveryKeyKept(const std::filesystem::path& file, const std::set<std::string>& seen) {
    testing_support::LogCapture log;
    std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenFile(file);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
    EXPECT_TRUE(store->IsPersistent());
    for (const std::string& key : seen) {
        EXPECT_TRUE(store->HasKey(key)) << "lost '" << key << "'";
    }
    if (store->GetInt("SetPlayerPref") != 1) {
        return false;
    }
    for (const std::string& key : kSeedingKeys) {
        EXPECT_TRUE(store->HasKey(key)) << "seeded, but '" << key << "' is missing";
    }
    return true;
}

TEST(KilledRun, AGameKilledAtRandomMomentsKeepsEveryWrittenKeyAndReopensCleanly) {
    ASSERT_TRUE(std::filesystem::exists(GameBinary())) << GameBinary();
    std::mt19937 random(kSeed);
    testing_support::TempFolder folder;
    const std::filesystem::path store = folder.Path() / "prefs.sqlite";
    int killsInSeeding = 0;

    for (int round = 0; round < kRounds; ++round) {
        // Even rounds are a first run killed inside the seeding; odd ones play on from there and are killed at play.
        const bool firstRun = round % 2 == 0;
        SCOPED_TRACE("round " + std::to_string(round) + (firstRun ? ", first run" : ", play"));
        std::set<std::string> seen;
        if (firstRun) {
            std::filesystem::remove_all(folder.Path());
            std::filesystem::create_directories(folder.Path());
            (void)KeyValueStore::OpenFile(store);
            std::string slowKey = kSeedingKeys[random() % kSeedingKeys.size()];
            SlowDownTheWriteOf(store, slowKey);
            pid_t child = StartGame(folder.Path(), static_cast<std::uint32_t>(random()));
            seen = Watch(store, std::chrono::milliseconds(20000),
                         [](const std::set<std::string>& keys) { return keys.count("AbilityPrice0") != 0; });
            std::this_thread::sleep_for(std::chrono::milliseconds(random() % 300));
            ASSERT_TRUE(Kill(child)) << "the game ended before it was killed";
            RemoveTheSlowDown(store);
        } else {
            std::set<std::string> before = ReadCommittedKeys(store);
            pid_t child = StartGame(folder.Path(), static_cast<std::uint32_t>(random()));
            auto playFor = std::chrono::milliseconds(200 + random() % 2500);
            seen = Watch(store, playFor, [](const std::set<std::string>&) { return false; });
            ASSERT_TRUE(Kill(child)) << "the game ended before it was killed";
            seen.insert(before.begin(), before.end());
        }
        bool seeded = ExpectEveryKeyKept(store, seen);
        killsInSeeding += firstRun && !seeded ? 1 : 0;
    }
    EXPECT_EQ(killsInSeeding, kRounds / 2) << "every first run is killed before the seeding ends";
}

}  // namespace
