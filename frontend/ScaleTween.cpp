/*
 * Start records the scale once, and each Update computes the scale afresh from it, so rounding
 * errors do not build up.
 */
#include "frontend/ScaleTween.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

void ScaleTween::Start() {
    initialScale = GetTransform().GetLocalScale();
}

void ScaleTween::Update() {
    // Also keeps the division below from dividing by zero.
    if (duration <= 0.0f) {
        return;
    }
    // With duration 2, t is 0.5 at 1 s, 1 at 2 s and 0.5 again at 3 s.
    float t = Mathf::PingPong(Time::time() / duration, 1.0f);
    GetTransform().SetLocalScale(initialScale + (targetScale - initialScale) * t);
}

void ScaleTween::Describe(TypeTable<ScaleTween>& table) {
    table.Field("targetScale", &ScaleTween::targetScale);
    table.Field("duration", &ScaleTween::duration);
    table.Field("initialScale", &ScaleTween::initialScale);
}
