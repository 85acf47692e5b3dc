/*
 * Puts KeyValueStore through normal use, damaged files, faults of the disk and killed processes.
 * The first group of tests runs on both the memory and the file backend, the latter again after
 * reopening. The file tests prepare a store, harm the file or its surroundings, open it and read
 * the outcome from the values, the log and the files left in the folder. A damaged file is moved
 * aside and replaced, while a fault outside the file leaves it alone and play goes on in memory.
 * Expected errors must be cleared from the log, or TearDown fails the test.
 */
#include "engine/store/KeyValueStore.h"

#include "tests/engine/store/ScopedDiskFault.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::KeyValueStore;
using engine::LogLevel;
using testing_support::DiskFault;
using testing_support::ScopedDiskFault;

enum class Backend { InMemory, File };

// Reads in binary, so the result can be compared byte for byte. A file that cannot be opened gives
// an empty string and no error.
std::string ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content, so passing an empty string leaves a file of zero bytes.
void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs SQL on a file directly, the way another program (or a broken disk) would change it.
void RunSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
    char* error = nullptr;
    int code = sqlite3_exec(connection, sql, nullptr, nullptr, &error);
    // The message is copied before SQLite frees it, and the connection is closed before the check
    // below, because a failing ASSERT returns from the function on the spot.
    std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(connection);
    ASSERT_EQ(code, SQLITE_OK) << message;
}

// Like RunSql, but the connection leaves its write-ahead log behind, as a killed process does.
void RunSqlKeepingTheLog(const std::filesystem::path& file, const char* sql) {
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
    // When the last connection closes, SQLite normally moves the log's commits into the database
    // and deletes the log. This switch turns that off, so the commits stay in the -wal file.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    char* error = nullptr;
    int code = sqlite3_exec(connection, sql, nullptr, nullptr, &error);
    std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(connection);
    ASSERT_EQ(code, SQLITE_OK) << message;
}

// SQLite finds the log by adding "-wal" to the full file name, so prefs.sqlite has
// prefs.sqlite-wal beside it.
std::filesystem::path LogOf(const std::filesystem::path& file) {
    return file.string() + "-wal";
}

// Every test gets its own folder and a captured log; an error line the test did not ask for fails it.
class StoreFixture : public ::testing::Test {
protected:
    // A test that provokes errors must check them and then call log_.Clear() before it ends.
    void TearDown() override { EXPECT_EQ(log_.Count(LogLevel::Error), 0) << log_.Dump(); }

    [[nodiscard]] std::filesystem::path StorePath() const { return folder_.Path() / "prefs.sqlite"; }
    // Copies are numbered from 1 in the order they were set aside: prefs.sqlite.damaged-1, then
    // prefs.sqlite.damaged-2.
    [[nodiscard]] std::filesystem::path DamagedPath(int copy) const {
        return folder_.Path() / ("prefs.sqlite.damaged-" + std::to_string(copy));
    }
    // For tests that run a table of cases within one fixture. Without it, a log file or a damaged
    // copy of one case would still lie there in the next, and the copies would no longer start at
    // number 1.
    void ClearFolder() const {
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder_.Path())) {
            std::filesystem::remove_all(entry.path());
        }
    }

    testing_support::TempFolder folder_;
    testing_support::LogCapture log_;
};

// The same behaviour is asked of both backends; for the file backend each check runs again after reopening.
class KeyValueStoreTest : public StoreFixture, public ::testing::WithParamInterface<Backend> {
protected:
    // For the file backend each call opens the same path, so the values come back. In memory each
    // call gives a new, empty store.
    [[nodiscard]] std::unique_ptr<KeyValueStore> Open() const {
        return GetParam() == Backend::File ? KeyValueStore::OpenFile(StorePath()) : KeyValueStore::CreateInMemory();
    }

    // Runs `check` on the live store and, for a file store, on a freshly reopened one.
    void CheckNowAndAfterReopen(std::unique_ptr<KeyValueStore>& store,
                                const std::function<void(const KeyValueStore&)>& check) {
        {
            // The block ends this trace before the next one starts, so a failure is reported under
            // only one of the two labels.
            SCOPED_TRACE("live store");
            check(*store);
        }
        // A second memory store would share nothing with the first, so there is nothing to check
        // again.
        if (GetParam() == Backend::InMemory) {
            return;
        }
        // Closes the store before the new one is opened. Assigning straight from Open() would open
        // the file a second time while the first connection is still alive.
        store.reset();
        store = Open();
        SCOPED_TRACE("reopened store");
        check(*store);
    }
};

