#pragma once

#include "engine/core/LayerMask.h"
#include "engine/core/Vector3.h"

// Layer-mask and screen-position helpers for the add-on's indicators and queries. Screen positions are pixels
// with the origin at the bottom left and z the distance in front of the camera.
class QIXEngine final {
public:
    QIXEngine() = delete;

    // The screen's centre in pixels, (width / 2, height / 2, 0), read from the screen size the first time it is
    // asked for and kept from then on: a later resolution change does not move it.
    [[nodiscard]] static const engine::Vector3& ScreenCenter();

    // True when bit `layer` of the mask is set. The layer is taken modulo 32, so 36 tests bit 4.
    [[nodiscard]] static bool LayerMaskContains(engine::LayerMask mask, int layer);

    // In front of the camera (z > 0) and strictly inside the current screen on both axes.
    [[nodiscard]] static bool IsOnScreen(const engine::Vector3& screenPosition);

    // Where an arrow towards an off-screen target sits: the point where the line from the screen centre towards
    // the target crosses a rectangle inset from the screen edges by `border` (a fraction of half the shorter
    // screen side, clamped to 0..1; at 1 the rectangle has no height left and every arrow sits on the centre
    // row). A target behind the camera is mirrored through the centre first.
    // `angle` receives the arrow's direction in radians, 0 pointing up and growing anticlockwise. z is 0.
    [[nodiscard]] static engine::Vector3 GetOffScreenPosition(engine::Vector3 screenPosition, float& angle,
                                                              float border);
};
