#pragma once

namespace engine {
class Transform;
}

// Replaces one axis of a transform's position, angles (degrees) or scale and keeps the other two.
// Each reads the current three values and writes them back, so the other axes stay exactly as they were.
class QIXTransform final {
public:
    QIXTransform() = delete;

    static void SetPositionX(engine::Transform& transform, float x);
    static void SetPositionY(engine::Transform& transform, float y);
    static void SetPositionZ(engine::Transform& transform, float z);
    static void SetLocalPositionX(engine::Transform& transform, float x);
    static void SetLocalPositionY(engine::Transform& transform, float y);
    static void SetLocalPositionZ(engine::Transform& transform, float z);
    static void SetEulerX(engine::Transform& transform, float x);
    static void SetEulerY(engine::Transform& transform, float y);
    static void SetEulerZ(engine::Transform& transform, float z);
    static void SetLocalEulerX(engine::Transform& transform, float x);
    static void SetLocalEulerY(engine::Transform& transform, float y);
    static void SetLocalEulerZ(engine::Transform& transform, float z);
    static void SetLocalScaleX(engine::Transform& transform, float x);
    static void SetLocalScaleY(engine::Transform& transform, float y);
    static void SetLocalScaleZ(engine::Transform& transform, float z);
};
