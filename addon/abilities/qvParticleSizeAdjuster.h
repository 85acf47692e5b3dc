#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/TypeTable.h"

// Scales a splash or burst effect by a size ratio given when it is made (1 keeps its authored size). Lives on the
// effect template's root; the scale is applied to that object, so every particle system under it grows alike.
class qvParticleSizeAdjuster final : public qvBehaviour {
public:
    float sizeRatio = 1.0f;

    // Scales the object from its authored scale; a ratio of 0 or less, or not a number, keeps the authored size.
    void SetSizeRatio(float ratio);

    static void Describe(engine::TypeTable<qvParticleSizeAdjuster>& table);

protected:
    void Awake() override;

private:
    engine::Vector3 authoredScale_ = engine::Vector3::one;
};
