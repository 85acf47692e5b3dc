#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

// Pulses its object's local scale between where it started and targetScale: out over `duration` seconds of
// game time, back over the next, and again. Used on buttons that should catch the eye.
class ScaleTween final : public engine::Behaviour {
public:
    // Design fields.
    engine::Vector3 targetScale{2.0f, 2.0f, 2.0f};
    float duration = 1.0f;  // seconds for one way
    engine::Vector3 initialScale;

    static void Describe(engine::TypeTable<ScaleTween>& table);

protected:
    void Start() override;
    void Update() override;
};
