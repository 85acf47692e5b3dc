#pragma once

#include "engine/input/InputAxisSettings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named axes and buttons ("Horizontal", "Fire1", ...). The game's table lives in settings/input.json under
// the assets folder; without that file the engine's usual defaults apply. A file replaces the whole table.
//
// The file form:
//     {"axes": [{"name": "Horizontal", "negativeButton": "left", "positiveButton": "right",
//                "altNegativeButton": "a", "altPositiveButton": "d", "gravity": 3, "dead": 0.001,
//                "sensitivity": 3, "snap": true, "invert": false, "type": "KeyOrMouseButton", "axis": 0}]}
// Buttons use the axis-table key names ("left shift", "mouse 0", "joystick button 0"); missing members keep the
// defaults of InputAxisSettings; "type" is "KeyOrMouseButton", "MouseMovement" or "JoystickAxis".
class InputAxisTable final {
public:
    static constexpr std::string_view kSettingsPath = "settings/input.json";

    // The defaults: Horizontal, Vertical, Fire1..3, Jump, Mouse X, Mouse Y, Mouse ScrollWheel, Submit, Cancel.
    [[nodiscard]] static InputAxisTable CreateDefault();
    // Reads the file form. Nothing, with `error` filled, when the text is malformed; logs nothing.
    [[nodiscard]] static std::optional<InputAxisTable> TryParse(std::string_view json, std::string& error);
    // The table in `path` when it exists; the defaults when it does not, or (with one error line) when it is malformed.
    [[nodiscard]] static InputAxisTable LoadFromFile(const std::filesystem::path& path);
    // LoadFromFile on settings/input.json under the assets folder.
    [[nodiscard]] static InputAxisTable LoadFromSettings();

    void Add(InputAxisSettings axis);
    [[nodiscard]] const std::vector<InputAxisSettings>& GetAxes() const { return axes_; }
    [[nodiscard]] bool HasAxis(std::string_view name) const;

private:
    std::vector<InputAxisSettings> axes_;
};

}  // namespace engine
