/*
 * Reads one binding from the keyboard, the axis table and the on-screen controls, and combines the
 * results. The public methods only choose the edge or the raw flag; ReadButton and ReadAxis check
 * useInput and then ask a helper for each source. The helpers turn a missing name into not pressed
 * or zero, so the combining code needs no error handling.
 */
#include "packages/thirdperson/InputBinding.h"

#include "engine/core/Mathf.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/VirtualAxis.h"

#include <optional>

using namespace engine;

namespace {

enum class Edge { Held, Down, Up };

bool ReadKey(const std::string& name, Edge edge) {
    // A name that is no key code is not an error here, because ReadButton then tries it as a table
    // button.
    std::optional<KeyCode> key = TryParseKeyCode(name);
    if (!key) {
        return false;
    }
    const InputSystem& input = InputSystem::Get();
    switch (edge) {
        case Edge::Held: return input.GetKey(*key);
        case Edge::Down: return input.GetKeyDown(*key);
        case Edge::Up: return input.GetKeyUp(*key);
    }
    return false;
}

// A named button of the axis table; the table's missing names read as not pressed, without a log line.
bool ReadTableButton(const std::string& name, Edge edge) {
    if (name.empty()) {
        return false;
    }
    const InputSystem& input = InputSystem::Get();
    std::optional<bool> pressed = edge == Edge::Held   ? input.TryGetButton(name)
                                  : edge == Edge::Down ? input.TryGetButtonDown(name)
                                                       : input.TryGetButtonUp(name);
    return pressed.value_or(false);
}

bool ReadVirtualButton(const std::string& name, Edge edge) {
    // The name is checked first, so a control that is not registered reads as not pressed.
    if (name.empty() || !CrossPlatformInputManager::ButtonExists(name)) {
        return false;
    }
    switch (edge) {
        case Edge::Held: return CrossPlatformInputManager::GetButton(name);
        case Edge::Down: return CrossPlatformInputManager::GetButtonDown(name);
        case Edge::Up: return CrossPlatformInputManager::GetButtonUp(name);
    }
    return false;
}

bool ReadButton(const InputBinding& binding, Edge edge) {
    if (!binding.useInput) {
        return false;
    }
    // The keyboard name is tried both as a key and as a table button. Edges are judged per source:
    // pressing the pad button while the key is already held still reads as Down.
    return ReadKey(binding.keyboard, edge) || ReadTableButton(binding.keyboard, edge) ||
           ReadTableButton(binding.joystick, edge) || ReadVirtualButton(binding.mobile, edge);
}

float Larger(float a, float b) {
    // Compares magnitudes but returns the signed value: 0.3 and -0.8 give -0.8. On a tie the first
    // argument stays.
    return Mathf::Abs(b) > Mathf::Abs(a) ? b : a;
}

float ReadTableAxis(const std::string& name, bool raw) {
    if (name.empty()) {
        return 0.0f;
    }
    const InputSystem& input = InputSystem::Get();
    return (raw ? input.TryGetAxisRaw(name) : input.TryGetAxis(name)).value_or(0.0f);
}

float ReadVirtualAxis(const std::string& name) {
    if (name.empty() || !CrossPlatformInputManager::AxisExists(name)) {
        return 0.0f;
    }
    return CrossPlatformInputManager::GetAxis(name);
}

float ReadAxis(const InputBinding& binding, bool raw) {
    if (!binding.useInput) {
        return 0.0f;
    }
    float value = ReadTableAxis(binding.keyboard, raw);
    value = Larger(value, ReadTableAxis(binding.joystick, raw));
    // The virtual axis is read the same way whether raw is set or not. Being last, it must be
    // strictly larger to win, so a keyboard 1 beats a virtual -1.
    return Larger(value, ReadVirtualAxis(binding.mobile));
}

}  // namespace

bool InputBinding::GetButton() const {
    return ReadButton(*this, Edge::Held);
}

bool InputBinding::GetButtonDown() const {
    return ReadButton(*this, Edge::Down);
}

bool InputBinding::GetButtonUp() const {
    return ReadButton(*this, Edge::Up);
}

float InputBinding::GetAxis() const {
    return ReadAxis(*this, false);
}

float InputBinding::GetAxisRaw() const {
    return ReadAxis(*this, true);
}
