#include "engine/input/InputAxisTable.h"

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/data/JsonDocument.h"

#include <cstdint>
#include <limits>

namespace engine {
namespace {

InputAxisSettings ButtonAxis(std::string name, KeyCode negative, KeyCode positive, KeyCode altNegative,
                             KeyCode altPositive, float gravity, float sensitivity, bool snap) {
    InputAxisSettings axis;
    axis.name = std::move(name);
    axis.negativeButton = negative;
    axis.positiveButton = positive;
    axis.altNegativeButton = altNegative;
    axis.altPositiveButton = altPositive;
    axis.gravity = gravity;
    axis.dead = 0.001f;
    axis.sensitivity = sensitivity;
    axis.snap = snap;
    return axis;
}

InputAxisSettings FireButton(std::string name, KeyCode positive, KeyCode altPositive) {
    return ButtonAxis(std::move(name), KeyCode::None, positive, KeyCode::None, altPositive, 1000.0f, 1000.0f, false);
}

InputAxisSettings MovementAxis(std::string name, int axisIndex) {
    InputAxisSettings axis;
    axis.name = std::move(name);
    axis.sensitivity = 0.1f;
    axis.type = InputAxisType::MouseMovement;
    axis.axis = axisIndex;
    return axis;
}

InputAxisSettings StickAxis(std::string name, int axisIndex, bool invert) {
    InputAxisSettings axis;
    axis.name = std::move(name);
    axis.dead = 0.19f;
    axis.sensitivity = 1.0f;
    axis.invert = invert;
    axis.type = InputAxisType::JoystickAxis;
    axis.axis = axisIndex;
    return axis;
}

bool Fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

bool ReadButton(const Value& value, const std::string& member, KeyCode& out, std::string& error) {
    if (!value.IsString()) {
        return Fail(error, "'" + member + "' must be a key name");
    }
    const std::string& text = value.AsString();
    if (text.empty()) {
        out = KeyCode::None;
        return true;
    }
    std::optional<KeyCode> key = TryParseKeyName(text);
    if (!key) {
        return Fail(error, "'" + member + "' names no key: \"" + text + "\"");
    }
    out = *key;
    return true;
}

bool ReadFloat(const Value& value, const std::string& member, float& out, std::string& error) {
    if (!value.IsNumber()) {
        return Fail(error, "'" + member + "' must be a number");
    }
    out = static_cast<float>(value.AsDouble());
    return true;
}

bool ReadBool(const Value& value, const std::string& member, bool& out, std::string& error) {
    if (value.IsBool()) {
        out = value.AsBool();
        return true;
    }
    if (value.IsInt()) {
        out = value.AsInt() != 0;
        return true;
    }
    return Fail(error, "'" + member + "' must be true or false");
}

bool ReadType(const Value& value, InputAxisType& out, std::string& error) {
    static const std::pair<const char*, InputAxisType> kTypes[] = {
        {"KeyOrMouseButton", InputAxisType::KeyOrMouseButton},
        {"MouseMovement", InputAxisType::MouseMovement},
        {"JoystickAxis", InputAxisType::JoystickAxis},
    };
    if (value.IsInt()) {
        std::int64_t index = value.AsInt();
        if (index < 0 || index > 2) {
            return Fail(error, "'type' must be 0, 1 or 2");
        }
        out = static_cast<InputAxisType>(index);
        return true;
    }
    if (value.IsString()) {
        for (const auto& [name, type] : kTypes) {
            if (value.AsString() == name) {
                out = type;
                return true;
            }
        }
    }
    return Fail(error, "'type' must be KeyOrMouseButton, MouseMovement or JoystickAxis");
}

bool ReadMember(const std::string& member, const Value& value, InputAxisSettings& axis, std::string& error) {
    if (member == "name") {
        if (!value.IsString() || value.AsString().empty()) {
            return Fail(error, "'name' must be a non-empty string");
        }
        axis.name = value.AsString();
        return true;
    }
    if (member == "descriptiveName" || member == "descriptiveNegativeName") {
        return value.IsString() ? true : Fail(error, "'" + member + "' must be a string");
    }
    if (member == "negativeButton")
        return ReadButton(value, member, axis.negativeButton, error);
    if (member == "positiveButton")
        return ReadButton(value, member, axis.positiveButton, error);
    if (member == "altNegativeButton")
        return ReadButton(value, member, axis.altNegativeButton, error);
    if (member == "altPositiveButton")
        return ReadButton(value, member, axis.altPositiveButton, error);
    if (member == "gravity")
        return ReadFloat(value, member, axis.gravity, error);
    if (member == "dead")
        return ReadFloat(value, member, axis.dead, error);
    if (member == "sensitivity")
        return ReadFloat(value, member, axis.sensitivity, error);
    if (member == "snap")
        return ReadBool(value, member, axis.snap, error);
    if (member == "invert")
        return ReadBool(value, member, axis.invert, error);
    if (member == "type")
        return ReadType(value, axis.type, error);
    if (member == "axis") {
        if (!value.IsInt() || value.AsInt() < 0 || value.AsInt() > std::numeric_limits<int>::max()) {
            return Fail(error, "'axis' must be a whole number from 0");
        }
        axis.axis = static_cast<int>(value.AsInt());
        return true;
    }
    return Fail(error, "unknown member '" + member + "'");
}

bool ReadAxis(const Value& entry, std::size_t index, InputAxisSettings& axis, std::string& error) {
    std::string where = "axes[" + std::to_string(index) + "]";
    if (!entry.IsObject()) {
        return Fail(error, where + " must be an object");
    }
    for (const auto& [member, value] : entry.AsMembers()) {
        if (!ReadMember(member, value, axis, error)) {
            error = where + (axis.name.empty() ? "" : " ('" + axis.name + "')") + ": " + error;
            return false;
        }
    }
    if (axis.name.empty()) {
        return Fail(error, where + " has no name");
    }
    return true;
}

}  // namespace

InputAxisTable InputAxisTable::CreateDefault() {
    InputAxisTable table;
    table.Add(
        ButtonAxis("Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D, 3.0f, 3.0f, true));
    table.Add(ButtonAxis("Vertical", KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W, 3.0f, 3.0f, true));
    table.Add(FireButton("Fire1", KeyCode::LeftControl, KeyCode::Mouse0));
    table.Add(FireButton("Fire2", KeyCode::LeftAlt, KeyCode::Mouse1));
    table.Add(FireButton("Fire3", KeyCode::LeftShift, KeyCode::Mouse2));
    table.Add(FireButton("Jump", KeyCode::Space, KeyCode::None));
    table.Add(MovementAxis("Mouse X", 0));
    table.Add(MovementAxis("Mouse Y", 1));
    table.Add(MovementAxis("Mouse ScrollWheel", 2));
    table.Add(StickAxis("Horizontal", 0, false));
    table.Add(StickAxis("Vertical", 1, true));
    table.Add(FireButton("Fire1", KeyCode::JoystickButton0, KeyCode::None));
    table.Add(FireButton("Fire2", KeyCode::JoystickButton1, KeyCode::None));
    table.Add(FireButton("Fire3", KeyCode::JoystickButton2, KeyCode::None));
    table.Add(FireButton("Jump", KeyCode::JoystickButton3, KeyCode::None));
    table.Add(FireButton("Submit", KeyCode::Return, KeyCode::JoystickButton0));
    table.Add(FireButton("Submit", KeyCode::KeypadEnter, KeyCode::Space));
    table.Add(FireButton("Cancel", KeyCode::Escape, KeyCode::JoystickButton1));
    return table;
}

std::optional<InputAxisTable> InputAxisTable::TryParse(std::string_view json, std::string& error) {
    std::string parseError;
    std::optional<Value> root = JsonDocument::TryParse(json, parseError);
    if (!root) {
        error = "not valid JSON: " + parseError;
        return std::nullopt;
    }
    const Value* axes = root->Find("axes");
    if (axes == nullptr || !axes->IsArray()) {
        error = "expected an object with an array \"axes\"";
        return std::nullopt;
    }
    InputAxisTable table;
    for (std::size_t i = 0; i < axes->Size(); ++i) {
        InputAxisSettings axis;
        if (!ReadAxis(axes->AsArray()[i], i, axis, error)) {
            return std::nullopt;
        }
        table.Add(std::move(axis));
    }
    return table;
}

InputAxisTable InputAxisTable::LoadFromFile(const std::filesystem::path& path) {
    std::error_code exists;
    if (!std::filesystem::exists(path, exists)) {
        return CreateDefault();
    }
    std::string error;
    std::optional<std::string> text = JsonDocument::TryReadText(path, error);
    if (!text) {
        Debug::LogError("Input: {}; using the default axes", error);
        return CreateDefault();
    }
    std::optional<InputAxisTable> table = TryParse(*text, error);
    if (!table) {
        Debug::LogError("Input: '{}' is malformed ({}); using the default axes", path.string(), error);
        return CreateDefault();
    }
    return std::move(*table);
}

InputAxisTable InputAxisTable::LoadFromSettings() {
    return LoadFromFile(Assets::GetRoot() / kSettingsPath);
}

void InputAxisTable::Add(InputAxisSettings axis) {
    axes_.push_back(std::move(axis));
}

bool InputAxisTable::HasAxis(std::string_view name) const {
    for (const InputAxisSettings& axis : axes_) {
        if (axis.name == name) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
