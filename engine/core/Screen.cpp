/*
 * Keeps one process-wide screen size, 1920 x 1080 until SetResolution changes it.
 */
#include "engine/core/Screen.h"

#include <algorithm>

namespace engine {
namespace {
struct ScreenState {
    int width = 1920;
    int height = 1080;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::dpi() {
    return 96.0f;
}

// Raises each side to at least 1, so a zero or negative size is never stored.
void Screen::SetResolution(int width, int height) {
    State().width = std::max(1, width);
    State().height = std::max(1, height);
}

}  // namespace engine
