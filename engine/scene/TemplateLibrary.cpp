/*
 * Keeps two caches by template name: checked JSON data and handles to built object trees. A root
 * request tries the handle first, then goes through the data lookup, which reads and validates on
 * a miss, and builds from the result. Names under validation sit on a stack, so a nested lookup
 * can detect a cycle.
 */
#include "engine/scene/TemplateLibrary.h"

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace engine {

TemplateLibrary& TemplateLibrary::Get() {
    return Engine::Current().GetOrAddSystem<TemplateLibrary>();
}

TemplateLibrary::Lookup TemplateLibrary::FindTemplateData(std::string_view name) {
    // Checked before valid_ because a template whose data validated but whose build failed is in
    // both, and must count as broken.
    if (failed_.contains(name)) {
        return {Status::Invalid, nullptr, {}, {}};
    }
    if (auto it = valid_.find(name); it != valid_.end()) {
        return {Status::Valid, &it->second.data, {}, it->second.shape};
    }
    // A name still on the stack is being validated by an outer call; reading it again would
    // recurse without end.
    if (std::find(validating_.begin(), validating_.end(), name) != validating_.end()) {
        return {Status::IncludesItself, nullptr, DescribeIncludeChain(name), {}};
    }
    std::filesystem::path path = GetTemplatePath(name);
    // A missing file is not remembered as failed, so one added later is found.
    if (!std::filesystem::exists(path)) {
        return {Status::Missing, nullptr, {}, {}};
    }
    std::string fileName = GetTemplateFileName(name);
    std::optional<Value> data = SceneLoader::ReadFile(path, fileName);
    // On the stack only while nested lookups can happen, and popped before either outcome is
    // returned.
    validating_.emplace_back(name);
    SceneLoader::TreeShape shape;
    bool valid = data && SceneLoader::ValidateTemplate(*data, fileName, &shape);
    validating_.pop_back();
    if (!valid) {
        failed_.emplace(name);
        return {Status::Invalid, nullptr, {}, {}};
    }
    // Map nodes do not move, so the returned data pointer survives later insertions.
    auto [it, inserted] = valid_.emplace(std::string(name), ValidTemplate{std::move(*data), shape});
    return {Status::Valid, &it->second.data, {}, shape};
}

bool TemplateLibrary::HasTemplate(std::string_view name) const {
    return valid_.contains(name) || roots_.contains(name) || std::filesystem::exists(GetTemplatePath(name));
}

GameObject* TemplateLibrary::FindTemplateRoot(std::string_view name, std::string& error) {
    if (auto it = roots_.find(name); it != roots_.end()) {
        // A handle that no longer resolves is dropped and the tree built anew. The cast holds
        // because roots_ only receives GameObject handles.
        if (Object* root = ObjectTable::Resolve(it->second)) {
            return static_cast<GameObject*>(root);
        }
        roots_.erase(it);
    }
    Lookup lookup = FindTemplateData(name);
    switch (lookup.status) {
        case Status::Missing: error = "template '" + std::string(name) + "' does not exist"; return nullptr;
        case Status::Invalid: error = "template '" + std::string(name) + "' has errors"; return nullptr;
        case Status::IncludesItself:
            error = "template '" + std::string(name) + "' includes itself (" + lookup.includeChain + ")";
            return nullptr;
        case Status::Valid: break;
    }
    std::string key(name);
    // The callback records the handle during the build, so a reference back to this template ends
    // at the roots_ check instead of starting a second build.
    GameObject* root = SceneLoader::BuildTemplate(*lookup.data, GetTemplateFileName(name),
                                                  [this, &key](GameObject& made) { roots_[key] = made.GetHandle(); });
    if (root == nullptr) {
        // Its field errors are logged; until the next scene load it counts as broken rather than being rebuilt
        // (and re-reported) by every reference to it. The data stays: builders still point into it.
        roots_.erase(key);
        failed_.emplace(key);
        error = "template '" + key + "' has errors";
    }
    return root;
}

std::string TemplateLibrary::FindTemplateName(const GameObject& root) const {
    for (const auto& [name, handle] : roots_) {
        if (handle == root.GetHandle()) {
            return name;
        }
    }
    return {};
}

void TemplateLibrary::ForgetFailures() {
    // Data and roots stay, so a template that failed only in building is retried from the data
    // already held.
    failed_.clear();
}

std::filesystem::path TemplateLibrary::GetTemplatePath(std::string_view name) {
    return Assets::GetRoot() / "templates" / (std::string(name) + ".json");
}

std::string TemplateLibrary::GetTemplateFileName(std::string_view name) {
    return "templates/" + std::string(name) + ".json";
}

std::string TemplateLibrary::DescribeIncludeChain(std::string_view name) const {
    std::string chain;
    // Starts at the repeated name, leaving out templates that merely lead to the loop: with Level,
    // A, B on the stack and A requested, the result is "A -> B -> A".
    auto first = std::find(validating_.begin(), validating_.end(), name);
    for (auto it = first; it != validating_.end(); ++it) {
        chain += *it + " -> ";
    }
    return chain + std::string(name);
}

}  // namespace engine
