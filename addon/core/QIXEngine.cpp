#include "addon/core/QIXEngine.h"

#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"

#include <cstdint>

using namespace engine;

namespace {
// A quarter turn as the float the arrow angle has always been measured with.
constexpr float kHalfPi = 1.5707964f;
}  // namespace

const Vector3& QIXEngine::ScreenCenter() {
    static const Vector3 center(static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f,
                                0.0f);
    return center;
}

bool QIXEngine::LayerMaskContains(LayerMask mask, int layer) {
    const auto bits = static_cast<std::uint32_t>(mask.value);
    const std::uint32_t bit = 1u << (static_cast<std::uint32_t>(layer) & 31u);
    return (bits | bit) == bits;
}

bool QIXEngine::IsOnScreen(const Vector3& screenPosition) {
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    return screenPosition.z > 0.0f && screenPosition.x > 0.0f && screenPosition.x < width && screenPosition.y > 0.0f &&
           screenPosition.y < height;
}

Vector3 QIXEngine::GetOffScreenPosition(Vector3 screenPosition, float& angle, float border) {
    if (screenPosition.z < 0.0f) {
        screenPosition.x = static_cast<float>(Screen::width()) - screenPosition.x;
        screenPosition.y = static_cast<float>(Screen::height()) - screenPosition.y;
    }
    const Vector3& center = ScreenCenter();
    angle = Mathf::Atan2(screenPosition.y - center.y, screenPosition.x - center.x) - kHalfPi;

    // The line through the centre along the arrow, as y = slope * x around the centre.
    const float sine = Mathf::Sin(angle);
    const float cosine = Mathf::Cos(angle);
    const float slope = cosine / -sine;

    const float inset = Mathf::Clamp(border, 0.0f, 1.0f) * Mathf::Min(center.x, center.y);
    const float halfWidth = center.x - inset;
    const float halfHeight = center.y - inset;

    // Meet the top or bottom edge first; fall back to the side edge when that point lies beyond it.
    float y = cosine > 0.0f ? halfHeight : -halfHeight;
    float x = y / slope;
    if (x > halfWidth) {
        x = halfWidth;
        y = slope * halfWidth;
    } else if (x < -halfWidth) {
        x = -halfWidth;
        y = slope * -halfWidth;
    }
    return {x + center.x, y + center.y, 0.0f};
}