// The last argument names the variants, so a failure shows up as ".../File" or ".../InMemory" and
// not as a bare number.
INSTANTIATE_TEST_SUITE_P(Backends, KeyValueStoreTest, ::testing::Values(Backend::InMemory, Backend::File),
                         [](const ::testing::TestParamInfo<Backend>& info) {
                             return info.param == Backend::File ? std::string("File") : std::string("InMemory");
                         });

TEST_P(KeyValueStoreTest, EachTypeReadsBackExactlyWhatWasSet) {
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0}, {"negative", -42}, {"smallest", INT_MIN}, {"largest", INT_MAX}};
    // Values that a detour through text or rounding would spoil: 0.1f is not exactly a tenth, and
    // 1e-38f lies below the smallest normal float, about 1.18e-38.
    const std::vector<std::pair<std::string, float>> floats = {{"half", 0.5f},
                                                               {"tenth", 0.1f},
                                                               {"negative zero", -0.0f},
                                                               {"tiny", 1e-38f},
                                                               {"infinite", std::numeric_limits<float>::infinity()}};
    // The text with the nul is built with an explicit length of 3, as a plain literal would end at
    // the nul. The quotes would break SQL that was put together from strings.
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"empty", ""},
        {"plain", "Gorilla"},
        {"unicode", "Héros 🦸 スーパー"},
        {"embedded nul", std::string("a\0b", 3)},
        {"quotes", "it's \"quoted\"; DROP TABLE prefs;--"}};

    std::unique_ptr<KeyValueStore> store = Open();
    for (const auto& [key, value] : ints) {
        store->SetInt("int " + key, value);
    }
    for (const auto& [key, value] : floats) {
        store->SetFloat("float " + key, value);
    }
    for (const auto& [key, value] : strings) {
        store->SetString("string " + key, value);
    }
    // Set and checked apart from the others, because NaN is not equal to itself and EXPECT_EQ
    // would fail even on a right answer.
    store->SetFloat("float nan", std::numeric_limits<float>::quiet_NaN());

    CheckNowAndAfterReopen(store, [&](const KeyValueStore& s) {
        for (const auto& [key, value] : ints) {
            // The fallback 7 is none of the stored values, so a lost key cannot pass for a good
            // read. With the usual default of 0, the "zero" entry would prove nothing.
            EXPECT_EQ(s.GetInt("int " + key, 7), value) << key;
        }
        for (const auto& [key, value] : floats) {
            float read = s.GetFloat("float " + key, 7.0f);
            EXPECT_EQ(read, value) << key;
            // -0.0f compares equal to 0.0f, so the line above would not notice a lost sign.
            EXPECT_EQ(std::signbit(read), std::signbit(value)) << key;
        }
        for (const auto& [key, value] : strings) {
            EXPECT_EQ(s.GetString("string " + key, "default"), value) << key;
        }
        EXPECT_TRUE(std::isnan(s.GetFloat("float nan", 7.0f)));
    });
}

TEST_P(KeyValueStoreTest, MissingKeysAndKeysOfAnotherTypeReadAsTheDefault) {
    std::unique_ptr<KeyValueStore> store = Open();
    store->SetInt("Coins", 5);
    store->SetFloat("Volume", 0.75f);
    store->SetString("Name", "Hero");

    CheckNowAndAfterReopen(store, [](const KeyValueStore& s) {
        EXPECT_EQ(s.GetInt("Missing"), 0);
        EXPECT_EQ(s.GetInt("Missing", 3), 3);
        EXPECT_EQ(s.GetFloat("Missing"), 0.0f);
        EXPECT_EQ(s.GetFloat("Missing", 2.5f), 2.5f);
        EXPECT_EQ(s.GetString("Missing"), "");
        EXPECT_EQ(s.GetString("Missing", "none"), "none");
        EXPECT_FALSE(s.HasKey("Missing"));

        // Types are not converted: Coins holds the int 5, yet asking for a float gives the
        // fallback 1.5 and not 5.0. HasKey looks only at the key and is true whatever the type.
        EXPECT_EQ(s.GetFloat("Coins", 1.5f), 1.5f);
        EXPECT_EQ(s.GetString("Coins", "x"), "x");
        EXPECT_EQ(s.GetInt("Volume", 9), 9);
        EXPECT_EQ(s.GetInt("Name", 9), 9);
        EXPECT_TRUE(s.HasKey("Coins"));
        EXPECT_TRUE(s.HasKey("Volume"));
        EXPECT_TRUE(s.HasKey("Name"));
    });
}

