/*
 * Answers what lies at a store's path, and moves or copies a damaged store to a free numbered name
 * beside it. MoveAside and CopyAside both take their target from FindFreeCopyName, and both report
 * a file system error as an empty destination with a message.
 */
#include "engine/store/detail/StoreFiles.h"

#include <cstdint>
#include <system_error>

namespace engine::store_files {
namespace {

constexpr int kMaxDamagedCopies = 10000;

// Takes the lowest number for which neither the copy nor its log exists. If only "s.damaged-1-wal"
// is left for a file "s", number 1 is skipped and 2 is used, so an old log never ends up paired
// with a new copy.
[[nodiscard]] std::optional<std::filesystem::path> FindFreeCopyName(const std::filesystem::path& file) {
    for (int copy = 1; copy <= kMaxDamagedCopies; ++copy) {
        std::filesystem::path destination = WithSuffix(file, ".damaged-" + std::to_string(copy));
        if (!PathExists(destination) && !PathExists(WithSuffix(destination, kSidecars[0]))) {
            return destination;
        }
    }
    return std::nullopt;
}

}  // namespace

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += std::string(suffix);
    return result;
}

bool PathExists(const std::filesystem::path& path) {
    std::error_code error;
    // symlink_status looks at the link itself rather than its target, which is how a dangling link
    // counts.
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found && !error;
}

// When the size can't be read for another reason, such as denied access, both this and
// IsNonEmptyFile answer false, so neither is the negation of the other.
bool IsMissingOrEmpty(const std::filesystem::path& file) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(file, error);
    return error == std::errc::no_such_file_or_directory || (!error && size == 0);
}

bool IsNonEmptyFile(const std::filesystem::path& file) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(file, error);
    return !error && size > 0;
}

SetAsideResult MoveAside(const std::filesystem::path& file) {
    std::optional<std::filesystem::path> destination = FindFreeCopyName(file);
    if (!destination) {
        return {{}, "too many damaged copies already"};
    }
    std::error_code error;
    // The main file goes first: if this rename fails, the log and index still lie beside the file
    // they belong to.
    std::filesystem::rename(file, *destination, error);
    if (error) {
        return {{}, error.message()};
    }
    for (std::string_view sidecar : kSidecars) {
        if (PathExists(WithSuffix(file, sidecar))) {
            std::filesystem::rename(WithSuffix(file, sidecar), WithSuffix(*destination, sidecar), error);
        }
    }
    return {*destination, {}};
}

SetAsideResult CopyAside(const std::filesystem::path& file) {
    std::optional<std::filesystem::path> destination = FindFreeCopyName(file);
    if (!destination) {
        return {{}, "too many damaged copies already"};
    }
    std::error_code error;
    std::filesystem::copy_file(file, *destination, error);
    std::filesystem::path log = WithSuffix(file, kSidecars[0]);
    if (!error && PathExists(log)) {
        std::filesystem::copy_file(log, WithSuffix(*destination, kSidecars[0]), error);
    }
    if (error) {
        // Cleanup gets its own error code, so the message returned below is still that of the
        // failed copy.
        std::error_code ignored;
        std::filesystem::remove(*destination, ignored);
        std::filesystem::remove(WithSuffix(*destination, kSidecars[0]), ignored);
        return {{}, error.message()};
    }
    return {*destination, {}};
}

}  // namespace engine::store_files
