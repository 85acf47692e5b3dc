/*
 * Opens an SDL window with an OpenGL context, feeds its events to the input layer and draws frames
 * into it. TryOpen builds everything in a State whose destructor also cleans up a half-finished
 * start. Draw renders to the back buffer and Present shows it, so ReadPixels belongs between the
 * two. SDL reports mouse positions in window points, while drawing, Screen and input use drawable
 * pixels; State keeps the scale between them.
 */
#include "engine/window/GameWindow.h"

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/window/SceneDrawList.h"
#include "engine/window/SceneRenderer.h"
#include "engine/window/SdlKeyMap.h"
#include "engine/window/SpriteLooks.h"
#include "engine/window/UiDrawList.h"
#include "engine/window/UiRenderer.h"
#include "engine/window/WindowInputFeed.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// Matches the 3.3 core context that TryOpen requests.
constexpr const char* kGlslVersion = "#version 330 core";

bool HasEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset.
    return value != nullptr && value[0] != '\0';
}

}  // namespace

// Owns the window, the GL context and what is made with them. The handles and ready flags stay
// null or false until their step in TryOpen succeeds, which tells the destructor what there is to
// undo.
struct GameWindow::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ImGuiContext* imgui = nullptr;
    bool imguiRendererReady = false;
    std::unique_ptr<SceneRenderer> scene = std::make_unique<SceneRenderer>();
    bool sceneReady = false;
    UiRenderer ui;
    SpriteLooks looks;
    WindowInputFeed input;
    int width = 0;  // drawable pixels
    int height = 0;
    float pointScale = 1.0f;  // drawable pixels per window point
    Uint64 lastFrame = 0;
    int lastDrawCalls = 0;

    // Undoes TryOpen in reverse: the ImGui backend needs both the ImGui and the GL context, and
    // the GL context needs its window, so none of them may go earlier.
    ~State() {
        if (imguiRendererReady) {
            ImGui_ImplOpenGL3_Shutdown();
        }
        if (imgui != nullptr) {
            ImGui::DestroyContext(imgui);
        }
        // The renderer's GL objects go while their context is still current.
        scene.reset();
        if (context != nullptr) {
            SDL_GL_DeleteContext(context);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        // Balances SDL_InitSubSystem, so a State may exist only after that call succeeded.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void UpdateSize() {
        int pointsWide = 0;
        int pointsHigh = 0;
        SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
        SDL_GL_GetDrawableSize(window, &width, &height);
        width = std::max(width, 1);
        height = std::max(height, 1);
        // 800 points wide with 1600 drawable pixels gives 2, and ToPixels then turns (100, 50)
        // into (200, 100). The width's scale serves both axes.
        pointScale = pointsWide > 0 ? static_cast<float>(width) / static_cast<float>(pointsWide) : 1.0f;
        Screen::SetResolution(width, height);
    }

    [[nodiscard]] Vector2 ToPixels(int x, int y) const {
        return {static_cast<float>(x) * pointScale, static_cast<float>(y) * pointScale};
    }
};

GameWindow::GameWindow(std::unique_ptr<State> state) : state_(std::move(state)) {}
GameWindow::~GameWindow() = default;

bool GameWindow::IsDisplayAvailable() {
    return HasEnvironment("DISPLAY") || HasEnvironment("WAYLAND_DISPLAY");
}

// Without a display, SDL video, a window, a GL context or the ImGui renderer it returns null and
// sets reason. Failures of fonts, scene renderer or sprite looks are only logged, and the window
// still opens.
std::unique_ptr<GameWindow> GameWindow::TryOpen(const WindowSettings& settings, std::string& reason) {
    if (!IsDisplayAvailable()) {
        reason = "no display: DISPLAY and WAYLAND_DISPLAY are unset";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reason = std::string("SDL could not start its video: ") + SDL_GetError();
        return nullptr;
    }
    auto state = std::make_unique<State>();
    // SDL applies these attributes when the window and context are created, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    state->window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                         settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (state->window == nullptr) {
        reason = std::string("SDL could not open a window: ") + SDL_GetError();
        return nullptr;
    }
    state->context = SDL_GL_CreateContext(state->window);
    if (state->context == nullptr) {
        reason = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(state->window, state->context);
    if (settings.vsync && SDL_GL_SetSwapInterval(1) != 0) {
        Debug::Log("Window: the display gives no vsync; frames are paced by the clock");
    }

    state->imgui = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the UI is ours, not ImGui windows: nothing to remember between runs
    io.LogFilename = nullptr;
    std::string error;
    if (!state->ui.TryLoadFonts(error)) {
        Debug::LogWarning("Window: {}; texts use ImGui's own font", error);
    }
    if (!ImGui_ImplOpenGL3_Init(kGlslVersion)) {
        reason = "Dear ImGui's OpenGL 3 renderer could not start";
        return nullptr;
    }
    // Set only now, so that a failed start is not followed by a shutdown call for a backend that
    // never ran.
    state->imguiRendererReady = true;
    state->sceneReady = state->scene->TryInitialize(error);
    if (!state->sceneReady) {
        Debug::LogError("Window: {}; the world is not drawn", error);
    }
    std::string looksError;
    state->looks = SpriteLooks::LoadFromFile(Assets::GetRoot() / SpriteLooks::kFilePath, looksError);
    if (!looksError.empty()) {
        Debug::LogError("Window: sprite looks: {}", looksError);
    }
    state->UpdateSize();
    // Starts the clock for the first Draw; left at 0, its frame time would span the counter's
    // whole run.
    state->lastFrame = SDL_GetPerformanceCounter();
    return std::unique_ptr<GameWindow>(new GameWindow(std::move(state)));
}