// A key has one value of one type. After the ints 3 and 4, the float 4.5 leaves no int behind, so
// GetInt gives its fallback -1 and not 4.
TEST_P(KeyValueStoreTest, SettingAnotherTypeReplacesTheValueAndItsType) {
    std::unique_ptr<KeyValueStore> store = Open();
    store->SetInt("Level", 3);
    store->SetInt("Level", 4);
    store->SetFloat("Level", 4.5f);
    store->SetString("Mode", "duck");
    store->SetInt("Mode", 2);

    CheckNowAndAfterReopen(store, [](const KeyValueStore& s) {
        EXPECT_EQ(s.GetFloat("Level"), 4.5f);
        EXPECT_EQ(s.GetInt("Level", -1), -1);
        EXPECT_EQ(s.GetInt("Mode"), 2);
        EXPECT_EQ(s.GetString("Mode", "gone"), "gone");
    });
}

TEST_P(KeyValueStoreTest, DeleteKeyRemovesOnlyThatKeyAndDeleteAllRemovesEverything) {
    std::unique_ptr<KeyValueStore> store = Open();
    store->SetInt("TotalCoins", 100);
    store->SetInt("RemoveAds", 1);
    store->SetString("Name", "Hero");
    store->DeleteKey("RemoveAds");
    // Deleting a key that was never set must leave the other keys as they are.
    store->DeleteKey("NeverSet");

    CheckNowAndAfterReopen(store, [](const KeyValueStore& s) {
        EXPECT_FALSE(s.HasKey("RemoveAds"));
        EXPECT_EQ(s.GetInt("RemoveAds", -1), -1);
        EXPECT_EQ(s.GetInt("TotalCoins"), 100);
        EXPECT_EQ(s.GetString("Name"), "Hero");
    });

    store->DeleteAll();
    // Written after the wipe, to show that the store still takes values and that DeleteAll does
    // not reach those set later.
    store->SetInt("StartGame", 1);

    CheckNowAndAfterReopen(store, [](const KeyValueStore& s) {
        EXPECT_FALSE(s.HasKey("TotalCoins"));
        EXPECT_FALSE(s.HasKey("Name"));
        EXPECT_EQ(s.GetInt("StartGame"), 1);
    });
}

TEST_P(KeyValueStoreTest, KeysWithQuotesSpacesAndUnicodeAreKeptApart) {
    // The two keys with a nul differ only after it. If keys were cut off at the nul, both would
    // become "nul" and the second write would overwrite the first; the explicit lengths 10 and 9
    // keep their full text.
    const std::vector<std::string> keys = {
        "it's",
        "say \"hi\"",
        "Robert'); DROP TABLE prefs;--",
        "Target Shark",
        " leading and trailing ",
        "Ünïcødé 🦸 ヒーロー",
        "tab\tand\nnewline",
        std::string("nul\0inside", 10),
        std::string("nul\0other", 9),
        "?1 %s {}",
        "",
    };

    std::unique_ptr<KeyValueStore> store = Open();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Counts from 1, because 0 is what GetInt gives for a missing key.
        store->SetInt(keys[i], static_cast<int>(i) + 1);
    }

    CheckNowAndAfterReopen(store, [&](const KeyValueStore& s) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(s.GetInt(keys[i]), static_cast<int>(i) + 1) << "key #" << i;
        }
        EXPECT_FALSE(s.HasKey("nul"));
        EXPECT_FALSE(s.HasKey("its"));
    });
}

using KeyValueStoreFileTest = StoreFixture;

// A write counts as saved as soon as the call returns, without Save and without closing the store.
// A child process makes the writes and kills itself, and the parent then reads the file.
TEST_F(KeyValueStoreFileTest, AKilledProcessLosesNoWriteThatHadReturned) {
    {
        // The block closes this store before the fork, because an SQLite connection must not be
        // carried into a child process.
        std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenFile(StorePath());
        store->SetInt("Overwritten", 1);
        store->SetInt("Deleted", 2);
        store->SetString("Name", "before");
    }

    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenFile(StorePath());
        for (int i = 0; i < 50; ++i) {
            store->SetInt("Key" + std::to_string(i), i * 7);
        }
        store->SetInt("Overwritten", 99);
        store->DeleteKey("Deleted");
        store->SetFloat("Speed", 2.5f);
        store->SetString("Name", "after");
        // SIGKILL cannot be caught and runs no destructors, so the store gets no chance to write
        // anything at the end.
        raise(SIGKILL);
        // Keeps the child from running on into the parent's half of the test, should raise ever
        // return.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    // The child never closed the store, so its writes are still only in the write-ahead log.
    EXPECT_TRUE(std::filesystem::exists(StorePath().string() + "-wal"));

    std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenFile(StorePath());
    ASSERT_TRUE(store->IsPersistent());
    for (int i = 0; i < 50; ++i) {
        // The fallback is -1 because Key0 holds 0, which the usual default could not be told from.
        EXPECT_EQ(store->GetInt("Key" + std::to_string(i), -1), i * 7) << i;
    }
    EXPECT_EQ(store->GetInt("Overwritten"), 99);
    EXPECT_FALSE(store->HasKey("Deleted"));
    EXPECT_EQ(store->GetFloat("Speed"), 2.5f);
    EXPECT_EQ(store->GetString("Name"), "after");
}

