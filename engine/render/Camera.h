#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"

#include <optional>
#include <vector>

namespace engine {

template <typename T>
class TypeTable;

// Values as the engine stores them in scene data.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A view into the world: the projection the game aims and picks with, and what the window will draw.
//
// The camera looks along +Z of its transform (left-handed, Y up); the transform's scale is ignored.
// Screen points are pixels with the origin at the bottom left of the screen; viewport points are 0..1 across
// the camera's own rectangle. In every point the z is the distance in meters in front of the camera, measured
// along its forward axis (negative behind it).
class Camera final : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;     // vertical, degrees
    float nearClipPlane = 0.3f;    // meters
    float farClipPlane = 1000.0f;  // meters
    bool orthographic = false;
    float orthographicSize = 5.0f;      // half the view height in meters
    float depth = 0.0f;                 // draw order: higher draws later, on top
    int cullingMask = -1;               // layers drawn, one bit per layer
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // normalized viewport on the screen; clipped to 0..1 when used
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};

    // The first enabled camera tagged "MainCamera" on an active object, in creation order; nullptr when none.
    // Valid for this frame; do not store the pointer.
    [[nodiscard]] static Camera* main();
    // Every enabled camera on an active object, in creation order.
    [[nodiscard]] static std::vector<Camera*> allCameras();

    // Width over height of the pixel rectangle, unless set explicitly.
    [[nodiscard]] float aspect() const;
    // Fixes the aspect until ResetAspect; values at or below zero are refused with a warning.
    void SetAspect(float aspect);
    void ResetAspect();

    // The part of the screen the camera draws to, in pixels.
    [[nodiscard]] Rect pixelRect() const;
    [[nodiscard]] int pixelWidth() const;
    [[nodiscard]] int pixelHeight() const;

    // Camera space follows the OpenGL convention the projection expects: the camera looks down -Z there.
    [[nodiscard]] Matrix4x4 worldToCameraMatrix() const;
    [[nodiscard]] Matrix4x4 cameraToWorldMatrix() const;
    [[nodiscard]] Matrix4x4 projectionMatrix() const;

    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 position) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 position) const;
    // position.z is the distance in front of the camera.
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 position) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 position) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 position) const;
    [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 position) const;
    // A ray starting on the near plane through the point (z is ignored). Perspective rays spread from the
    // camera's position; orthographic rays all run along its forward axis.
    [[nodiscard]] Ray ViewportPointToRay(Vector3 position) const;
    [[nodiscard]] Ray ScreenPointToRay(Vector3 position) const;

    static void Describe(TypeTable<Camera>& table);

private:
    [[nodiscard]] Rect GetClampedRect() const;
    [[nodiscard]] Matrix4x4 GetPoseMatrix() const;
    // Half the view's width and height at one meter in front of the camera (perspective), or in meters
    // (orthographic).
    [[nodiscard]] Vector2 GetHalfExtents() const;

    std::optional<float> fixedAspect_;
};

}  // namespace engine
