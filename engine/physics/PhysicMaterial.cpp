#include "engine/physics/PhysicMaterial.h"

#include "engine/core/Assets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <memory>

namespace engine {
namespace {

int Priority(PhysicMaterialCombine mode) {
    switch (mode) {
        case PhysicMaterialCombine::Average:
            return 0;
        case PhysicMaterialCombine::Minimum:
            return 1;
        case PhysicMaterialCombine::Multiply:
            return 2;
        case PhysicMaterialCombine::Maximum:
            return 3;
    }
    return 0;
}

bool ReadCombine(const nlohmann::json& value, PhysicMaterialCombine& out) {
    if (value.is_number_integer()) {
        int mode = value.get<int>();
        if (mode < 0 || mode > 3) {
            return false;
        }
        out = static_cast<PhysicMaterialCombine>(mode);
        return true;
    }
    if (!value.is_string()) {
        return false;
    }
    const std::string name = value.get<std::string>();
    const std::pair<const char*, PhysicMaterialCombine> names[] = {
        {"Average", PhysicMaterialCombine::Average},
        {"Multiply", PhysicMaterialCombine::Multiply},
        {"Minimum", PhysicMaterialCombine::Minimum},
        {"Maximum", PhysicMaterialCombine::Maximum},
    };
    for (const auto& [text, mode] : names) {
        if (name == text) {
            out = mode;
            return true;
        }
    }
    return false;
}

bool ReadNumber(const nlohmann::json& data, const char* key, float& out, std::string& error) {
    if (!data.contains(key)) {
        return true;
    }
    if (!data[key].is_number()) {
        error = std::string("'") + key + "' must be a number";
        return false;
    }
    out = data[key].get<float>();
    return true;
}

Object* LoadMaterial(const std::string& name, std::string& error) {
    std::filesystem::path path = Assets::GetRoot() / "PhysicMaterials" / (name + ".json");
    std::ifstream file(path);
    if (!file) {
        error = "no file " + path.string();
        return nullptr;
    }
    nlohmann::json data = nlohmann::json::parse(file, nullptr, false);
    if (data.is_discarded() || !data.is_object()) {
        error = path.string() + " is not a JSON object";
        return nullptr;
    }
    auto material = std::make_unique<PhysicMaterial>(name);
    if (!ReadNumber(data, "dynamicFriction", material->dynamicFriction, error) ||
        !ReadNumber(data, "staticFriction", material->staticFriction, error) ||
        !ReadNumber(data, "bounciness", material->bounciness, error)) {
        error = path.string() + ": " + error;
        return nullptr;
    }
    for (const auto& [key, target] : {std::pair{"frictionCombine", &material->frictionCombine},
                                      std::pair{"bounceCombine", &material->bounceCombine}}) {
        if (data.contains(key) && !ReadCombine(data[key], *target)) {
            error = path.string() + ": '" + key + "' must be Average, Multiply, Minimum or Maximum";
            return nullptr;
        }
    }
    return &Assets::Own(std::move(material));
}

}  // namespace

float PhysicMaterial::Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
    PhysicMaterialCombine mode = Priority(modeA) >= Priority(modeB) ? modeA : modeB;
    switch (mode) {
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
        default:
            return (a + b) * 0.5f;
    }
}

void PhysicMaterial::RegisterAssetLoader() {
    Assets::RegisterLoader(typeid(PhysicMaterial), &LoadMaterial);
}

}  // namespace engine
