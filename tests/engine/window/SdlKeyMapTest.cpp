/*
 * Table tests for the two translations from SDL's numbering to the game's: key symbols to KeyCode
 * and mouse buttons to button indexes. Both give std::nullopt for input the game has no number
 * for, and the key table covers letters, digits, arrows, modifiers, function keys and the keypad.
 */
#include "engine/window/SdlKeyMap.h"

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_mouse.h>

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(SdlKeyMap, KeysTranslateToTheGamesNumbers) {
    struct Case {
        const char* name;
        SDL_Keycode symbol;
        // Empty when the symbol must be refused, so hits and misses share one comparison.
        std::optional<KeyCode> expected;
    };
    const Case cases[] = {
        {"letters share their ASCII numbers", SDLK_w, KeyCode::W},
        {"the last letter", SDLK_z, KeyCode::Z},
        {"digits", SDLK_0, KeyCode::Alpha0},
        {"space jumps", SDLK_SPACE, KeyCode::Space},
        {"escape", SDLK_ESCAPE, KeyCode::Escape},
        {"return", SDLK_RETURN, KeyCode::Return},
        {"backspace", SDLK_BACKSPACE, KeyCode::Backspace},
        {"delete", SDLK_DELETE, KeyCode::Delete},
        {"arrows do not share numbers", SDLK_UP, KeyCode::UpArrow},
        {"left arrow", SDLK_LEFT, KeyCode::LeftArrow},
        {"left shift sprints", SDLK_LSHIFT, KeyCode::LeftShift},
        {"right control", SDLK_RCTRL, KeyCode::RightControl},
        {"function keys", SDLK_F12, KeyCode::F12},
        {"keypad digits", SDLK_KP_7, KeyCode::Keypad7},
        {"keypad enter", SDLK_KP_ENTER, KeyCode::KeypadEnter},
        {"an ASCII symbol the game has no key for", SDLK_EXCLAIM, std::nullopt},
        {"a key the game has no number for", SDLK_VOLUMEUP, std::nullopt},
    };
    for (const Case& c : cases) {
        // Names the failing row in the report, as the rows share one assertion.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TranslateSdlKey(c.symbol), c.expected);
    }
}

TEST(SdlKeyMap, MouseButtonsCountAsTheGameCountsThem) {
    EXPECT_EQ(TranslateSdlMouseButton(SDL_BUTTON_LEFT), 0);
    // SDL numbers left, middle, right as 1, 2, 3, while the game counts left, right, middle from
    // 0. Subtracting one would swap right and middle.
    EXPECT_EQ(TranslateSdlMouseButton(SDL_BUTTON_RIGHT), 1);
    EXPECT_EQ(TranslateSdlMouseButton(SDL_BUTTON_MIDDLE), 2);
    EXPECT_EQ(TranslateSdlMouseButton(42), std::nullopt);
}

}  // namespace
