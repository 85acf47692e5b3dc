#pragma once

#include <memory>
#include <string>

namespace engine {

struct SceneDrawList;

// Draws a scene draw list with OpenGL 3.3: unit shapes instanced in one call per shape, lit by the sun and the
// ambient light with fog; lit and flat triangle batches; the sky as the clear colour. Needs the window's GL
// context current from construction to destruction.
class SceneRenderer final {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // False (with `error` filled) when the shaders would not build: the window then draws only the UI.
    [[nodiscard]] bool TryInitialize(std::string& error);
    // Clears the framebuffer of `width` x `height` pixels to the sky and draws the scene in the list's viewport.
    // Returns the draw calls it took.
    int Draw(const SceneDrawList& list, int width, int height);

private:
    struct Resources;
    std::unique_ptr<Resources> resources_;
};

}  // namespace engine
