/*
 * Looks assets up by type and name, loading them on demand, with all state in one function-local
 * static. The cache holds handles only, while the owned list keeps objects alive, so a cached
 * handle can outlive its object. Find therefore resolves a handle before trusting it and falls
 * back to the type's loader.
 */
#include "engine/core/Assets.h"

#include "engine/core/Debug.h"

#include <cstdlib>
#include <map>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct AssetState {
    std::unordered_map<std::type_index, Assets::Loader> loaders;
    std::map<std::pair<std::type_index, std::string>, ObjectHandle> cache;
    std::vector<std::unique_ptr<Object>> owned;
    std::filesystem::path root;
};

AssetState& State() {
    static AssetState state;
    return state;
}

}  // namespace

void Assets::RegisterLoader(std::type_index type, Loader loader) {
    State().loaders[type] = std::move(loader);
}

bool Assets::HasLoader(std::type_index type) {
    return State().loaders.contains(type);
}

Object* Assets::Find(std::type_index type, const std::string& name, std::string& error) {
    AssetState& state = State();
    auto key = std::make_pair(type, name);
    if (auto it = state.cache.find(key); it != state.cache.end()) {
        if (Object* cached = ObjectTable::Resolve(it->second)) {
            return cached;
        }
        // The asset was destroyed since it was cached, so its entry is dropped and the loader runs
        // again.
        state.cache.erase(it);
    }
    auto loader = state.loaders.find(type);
    if (loader == state.loaders.end()) {
        error = "no asset of this kind is named '" + name + "'";
        return nullptr;
    }
    Object* asset = loader->second(name, error);
    // Failures are not cached: the next Find for this name calls the loader again.
    if (asset != nullptr) {
        state.cache[key] = asset->GetHandle();
    }
    return asset;
}

Object& Assets::Add(std::type_index type, const std::string& name, std::unique_ptr<Object> asset) {
    Object& ref = Own(std::move(asset));
    if (ref.GetName().empty()) {
        ref.SetName(name);
    }
    // Adding the same type and name again redirects lookups to the new object; the earlier one
    // stays owned until Clear.
    State().cache[std::make_pair(type, name)] = ref.GetHandle();
    return ref;
}

Object& Assets::Own(std::unique_ptr<Object> asset) {
    Object& ref = *asset;
    State().owned.push_back(std::move(asset));
    return ref;
}

std::filesystem::path Assets::GetRoot() {
    AssetState& state = State();
    // A root given to SetRoot wins over the environment variable; the relative "assets" folder is
    // the last resort.
    if (!state.root.empty()) {
        return state.root;
    }
    if (const char* env = std::getenv("SUPERHERO_ASSETS"); env != nullptr && *env != '\0') {
        return env;
    }
    return "assets";
}

void Assets::SetRoot(std::filesystem::path root) {
    State().root = std::move(root);
}

void Assets::Clear() {
    AssetState& state = State();
    state.cache.clear();
    state.owned.clear();
}

void Assets::LogMissing(const std::string& name, const std::string& error) {
    Debug::LogError("Assets: '{}' could not be loaded: {}", name, error);
}

}  // namespace engine
