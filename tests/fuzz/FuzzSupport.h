#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// What the fuzz programs share: a scratch folder of the process's own, file helpers, the type registry, and a
// way to stop on a broken promise so libFuzzer keeps the input that broke it.
namespace fuzz {

// Created on first use (in /dev/shm where there is one), removed at exit.
[[nodiscard]] const std::filesystem::path& GetScratchFolder();
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
[[nodiscard]] std::string ReadFile(const std::filesystem::path& path);
[[nodiscard]] inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The engine's and the game's component types, once. Log lines go nowhere (no sink), only into the counts.
void RegisterTypesOnce();

// Keeps the last few error lines of the log, so that Fail can print them.
void KeepErrorLines();

// Prints the broken promise (and the kept error lines) and aborts, which libFuzzer reports as a crash with the input saved.
[[noreturn]] void Fail(std::string_view what);

}  // namespace fuzz