// One way to spoil a store's file: the function makes the damaged file at the given path, and the
// fragment is what the error line must give as the reason.
struct DamageCase {
    const char* Name;
    std::function<void(const std::filesystem::path&)> Damage;
    const char* ReasonFragment;
};

// Each value is 40 times one letter, going through the alphabet: Key0 holds a's, Key2 c's, and
// Key26 a's again. The key count steers the file's size, and the store is closed on return, so the
// file can then be changed from outside.
void MakeValidStore(const std::filesystem::path& file, int keyCount) {
    std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenFile(file);
    for (int i = 0; i < keyCount; ++i) {
        store->SetString("Key" + std::to_string(i), std::string(40, static_cast<char>('a' + i % 26)));
    }
}

const std::vector<DamageCase>& DamageCases() {
    // Built on the first call and kept, so the returned reference stays valid for the whole run.
    static const std::vector<DamageCase> cases = {
        {"garbage bytes",
         [](const std::filesystem::path& file) { WriteFileBytes(file, std::string(5000, '\x5a') + "not sqlite"); },
         "not a database"},
        {"a database of another program",
         [](const std::filesystem::path& file) {
             // A sound SQLite file, but without a prefs table. It may be someone's data, so it has
             // to survive as a copy.
             RunSql(file, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");
         },
         "not a preferences store"},
        {"a prefs table with other columns",
         [](const std::filesystem::path& file) {
             MakeValidStore(file, 1);
             RunSql(file, "ALTER TABLE prefs RENAME COLUMN int_value TO number;");
         },
         "wrong columns"},
        // It would refuse every write from then on: the game would never save again.
        {"a prefs table whose kind check was changed",
         [](const std::filesystem::path& file) {
             MakeValidStore(file, 1);
             // writable_schema allows the stored CREATE TABLE text to be edited in place. Kind 0
             // marks an int, so with the check changed to (5, 1, 2) ints would no longer be
             // accepted, although the columns still look right.
             RunSql(file,
                    "PRAGMA writable_schema = ON;"
                    "UPDATE sqlite_schema SET sql = replace(sql, '(0, 1, 2)', '(5, 1, 2)') WHERE name = 'prefs';");
         },
         "not defined the way this game defines it"},
        {"a schema page that reads as empty",
         [](const std::filesystem::path& file) {
             MakeValidStore(file, 3);
             std::string bytes = ReadFileBytes(file);
             // The cell count of the first page's table tree: zero entries in the schema.
             bytes[103] = '\0';
             // An SQLite file starts with a 100-byte header, and the page header after it holds
             // its cell count in two bytes at offset 3, hence 103 and 104.
             bytes[104] = '\0';
             WriteFileBytes(file, bytes);
         },
         "holds no preferences table"},
        {"a file cut short",
         [](const std::filesystem::path& file) {
             MakeValidStore(file, 300);
             std::string bytes = ReadFileBytes(file);
             // Half the file keeps the header and the schema at the front, while the pages they
             // lead to are partly gone.
             WriteFileBytes(file, bytes.substr(0, bytes.size() / 2));
         },
         "malformed"},
        {"an empty file beside a write-ahead log with commits",
         [](const std::filesystem::path& file) {
             MakeValidStore(file, 1);
             RunSqlKeepingTheLog(file, "INSERT INTO prefs VALUES ('Late', 0, 1, NULL, NULL);");
             // An empty file on its own counts as a new store. Here the log beside it holds a
             // committed row, so treating it as new would lose data without notice.
             WriteFileBytes(file, "");
         },
         "write-ahead log is not"},
        {"a page overwritten with garbage",
         [](const std::filesystem::path& file) {
             MakeValidStore(file, 300);
             std::string bytes = ReadFileBytes(file);
             // The test overwrites the second page, so the file must be well past it, or there
             // would be no such page to spoil.
             ASSERT_GT(bytes.size(), 3u * 4096u);
             // Bytes 4096 to 8191 are the second page. The first page with the schema stays whole,
             // so the file opens normally and only a check of its content finds the damage.
             bytes.replace(4096, 4096, std::string(4096, '\xa5'));
             WriteFileBytes(file, bytes);
         },
         "integrity check failed"},
    };
    return cases;
}

TEST_F(KeyValueStoreFileTest, ADamagedFileIsMovedAsideReportedOnceAndReplacedByAFreshStore) {
    for (const DamageCase& c : DamageCases()) {
        SCOPED_TRACE(c.Name);
        ClearFolder();
        c.Damage(StorePath());
        // Taken after the damage and before the store opens the file, so it shows what the copy
        // must look like byte for byte.
        std::string damagedBytes = ReadFileBytes(StorePath());
        log_.Clear();

        std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenFile(StorePath());

        ASSERT_EQ(log_.Count(LogLevel::Error), 1) << log_.Dump();
        const std::string& line = log_.Entries().back().message;
        // The closing quote matters: the damaged copy's path begins with the store's path, so
        // without the quote a mention of the copy alone would satisfy this check.
        EXPECT_NE(line.find(StorePath().string() + "'"), std::string::npos) << line;
        EXPECT_NE(line.find(DamagedPath(1).string()), std::string::npos) << line;
        EXPECT_NE(line.find(c.ReasonFragment), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        ASSERT_TRUE(std::filesystem::exists(DamagedPath(1)));
        EXPECT_EQ(ReadFileBytes(DamagedPath(1)), damagedBytes);

        ASSERT_TRUE(store->IsPersistent());
        // Several cases had a Key0 before the damage; a fresh store must not carry it over.
        EXPECT_FALSE(store->HasKey("Key0"));
        store->SetInt("CharacterCounter", 3);
        // Closing and reopening shows that the replacement is a working file of its own and is not
        // set aside again on the next start.
        store.reset();
        log_.Clear();
        store = KeyValueStore::OpenFile(StorePath());
        EXPECT_EQ(store->GetInt("CharacterCounter"), 3);
        EXPECT_EQ(log_.Count(LogLevel::Error), 0) << log_.Dump();
    }
}

TEST_F(KeyValueStoreFileTest, ADamagedFileGoesAsideTogetherWithItsWriteAheadLogAsTheyWereFound) {
    MakeValidStore(StorePath(), 5);
    // A later version of the game left its last commits in the log and was killed.
    RunSqlKeepingTheLog(StorePath(), "INSERT INTO prefs VALUES ('Late', 0, 7, NULL, NULL); PRAGMA user_version = 9;");
    ASSERT_TRUE(std::filesystem::exists(LogOf(StorePath())));
    // Both files are read before the store is opened, because opening a database can already
    // change its log.
    const std::string fileBytes = ReadFileBytes(StorePath());
    const std::string logBytes = ReadFileBytes(LogOf(StorePath()));
    ASSERT_FALSE(logBytes.empty());

    std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenFile(StorePath());

    ASSERT_EQ(log_.Count(LogLevel::Error, "unknown store version 9"), 1) << log_.Dump();
    EXPECT_EQ(ReadFileBytes(DamagedPath(1)), fileBytes);
    // The log has to move to the matching name, prefs.sqlite.damaged-1-wal. Under its old name
    // SQLite would not find it for the copy, and the row "Late" would be lost to anyone who opens
    // the copy.
    EXPECT_EQ(ReadFileBytes(LogOf(DamagedPath(1))), logBytes);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_FALSE(store->HasKey("Late"));
    log_.Clear();
}

TEST_F(KeyValueStoreFileTest, RowsWithNoValidValueAreLeftOutNamedOnceAndTheRestIsKept) {
    MakeValidStore(StorePath(), 3);
    // The table's own check would refuse such rows, so it is switched off for this connection.
    // Kind 0 is an int, 1 a float kept as its 32 bits in the int column, and 2 a string.
    // 10000000000 is above the largest int, 2147483647, and -1 is no unsigned 32-bit pattern.
    // Coins and Volume are good rows: 1061158912 is 0x3F400000, the bits of 0.75.
    RunSql(StorePath(),
           "PRAGMA ignore_check_constraints = ON;"
           "INSERT INTO prefs VALUES ('Unknown kind', 7, 1, NULL, NULL);"
           "INSERT INTO prefs VALUES ('Beyond 32 bits', 0, 10000000000, NULL, NULL);"
           "INSERT INTO prefs VALUES ('Int as text', 0, 'many', NULL, NULL);"
           "INSERT INTO prefs VALUES ('Float bits beyond 32 bits', 1, -1, -1.0, NULL);"
           "INSERT INTO prefs VALUES ('String without text', 2, NULL, NULL, NULL);"
           "INSERT INTO prefs VALUES ('Line' || char(10) || 'break', 0, 'x', NULL, NULL);"
           "INSERT INTO prefs VALUES ('Coins', 0, 250, NULL, NULL);"
           "INSERT INTO prefs VALUES ('Volume', 1, 1061158912, 0.75, NULL);");
    const std::string foundBytes = ReadFileBytes(StorePath());

    std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenFile(StorePath());

    ASSERT_EQ(log_.Count(LogLevel::Error), 1) << log_.Dump();
    const std::string& line = log_.Entries().back().message;
    // The newline inside the last key must appear as \x0a, so that the report stays on one line.
    for (const char* key : {"'Unknown kind'", "'Beyond 32 bits'", "'Int as text'", "'Float bits beyond 32 bits'",
                            "'String without text'", "'Line\\x0abreak'"}) {
        EXPECT_NE(line.find(key), std::string::npos) << key << " in " << line;
    }
    EXPECT_NE(line.find(DamagedPath(1).string()), std::string::npos) << line;
    // A good key must not be named in the report, as its value was kept.
    EXPECT_EQ(line.find("'Key0'"), std::string::npos) << line;
    // The copy holds the file as it was found, bad rows included, while the store goes on under
    // the old name with the good rows.
    EXPECT_EQ(ReadFileBytes(DamagedPath(1)), foundBytes);
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetString("Key0"), std::string(40, 'a'));
    EXPECT_EQ(store->GetString("Key2"), std::string(40, 'c'));
    EXPECT_EQ(store->GetInt("Coins"), 250);
    EXPECT_EQ(store->GetFloat("Volume"), 0.75f);
    EXPECT_FALSE(store->HasKey("Unknown kind"));
    EXPECT_FALSE(store->HasKey("Int as text"));

    // The bad rows are gone from the file, so the next start is a clean one.
    store->SetInt("Coins", 300);
    store.reset();
    log_.Clear();
    store = KeyValueStore::OpenFile(StorePath());
    EXPECT_EQ(log_.Count(LogLevel::Error), 0) << log_.Dump();
    EXPECT_EQ(store->GetInt("Coins"), 300);
    EXPECT_EQ(store->GetString("Key1"), std::string(40, 'b'));
    // A second copy would mean that the reopening had found something to repair again.
    EXPECT_FALSE(std::filesystem::exists(DamagedPath(2)));
}

// A fault outside the file: what it does to a good store's file, and what the game still has.
struct OutsideFaultCase {
    const char* Name;
    std::optional<DiskFault> Fault;  // none: another program holds the file
    const char* ReasonFragment;
    bool ValuesReadable;  // the saved values could still be read and play on in memory
};

// Only the read-only file can still be read, so only there does the memory store start with the
// saved values. In the other cases nothing can be read and it starts empty.
const OutsideFaultCase kOutsideFaultCases[] = {
    {"a full disk", DiskFault::Full, "disk I/O error", false},
    {"an I/O error on reading", DiskFault::ReadError, "disk I/O error", false},
    {"a read-only file", DiskFault::ReadOnlyFile, "cannot be written", true},
    {"a read-only folder", DiskFault::ReadOnlyFolder, "unable to open", false},
    {"another program holding it", std::nullopt, "locked", false},
};

// Here the file itself is good, so moving it aside would cost the player the saved game. It must
// stay as it is and be usable again once the fault is over.
TEST_F(KeyValueStoreFileTest, AFaultOutsideTheFileLeavesItAsItIsAndPlaysOnInMemory) {
    for (const OutsideFaultCase& c : kOutsideFaultCases) {
        SCOPED_TRACE(c.Name);
        ClearFolder();
        {
            std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenFile(StorePath());
            store->SetInt("TotalCoins", 250);
            store->SetString("Name", "Hero");
        }
        // The block above has closed the store, so these bytes are the settled file.
        const std::string fileBytes = ReadFileBytes(StorePath());
        log_.Clear();

        {
            // Optional, as one case has no disk fault. It lives in this block, so the fault is
            // over before the file is checked below.
            std::optional<ScopedDiskFault> fault;
            sqlite3* holder = nullptr;
            if (c.Fault) {
                fault.emplace(*c.Fault);
            } else {
                // Plays the other program: an exclusive transaction keeps every other connection
                // out until this one is closed.
                ASSERT_EQ(sqlite3_open(StorePath().c_str(), &holder), SQLITE_OK);
                ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr,
                                       nullptr),
                          SQLITE_OK);
            }

            std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenFile(StorePath());

            ASSERT_EQ(log_.Count(LogLevel::Error), 1) << log_.Dump();
            EXPECT_TRUE(log_.HasError(c.ReasonFragment)) << log_.Dump();
            EXPECT_TRUE(log_.HasError("left as it is")) << log_.Dump();
            EXPECT_FALSE(store->IsPersistent());
            EXPECT_EQ(store->GetInt("TotalCoins"), c.ValuesReadable ? 250 : 0);
            // Goes to memory only. The value 5 must be readable now and must not be found in the
            // file afterwards.
            store->SetInt("TotalCoins", 5);
            EXPECT_EQ(store->GetInt("TotalCoins"), 5);
            // Closes the store while the fault still holds, so that closing it cannot write to the
            // file either.
            store.reset();
            // Gives up the lock. In the disk fault cases the pointer is still null, which
            // sqlite3_close accepts.
            sqlite3_close(holder);
        }

        EXPECT_EQ(ReadFileBytes(StorePath()), fileBytes);
        EXPECT_FALSE(std::filesystem::exists(DamagedPath(1)));
        log_.Clear();
        std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenFile(StorePath());
        EXPECT_EQ(log_.Count(LogLevel::Error), 0) << log_.Dump();
        EXPECT_TRUE(store->IsPersistent());
        // 250 and not 5: what was set during the fault did not reach the file.
        EXPECT_EQ(store->GetInt("TotalCoins"), 250);
        EXPECT_EQ(store->GetString("Name"), "Hero");
    }
}

