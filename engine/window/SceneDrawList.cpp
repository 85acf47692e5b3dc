/*
 * Flattens the world, as one camera sees it, into a SceneDrawList of unit shapes, triangles and
 * text labels. BuildFor sets the view and lighting, then passes active objects on the camera's
 * layers to AddObject, which picks a route by component type. Solid colliders stand in for the
 * renderers on or under their object and borrow a colour from them; other renderers are drawn from
 * their bounds or as a standing figure. Lines, trails and particles become flat triangles built
 * around the camera's position or axes, so SetView must run before objects are added.
 */
#include "engine/window/SceneDrawList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/WorldShape.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/window/DrawColors.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The default sun: high, from behind the viewer's left shoulder when looking along +Z.
const Vector3 kDefaultSunDirection = Vector3::Normalize({0.35f, -1.0f, 0.55f});
constexpr Color kDefaultSunColor{1.0f, 0.96f, 0.9f, 1.0f};
// A flat static box this wide (meters) is ground.
constexpr float kGroundHalfWidth = 10.0f;
// Skinned meshes without bounds of their own are people and animals: drawn as a standing capsule this size.
constexpr float kFigureHeight = 1.8f;
constexpr float kFigureRadius = 0.3f;
// Text meshes: meters per font unit at characterSize 1, and the font size a TextMesh of size 0 uses.
constexpr float kTextMeshUnitMeters = 0.1f;
constexpr int kTextMeshDefaultFontSize = 13;

// Lines and trails carry their own colours; their material only tints them, and a plain one leaves them be.
Color GetMaterialTint(Ref<Material> material) {
    // A material that doesn't resolve gives white, which leaves a colour unchanged when
    // multiplied.
    const Material* resolved = material.Resolve();
    return resolved != nullptr ? resolved->color() : Color::white;
}

// These two kinds have drawing routes of their own, and must not lend a collider their colour.
bool IsLineOrTrail(const Renderer& renderer) {
    return dynamic_cast<const LineRenderer*>(&renderer) != nullptr ||
           dynamic_cast<const TrailRenderer*>(&renderer) != nullptr;
}

// Triggers and disabled colliders aren't drawn and don't cover anything, so a renderer under one
// alone is still drawn by itself.
bool IsSolidCollider(const Collider& collider) {
    return collider.IsActiveAndEnabled() && !collider.IsTrigger();
}

// The first enabled mesh or skinned renderer on the object or under it: what a collider looks like.
const Renderer* FindBodyRenderer(const GameObject& object) {
    for (const Renderer* renderer : object.GetComponentsInChildren<Renderer>()) {
        // A child can be inactive while the object above it is active, hence the fuller check
        // here; AddObject needs only IsEnabled, as BuildFor has already tested the object.
        if (renderer->IsActiveAndEnabled() && !IsLineOrTrail(*renderer)) {
            return renderer;
        }
    }
    return nullptr;
}

// Whether a collider on the object or above it already stands for its renderers.
bool IsDrawnByCollider(const GameObject& object) {
    // Climbs from the object itself to the root: with a capsule collider on a character's root,
    // the renderers on its child objects are skipped and the capsule is drawn instead.
    // FindBodyRenderer looks the other way, downwards, to find the colour.
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->GetParent()) {
        for (const Collider* collider : t->GetGameObject().GetComponents<Collider>()) {
            if (IsSolidCollider(*collider)) {
                return true;
            }
        }
    }
    return false;
}

// Measured along the box's own axes, whatever its rotation. Half extents of 20, 0.5 and 15 give
// width 15, which is at least 10, and 0.5 is within the limit of 1.5, so the box is ground; with a
// half height of 2 it would not be. An attached rigidbody rules it out at any size.
bool IsGround(const Collider& collider, const WorldShape& shape) {
    if (shape.kind != ShapeKind::Box || collider.GetAttachedRigidbody() != nullptr) {
        return false;
    }
    Vector3 half = shape.halfExtents;
    float width = std::min(half.x, half.z);
    return width >= kGroundHalfWidth && half.y <= width * 0.1f;
}

