#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a piece of UI. A root canvas in screen space covers the whole screen (its rectangle is the screen
// divided by the scale factor) and is drawn and hit-tested above the world, higher sortingOrder on top. A
// canvas inside another is part of it unless overrideSorting gives it its own sortingOrder; disabling a canvas
// hides everything under it. Screen-space camera canvases are treated like overlay ones; world-space canvases
// are laid out but not hit-tested.
class Canvas final : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    float scaleFactor = 1.0f;  // screen pixels per UI unit when no CanvasScaler says otherwise

    // No canvas above it, enabled or not.
    [[nodiscard]] bool IsRootCanvas() const;
    [[nodiscard]] const Canvas& GetRootCanvas() const;
    [[nodiscard]] bool IsScreenSpace() const;
    // Screen pixels per UI unit: the root canvas's CanvasScaler when it has an enabled one, else its scaleFactor.
    [[nodiscard]] float GetScaleFactor() const;
    // The sortingOrder this canvas draws with: its own when it is a root or overrides, else its parent's.
    [[nodiscard]] int GetEffectiveSortingOrder() const;
    // Enabled on an active object, and so is every canvas above it; a canvas that is not shown draws nothing.
    [[nodiscard]] bool IsShown() const;

    // Brings every canvas's layout up to date now (the event system does it once a frame, before input).
    static void ForceUpdateCanvases();

    static void Describe(TypeTable<Canvas>& table);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] const Canvas* FindParentCanvas() const;
};

}  // namespace engine