// A failed first start must not leave a half-made file behind, which the next start would take for
// a damaged store.
TEST_F(KeyValueStoreFileTest, ANewFileThatCannotBeWrittenStaysEmptyAndIsStillNewLater) {
    {
        // The fault ends with this block, so the second opening finds a disk that works.
        ScopedDiskFault fault(DiskFault::Full);
        std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenFile(StorePath());
        ASSERT_EQ(log_.Count(LogLevel::Error, "left as it is"), 1) << log_.Dump();
        EXPECT_FALSE(store->IsPersistent());
    }
    log_.Clear();

    std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenFile(StorePath());
    store->SetInt("StartGame", 1);

    EXPECT_TRUE(store->IsPersistent());
    EXPECT_FALSE(std::filesystem::exists(DamagedPath(1)));
}

TEST_F(KeyValueStoreFileTest, EachDamagedCopyIsKeptUnderItsOwnName) {
    // The first opening sets this file aside as copy 1 and puts a fresh store in its place, which
    // then takes a value.
    WriteFileBytes(StorePath(), "first garbage");
    (void)KeyValueStore::OpenFile(StorePath());
    {
        std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenFile(StorePath());
        store->SetInt("Kept", 1);
    }
    WriteFileBytes(StorePath(), "second garbage, which is long enough to be read as a database header....");
    // The new garbage must stand alone: a log left from the store just closed would belong to a
    // different file. Removing files that do not exist is no error.
    std::filesystem::remove(StorePath().string() + "-wal");
    std::filesystem::remove(StorePath().string() + "-shm");

    std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenFile(StorePath());

    // The log was not cleared in between, so there is one error for each of the two damaged files.
    EXPECT_EQ(log_.Count(LogLevel::Error), 2) << log_.Dump();
    // Still the first text: the second copy took the next number and did not overwrite the first.
    EXPECT_EQ(ReadFileBytes(DamagedPath(1)), "first garbage");
    EXPECT_EQ(ReadFileBytes(DamagedPath(2)),
              "second garbage, which is long enough to be read as a database header....");
    EXPECT_TRUE(store->IsPersistent());
    log_.Clear();
}