// Tries the sources in order: a visible renderer's material, ground, a colour from the object's
// name if it has a rigidbody, then the common static colour. Ground comes after the renderer, so a
// floor with a renderer keeps its material's colour.
Color GetColliderColor(const Collider& collider, const WorldShape& shape) {
    if (const Renderer* renderer = FindBodyRenderer(collider.GetGameObject())) {
        return DrawColors::ForMaterial(renderer->sharedMaterial());
    }
    if (IsGround(collider, shape)) {
        return SceneDrawListBuilder::kGroundColor;
    }
    if (collider.GetAttachedRigidbody() != nullptr) {
        return DrawColors::FromName(collider.GetGameObject().GetName());
    }
    return SceneDrawListBuilder::kStaticColor;
}

// Axis 0 is x, 1 is y and 2 is z; other values are treated as y.
Vector3 GetAxisVector(int axis) {
    switch (axis) {
        case 0: return Vector3::right;
        case 2: return Vector3::forward;
        default: return Vector3::up;
    }
}

// center is the capsule's middle and halfSegment the distance from there to each cap's centre, so
// the full length is 2 * (halfSegment + radius). With both at 0.5, a cylinder 1 across and 1 long
// joins two spheres of diameter 1, making 2 from end to end.
void AddCapsule(Vector3 center, Quaternion rotation, int axis, float radius, float halfSegment, Color color,
                std::vector<ShapeInstance>& out) {
    Quaternion upToAxis = rotation * Quaternion::FromToRotation(Vector3::up, GetAxisVector(axis));
    Vector3 along = upToAxis * Vector3::up;
    float diameter = radius * 2.0f;
    // At zero the capsule is a ball: the cylinder would have no height, and the two spheres
    // coincide.
    if (halfSegment > 0.0f) {
        out.push_back(
            {UnitShape::Cylinder, Matrix4x4::TRS(center, upToAxis, {diameter, halfSegment * 2.0f, diameter}), color});
    }
    out.push_back(
        {UnitShape::Sphere, Matrix4x4::TRS(center + along * halfSegment, upToAxis, Vector3::one * diameter), color});
    out.push_back(
        {UnitShape::Sphere, Matrix4x4::TRS(center - along * halfSegment, upToAxis, Vector3::one * diameter), color});
}

// Positions are baked into world space and the normal comes from the transformed edges, so it
// stays perpendicular under uneven scale. Corners are not shared between triangles: the three
// vertices carry one normal, which gives flat facets.
void AddMeshTriangles(const MeshCollider& mesh, Color color, std::vector<SceneVertex>& out) {
    if (!mesh.HasValidMesh()) {
        return;
    }
    Matrix4x4 toWorld = mesh.GetTransform().GetLocalToWorldMatrix();
    const std::vector<Vector3>& vertices = mesh.GetVertices();
    const std::vector<int>& triangles = mesh.GetTriangles();
    // Adding 2 to i, rather than taking 2 from the size, can't wrap on an empty list, and an
    // incomplete triple at the end is left out.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Vector3 a = toWorld.MultiplyPoint3x4(vertices[static_cast<std::size_t>(triangles[i])]);
        Vector3 b = toWorld.MultiplyPoint3x4(vertices[static_cast<std::size_t>(triangles[i + 1])]);
        Vector3 c = toWorld.MultiplyPoint3x4(vertices[static_cast<std::size_t>(triangles[i + 2])]);
        Vector3 normal = Vector3::Normalize(Vector3::Cross(b - a, c - a));
        out.push_back({a, normal, color});
        out.push_back({b, normal, color});
        out.push_back({c, normal, color});
    }
}

void AddCollider(const Collider& collider, SceneDrawList& list) {
    WorldShape shape = collider.GetWorldShape();
    Color color = GetColliderColor(collider, shape);
    switch (shape.kind) {
        // World shapes hold half extents and radii, while the unit shapes are scaled by full size,
        // hence the doubling here and for spheres.
        case ShapeKind::Box:
            list.shapes.push_back(
                {UnitShape::Box, Matrix4x4::TRS(shape.center, shape.rotation, shape.halfExtents * 2.0f), color});
            break;
        case ShapeKind::Sphere:
            list.shapes.push_back({UnitShape::Sphere,
                                   Matrix4x4::TRS(shape.center, shape.rotation, Vector3::one * (shape.radius * 2.0f)),
                                   color});
            break;
        case ShapeKind::Capsule:
            AddCapsule(shape.center, shape.rotation, shape.axis, shape.radius, shape.halfSegment, color, list.shapes);
            break;
        case ShapeKind::Mesh:
            if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
                AddMeshTriangles(*mesh, color, list.litTriangles);
            }
            break;
    }
}

