/*
 * Picks one scale for a canvas: either the fixed scaleFactor, or the ratio of the current screen
 * to referenceResolution, joined from both axes as screenMatchMode says.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor() const {
    if (uiScaleMode != ScaleMode::ScaleWithScreenSize) {
        return scaleFactor;
    }
    // A side of zero or less would make the divisions and logarithms below meaningless, so the
    // fixed factor stands in.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) {
        return scaleFactor;
    }
    float widthRatio = static_cast<float>(Screen::width()) / referenceResolution.x;
    float heightRatio = static_cast<float>(Screen::height()) / referenceResolution.y;
    switch (screenMatchMode) {
        // A 1920x1080 screen against 800x600 gives ratios 2.4 and 1.8: Expand takes 1.8, so the
        // whole reference area fits, and Shrink takes 2.4, so it covers the screen.
        case ScreenMatchMode::Expand: return std::min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink: return std::max(widthRatio, heightRatio);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending in log space keeps a 2x-wide, 0.5x-high screen at scale 1 when matching halfway.
    float logWeighted = Mathf::Lerp(std::log2(widthRatio), std::log2(heightRatio), matchWidthOrHeight);
    return std::pow(2.0f, logWeighted);
}

void CanvasScaler::Describe(TypeTable<CanvasScaler>& table) {
    table.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
    table.Field("scaleFactor", &CanvasScaler::scaleFactor);
    table.Field("referenceResolution", &CanvasScaler::referenceResolution);
    table.Field("screenMatchMode", &CanvasScaler::screenMatchMode);
    table.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

}  // namespace engine