// SQLite itself treats a file of zero bytes as an empty database, and with no log beside it there
// is nothing to lose, so neither an error nor a copy is expected. TearDown checks that no error
// was logged.
TEST_F(KeyValueStoreFileTest, AnEmptyFileBecomesAStoreWithoutComplaint) {
    WriteFileBytes(StorePath(), "");

    std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenFile(StorePath());
    store->SetInt("StartGame", 1);
    store.reset();
    store = KeyValueStore::OpenFile(StorePath());

    EXPECT_EQ(store->GetInt("StartGame"), 1);
    EXPECT_FALSE(std::filesystem::exists(DamagedPath(1)));
}

TEST_F(KeyValueStoreFileTest, AMissingFolderIsCreated) {
    // Two levels are missing, so the store has to create the whole chain and not just the last
    // folder.
    std::filesystem::path file = folder_.Path() / "nested" / "deeper" / "prefs.sqlite";

    std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenFile(file);
    store->SetInt("HelmetCounter", 2);

    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetFilePath(), file);
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(KeyValueStoreFileTest, AnUnusableFolderFallsBackToMemoryWithOneErrorLine) {
    // A plain file where the folder should be: nothing can be created below it, not even by root.
    WriteFileBytes(folder_.Path() / "not-a-folder", "x");
    std::filesystem::path file = folder_.Path() / "not-a-folder" / "prefs.sqlite";

    std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenFile(file);

    ASSERT_EQ(log_.Count(LogLevel::Error), 1) << log_.Dump();
    EXPECT_TRUE(log_.HasError(file.string()));
    EXPECT_TRUE(log_.HasError("in memory"));
    EXPECT_FALSE(store->IsPersistent());
    store->SetInt("TotalCoins", 10);
    // Writing, wiping and saving must all work without a file and must not repeat the complaint:
    // the count further down is still the one error from opening.
    store->DeleteAll();
    store->SetInt("TotalCoins", 20);
    store->Save();
    EXPECT_EQ(store->GetInt("TotalCoins"), 20);
    EXPECT_EQ(log_.Count(LogLevel::Error), 1) << log_.Dump();
    log_.Clear();
}