// The comparison is exact, so a skinned mesh whose real bounds are a centred unit cube is drawn as
// a figure too.
bool HasDefaultBounds(const Renderer& renderer) {
    return renderer.localBounds.center == Vector3::zero && renderer.localBounds.size() == Vector3::one;
}

void AddRendererBody(const Renderer& renderer, SceneDrawList& list) {
    const Transform& transform = renderer.GetTransform();
    Color color = DrawColors::ForMaterial(renderer.sharedMaterial());
    if (dynamic_cast<const SkinnedMeshRenderer*>(&renderer) != nullptr && HasDefaultBounds(renderer)) {
        Vector3 scale = transform.GetLossyScale();
        // The transform's position is taken as the feet. At scale 1 the centre lies 0.9 up and the
        // half segment is 0.9 - 0.3 = 0.6, so the capsule spans 1.8. When scaling makes the radius
        // exceed half the height, the max with 0 leaves a ball.
        float height = kFigureHeight * scale.y;
        float radius = kFigureRadius * std::max(scale.x, scale.z);
        Vector3 center = transform.GetPosition() + transform.GetUp() * (height * 0.5f);
        AddCapsule(center, transform.GetRotation(), 1, radius, std::max(0.0f, height * 0.5f - radius), color,
                   list.shapes);
        return;
    }
    // The unit box is fitted to the bounds in the object's own space first, so the object's
    // rotation and scale then act on the bounds' offset as well as on their size.
    Matrix4x4 local = Matrix4x4::TRS(renderer.localBounds.center, Quaternion::identity, renderer.localBounds.size());
    list.shapes.push_back({UnitShape::Box, transform.GetLocalToWorldMatrix() * local, color});
}

// A strip of quads along the points, each turned to face the camera. Widths and colours run from the first
// point's to the last's.
void AddRibbon(const std::vector<Vector3>& points, float firstWidth, float lastWidth, Color firstColor, Color lastColor,
               Vector3 cameraPosition, std::vector<SceneVertex>& out) {
    if (points.size() < 2) {
        return;
    }
    // Fractions follow the point index, not the distance: with 5 points last is 4, and the second
    // segment runs from 0.25 to 0.5.
    float last = static_cast<float>(points.size() - 1);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        Vector3 a = points[i];
        Vector3 b = points[i + 1];
        Vector3 along = b - a;
        // Points closer than about a millionth of a unit (compared squared) give no usable
        // direction. The index still advances, so later segments keep their fractions.
        if (along.sqrMagnitude() < 1e-12f) {
            continue;
        }
        Vector3 toCamera = cameraPosition - (a + b) * 0.5f;
        Vector3 side = Vector3::Normalize(Vector3::Cross(along, toCamera));
        // The side is about 1 long unless the camera lies on the segment's own line, where the
        // cross product vanishes; up then replaces the view direction.
        if (side.sqrMagnitude() < 0.5f) {
            side = Vector3::Normalize(Vector3::Cross(along, Vector3::up));
        }
        float ta = static_cast<float>(i) / last;
        float tb = static_cast<float>(i + 1) / last;
        Vector3 sideA = side * (Mathf::Lerp(firstWidth, lastWidth, ta) * 0.5f);
        Vector3 sideB = side * (Mathf::Lerp(firstWidth, lastWidth, tb) * 0.5f);
        Color colorA = Color::Lerp(firstColor, lastColor, ta);
        Color colorB = Color::Lerp(firstColor, lastColor, tb);
        // Two triangles share the diagonal from a - sideA to b + sideB. Unlike the lit mesh
        // triangles, these carry no surface normal.
        out.push_back({a - sideA, Vector3::zero, colorA});
        out.push_back({a + sideA, Vector3::zero, colorA});
        out.push_back({b + sideB, Vector3::zero, colorB});
        out.push_back({a - sideA, Vector3::zero, colorA});
        out.push_back({b + sideB, Vector3::zero, colorB});
        out.push_back({b - sideB, Vector3::zero, colorB});
    }
}

