/*
 * Translates SDL's key symbols and mouse button numbers into the game's own. A key either passes
 * through with its number unchanged, if it lies in the shared ASCII set and the game has a name
 * for it, or is looked up in a fixed table. Whatever neither path knows comes back as nothing, so
 * the caller has to expect an empty result. No state is kept between calls.
 */
#include "engine/window/SdlKeyMap.h"

#include <SDL_keycode.h>
#include <SDL_mouse.h>

#include <array>
#include <utility>

namespace engine {
namespace {

// Printable ASCII keys share their numbers: SDL's symbol for a key is the character it types, and so is the
// game's KeyCode. Only these ranges are taken through as they are.
bool IsSharedAsciiKey(std::int32_t symbol) {
    // The gap between '@' and '[' is the capital letters: SDL names letter keys by their small
    // letter, so W arrives as 'w' (119). The second range stops at 'z', which leaves out the
    // braces, '|' and '~'.
    return (symbol >= SDLK_SPACE && symbol <= SDLK_AT) || (symbol >= SDLK_LEFTBRACKET && symbol <= SDLK_z) ||
           symbol == SDLK_BACKSPACE || symbol == SDLK_TAB || symbol == SDLK_RETURN || symbol == SDLK_ESCAPE ||
           symbol == SDLK_DELETE;
}

using KeyPair = std::pair<std::int32_t, KeyCode>;

// SDL builds these symbols from scancodes with a high bit set, far outside ASCII, so they cannot
// be cast and need a pair each. The array takes its size from the list, so a new key needs only a
// new row.
constexpr std::array kNamedKeys = {
    KeyPair{SDLK_UP, KeyCode::UpArrow},
    KeyPair{SDLK_DOWN, KeyCode::DownArrow},
    KeyPair{SDLK_RIGHT, KeyCode::RightArrow},
    KeyPair{SDLK_LEFT, KeyCode::LeftArrow},
    KeyPair{SDLK_INSERT, KeyCode::Insert},
    KeyPair{SDLK_HOME, KeyCode::Home},
    KeyPair{SDLK_END, KeyCode::End},
    KeyPair{SDLK_PAGEUP, KeyCode::PageUp},
    KeyPair{SDLK_PAGEDOWN, KeyCode::PageDown},
    KeyPair{SDLK_F1, KeyCode::F1},
    KeyPair{SDLK_F2, KeyCode::F2},
    KeyPair{SDLK_F3, KeyCode::F3},
    KeyPair{SDLK_F4, KeyCode::F4},
    KeyPair{SDLK_F5, KeyCode::F5},
    KeyPair{SDLK_F6, KeyCode::F6},
    KeyPair{SDLK_F7, KeyCode::F7},
    KeyPair{SDLK_F8, KeyCode::F8},
    KeyPair{SDLK_F9, KeyCode::F9},
    KeyPair{SDLK_F10, KeyCode::F10},
    KeyPair{SDLK_F11, KeyCode::F11},
    KeyPair{SDLK_F12, KeyCode::F12},
    KeyPair{SDLK_F13, KeyCode::F13},
    KeyPair{SDLK_F14, KeyCode::F14},
    KeyPair{SDLK_F15, KeyCode::F15},
    KeyPair{SDLK_KP_0, KeyCode::Keypad0},
    KeyPair{SDLK_KP_1, KeyCode::Keypad1},
    KeyPair{SDLK_KP_2, KeyCode::Keypad2},
    KeyPair{SDLK_KP_3, KeyCode::Keypad3},
    KeyPair{SDLK_KP_4, KeyCode::Keypad4},
    KeyPair{SDLK_KP_5, KeyCode::Keypad5},
    KeyPair{SDLK_KP_6, KeyCode::Keypad6},
    KeyPair{SDLK_KP_7, KeyCode::Keypad7},
    KeyPair{SDLK_KP_8, KeyCode::Keypad8},
    KeyPair{SDLK_KP_9, KeyCode::Keypad9},
    KeyPair{SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
    KeyPair{SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    KeyPair{SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
    KeyPair{SDLK_KP_MINUS, KeyCode::KeypadMinus},
    KeyPair{SDLK_KP_PLUS, KeyCode::KeypadPlus},
    KeyPair{SDLK_KP_ENTER, KeyCode::KeypadEnter},
    KeyPair{SDLK_KP_EQUALS, KeyCode::KeypadEquals},
    KeyPair{SDLK_NUMLOCKCLEAR, KeyCode::Numlock},
    KeyPair{SDLK_CAPSLOCK, KeyCode::CapsLock},
    KeyPair{SDLK_SCROLLLOCK, KeyCode::ScrollLock},
    KeyPair{SDLK_RSHIFT, KeyCode::RightShift},
    KeyPair{SDLK_LSHIFT, KeyCode::LeftShift},
    KeyPair{SDLK_RCTRL, KeyCode::RightControl},
    KeyPair{SDLK_LCTRL, KeyCode::LeftControl},
    KeyPair{SDLK_RALT, KeyCode::RightAlt},
    KeyPair{SDLK_LALT, KeyCode::LeftAlt},
    KeyPair{SDLK_RGUI, KeyCode::RightCommand},
    KeyPair{SDLK_LGUI, KeyCode::LeftCommand},
    KeyPair{SDLK_MODE, KeyCode::AltGr},
    KeyPair{SDLK_HELP, KeyCode::Help},
    KeyPair{SDLK_PRINTSCREEN, KeyCode::Print},
    KeyPair{SDLK_SYSREQ, KeyCode::SysReq},
    KeyPair{SDLK_PAUSE, KeyCode::Pause},
    KeyPair{SDLK_MENU, KeyCode::Menu},
    KeyPair{SDLK_CLEAR, KeyCode::Clear},
};

}  // namespace

std::optional<KeyCode> TranslateSdlKey(std::int32_t sdlKeySymbol) {
    if (IsSharedAsciiKey(sdlKeySymbol)) {
        // Only numbers the game's table names: SDL's ASCII range has a few the game has no key for ('!').
        KeyCode key = static_cast<KeyCode>(sdlKeySymbol);
        // The cast accepts any number, so the name lookup is what decides whether the game knows
        // the key.
        if (GetKeyCodeName(key) == "None") {
            return std::nullopt;
        }
        return key;
    }
    // A linear search that stops at the first match, so a second row for the same symbol would
    // have no effect.
    for (const KeyPair& pair : kNamedKeys) {
        if (pair.first == sdlKeySymbol) {
            return pair.second;
        }
    }
    return std::nullopt;
}

// Right and middle trade places: SDL counts middle as 2 and right as 3, the game right as 1 and
// middle as 2. The side buttons only shift down by one, 4 to 3 and 5 to 4.
std::optional<int> TranslateSdlMouseButton(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        case SDL_BUTTON_X1: return 3;
        case SDL_BUTTON_X2: return 4;
        default: return std::nullopt;
    }
}

}  // namespace engine
