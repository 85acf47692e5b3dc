#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class DataFileReader;

// One JSON file under the assets folder that lists assets of a kind by name with their settings:
//     {"clips": [{"name": "EngineStart", "length": 1.5}, ...]}
// Read through DataFileReader, so a bad value is an error line naming the list, the entry and the field
// ("AudioClip list 'audio/clips.json': clips[1] 'Splash': "length" must be a number, found string") and leaves
// that setting at its default; the entry still gives its asset.
struct AssetListFormat {
    std::string_view kind;                        // "AudioClip list"
    std::string_view relativePath;                // under the assets folder: "audio/clips.json"
    std::string_view arrayKey;                    // "clips"
    std::span<const std::string_view> entryKeys;  // the keys an entry may have, "name" among them
};

// Reads the list, calling readEntry once per entry that is an object with a string "name" (its label is the
// `item` to report under); logs every problem. No file is an empty list. False, with `error` set, when the file
// exists but is not a JSON object with an array under arrayKey: then the list cannot be used at all.
using AssetListEntryReader =
    std::function<void(DataFileReader& reader, const Value& entry, const std::string& name, std::string_view item)>;
[[nodiscard]] bool TryReadAssetList(const AssetListFormat& format, const AssetListEntryReader& readEntry,
                                    std::string& error);

// The entries of one list file, read once and kept by the asset store for the life of the engine, so a list is
// parsed and its problems reported once however many of its assets are asked for. The first entry of a name wins.
template <typename Entry>
class AssetList final : public Object {
public:
    using ReadEntry = std::function<Entry(DataFileReader& reader, const Value& entry, std::string_view item)>;

    // Lets Find read the list described by `format` with `readEntry`. Call with the asset loader's registration.
    static void RegisterLoader(const AssetListFormat& format, ReadEntry readEntry) {
        Assets::RegisterLoader(
            typeid(AssetList), [format, readEntry](const std::string&, std::string& error) -> Object* {
                auto list = std::make_unique<AssetList>();
                bool read = TryReadAssetList(
                    format,
                    [&list, &readEntry](DataFileReader& reader, const Value& entry, const std::string& name,
                                        std::string_view item) { list->Add(name, readEntry(reader, entry, item)); },
                    error);
                return read ? &Assets::Own(std::move(list)) : nullptr;
            });
    }

    // The list, read on first use; nullptr with `error` set when it cannot be used.
    [[nodiscard]] static const AssetList* Find(std::string_view relativePath, std::string& error) {
        return dynamic_cast<const AssetList*>(Assets::Find(typeid(AssetList), std::string(relativePath), error));
    }

    // The entry named `name`; nullptr when the list has none.
    [[nodiscard]] const Entry* FindEntry(std::string_view name) const {
        for (const auto& [entryName, entry] : entries_) {
            if (entryName == name) {
                return &entry;
            }
        }
        return nullptr;
    }

private:
    void Add(const std::string& name, Entry entry) {
        if (FindEntry(name) == nullptr) {
            entries_.emplace_back(name, std::move(entry));
        }
    }

    std::vector<std::pair<std::string, Entry>> entries_;
};

}  // namespace engine
