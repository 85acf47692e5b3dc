#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box collider, centred on `center` in the object's local space.
class BoxCollider final : public Collider {
public:
    [[nodiscard]] Vector3 GetCenter() const { return center_; }
    void SetCenter(Vector3 center);
    // Full size in local units; negative components count as their size.
    [[nodiscard]] Vector3 GetSize() const { return size_; }
    void SetSize(Vector3 size);

    [[nodiscard]] WorldShape GetLocalShape(Vector3 lossyScale) const override;

    static void Describe(TypeTable<BoxCollider>& table);

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one;
};

}  // namespace engine
