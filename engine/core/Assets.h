#pragma once

#include "engine/core/Object.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

// Named assets (templates, animator controllers, clips, sprites, settings) that scene data refers to by name.
// Each asset class registers a loader; an asset is loaded on first use and kept for the life of the engine.
class Assets final {
public:
    // Makes the named asset or returns nullptr with `error` filled. The loader keeps ownership (usually by
    // handing the object to Own).
    using Loader = std::function<Object*(const std::string& name, std::string& error)>;

    static void RegisterLoader(std::type_index type, Loader loader);
    [[nodiscard]] static bool HasLoader(std::type_index type);

    // Finds a loaded asset or loads it. nullptr (with `error`) when it cannot be had.
    [[nodiscard]] static Object* Find(std::type_index type, const std::string& name, std::string& error);
    // The same, logging an error line naming the asset when it is missing.
    template <typename T>
    [[nodiscard]] static Ref<T> Find(const std::string& name) {
        std::string error;
        Object* object = Find(typeid(T), name, error);
        if (object == nullptr) {
            LogMissing(name, error);
            return {};
        }
        return Ref<T>(dynamic_cast<T*>(object));
    }

    // Adds an asset made in code (tests, generated content) under a name, owned by the asset store.
    static Object& Add(std::type_index type, const std::string& name, std::unique_ptr<Object> asset);
    template <typename T>
    static T& Add(const std::string& name, std::unique_ptr<T> asset) {
        return static_cast<T&>(Add(typeid(T), name, std::unique_ptr<Object>(std::move(asset))));
    }
    // Keeps an object alive until the asset store is cleared; returns it.
    static Object& Own(std::unique_ptr<Object> asset);

    // The assets folder: the SUPERHERO_ASSETS environment variable, else set by the runner.
    [[nodiscard]] static std::filesystem::path GetRoot();
    static void SetRoot(std::filesystem::path root);

    // Forgets every cached asset and frees the owned ones (loaders stay registered).
    static void Clear();

private:
    static void LogMissing(const std::string& name, const std::string& error);
};

}  // namespace engine