void AddLine(const LineRenderer& line, Vector3 cameraPosition, SceneDrawList& list) {
    std::vector<Vector3> points;
    points.reserve(line.GetPositions().size() + 1);
    for (int i = 0; i < line.positionCount(); ++i) {
        points.push_back(line.GetWorldPosition(i));
    }
    // Repeating the first point closes the loop; with two points it would just retrace the same
    // segment. The closing end still takes the end width and colour.
    if (line.loop && points.size() > 2) {
        points.push_back(points.front());
    }
    Color tint = GetMaterialTint(line.sharedMaterial());
    AddRibbon(points, line.startWidth * line.widthMultiplier, line.endWidth * line.widthMultiplier,
              line.startColor * tint, line.endColor * tint, cameraPosition, list.flatTriangles);
}

// Trail points run oldest first; the trail's start values belong to the newest point.
void AddTrail(const TrailRenderer& trail, Vector3 cameraPosition, SceneDrawList& list) {
    Color tint = GetMaterialTint(trail.sharedMaterial());
    // With startWidth 1 and endWidth 0, the ribbon gets 0 first and 1 last, so it tapers towards
    // the oldest point.
    AddRibbon(trail.GetPositions(), trail.endWidth * trail.widthMultiplier, trail.startWidth * trail.widthMultiplier,
              trail.endColor * tint, trail.startColor * tint, cameraPosition, list.flatTriangles);
}

// right and up are the camera's axes, so the quads lie parallel to the view plane, where ribbons
// turn towards the camera's position. startSize is the full side: a size of 2 reaches 1 each way
// from the particle.
void AddParticles(const ParticleSystem& system, Vector3 right, Vector3 up, SceneDrawList& list) {
    for (const ParticleSystem::Particle& particle : system.GetParticles()) {
        Vector3 r = right * (particle.startSize * 0.5f);
        Vector3 u = up * (particle.startSize * 0.5f);
        Vector3 p = particle.position;
        Color c = particle.startColor;
        list.flatTriangles.push_back({p - r - u, Vector3::zero, c});
        list.flatTriangles.push_back({p + r - u, Vector3::zero, c});
        list.flatTriangles.push_back({p + r + u, Vector3::zero, c});
        list.flatTriangles.push_back({p - r - u, Vector3::zero, c});
        list.flatTriangles.push_back({p + r + u, Vector3::zero, c});
        list.flatTriangles.push_back({p - r + u, Vector3::zero, c});
    }
}

void AddLabel(const TextMesh& textMesh, const Camera& camera, SceneDrawList& list) {
    if (textMesh.text.empty()) {
        return;
    }
    Vector3 screen = camera.WorldToScreenPoint(textMesh.GetTransform().GetPosition());
    // z is the depth in front of the camera. Text at or before the near plane, or behind the
    // camera, is dropped before z becomes a divisor below.
    if (screen.z <= camera.nearClipPlane) {
        return;
    }
    int fontSize = textMesh.fontSize > 0 ? textMesh.fontSize : kTextMeshDefaultFontSize;
    float meters = textMesh.characterSize * kTextMeshUnitMeters * static_cast<float>(fontSize);
    // At the label's depth the view is 2 * tan(fov / 2) * z meters tall. With 720 pixels, 60
    // degrees and z 10 that is 11.55 meters, or about 62 pixels per meter, so text at
    // characterSize 1 and font size 13, 1.3 meters, comes out near 81 pixels.
    float pixelsPerMeter = static_cast<float>(camera.pixelHeight()) /
                           (2.0f * std::tan(camera.fieldOfView * Mathf::Deg2Rad * 0.5f) * screen.z);
    WorldLabel label;
    // Flips y to count down from the top: 700 on a screen 720 high becomes 20.
    label.screenPoint = {screen.x, static_cast<float>(Screen::height()) - screen.y};
    label.text = textMesh.text;
    label.color = textMesh.color;
    label.pixelSize = std::clamp(meters * pixelsPerMeter, 6.0f, 200.0f);
    list.labels.push_back(std::move(label));
}

// A solid clear colour wins; otherwise the skybox is reduced to one colour, from _SkyTint, then
// _Tint, then the material's main colour. Alpha taken from the camera or a material is replaced by
// 1, so the background is opaque.
Color GetSkyColor(const Camera& camera) {
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        Color color = camera.backgroundColor;
        color.a = 1.0f;
        return color;
    }
    const Material* skybox = RenderSettings::skybox().Resolve();
    if (skybox == nullptr) {
        return SceneDrawListBuilder::kDefaultSkyColor;
    }
    for (const char* property : {"_SkyTint", "_Tint"}) {
        if (skybox->HasProperty(property)) {
            Color color = skybox->GetColor(property);
            color.a = 1.0f;
            return color;
        }
    }
    Color color = skybox->color();
    color.a = 1.0f;
    return color;
}

