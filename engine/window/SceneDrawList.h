#pragma once

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/RenderSettings.h"

#include <string>
#include <vector>

namespace engine {

class Camera;

// The unit shapes the window draws everything with: a box of side 1, a sphere of diameter 1 and a cylinder of
// diameter 1 and height 1 along Y, all centred on the origin.
enum class UnitShape { Box, Sphere, Cylinder };

// One lit unit shape placed in the world.
struct ShapeInstance {
    UnitShape shape = UnitShape::Box;
    Matrix4x4 model;  // unit shape to world: position, rotation and size in meters
    Color color = Color::white;
};

// A corner of a triangle in world space. Lit triangles (mesh colliders) use the normal; flat ones (lines,
// trails, particles) ignore it and blend by the colour's alpha.
struct SceneVertex {
    Vector3 position;
    Vector3 normal;
    Color color = Color::white;
};

// Text floating in the world (a TextMesh), already placed on the screen.
struct WorldLabel {
    Vector2 screenPoint;  // pixels from the top-left corner, where the text's centre goes
    std::string text;
    Color color = Color::white;
    float pixelSize = 16.0f;
};

// Everything the window draws of the 3D world in one frame, worked out from engine state alone (no GL), so a
// test can check what a collider or renderer becomes. Valid for the frame it was built in.
struct SceneDrawList {
    bool hasCamera = false;
    Matrix4x4 view;        // world to camera space, camera looking down -Z (OpenGL's convention)
    Matrix4x4 projection;  // camera space to clip space
    Rect viewport;         // pixels from the bottom-left corner
    Vector3 cameraPosition;
    Color skyColor;

    Vector3 lightDirection;  // unit vector the sunlight travels along
    Color lightColor = Color::white;
    Color ambientColor;
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor;
    float fogDensity = 0.0f;
    float fogStart = 0.0f;
    float fogEnd = 0.0f;

    std::vector<ShapeInstance> shapes;
    std::vector<SceneVertex> litTriangles;   // three vertices per triangle
    std::vector<SceneVertex> flatTriangles;  // three vertices per triangle
    std::vector<WorldLabel> labels;
};

// Builds the frame's scene draw list from the running engine: the main camera's view (none: only the clear
// colour), the sun (the first enabled directional light, else a default one), the sky and fog, every enabled
// non-trigger collider on an active object as its shape, every mesh or skinned renderer that no collider on
// it or above it stands for as its box, line and trail renderers as camera-facing ribbons, particles as
// camera-facing squares, and text meshes as labels.
//
// A collider takes the colour of the first renderer on its object or under it (so the hero's capsule wears
// its skin); without one a large flat static box is ground and other colliders are grey (static) or a colour
// of their object's name (moving bodies).
class SceneDrawListBuilder final {
public:
    static constexpr Color kDefaultSkyColor{0.53f, 0.71f, 0.9f, 1.0f};
    static constexpr Color kNoCameraColor{0.02f, 0.02f, 0.04f, 1.0f};
    static constexpr Color kGroundColor{0.36f, 0.46f, 0.34f, 1.0f};
    static constexpr Color kStaticColor{0.62f, 0.62f, 0.64f, 1.0f};

    [[nodiscard]] static SceneDrawList Build();
    // A camera of the running engine's world, or nullptr for no 3D view.
    [[nodiscard]] static SceneDrawList BuildFor(const Camera* camera);
};

}  // namespace engine
