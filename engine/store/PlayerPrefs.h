#pragma once

#include "engine/store/KeyValueStore.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The game's view of saved data: static calls on the running engine's store. Until the runner gives it a file
// store, an engine keeps its values in memory (tests start empty every time).
class PlayerPrefs final {
public:
    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // Replaces the running engine's store (the runner opens the file store here).
    static void UseStore(std::unique_ptr<KeyValueStore> store);
    [[nodiscard]] static KeyValueStore& GetStore();
};

}  // namespace engine