// The default sun stays unless an enabled directional light turns up. The first one found wins;
// further ones and other light types add nothing.
void SetLighting(SceneDrawList& list) {
    list.lightDirection = kDefaultSunDirection;
    list.lightColor = kDefaultSunColor;
    for (const Light* light : FindObjectsOfType<Light>()) {
        if (light->IsEnabled() && light->type == LightType::Directional) {
            list.lightDirection = Vector3::Normalize(light->GetTransform().GetForward());
            list.lightColor = light->color * light->intensity;
            // Alpha is set apart from the intensity, so a dim light doesn't carry a low alpha.
            list.lightColor.a = 1.0f;
            break;
        }
    }
    list.ambientColor = RenderSettings::ambientLight() * RenderSettings::ambientIntensity();
    list.ambientColor.a = 1.0f;
    list.fog = RenderSettings::fog();
    list.fogMode = RenderSettings::fogMode();
    list.fogColor = RenderSettings::fogColor();
    list.fogDensity = RenderSettings::fogDensity();
    list.fogStart = RenderSettings::fogStartDistance();
    list.fogEnd = RenderSettings::fogEndDistance();
}

void SetView(const Camera& camera, SceneDrawList& list) {
    list.hasCamera = true;
    list.view = camera.worldToCameraMatrix();
    list.projection = camera.projectionMatrix();
    list.viewport = camera.pixelRect();
    list.cameraPosition = camera.GetTransform().GetPosition();
    list.skyColor = GetSkyColor(camera);
}

void AddObject(const GameObject& object, const Camera& camera, SceneDrawList& list) {
    const Transform& cameraTransform = camera.GetTransform();
    // The order of the casts matters: line and trail renderers are Renderers too, and would be
    // drawn as boxes if the general branch came first.
    for (const auto& component : object.GetAllComponents()) {
        if (const auto* collider = dynamic_cast<const Collider*>(component.get())) {
            if (IsSolidCollider(*collider)) {
                AddCollider(*collider, list);
            }
        } else if (const auto* line = dynamic_cast<const LineRenderer*>(component.get())) {
            if (line->IsEnabled()) {
                AddLine(*line, list.cameraPosition, list);
            }
        } else if (const auto* trail = dynamic_cast<const TrailRenderer*>(component.get())) {
            if (trail->IsEnabled()) {
                AddTrail(*trail, list.cameraPosition, list);
            }
        } else if (const auto* renderer = dynamic_cast<const Renderer*>(component.get())) {
            if (renderer->IsEnabled() && !IsDrawnByCollider(object)) {
                AddRendererBody(*renderer, list);
            }
        } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(component.get())) {
            if (particles->IsEnabled()) {
                AddParticles(*particles, cameraTransform.GetRight(), cameraTransform.GetUp(), list);
            }
        } else if (const auto* textMesh = dynamic_cast<const TextMesh*>(component.get())) {
            AddLabel(*textMesh, camera, list);
        }
    }
}

}  // namespace

SceneDrawList SceneDrawListBuilder::Build() {
    return BuildFor(Camera::main());
}

SceneDrawList SceneDrawListBuilder::BuildFor(const Camera* camera) {
    SceneDrawList list;
    // Set before the camera test, so a null camera still yields a background colour and a
    // full-screen viewport, with no objects.
    list.skyColor = kNoCameraColor;
    list.viewport = Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (camera == nullptr) {
        return list;
    }
    SetView(*camera, list);
    SetLighting(list);
    for (const auto& object : World::Current().GetObjects()) {
        // A layer is a bit number in the mask: layer 5 is tested with 1 << 5, or 32. AddObject
        // doesn't descend into children, so an object is judged by its own layer and not its
        // parent's.
        if (object->IsActiveInHierarchy() && (camera->cullingMask & (1 << object->GetLayer())) != 0) {
            AddObject(*object, *camera, list);
        }
    }
    return list;
}

}  // namespace engine