// Returns false when a close request was among the events. The loop still empties the queue, so
// input that came with the request is delivered too.
bool GameWindow::PumpEvents() {
    State& s = *state_;
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                    open = false;
                } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    s.UpdateSize();
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    s.input.OnFocusLost();
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                s.input.OnKey(event.key.keysym.sym, event.type == SDL_KEYDOWN, event.key.repeat != 0);
                break;
            case SDL_MOUSEMOTION: s.input.OnMouseMove(s.ToPixels(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (std::optional<int> button = TranslateSdlMouseButton(event.button.button)) {
                    s.input.OnMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN,
                                          s.ToPixels(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEWHEEL: {
                // SDL marks wheel events whose direction the system has reversed; the factor turns
                // them back, so a flipped y of -1 arrives as 1.
                float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                s.input.OnMouseWheel(
                    {static_cast<float>(event.wheel.x) * flip, static_cast<float>(event.wheel.y) * flip});
                break;
            }
            default: break;
        }
    }
    return open;
}

// Draws the world first and the UI over it. Both lists are built anew on each call, and the
// scene's labels go to the UI renderer together with the UI list.
void GameWindow::Draw() {
    State& s = *state_;
    SceneDrawList scene = SceneDrawListBuilder::Build();
    s.lastDrawCalls = s.sceneReady ? s.scene->Draw(scene, s.width, s.height) : 0;
    UiDrawList ui = UiDrawListBuilder::Build(s.looks);

    Uint64 now = SDL_GetPerformanceCounter();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(s.width), static_cast<float>(s.height));
    // ImGui requires a positive frame time, so two calls within one counter tick still pass 0.0001
    // seconds.
    io.DeltaTime =
        std::max(1e-4f, static_cast<float>(now - s.lastFrame) / static_cast<float>(SDL_GetPerformanceFrequency()));
    s.lastFrame = now;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    s.ui.Draw(ui, scene.labels);
    ImGui::Render();
    glViewport(0, 0, s.width, s.height);
    ImDrawData* drawData = ImGui::GetDrawData();
    ImGui_ImplOpenGL3_RenderDrawData(drawData);
    // Adds the UI's draw commands to the scene's count; a list with 3 commands adds 3, however
    // many triangles they hold.
    for (int i = 0; i < drawData->CmdListsCount; ++i) {
        s.lastDrawCalls += drawData->CmdLists[i]->CmdBuffer.Size;
    }
}

// Takes window points, like a real SDL event; the input feed sees the move at the next PumpEvents,
// scaled to pixels. Fractions are cut off: 10.9 becomes 10.
void GameWindow::QueueMouseMove(Vector2 windowPoint) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(state_->window);
    event.motion.x = static_cast<Sint32>(windowPoint.x);
    event.motion.y = static_cast<Sint32>(windowPoint.y);
    SDL_PushEvent(&event);
}

void GameWindow::QueueMouseButton(int button, bool down, Vector2 windowPoint) {
    // Indexed 0 left, 1 right, 2 middle, which is not SDL's own order, where middle comes before
    // right.
    static constexpr Uint8 kSdlButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    if (button < 0 || button > 2) {
        return;
    }
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = SDL_GetWindowID(state_->window);
    event.button.button = kSdlButtons[button];
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(windowPoint.x);
    event.button.y = static_cast<Sint32>(windowPoint.y);
    SDL_PushEvent(&event);
}

int GameWindow::GetLastDrawCalls() const {
    return state_->lastDrawCalls;
}

ImageRgba GameWindow::ReadPixels() const {
    const State& s = *state_;
    ImageRgba image;
    image.width = s.width;
    image.height = s.height;
    image.pixels.resize(static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height) * 4u);
    // Rows must be packed without padding, since the flip below steps by exactly width times 4
    // bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL rows run bottom to top; pictures run top to bottom. The alpha is the framebuffer's, not the picture's.
    std::size_t row = static_cast<std::size_t>(s.width) * 4u;
    std::vector<std::uint8_t> swap(row);
    // Swaps rows from the outside in; with height 5 it trades 0 with 4 and 1 with 3, and row 2
    // stays.
    for (int y = 0; y < s.height / 2; ++y) {
        std::uint8_t* top = image.pixels.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* bottom = image.pixels.data() + static_cast<std::size_t>(s.height - 1 - y) * row;
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) {
        image.pixels[i] = 255;
    }
    return image;
}

// After the swap the back buffer's content is undefined, so a picture has to be read before this
// call.
void GameWindow::Present() {
    SDL_GL_SwapWindow(state_->window);
}

// In drawable pixels, which on a high-DPI display can exceed the size asked for in WindowSettings.
int GameWindow::GetWidth() const {
    return state_->width;
}

int GameWindow::GetHeight() const {
    return state_->height;
}

}  // namespace engine
