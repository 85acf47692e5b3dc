#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere collider. The radius scales with the largest axis of the object's scale.
class SphereCollider final : public Collider {
public:
    [[nodiscard]] Vector3 GetCenter() const { return center_; }
    void SetCenter(Vector3 center);
    // Local units; negative values are refused with a warning.
    [[nodiscard]] float GetRadius() const { return radius_; }
    void SetRadius(float radius);

    [[nodiscard]] WorldShape GetLocalShape(Vector3 lossyScale) const override;

    static void Describe(TypeTable<SphereCollider>& table);

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
