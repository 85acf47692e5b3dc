#pragma once

namespace engine {

enum class CursorLockMode { None, Locked, Confined };

// The mouse cursor's visibility and lock. The window applies them; headless runs only keep them.
class Cursor final {
public:
    [[nodiscard]] static bool visible();
    static void SetVisible(bool visible);
    [[nodiscard]] static CursorLockMode lockState();
    static void SetLockState(CursorLockMode mode);
};

}  // namespace engine