// The child reports what went wrong through its exit code; gtest assertions cannot cross the fork.
enum ChildResult {
    ChildOk = 0,
    // Starts at 10 to stay clear of the common exit codes 0 and 1; the ones after it count on, so
    // ChildCouldNotLimitFileSize is 14.
    ChildFirstFailureNotReported = 10,
    ChildRepeatedFailureReported,
    ChildMemoryLostValue,
    ChildRecoveryNotLogged,
    ChildCouldNotLimitFileSize,
};

TEST_F(KeyValueStoreFileTest, AFailedWriteKeepsTheValueInMemoryAndSavesItOnceWritingWorksAgain) {
    // Far larger than a page, so saving it means many writes to disk: 200000 bytes fill about 49
    // pages of 4096.
    const std::string big(200000, 'b');

    // The limit below applies to a whole process, so the test runs in a child, where it cannot
    // harm the test runner. No store is open in the parent at this point.
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenFile(StorePath());
        store->SetInt("Small", 1);
        log_.Clear();

        // A file-size limit of zero makes every write to disk fail, as a full disk does.
        signal(SIGXFSZ, SIG_IGN);
        // Going over the limit raises SIGXFSZ, which ends a process by default. With the signal
        // ignored, the write fails with an error code and the store can react to it.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        rlimit zero = limit;
        // Only the soft limit is lowered. A process may raise it again up to the hard limit, which
        // is what makes the recovery further down possible.
        zero.rlim_cur = 0;
        if (setrlimit(RLIMIT_FSIZE, &zero) != 0) {
            _exit(ChildCouldNotLimitFileSize);
        }
        store->SetString("Big", big);
        if (log_.Count(LogLevel::Error, "could not save") != 1) {
            _exit(ChildFirstFailureNotReported);
        }
        store->SetInt("Small", 2);
        store->SetString("Big2", big);
        // Counts all errors this time. Two more writes have failed since the first report, and the
        // total must still be 1, so a full disk does not flood the log.
        if (log_.Count(LogLevel::Error) != 1) {
            _exit(ChildRepeatedFailureReported);
        }
        // Reads must give the newest values even though none of them could be saved.
        if (store->GetString("Big") != big || store->GetInt("Small") != 2) {
            _exit(ChildMemoryLostValue);
        }

        setrlimit(RLIMIT_FSIZE, &limit);
        // One ordinary write after the limit is lifted has to carry the values that failed before
        // along with it.
        store->SetInt("After", 3);
        if (!log_.Has(LogLevel::Info, "works again")) {
            _exit(ChildRecoveryNotLogged);
        }
        // Dies without closing the store, so what the parent finds must have been saved by that
        // last write and not on shutdown.
        raise(SIGKILL);
        _exit(ChildOk);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A passing child ends by the signal. One that found a problem exits with a ChildResult code,
    // which the message shows; -1 stands for a child that ended in some other way.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "child exited with " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

    std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenFile(StorePath());
    EXPECT_EQ(store->GetString("Big"), big);
    EXPECT_EQ(store->GetString("Big2"), big);
    // 2 and not 1: the change made while writing failed has replaced the value saved before it.
    EXPECT_EQ(store->GetInt("Small"), 2);
    EXPECT_EQ(store->GetInt("After"), 3);
}

TEST(KeyValueStoreInMemory, IsNotPersistentAndHasNoFile) {
    std::unique_ptr<KeyValueStore> store = KeyValueStore::CreateInMemory();
    store->SetInt("Coins", 1);
    // With no file behind the store there is nothing to write, and the call must leave the values
    // as they are.
    store->Save();

    EXPECT_FALSE(store->IsPersistent());
    EXPECT_TRUE(store->GetFilePath().empty());
    EXPECT_EQ(store->GetInt("Coins"), 1);
}

}  // namespace
