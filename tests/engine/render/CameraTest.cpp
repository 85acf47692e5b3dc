/*
 * Checks the conversions a Camera makes between world, viewport and screen coordinates, how it
 * derives its aspect ratio, and how the main camera is chosen. A fixture builds posed cameras on a
 * 1920 by 1080 screen, and the tests compare projected points with hand-worked values or send them
 * out and back again. The screen size is static state shared between tests, so the fixture sets it
 * on the way in and on the way out.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

class CameraTest : public testing_support::EngineFixture {
protected:
    CameraTest() { Screen::SetResolution(1920, 1080); }
    // The aspect test switches the screen to 800 by 800, and without this reset that size would
    // leak into whatever runs next in the same process.
    ~CameraTest() override { Screen::SetResolution(1920, 1080); }

    // Poses the object before the component is added, so the camera never exists at another place.
    // The camera is held by its object, so the returned reference dies with that object.
    static Camera& MakeCamera(Vector3 position, Vector3 euler, const char* name = "Camera") {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetEulerAngles(euler);
        return object.AddComponent<Camera>();
    }
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One camera setup for the round-trip test. rect is given in fractions of the screen as x, y,
// width and height, so {0.5, 0, 0.5, 1} covers pixels 960 to 1920 across.
struct PoseCase {
    const char* name;
    Vector3 position;
    Vector3 euler;
    float fieldOfView;
    bool orthographic;
    Rect rect;
};

const PoseCase kPoses[] = {
    {"at the origin looking down +Z", {0, 0, 0}, {0, 0, 0}, 60.0f, false, {0, 0, 1, 1}},
    {"raised, pitched down and turned", {5, 12, -20}, {30, 45, 0}, 40.0f, false, {0, 0, 1, 1}},
    {"rolled and looking back", {-3, 2, 8}, {-10, 200, 25}, 75.0f, false, {0, 0, 1, 1}},
    {"drawing into the right half of the screen", {1, 1, 1}, {5, -60, 0}, 60.0f, false, {0.5f, 0, 0.5f, 1}},
    {"orthographic from above", {0, 30, 0}, {90, 0, 0}, 60.0f, true, {0, 0, 1, 1}},
};

// Offsets along the camera's right, up and forward axes. Their z must stay positive, because the
// test expects the points to lie ahead of the ray's origin.
const Vector3 kOffsets[] = {{0, 0, 10}, {2, -1, 6}, {-4, 3, 25}, {0.5f, 0.25f, 1}};

TEST_F(CameraTest, AScreenPointRayPassesThroughTheWorldPointItCameFrom) {
    for (const PoseCase& pose : kPoses) {
        SCOPED_TRACE(pose.name);
        // Cameras from earlier passes stay alive beside this one, which does no harm as the checks
        // go through this reference alone.
        Camera& camera = MakeCamera(pose.position, pose.euler);
        camera.fieldOfView = pose.fieldOfView;
        camera.orthographic = pose.orthographic;
        camera.rect = pose.rect;
        const Transform& transform = camera.GetTransform();

        for (Vector3 offset : kOffsets) {
            // Points placed in front of the camera, in its own axes.
            Vector3 world = transform.TransformPoint(offset);
            Vector3 screen = camera.WorldToScreenPoint(world);
            Ray ray = camera.ScreenPointToRay(screen);

            // Length of the point's offset projected on the ray, which gives the nearest point on
            // the ray only if the direction has unit length. A direction that isn't normalised
            // would therefore fail the distance check too.
            float along = Vector3::Dot(world - ray.origin, ray.direction);
            Vector3 closest = ray.GetPoint(along);
            // The tolerance grows with distance to allow for float rounding: 0.01 for the offset
            // {0, 0, 10}, about 0.025 for {-4, 3, 25}.
            EXPECT_LT(Vector3::Distance(closest, world), 1e-3f * offset.magnitude());
            EXPECT_GT(along, 0.0f) << "the point lies ahead of the ray's origin";
            // Depth isn't the distance to the point: {2, -1, 6} is about 6.4 away but must report
            // 6.
            EXPECT_NEAR(screen.z, offset.z, 1e-3f) << "z is the depth along the camera's forward axis";
            // The way back needs the depth in screen.z, since a pixel alone only fixes a line.
            ExpectNear(camera.ScreenToWorldPoint(screen), world, 1e-3f * offset.magnitude());
        }
    }
}

TEST_F(CameraTest, ProjectsToTheWorkedOutPixels) {
    // A 90 degree view: at 10 m the view is 20 m high and 20 * 16/9 m wide.
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    camera.fieldOfView = 90.0f;
    // Half the view's height at 10 m is 10 * tan(45°) = 10, and the 16:9 aspect widens that to
    // about 17.78.
    const float halfWidth = 10.0f * 16.0f / 9.0f;

    ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {960, 540, 10}, 1e-2f);
    ExpectNear(camera.WorldToScreenPoint({halfWidth, 10, 10}), {1920, 1080, 10}, 1e-2f);
    ExpectNear(camera.WorldToScreenPoint({-halfWidth, -10, 10}), {0, 0, 10}, 1e-2f);
    // Half of the half width is a quarter of the full width, so x lands at 0.5 + 0.25 = 0.75.
    ExpectNear(camera.WorldToViewportPoint({halfWidth / 2, 0, 10}), {0.75f, 0.5f, 10}, 1e-4f);
}

TEST_F(CameraTest, APointBehindTheCameraHasNegativeDepth) {
    Camera& camera = MakeCamera({0, 0, 0}, {0, 90, 0});  // looking down +X

    // The yaw of 90 degrees makes world x the depth, so x = -5 gives -5 and the y and z used below
    // must not change it.
    EXPECT_NEAR(camera.WorldToScreenPoint({-5, 0, 0}).z, -5.0f, 1e-4f);
    EXPECT_NEAR(camera.WorldToViewportPoint({-5, 1, 2}).z, -5.0f, 1e-4f);
    EXPECT_NEAR(camera.WorldToViewportPoint({5, 1, 2}).z, 5.0f, 1e-4f);
}

TEST_F(CameraTest, OrthographicRaysRunAlongTheForwardAxis) {
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    camera.orthographic = true;
    camera.orthographicSize = 5.0f;

    // orthographicSize is half the view's height, so the view is 10 high and y = 2 lands at 0.5 +
    // 2 / 10 = 0.7. The depth of 7 has no effect on that.
    ExpectNear(camera.WorldToViewportPoint({0, 2, 7}), {0.5f, 0.7f, 7}, 1e-4f);
    // A pixel well off the centre, where a perspective ray would lean away from the forward axis.
    Ray ray = camera.ScreenPointToRay({100, 900, 0});
    ExpectNear(ray.direction, Vector3::forward, 1e-5f);
    EXPECT_NEAR(ray.origin.z, camera.nearClipPlane, 1e-5f) << "rays start on the near plane";
}

TEST_F(CameraTest, AspectFollowsTheScreenAndTheViewportUnlessFixed) {
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_FLOAT_EQ(camera.aspect(), 1920.0f / 1080.0f);

    camera.rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(camera.aspect(), 960.0f / 1080.0f);
    EXPECT_EQ(camera.pixelWidth(), 960);
    // The right half starts at pixel 960 and is 960 wide, so its centre is 960 + 480 = 1440.
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 0, 10}).x, 1440.0f, 1e-2f) << "the view's centre is its rect's centre";

    // Reaches past the right and bottom edges. Across, 0.75 to 1.75 is cut to 0.75 to 1, or 480
    // pixels from 1440; upwards, -0.5 to 0.5 is cut to 0 to 0.5, or 540 pixels from 0.
    camera.rect = Rect(0.75f, -0.5f, 1.0f, 1.0f);
    EXPECT_EQ(camera.pixelRect(), Rect(1440, 0, 480, 540)) << "clipped to the screen";

    Screen::SetResolution(800, 800);
    camera.rect = Rect(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
    camera.SetAspect(2.0f);
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    // Zero is refused with a warning and the fixed aspect of 2 stays in force until ResetAspect
    // goes back to the screen's shape.
    camera.SetAspect(0.0f);
    ExpectWarning("SetAspect");
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCameraOnAnActiveObject) {
    EXPECT_EQ(Camera::main(), nullptr);

    Camera& untagged = MakeCamera({0, 0, 0}, {0, 0, 0}, "Untagged");
    Camera& disabled = MakeCamera({0, 0, 0}, {0, 0, 0}, "Disabled");
    disabled.GetGameObject().SetTag("MainCamera");
    disabled.SetEnabled(false);
    Camera& hidden = MakeCamera({0, 0, 0}, {0, 0, 0}, "Hidden");
    hidden.GetGameObject().SetTag("MainCamera");
    hidden.GetGameObject().SetActive(false);
    Camera& first = MakeCamera({0, 0, 0}, {0, 0, 0}, "First");
    first.GetGameObject().SetTag("MainCamera");
    Camera& second = MakeCamera({0, 0, 0}, {0, 0, 0}, "Second");
    second.GetGameObject().SetTag("MainCamera");

    EXPECT_EQ(Camera::main(), &first);
    // The list leaves out the disabled camera and the one on an inactive object, but takes no
    // notice of tags. It runs in creation order.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&untagged, &first, &second}));

    Object::Destroy(Ref<Object>(&first.GetGameObject()));
    // The destruction is given a frame to take effect before the next lookup; first must not be
    // used after this.
    Tick();
    EXPECT_EQ(Camera::main(), &second);
    // Enabling it again puts it back at its place in creation order, not at the end, so it comes
    // before second.
    disabled.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &disabled) << "created before the second";
}

}  // namespace
