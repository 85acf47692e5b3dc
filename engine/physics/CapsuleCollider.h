#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule collider: a cylinder with half-sphere ends along one local axis. `height` is the full length
// including both ends; a height below twice the radius makes it a sphere.
class CapsuleCollider final : public Collider {
public:
    [[nodiscard]] Vector3 GetCenter() const { return center_; }
    void SetCenter(Vector3 center);
    // Local units; negative values are refused with a warning.
    [[nodiscard]] float GetRadius() const { return radius_; }
    void SetRadius(float radius);
    [[nodiscard]] float GetHeight() const { return height_; }
    void SetHeight(float height);
    // 0, 1, 2 for the local x, y, z axis; anything else is refused with a warning.
    [[nodiscard]] int GetDirection() const { return direction_; }
    void SetDirection(int direction);

    [[nodiscard]] WorldShape GetLocalShape(Vector3 lossyScale) const override;

    static void Describe(TypeTable<CapsuleCollider>& table);

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
