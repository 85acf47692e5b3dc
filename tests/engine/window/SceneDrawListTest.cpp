/*
 * Builds small worlds and checks the draw list that SceneDrawListBuilder makes from them: unit
 * shapes with a model matrix, lit and flat triangles, and the view, sky and sun. Each test sets up
 * its objects first and then calls Build, which takes in the world as it stands at that moment.
 * Expected positions are worked out by hand and compared by sending a point of the unit shape
 * through the model matrix.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/window/DrawColors.h"
#include "engine/window/SceneDrawList.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class SceneDrawListTest : public testing_support::EngineFixture {
protected:
    // Creates the camera under the main camera tag. The default stands ten units behind the origin
    // and two above it, and with no rotation set it looks along +Z.
    Camera& MakeMainCamera(Vector3 position = {0.0f, 2.0f, -10.0f}) {
        GameObject& object = GameObject::Create("Main Camera");
        object.SetTag(Camera::kMainCameraTag);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<Camera>();
    }

    // Carries a point of the unit shape into the world and compares it within 1e-4, which allows
    // for rounding in the matrix products. Unit shapes reach 0.5 from their centre, so 0.5 on an
    // axis is a point on the surface.
    static void ExpectPoint(const Matrix4x4& model, Vector3 local, Vector3 expected) {
        Vector3 world = model.MultiplyPoint3x4(local);
        EXPECT_NEAR(world.x, expected.x, 1e-4f);
        EXPECT_NEAR(world.y, expected.y, 1e-4f);
        EXPECT_NEAR(world.z, expected.z, 1e-4f);
    }
};

TEST_F(SceneDrawListTest, BoxColliderBecomesAUnitBoxOfItsSizeAndPose) {
    struct Case {
        const char* name;
        Vector3 position;
        Vector3 eulerDegrees;
        Vector3 scale;
        Vector3 center;
        Vector3 size;
        Vector3 cornerLocal;     // a corner of the unit box
        Vector3 expectedCorner;  // where it lands, worked out by hand
    };
    // In the first case the corner is position plus half the size: (1 + 1, 2 + 2, 3 + 3) = (2, 4,
    // 6). In the second, the centre at y 1 less half of 2 puts the lower corner at y 0. In the
    // last, the scale doubles the half width from 0.5 to 1.
    const Case cases[] = {
        {"axis aligned", {1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {2, 4, 6}, {0.5f, 0.5f, 0.5f}, {2, 4, 6}},
        {"offset centre", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 1, 0}, {2, 2, 2}, {-0.5f, -0.5f, -0.5f}, {-1, 0, -1}},
        // A quarter turn about Y carries local +X to world -Z (left-handed, Y up).
        {"turned a quarter about Y", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {0, 0, 0}, {4, 2, 2}, {0.5f, 0, 0}, {0, 0, -2}},
        {"scaled object", {0, 0, 0}, {0, 0, 0}, {2, 1, 1}, {0, 0, 0}, {1, 1, 1}, {0.5f, 0.5f, 0.5f}, {1, 0.5f, 0.5f}},
    };
    MakeMainCamera();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& crate = GameObject::Create("Crate");
        crate.GetTransform().SetPosition(c.position);
        crate.GetTransform().SetEulerAngles(c.eulerDegrees);
        crate.GetTransform().SetLocalScale(c.scale);
        BoxCollider& box = crate.AddComponent<BoxCollider>();
        box.SetCenter(c.center);
        box.SetSize(c.size);

        SceneDrawList list = SceneDrawListBuilder::Build();

        ASSERT_EQ(list.shapes.size(), 1u);
        EXPECT_EQ(list.shapes[0].shape, UnitShape::Box);
        // The collider's centre is scaled first, then rotated, then moved by the object's
        // position; another order would go wrong once the object is both turned and unevenly
        // scaled.
        ExpectPoint(list.shapes[0].model, {0, 0, 0},
                    c.position + crate.GetTransform().GetRotation() * Vector3::Scale(c.center, c.scale));
        ExpectPoint(list.shapes[0].model, c.cornerLocal, c.expectedCorner);
        // With neither a Rigidbody nor a renderer, the crate takes the colour for static things.
        EXPECT_EQ(list.shapes[0].color, SceneDrawListBuilder::kStaticColor);
        // Removed at once, so the next case again finds exactly one shape.
        Object::DestroyImmediate(crate);
    }
}

TEST_F(SceneDrawListTest, OnlyActiveEnabledSolidCollidersAreDrawn) {
    MakeMainCamera();
    GameObject& shown = GameObject::Create("Shown");
    shown.AddComponent<SphereCollider>().SetRadius(2.0f);
    GameObject& inactive = GameObject::Create("Inactive");
    inactive.AddComponent<BoxCollider>();
    inactive.SetActive(false);
    GameObject& disabled = GameObject::Create("Disabled");
    disabled.AddComponent<BoxCollider>().SetEnabled(false);
    GameObject& trigger = GameObject::Create("Trigger");
    trigger.AddComponent<BoxCollider>().SetIsTrigger(true);

    SceneDrawList list = SceneDrawListBuilder::Build();

    // Four colliders exist, but the inactive, the disabled and the trigger one must leave no shape
    // behind.
    ASSERT_EQ(list.shapes.size(), 1u);
    EXPECT_EQ(list.shapes[0].shape, UnitShape::Sphere);
    // A radius of 2 makes the model scale the unit sphere by 4, so its surface point at 0.5 lands
    // at 2.
    ExpectPoint(list.shapes[0].model, {0.5f, 0, 0}, {2, 0, 0});
}

TEST_F(SceneDrawListTest, HeroCapsuleIsACylinderAndTwoSpheresInItsSkinColour) {
    MakeMainCamera();
    Material& skin = Material::Create("Hero0_Skin3");
    skin.SetColor({0.8f, 0.1f, 0.1f, 1.0f});
    GameObject& hero = GameObject::Create("Hero0");
    hero.GetTransform().SetPosition({5, 0, 0});
    CapsuleCollider& capsule = hero.AddComponent<CapsuleCollider>();
    // Centre height 1 and total height 2 make the capsule reach from y 0 to y 2, caps included.
    capsule.SetCenter({0, 1, 0});
    capsule.SetRadius(0.3f);
    capsule.SetHeight(2.0f);
    GameObject& body = GameObject::Create("Body");
    body.GetTransform().SetParent(&hero.GetTransform(), false);
    // The material sits on a child, while the collider is on the parent, so the capsule's colour
    // has to be found below it in the hierarchy.
    body.AddComponent<SkinnedMeshRenderer>().SetSharedMaterial(Ref<Material>(&skin));

    SceneDrawList list = SceneDrawListBuilder::Build();

    // The body renderer is stood in for by the capsule, so it adds nothing of its own.
    ASSERT_EQ(list.shapes.size(), 3u);
    EXPECT_EQ(list.shapes[0].shape, UnitShape::Cylinder);
    // The straight part is the height less two radii, 2 - 0.6 = 1.4, so its top is at 1 + 0.7 =
    // 1.7.
    ExpectPoint(list.shapes[0].model, {0, 0.5f, 0}, {5, 1.7f, 0});
    ExpectPoint(list.shapes[0].model, {0.5f, 0, 0}, {5.3f, 1, 0});
    EXPECT_EQ(list.shapes[1].shape, UnitShape::Sphere);
    // The cap spheres are centred on the cylinder's ends at y 1.7 and 0.3; a radius of 0.3 brings
    // their outer points to 2.0 and 0.0.
    ExpectPoint(list.shapes[1].model, {0, 0.5f, 0}, {5, 2.0f, 0});
    EXPECT_EQ(list.shapes[2].shape, UnitShape::Sphere);
    ExpectPoint(list.shapes[2].model, {0, -0.5f, 0}, {5, 0.0f, 0});
    for (const ShapeInstance& shape : list.shapes) {
        EXPECT_EQ(shape.color, skin.color());
    }
}

TEST_F(SceneDrawListTest, ColliderColoursWithoutARenderer) {
    MakeMainCamera();
    GameObject& ground = GameObject::Create("Ground");
    ground.AddComponent<BoxCollider>().SetSize({400, 1, 400});
    GameObject& wall = GameObject::Create("Wall");
    wall.AddComponent<BoxCollider>().SetSize({1, 3, 8});
    GameObject& car = GameObject::Create("TrafficCar");
    // The Rigidbody marks the car as something that moves, and its colour is then derived from its
    // name, not from the static colour.
    car.AddComponent<Rigidbody>();
    car.AddComponent<BoxCollider>();

    SceneDrawList list = SceneDrawListBuilder::Build();

    // The indexes below rely on shapes being listed in the order in which their objects were
    // created.
    ASSERT_EQ(list.shapes.size(), 3u);
    EXPECT_EQ(list.shapes[0].color, SceneDrawListBuilder::kGroundColor);
    EXPECT_EQ(list.shapes[1].color, SceneDrawListBuilder::kStaticColor);
    EXPECT_EQ(list.shapes[2].color, DrawColors::FromName("TrafficCar"));
}

TEST_F(SceneDrawListTest, RendererWithoutColliderIsItsBoundsBox) {
    MakeMainCamera();
    GameObject& prop = GameObject::Create("Prop");
    prop.GetTransform().SetPosition({0, 1, 0});
    MeshRenderer& renderer = prop.AddComponent<MeshRenderer>();
    // Bounds takes a centre and a full size, not half extents. The top is therefore the object's y
    // 1, plus the centre's 0.5, plus half of 1, which is 2.
    renderer.localBounds = Bounds({0, 0.5f, 0}, {2, 1, 2});
    Material& paint = Material::Create("Paint");
    paint.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    renderer.SetSharedMaterial(Ref<Material>(&paint));
    GameObject& hidden = GameObject::Create("Hidden");
    // The disabled renderer has to be left out, or there would be a second shape.
    hidden.AddComponent<MeshRenderer>().SetEnabled(false);

    SceneDrawList list = SceneDrawListBuilder::Build();

    ASSERT_EQ(list.shapes.size(), 1u);
    EXPECT_EQ(list.shapes[0].shape, UnitShape::Box);
    ExpectPoint(list.shapes[0].model, {0.5f, 0.5f, 0.5f}, {1, 2, 1});
    EXPECT_EQ(list.shapes[0].color, paint.color());
}

TEST_F(SceneDrawListTest, MeshColliderTrianglesAreInWorldSpace) {
    MakeMainCamera();
    GameObject& ramp = GameObject::Create("Ramp");
    ramp.GetTransform().SetPosition({10, 0, 0});
    ramp.AddComponent<MeshCollider>().SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2});

    SceneDrawList list = SceneDrawListBuilder::Build();

    // The list holds single vertices, three to a triangle, and not indexes.
    ASSERT_EQ(list.litTriangles.size(), 3u);
    // The mesh vertex (1, 0, 0) is moved by the object's x 10, so these triangles need no model
    // matrix.
    EXPECT_EQ(list.litTriangles[1].position, Vector3(11, 0, 0));
    // The triangle lies flat, so its normal is vertical; the absolute value leaves open which way
    // it points.
    EXPECT_NEAR(std::fabs(list.litTriangles[0].normal.y), 1.0f, 1e-5f);
}

TEST_F(SceneDrawListTest, LineIsARibbonOfItsWidthFacingTheCamera) {
    MakeMainCamera({0, 0, -10});
    GameObject& laser = GameObject::Create("Laser");
    LineRenderer& line = laser.AddComponent<LineRenderer>();
    line.SetPositionCount(3);
    line.SetPositions({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
    // Equal widths and colours at both ends make the checks independent of where along the line a
    // vertex lies.
    line.startWidth = 0.2f;
    line.endWidth = 0.2f;
    line.startColor = Color::red;
    line.endColor = Color::red;

    SceneDrawList list = SceneDrawListBuilder::Build();

    // Two segments, two triangles each; the first spans 0.2 m across, sideways to the camera (along Y).
    ASSERT_EQ(list.flatTriangles.size(), 12u);
    // The first two vertices are the ribbon's two edges at one end of the segment. The absolute
    // value leaves open which edge comes first.
    EXPECT_NEAR(std::fabs(list.flatTriangles[0].position.y - list.flatTriangles[1].position.y), 0.2f, 1e-5f);
    EXPECT_NEAR(list.flatTriangles[0].position.z, 0.0f, 1e-5f);
    EXPECT_EQ(list.flatTriangles[0].color, Color::red);
}

TEST_F(SceneDrawListTest, ParticlesAreSquaresOfTheirSize) {
    MakeMainCamera();
    GameObject& sparks = GameObject::Create("Sparks");
    ParticleSystem& system = sparks.AddComponent<ParticleSystem>();
    system.main().startSize = 0.5f;
    // Without this the system could start by itself and add particles to the four emitted here.
    system.main().playOnAwake = false;
    system.Emit(4);

    SceneDrawList list = SceneDrawListBuilder::Build();

    // Each square is two triangles, so six vertices.
    ASSERT_EQ(list.flatTriangles.size(), 4u * 6u);
    // The first two vertices share a side of the square; across its diagonal the distance would be
    // about 0.71.
    EXPECT_NEAR(Vector3::Distance(list.flatTriangles[0].position, list.flatTriangles[1].position), 0.5f, 1e-5f);
}

TEST_F(SceneDrawListTest, ViewSkyAndSunComeFromTheCameraAndLights) {
    // Has to come before the camera is made: a world without one still gives a list, with a
    // fallback sky colour.
    SceneDrawList none = SceneDrawListBuilder::Build();
    EXPECT_FALSE(none.hasCamera);
    EXPECT_EQ(none.skyColor, SceneDrawListBuilder::kNoCameraColor);

    Camera& camera = MakeMainCamera({0, 3, -6});
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.1f, 0.2f, 0.3f, 0.0f};
    // No light exists yet, so the builder supplies a sun of its own that shines mostly downwards.
    SceneDrawList defaultSun = SceneDrawListBuilder::Build();
    EXPECT_LT(defaultSun.lightDirection.y, -0.5f);

    GameObject& sun = GameObject::Create("Sun");
    sun.GetTransform().SetForward({0, -1, 0});
    Light& light = sun.AddComponent<Light>();
    light.type = LightType::Directional;
    light.intensity = 0.5f;

    SceneDrawList list = SceneDrawListBuilder::Build();

    EXPECT_TRUE(list.hasCamera);
    // The background's alpha was 0, but the sky comes out opaque.
    EXPECT_EQ(list.skyColor, Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(list.cameraPosition, Vector3(0, 3, -6));
    // The camera is at z -6 and looks along +Z, so a point at z 4 is 4 - (-6) = 10 ahead; the view
    // matrix flips the sign.
    Vector3 inView = list.view.MultiplyPoint3x4({0, 3, 4});
    EXPECT_NEAR(inView.z, -10.0f, 1e-4f);  // ten meters ahead, down -Z in camera space
    EXPECT_NEAR(list.lightDirection.y, -1.0f, 1e-5f);
    // The light's colour was left at its default, and the intensity of 0.5 is already multiplied
    // into the result.
    EXPECT_NEAR(list.lightColor.r, 0.5f, 1e-5f);
}

}  // namespace
