#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector2.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

// Scales a root canvas so a layout made for one resolution fits the screen. Sits beside the Canvas.
// ConstantPhysicalSize is treated as ConstantPixelSize: headless runs have no real screen to measure.
class CanvasScaler final : public Behaviour {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;  // 0 follows the width, 1 the height

    // Screen pixels per UI unit for the current screen size.
    [[nodiscard]] float ComputeScaleFactor() const;

    static void Describe(TypeTable<CanvasScaler>& table);
};

}  // namespace engine
