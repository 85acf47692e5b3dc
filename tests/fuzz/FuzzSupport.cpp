/*
 * Gives the fuzz programs a scratch folder, file helpers, one-time set-up and a way to stop with a
 * message. One-time work hangs on function-local statics, so these functions can be called for
 * every input and repeat nothing. Error lines flow from the log sink into a short queue, which
 * Fail prints before it aborts.
 */
#include "tests/fuzz/FuzzSupport.h"

#include "engine/app/EngineTypes.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeInfo.h"
#include "game/GameTypes.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fuzz {

namespace {

constexpr std::size_t kKeptErrorLines = 5;

std::deque<std::string>& GetKeptErrorLines() {
    static std::deque<std::string> lines;
    return lines;
}

// The error_code overload reports failure through its argument, where the other one would throw
// during exit.
void RemoveScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(GetScratchFolder(), ignored);
}

}  // namespace

const std::filesystem::path& GetScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                               : std::filesystem::temp_directory_path();
        // The process id keeps fuzz programs that run side by side out of each other's files.
        std::filesystem::path made = base / ("superhero-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(made);
        std::atexit(RemoveScratchFolder);
        return made;
    }();
    return folder;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        Fail("could not write " + path.string());
    }
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string, just like an empty file.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void RegisterTypesOnce() {
    static const bool registered = [] {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        RegisterGameTypes(engine::TypeRegistry::Global());
        return true;
    }();
    (void)registered;
}

void KeepErrorLines() {
    static const int sink = engine::Debug::AddSink([](const engine::LogEntry& entry) {
        if (entry.level != engine::LogLevel::Error) {
            return;
        }
        std::deque<std::string>& lines = GetKeptErrorLines();
        lines.push_back(entry.message);
        // The sixth line pushes out the first, so memory stays bounded however long the run.
        if (lines.size() > kKeptErrorLines) {
            lines.pop_front();
        }
    });
    (void)sink;
}

void Fail(std::string_view what) {
    // The view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
    for (const std::string& line : GetKeptErrorLines()) {
        std::fprintf(stderr, "fuzz: last error lines: %s\n", line.c_str());
    }
    // Abort skips the exit handlers, so the scratch folder stays on disk after a failure.
    std::abort();
}

}  // namespace fuzz
