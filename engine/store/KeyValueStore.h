#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace engine {

// The game's saved preferences: int, float and string values by key.
// Reads are answered from memory. Every change is written through to the file before the setter returns, so a
// crash or a killed process loses nothing already set. Use it from the game thread only.
class KeyValueStore final {
public:
    // A store that lives only as long as this object: tests, and the fallback when no file can be used.
    [[nodiscard]] static std::unique_ptr<KeyValueStore> CreateInMemory();

    // Opens the store at `file`, creating it and its folder when missing. Never fails, and each problem logs one
    // error line:
    // - a file that cannot be read or written for a reason outside it (a full disk, an I/O error, a read-only file
    //   or folder, another process holding it) is left as it is; the store stays in memory, with whatever values
    //   could be read, and saves nothing;
    // - a file with bytes in it that is not a valid store (only a missing or zero-length file is new) is moved
    //   aside to "<file>.damaged-<n>", with its write-ahead log, as it was found; a fresh store takes its place;
    // - rows that hold no valid value are left out and named; a copy of the file as found is kept under the same
    //   name, and the other values are kept.
    [[nodiscard]] static std::unique_ptr<KeyValueStore> OpenFile(const std::filesystem::path& file);

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // A missing key, or a key that holds another type, reads as the default.
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    // A setter replaces the key's value and its type. Keys are any text, quotes and all.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Changes are already on disk when their setter returns. Save retries changes that a failed write left
    // unsaved and folds the write-ahead log into the main file; call it at natural save points.
    void Save();

    // False for an in-memory store, including the fallback after the file could not be used.
    [[nodiscard]] bool IsPersistent() const;
    // Empty for an in-memory store.
    [[nodiscard]] const std::filesystem::path& GetFilePath() const;

private:
    class Database;

    using Value = std::variant<int, float, std::string>;

    struct KeyHash {
        using is_transparent = void;
        [[nodiscard]] std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using ValueMap = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
    using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

    KeyValueStore(std::filesystem::path file, std::unique_ptr<Database> database, ValueMap values);

    template <typename T>
    [[nodiscard]] const T* FindValueAs(std::string_view key) const;
    void StoreValue(std::string_view key, Value value);
    void WriteThrough(std::string_view key);
    [[nodiscard]] bool TryWriteKey(std::string_view key);
    void FlushUnsaved();
    void ReportWriteFailure();
    void ReportWriteRecovered();

    std::filesystem::path file_;
    std::unique_ptr<Database> database_;
    ValueMap values_;
    // Changes a failed write left behind; written again on the next change or Save.
    KeySet unsavedKeys_;
    bool unsavedDeleteAll_ = false;
    bool writeFailing_ = false;
};

}  // namespace engine
