#pragma once

#include "engine/core/Vector2.h"
#include "engine/window/ImageRgba.h"

#include <memory>
#include <string>

namespace engine {

struct WindowSettings {
    std::string title = "Superhero";
    int width = 1280;  // pixels
    int height = 720;
    bool vsync = true;
};

// The desktop front end: an SDL2 window with an OpenGL 3.3 context, drawing the running engine's scene and UI,
// and feeding its keyboard and mouse into the engine's input. It sets Screen to its size when it opens and
// whenever it is resized, so the UI lays out in the window. One at a time, on the main thread.
class GameWindow final {
public:
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Whether there is a display to open a window on (an X11 or Wayland session).
    [[nodiscard]] static bool IsDisplayAvailable();
    // Opens the window; nullptr with `reason` filled when there is no display or SDL or OpenGL fail.
    [[nodiscard]] static std::unique_ptr<GameWindow> TryOpen(const WindowSettings& settings, std::string& reason);

    // Takes the window's pending events into the engine's input (applied at the next frame's input step).
    // False once the player has closed the window.
    [[nodiscard]] bool PumpEvents();
    // Draws the running engine's world and UI into the back buffer.
    void Draw();
    // What Draw just drew: call before Present.
    [[nodiscard]] ImageRgba ReadPixels() const;
    // Shows the frame (waiting for the display's refresh with vsync).
    void Present();

    // Queues mouse events as the player's hand would make them (window points, top-left origin; buttons 0 left,
    // 1 right, 2 middle): the next PumpEvents takes them with the rest, so tests and tools drive the real path.
    void QueueMouseMove(Vector2 windowPoint);
    void QueueMouseButton(int button, bool down, Vector2 windowPoint);

    // The OpenGL draw calls of the last Draw: the scene's and the UI's.
    [[nodiscard]] int GetLastDrawCalls() const;

    [[nodiscard]] int GetWidth() const;
    [[nodiscard]] int GetHeight() const;

private:
    struct State;
    explicit GameWindow(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

}  // namespace engine
