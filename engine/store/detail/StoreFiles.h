#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The store's files as they lie on disk: the database, its write-ahead log and index, and the copies of damaged
// files kept beside it. Plain file system work, no SQLite; only engine/store uses it.
namespace engine::store_files {

// The files that make up a store as it lies on disk: the write-ahead log holds commits not yet folded into the
// file, and the index only describes the log.
inline constexpr std::array<std::string_view, 2> kSidecars = {"-wal", "-shm"};

struct SetAsideResult {
    std::filesystem::path destination;  // empty when it failed
    std::string error;
};

[[nodiscard]] std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix);
// Anything at the path, a dangling link included.
[[nodiscard]] bool PathExists(const std::filesystem::path& path);
// A missing file, or one of zero bytes, is the only kind taken for a new store: a file with anything in it that is
// not a valid store is somebody's data, and is moved aside rather than written over.
[[nodiscard]] bool IsMissingOrEmpty(const std::filesystem::path& file);
[[nodiscard]] bool IsNonEmptyFile(const std::filesystem::path& file);
// Keeps the damaged file, and the write-ahead log and index that belong to it, under a new name next to it
// ("<file>.damaged-1", ...). The log has to go too: left behind, SQLite would replay it into the fresh store.
[[nodiscard]] SetAsideResult MoveAside(const std::filesystem::path& file);
// Copies the file and its write-ahead log as they are, for a file that stays in use after its bad rows are
// dropped. A copy that fails half-way is removed, so no half copy passes for the file as found.
[[nodiscard]] SetAsideResult CopyAside(const std::filesystem::path& file);

}  // namespace engine::store_files
