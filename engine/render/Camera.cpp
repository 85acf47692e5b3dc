/*
 * Finds the enabled cameras and converts points between world, viewport and screen space. Going
 * out, a point passes through worldToCameraMatrix and projectionMatrix; coming back, it is rebuilt
 * from GetHalfExtents and the camera's pose. Screen points are viewport points scaled and shifted
 * by pixelRect, so the screen methods wrap the viewport ones. Nothing is cached but a fixed
 * aspect: each call reads the transform, the fields and the screen size afresh.
 */
#include "engine/render/Camera.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeTable.h"
#include "engine/core/World.h"

#include <cmath>

namespace engine {

// A disabled camera does not end the search: the next camera on the same object is tried, then the
// next tagged object.
Camera* Camera::main() {
    for (GameObject* object : GameObject::FindGameObjectsWithTag(kMainCameraTag)) {
        for (Camera* camera : object->GetComponents<Camera>()) {
            if (camera->IsEnabled()) {
                return camera;
            }
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : FindObjectsOfType<Camera>()) {
        if (camera->IsEnabled()) {
            cameras.push_back(camera);
        }
    }
    return cameras;
}

float Camera::aspect() const {
    if (fixedAspect_) {
        return *fixedAspect_;
    }
    // An empty rectangle, from a zero-sized screen or a viewport clipped away, would divide by
    // zero below; 1 stands in. A half-width viewport on a 1920x1080 screen gives 960 / 1080, about
    // 0.89.
    Rect pixels = pixelRect();
    if (pixels.height <= 0.0f || pixels.width <= 0.0f) {
        return 1.0f;
    }
    return pixels.width / pixels.height;
}

void Camera::SetAspect(float aspect) {
    // Written as a negated comparison so that NaN is refused too; infinity needs the second test.
    if (!(aspect > 0.0f) || !std::isfinite(aspect)) {
        Debug::LogWarning("Camera.SetAspect: aspect must be above 0 on '{}', got {}", GetName(), aspect);
        return;
    }
    fixedAspect_ = aspect;
}

void Camera::ResetAspect() {
    fixedAspect_.reset();
}

Rect Camera::pixelRect() const {
    Rect viewport = GetClampedRect();
    auto width = static_cast<float>(Screen::width());
    auto height = static_cast<float>(Screen::height());
    return {viewport.x * width, viewport.y * height, viewport.width * width, viewport.height * height};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The inverse pose puts points ahead of the camera at +Z, and the scale, applied after it,
    // flips them to -Z: a point 5 m ahead ends at z = -5.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * GetPoseMatrix().inverse();
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    return worldToCameraMatrix().inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic) {
        return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    }
    // With orthographicSize 5 and aspect 2 the view spans -10..10 across and -5..5 up.
    float halfWidth = orthographicSize * aspect();
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    Vector3 cameraSpace = worldToCameraMatrix().MultiplyPoint3x4(position);
    Vector4 clip = projectionMatrix() * Vector4(cameraSpace.x, cameraSpace.y, cameraSpace.z, 1.0f);
    float distance = -cameraSpace.z;
    // A point in the camera's own plane has no perspective projection; report the centre rather than infinity.
    if (clip.w == 0.0f) {
        return {0.5f, 0.5f, distance};
    }
    // Dividing by w gives -1..1 across the view, moved here to 0..1. Behind a perspective camera w
    // is negative, so x and y come out mirrored; check that z is positive before using them.
    return {(clip.x / clip.w + 1.0f) * 0.5f, (clip.y / clip.w + 1.0f) * 0.5f, distance};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    // Worked out from the view's extents rather than by inverting the projection, so the two directions are
    // independent and a test comparing them means something.
    Vector2 half = GetHalfExtents();
    // A perspective view widens with distance, an orthographic one does not. With a 90 degree view
    // and aspect 1 the half extents are 1, so viewport (1, 0.5) at z = 10 becomes local (10, 0,
    // 10).
    float scale = orthographic ? 1.0f : position.z;
    Vector3 local{(position.x * 2.0f - 1.0f) * half.x * scale, (position.y * 2.0f - 1.0f) * half.y * scale, position.z};
    // `local` has +Z ahead, so it takes the plain pose; cameraToWorldMatrix expects -Z ahead and
    // would put the point behind the camera.
    return GetPoseMatrix().MultiplyPoint3x4(local);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    Rect pixels = pixelRect();
    float x = pixels.width > 0.0f ? (position.x - pixels.x) / pixels.width : 0.0f;
    float y = pixels.height > 0.0f ? (position.y - pixels.y) / pixels.height : 0.0f;
    return {x, y, position.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    Rect pixels = pixelRect();
    return {pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z};
}

Ray Camera::ViewportPointToRay(Vector3 position) const {
    Vector3 origin = ViewportToWorldPoint({position.x, position.y, nearClipPlane});
    if (orthographic) {
        return {origin, GetTransform().GetForward()};
    }
    // The direction comes from the gap between the camera and its near plane, so a perspective
    // camera needs nearClipPlane above 0.
    return {origin, origin - GetTransform().GetPosition()};
}

Ray Camera::ScreenPointToRay(Vector3 position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

Rect Camera::GetClampedRect() const {
    // Edges are clamped rather than the size, so a rect hanging off the screen loses the hidden
    // part: x = -0.25 with width 1 becomes 0..0.75. The Max below turns a negative width or height
    // into an empty rectangle.
    float xMin = Mathf::Clamp01(rect.xMin());
    float yMin = Mathf::Clamp01(rect.yMin());
    float xMax = Mathf::Clamp01(rect.xMax());
    float yMax = Mathf::Clamp01(rect.yMax());
    return Rect::MinMaxRect(xMin, yMin, Mathf::Max(xMin, xMax), Mathf::Max(yMin, yMax));
}

Matrix4x4 Camera::GetPoseMatrix() const {
    const Transform& transform = GetTransform();
    // Unit scale keeps a meter in camera space a meter in the world, so z stays a true distance
    // under a scaled object.
    return Matrix4x4::TRS(transform.GetPosition(), transform.GetRotation(), Vector3::one);
}

Vector2 Camera::GetHalfExtents() const {
    // Half the vertical angle gives half the height at one meter: 60 degrees gives tan(30), about
    // 0.577.
    float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

// The aspect fixed by SetAspect is not in the table; only the public fields are.
void Camera::Describe(TypeTable<Camera>& table) {
    table.Field("fieldOfView", &Camera::fieldOfView);
    table.Field("nearClipPlane", &Camera::nearClipPlane);
    table.Field("farClipPlane", &Camera::farClipPlane);
    table.Field("orthographic", &Camera::orthographic);
    table.Field("orthographicSize", &Camera::orthographicSize);
    table.Field("depth", &Camera::depth);
    table.Field("cullingMask", &Camera::cullingMask);
    table.Field("rect", &Camera::rect);
    table.Field("clearFlags", &Camera::clearFlags);
    table.Field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace engine
