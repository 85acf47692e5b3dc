#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/scene/SceneLoader.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// The templates of assets/templates/<Name>.json, loaded on first use: their checked data, which the loader
// builds wherever a scene or another template holds an instance, and their template object trees, which
// Assets::Find<GameObject>(name) and {"template": name} fields hand out and Instantiate copies.
// One per engine, added to the running engine the first time it is asked for.
class TemplateLibrary final : public EngineSystem {
public:
    enum class Status { Valid, Missing, Invalid, IncludesItself };

    struct Lookup {
        Status status = Status::Missing;
        const Value* data = nullptr;   // the whole file; set only when valid, kept for the life of the engine
        std::string includeChain;      // "A -> B -> A" when the template includes itself
        SceneLoader::TreeShape shape;  // set only when valid: what one instance of it makes
    };

    [[nodiscard]] static TemplateLibrary& Get();

    // Reads and validates the template on first use; its errors are logged then (once, until ForgetFailures).
    [[nodiscard]] Lookup FindTemplateData(std::string_view name);
    // Whether a template of this name exists at all, valid or not.
    [[nodiscard]] bool HasTemplate(std::string_view name) const;
    // The root of the template's object tree, built on first use. nullptr with `error` set when it is missing or
    // bad. While a template is being built, asking for it again gives its root under construction.
    [[nodiscard]] GameObject* FindTemplateRoot(std::string_view name, std::string& error);
    // The name a template root was loaded under; empty for any other object.
    [[nodiscard]] std::string FindTemplateName(const GameObject& root) const;

    // Templates that failed are remembered so one broken file is reported once per load; this forgets them, so
    // the next load reads and reports them again. The scene loader calls it before each scene.
    void ForgetFailures();

    [[nodiscard]] static std::filesystem::path GetTemplatePath(std::string_view name);
    // How error lines name the file: "templates/<Name>.json".
    [[nodiscard]] static std::string GetTemplateFileName(std::string_view name);

private:
    [[nodiscard]] std::string DescribeIncludeChain(std::string_view name) const;

    struct ValidTemplate {
        Value data;
        SceneLoader::TreeShape shape;
    };

    std::map<std::string, ValidTemplate, std::less<>> valid_;
    std::set<std::string, std::less<>> failed_;
    std::vector<std::string> validating_;  // templates being checked now, outermost first
    std::map<std::string, ObjectHandle, std::less<>> roots_;
};

}  // namespace engine
