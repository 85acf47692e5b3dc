/*
 * Turns one asset list file into a series of calls to the caller's readEntry. Problems that spoil
 * the whole list stop the read and come back through `error`, while problems of a single entry
 * collect in the reader and are logged at the end, so one bad entry doesn't cost the others.
 */
#include "engine/data/AssetList.h"

#include "engine/data/DataFileReader.h"
#include "engine/data/JsonDocument.h"

#include <fmt/format.h>

#include <filesystem>

namespace engine {

bool TryReadAssetList(const AssetListFormat& format, const AssetListEntryReader& readEntry, std::string& error) {
    std::filesystem::path path = Assets::GetRoot() / format.relativePath;
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
        return true;
    }
    DataFileReader reader(format.kind, std::string(format.relativePath));
    std::optional<std::string> text = JsonDocument::TryReadText(path, error);
    if (!text) {
        return false;
    }
    std::optional<Value> document = reader.Parse(*text);
    if (!document) {
        // Parse records an error whenever it yields nothing, and this reader is new, so front()
        // exists and is the parse error.
        error = reader.GetErrors().front();
        return false;
    }
    const Value* entries = document->IsObject() ? document->Find(format.arrayKey) : nullptr;
    if (entries == nullptr || !entries->IsArray()) {
        error = fmt::format("the list {} is not a JSON object with a \"{}\" array", path.string(), format.arrayKey);
        return false;
    }
    for (std::size_t i = 0; i < entries->Size(); ++i) {
        const Value& entry = entries->AsArray()[i];
        std::string position = fmt::format("{}[{}]", format.arrayKey, i);
        if (!entry.IsObject()) {
            reader.AddError(position, fmt::format("must be an object, found {}", entry.GetKindName()));
            continue;
        }
        // A missing, empty or non-string name comes back empty with its error already recorded, so
        // the entry is just skipped.
        std::string name = reader.ReadRequiredString(entry, "name", position);
        if (name.empty()) {
            continue;
        }
        std::string item = fmt::format("{} '{}'", position, name);
        reader.CheckObject(entry, format.entryKeys, item);
        readEntry(reader, entry, name, item);
    }
    // Runs after the loop so that errors readEntry added are logged too.
    reader.LogErrors();
    return true;
}

}  // namespace engine
