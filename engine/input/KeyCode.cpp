/*
 * Translates between key codes and their two spellings, the enum name and the name used in the
 * axis table. Both directions search one list, which is built on first use and never changed
 * afterwards. Parsing returns nullopt for an unknown name, while the lookups by code return a
 * fallback text.
 */
#include "engine/input/KeyCode.h"

#include <string>
#include <vector>

namespace engine {
namespace {

// One row per key. enumName serves TryParseKeyCode and GetKeyCodeName; inputName serves
// TryParseKeyName and GetKeyName.
struct KeyName {
    KeyCode key;
    std::string enumName;
    std::string inputName;
};

// Works only inside a run of consecutive codes, so inserting a value into the middle of such a run
// in the enum would shift the generated names.
KeyCode Offset(KeyCode first, int index) {
    return static_cast<KeyCode>(static_cast<int>(first) + index);
}

// Keys whose names follow a numbered pattern are generated; the rest are listed.
std::vector<KeyName> BuildKeyNames() {
    std::vector<KeyName> names = {
        {KeyCode::None, "None", ""},
        {KeyCode::Backspace, "Backspace", "backspace"},
        {KeyCode::Tab, "Tab", "tab"},
        {KeyCode::Clear, "Clear", "clear"},
        {KeyCode::Return, "Return", "return"},
        {KeyCode::Pause, "Pause", "pause"},
        {KeyCode::Escape, "Escape", "escape"},
        {KeyCode::Space, "Space", "space"},
        {KeyCode::Quote, "Quote", "'"},
        {KeyCode::Comma, "Comma", ","},
        {KeyCode::Minus, "Minus", "-"},
        {KeyCode::Period, "Period", "."},
        {KeyCode::Slash, "Slash", "/"},
        {KeyCode::Semicolon, "Semicolon", ";"},
        {KeyCode::Equals, "Equals", "="},
        {KeyCode::LeftBracket, "LeftBracket", "["},
        {KeyCode::Backslash, "Backslash", "\\"},
        {KeyCode::RightBracket, "RightBracket", "]"},
        {KeyCode::BackQuote, "BackQuote", "`"},
        {KeyCode::Delete, "Delete", "delete"},
        {KeyCode::KeypadPeriod, "KeypadPeriod", "[.]"},
        {KeyCode::KeypadDivide, "KeypadDivide", "[/]"},
        {KeyCode::KeypadMultiply, "KeypadMultiply", "[*]"},
        {KeyCode::KeypadMinus, "KeypadMinus", "[-]"},
        {KeyCode::KeypadPlus, "KeypadPlus", "[+]"},
        {KeyCode::KeypadEnter, "KeypadEnter", "enter"},
        {KeyCode::KeypadEquals, "KeypadEquals", "equals"},
        {KeyCode::UpArrow, "UpArrow", "up"},
        {KeyCode::DownArrow, "DownArrow", "down"},
        {KeyCode::RightArrow, "RightArrow", "right"},
        {KeyCode::LeftArrow, "LeftArrow", "left"},
        {KeyCode::Insert, "Insert", "insert"},
        {KeyCode::Home, "Home", "home"},
        {KeyCode::End, "End", "end"},
        {KeyCode::PageUp, "PageUp", "page up"},
        {KeyCode::PageDown, "PageDown", "page down"},
        {KeyCode::Numlock, "Numlock", "numlock"},
        {KeyCode::CapsLock, "CapsLock", "caps lock"},
        {KeyCode::ScrollLock, "ScrollLock", "scroll lock"},
        {KeyCode::RightShift, "RightShift", "right shift"},
        {KeyCode::LeftShift, "LeftShift", "left shift"},
        {KeyCode::RightControl, "RightControl", "right ctrl"},
        {KeyCode::LeftControl, "LeftControl", "left ctrl"},
        {KeyCode::RightAlt, "RightAlt", "right alt"},
        {KeyCode::LeftAlt, "LeftAlt", "left alt"},
        {KeyCode::RightCommand, "RightCommand", "right cmd"},
        {KeyCode::LeftCommand, "LeftCommand", "left cmd"},
        {KeyCode::LeftWindows, "LeftWindows", "left super"},
        {KeyCode::RightWindows, "RightWindows", "right super"},
        {KeyCode::AltGr, "AltGr", "alt gr"},
        {KeyCode::Help, "Help", "help"},
        {KeyCode::Print, "Print", "print screen"},
        {KeyCode::SysReq, "SysReq", "sys req"},
        {KeyCode::Break, "Break", "break"},
        {KeyCode::Menu, "Menu", "menu"},
    };
    // Each digit makes two rows, told apart by brackets: 3 gives Alpha3 with "3" and Keypad3 with
    // "[3]".
    for (int i = 0; i < 10; ++i) {
        std::string digit = std::to_string(i);
        names.push_back({Offset(KeyCode::Alpha0, i), "Alpha" + digit, digit});
        names.push_back({Offset(KeyCode::Keypad0, i), "Keypad" + digit, "[" + digit + "]"});
    }
    // The two spellings differ in case alone: index 2 gives "C" as the enum name and "c" as the
    // input name.
    for (int i = 0; i < 26; ++i) {
        char upper = static_cast<char>('A' + i);
        char lower = static_cast<char>('a' + i);
        names.push_back({Offset(KeyCode::A, i), std::string(1, upper), std::string(1, lower)});
    }
    // Function keys count from 1, so index 0 is F1 and index 14 is F15; the mouse and joystick
    // loops below count from 0.
    for (int i = 0; i < 15; ++i) {
        std::string number = std::to_string(i + 1);
        names.push_back({Offset(KeyCode::F1, i), "F" + number, "f" + number});
    }
    // Covers buttons 0 to 6, the same range InputDriver accepts.
    for (int i = 0; i < 7; ++i) {
        std::string number = std::to_string(i);
        names.push_back({Offset(KeyCode::Mouse0, i), "Mouse" + number, "mouse " + number});
    }
    for (int i = 0; i < 20; ++i) {
        std::string number = std::to_string(i);
        names.push_back({Offset(KeyCode::JoystickButton0, i), "JoystickButton" + number, "joystick button " + number});
    }
    return names;
}

// The static list is built once, on the first call, and lives until the program ends. The pointers
// and string views handed out below depend on it staying unchanged.
const std::vector<KeyName>& KeyNames() {
    static const std::vector<KeyName> names = BuildKeyNames();
    return names;
}

// A linear search that returns the first row for the key, or null when the key has none.
const KeyName* FindByKey(KeyCode key) {
    for (const KeyName& name : KeyNames()) {
        if (name.key == key) {
            return &name;
        }
    }
    return nullptr;
}

}  // namespace

// The match is exact and case-sensitive: "Space" is found, "space" is not. "None" is a listed
// name, so it yields KeyCode::None rather than nullopt.
std::optional<KeyCode> TryParseKeyCode(std::string_view enumName) {
    for (const KeyName& name : KeyNames()) {
        if (name.enumName == enumName) {
            return name.key;
        }
    }
    return std::nullopt;
}

std::optional<KeyCode> TryParseKeyName(std::string_view inputName) {
    // An empty name is refused before the search, so it never resolves to a key.
    if (inputName.empty()) {
        return std::nullopt;
    }
    for (const KeyName& name : KeyNames()) {
        if (name.inputName == inputName) {
            return name.key;
        }
    }
    return std::nullopt;
}

// A code without a row reads "None", the same text as KeyCode::None itself, so the result cannot
// tell the two apart. The view points into the static list and needs no copy to stay valid.
std::string_view GetKeyCodeName(KeyCode key) {
    const KeyName* name = FindByKey(key);
    return name != nullptr ? std::string_view(name->enumName) : std::string_view("None");
}

// Gives the spelling that TryParseKeyName reads back, such as "left shift" for LeftShift. A code
// without a row gives an empty view.
std::string_view GetKeyName(KeyCode key) {
    const KeyName* name = FindByKey(key);
    return name != nullptr ? std::string_view(name->inputName) : std::string_view();
}

}  // namespace engine
