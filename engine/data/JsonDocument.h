#pragma once

#include "engine/core/Value.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads JSON text into a Value tree and writes one back: the one way engine and game code read and write JSON
// (scene data, settings, animation data, asset lists, the analytics journal). Object members keep the order they
// were written in, so a file read and written again still reads the way its author laid it out.
class JsonDocument final {
public:
    // Deeper nesting is refused: everything that walks a value tree (the loaders, the writer) recurses.
    static constexpr int kMostDepth = 512;

    // Nothing on malformed text (or nesting deeper than kMostDepth), with `error` set to "line L, column C: what
    // went wrong". The error never quotes the text, which may hold keys. Logs nothing.
    [[nodiscard]] static std::optional<Value> TryParse(std::string_view text, std::string& error);
    // A missing or unreadable file is an error too.
    [[nodiscard]] static std::optional<Value> TryReadFile(const std::filesystem::path& path, std::string& error);
    // The file's text; nothing with `error` set to "no file '<path>'" or "cannot read '<path>'".
    [[nodiscard]] static std::optional<std::string> TryReadText(const std::filesystem::path& path, std::string& error);

    // Two-space indented; arrays of plain values stay on one line. Integers and numbers keep their kind (a number
    // always has a decimal point). A number that is exactly a float is written as the shortest text that reads
    // back to that float ("0.1", not "0.10000000149011612"), so it reloads into the same float field, though the
    // double read back is not bit-equal. Non-finite numbers are written as null.
    [[nodiscard]] static std::string Write(const Value& value);
    // The same numbers on one line with no spaces and no line end: one record of a JSON-lines file.
    [[nodiscard]] static std::string WriteCompact(const Value& value);
};

}  // namespace engine
