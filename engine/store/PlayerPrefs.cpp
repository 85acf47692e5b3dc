/*
 * Forwards each static preference call to the KeyValueStore held by the current engine. GetStore
 * looks that store up again on every call, through a system the engine gains on first use, so the
 * facade keeps no state of its own. The pointer it dereferences is never null: it starts as an
 * in-memory store, and UseStore ignores a null replacement.
 */
#include "engine/store/PlayerPrefs.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Owns the store for the life of one engine, so every engine (every test) starts with its own.
class PrefsSystem final : public EngineSystem {
public:
    std::unique_ptr<KeyValueStore> store = KeyValueStore::CreateInMemory();
};

PrefsSystem& GetSystem() {
    return Engine::Current().GetOrAddSystem<PrefsSystem>();
}

}  // namespace

KeyValueStore& PlayerPrefs::GetStore() {
    return *GetSystem().store;
}

// Values are not carried over from the replaced store, which is destroyed here. Call this before
// the first reads and writes, and don't hold a reference from GetStore across it.
void PlayerPrefs::UseStore(std::unique_ptr<KeyValueStore> store) {
    if (store) {
        GetSystem().store = std::move(store);
    }
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return GetStore().GetInt(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
    GetStore().SetInt(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return GetStore().GetFloat(key, defaultValue);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    GetStore().SetFloat(key, value);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return GetStore().GetString(key, defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    GetStore().SetString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return GetStore().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    GetStore().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    GetStore().DeleteAll();
}
void PlayerPrefs::Save() {
    GetStore().Save();
}

}  // namespace engine
