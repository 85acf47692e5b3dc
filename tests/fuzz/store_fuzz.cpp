// The saved store's open path, on any bytes found in the file. Its promises: every copy it moves or keeps aside
// holds the bytes as they were found, and the store it leaves in place reopens cleanly with the same values
// (and with a value set in between).
#include "engine/core/Debug.h"
#include "engine/store/KeyValueStore.h"
#include "tests/fuzz/FuzzSupport.h"

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

using namespace engine;

namespace {

constexpr const char* kStoreName = "prefs.sqlite";
constexpr const char* kMarkerKey = "fuzz.marker";

// The keys of the file's rows, read past the store.
std::vector<std::string> ReadKeys(const std::filesystem::path& file) {
    std::vector<std::string> keys;
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection, "SELECT key FROM prefs WHERE typeof(key) = 'text'", -1, &statement,
                               nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                const unsigned char* text = sqlite3_column_text(statement, 0);
                keys.emplace_back(reinterpret_cast<const char*>(text),
                                  static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(connection);
    return keys;
}

using Reading = std::tuple<bool, int, std::uint32_t, std::string>;

Reading Read(const KeyValueStore& store, const std::string& key) {
    float number = store.GetFloat(key);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &number, sizeof bits);
    return {store.HasKey(key), store.GetInt(key), bits, store.GetString(key)};
}

[[nodiscard]] bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The copies of the file moved or kept aside ("prefs.sqlite.damaged-1"), without their SQLite sidecars.
std::vector<std::filesystem::path> FindAsideCopies(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        bool aside = name.rfind(std::string(kStoreName) + ".damaged-", 0) == 0;
        if (aside && !EndsWith(name, "-wal") && !EndsWith(name, "-shm") && !EndsWith(name, "-journal")) {
            copies.push_back(entry.path());
        }
    }
    return copies;
}

// No log was found beside the file, so none may turn up beside a copy with anything in it.
void CheckNoLogAside(const std::filesystem::path& copy) {
    std::filesystem::path log = copy.string() + "-wal";
    std::error_code missing;
    if (std::filesystem::file_size(log, missing) > 0 && !missing) {
        fuzz::Fail("a log with bytes in it turned up beside " + copy.filename().string());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::KeepErrorLines();
    static const std::filesystem::path folder = fuzz::GetScratchFolder() / "store";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / kStoreName;
    const std::string_view found = fuzz::AsText(data, size);
    fuzz::WriteFile(file, found);

    (void)KeyValueStore::OpenFile(file);
    std::vector<std::filesystem::path> copies = FindAsideCopies(folder);
    for (const std::filesystem::path& copy : copies) {
        if (fuzz::ReadFile(copy) != found) {
            fuzz::Fail("the copy " + copy.filename().string() + " does not hold the bytes as found");
        }
        CheckNoLogAside(copy);
    }

    std::vector<std::string> keys = ReadKeys(file);
    std::map<std::string, Reading> before;
    int errors = Debug::GetErrorCount();
    {
        std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenFile(file);
        if (!store->IsPersistent()) {
            fuzz::Fail("the store it left in place could not be opened again");
        }
        for (const std::string& key : keys) {
            before[key] = Read(*store, key);
        }
        store->SetInt(kMarkerKey, 12345);
    }
    std::unique_ptr<KeyValueStore> reopened = KeyValueStore::OpenFile(file);
    if (Debug::GetErrorCount() != errors) {
        fuzz::Fail("reopening the store it left in place logged an error");
    }
    if (FindAsideCopies(folder).size() != copies.size()) {
        fuzz::Fail("reopening the store it left in place moved it aside");
    }
    for (const auto& [key, reading] : before) {
        if (Read(*reopened, key) != reading) {
            fuzz::Fail("the value of a key changed across a reopen");
        }
    }
    if (reopened->GetInt(kMarkerKey) != 12345) {
        fuzz::Fail("a value set before the reopen was lost");
    }
    return 0;
}
