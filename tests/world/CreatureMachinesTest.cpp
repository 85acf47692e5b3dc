// The helicopter's engine force and lift, the airplane's chase camera, the jet ski on its waves, the robot's guns
// and the weather.
#include "world/AirplaneController.h"
#include "world/FollowTargetCameraPlane.h"
#include "world/HelicopterController.h"
#include "world/JetSkiController.h"
#include "world/RobotController.h"
#include "world/WaterHeightCalculator.h"
#include "world/WeatherManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "packages/thirdperson/vShooterWeaponBase.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Builds each machine by hand from a few game objects, wires its public fields, sets input through
// the static CrossPlatformInputManager and steps the fixture's clock before reading the result.
// Controllers pick up a button or an axis when a frame runs, so a Tick, RunFrames or RunFor stands
// between an input change and its check. The lift and jet ski tests use frames of exactly one
// fixed step, which lets velocities be worked out by hand. The weather test needs no frames,
// because it calls the manager directly.
class CreatureMachinesTest : public testing_support::EngineFixture {
protected:
    // Axis values are static and would carry over into the next test. The destructor also runs
    // after a test that a failed ASSERT has cut short, so the reset does not depend on reaching
    // the end of a test body.
    ~CreatureMachinesTest() override {
        for (const char* axis : {"Vertical", "Horizontal", "JetThrottle"}) {
            CrossPlatformInputManager::SetAxis(axis, 0.0f);
        }
    }

    // Gravity is off so that a change in velocity comes from the forces under test. The returned
    // body belongs to the object and must not be used once that object is destroyed.
    static Rigidbody& FloatingBody(GameObject& object, float mass) {
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.SetMass(mass);
        body.SetUseGravity(false);
        return body;
    }
};

// Three held frames give 1.5, so a step is 0.5. The frame that sees the release adds one more,
// 2.0, and later frames add none.
TEST_F(CreatureMachinesTest, TheEngineButtonsStepPerFrameWithOneLastStepOnReleaseAndStayWithinTheRange) {
    HelicopterController& helicopter = GameObject::Create("Helicopter").AddComponent<HelicopterController>();
    log().Clear();
    CrossPlatformInputManager::SetButtonDown("Mouse X");
    RunFrames(3);
    EXPECT_FLOAT_EQ(helicopter.GetEngineForce(), 1.5f);
    CrossPlatformInputManager::SetButtonUp("Mouse X");
    Tick();
    EXPECT_FLOAT_EQ(helicopter.GetEngineForce(), 2.0f) << "the release adds one more step";
    RunFrames(2);
    EXPECT_FLOAT_EQ(helicopter.GetEngineForce(), 2.0f);

    CrossPlatformInputManager::SetButtonDown("Mouse X");
    // Sixty steps of 0.5 on top of 2.0 would come to 32, so this checks the ceiling and not the
    // number of steps.
    RunFrames(60);
    EXPECT_FLOAT_EQ(helicopter.GetEngineForce(), HelicopterController::kMaxEngineForce);
    CrossPlatformInputManager::SetButtonUp("Mouse X");
    CrossPlatformInputManager::SetButtonDown("Mouse Y");
    RunFrames(40);
    CrossPlatformInputManager::SetButtonUp("Mouse Y");
    Tick();
    // Exactly 0 shows the floor: a force that kept stepping down past it would be negative here.
    EXPECT_FLOAT_EQ(helicopter.GetEngineForce(), 0.0f);
    log().Clear();
}

struct LiftCase {
    const char* Name;
    float Height;
    float Share;  // of engine force x mass
};

const LiftCase kLiftCases[] = {
    {"below the ground the full force", -5.0f, 1.0f},
    {"halfway up half of it", 50.0f, 0.5f},
    {"above the effective height none", 120.0f, 0.0f},
};

// The stick is pushed forward in each row, yet neither tilt nor forward speed may appear. That
// holds for the rows at 50 and 120 too, so starting high up does not by itself count as having
// left the ground.
TEST_F(CreatureMachinesTest, LiftFadesWithHeightAndOnTheGroundTheStickDoesNothing) {
    for (const LiftCase& c : kLiftCases) {
        SCOPED_TRACE(c.Name);
        GameObject& object = GameObject::Create("Helicopter");
        object.GetTransform().SetPosition(Vector3(0.0f, c.Height, 0.0f));
        // The mass cancels out: halfway up the force is 20 x 0.5 x 10 = 100, and 100 / 10 leaves
        // an acceleration of 10.
        Rigidbody& body = FloatingBody(object, 10.0f);
        HelicopterController& helicopter = object.AddComponent<HelicopterController>();
        helicopter.HelicopterModel = Ref<Rigidbody>(body);
        helicopter.SetEngineForce(20.0f);
        CrossPlatformInputManager::SetAxis("Vertical", 1.0f);

        // One frame as long as a fixed step gives a single physics step, which the expected
        // velocity below assumes.
        RunFrames(1, Time::fixedDeltaTime());

        // One step of force F on mass m: dv = F / m x dt = 20 x share x dt.
        EXPECT_NEAR(body.GetVelocity().y, 20.0f * c.Share * Time::fixedDeltaTime(), 1e-4f);
        EXPECT_NEAR(body.GetVelocity().z, 0.0f, 1e-6f) << "on the ground there is no thrust";
        EXPECT_FLOAT_EQ(helicopter.tilt.y, 0.0f);
        Object::Destroy(Ref<Object>(&object));
        // The frame lets the destroy take effect before the next row builds its own helicopter.
        Tick();
    }
    log().Clear();
}

TEST_F(CreatureMachinesTest, TheChaseCameraZoomsOutWithSpeedAndAViewKeyHoldsForItsFrameOnly) {
    GameObject& plane = GameObject::Create("Airplane");
    Rigidbody& body = FloatingBody(plane, 1000.0f);
    FollowTargetCameraPlane& camera = GameObject::Create("PlaneCamera").AddComponent<FollowTargetCameraPlane>();
    camera.Target = Ref<Transform>(plane.GetTransform());
    EXPECT_EQ(camera.ZoomOffset(0.0f), Vector3(0.0f, 10.0f, -20.0f));
    // The distance grows by 10 m for each 100 m/s and stops growing at 300 m/s: 20 + 30 = 50, the
    // same as at 1000 m/s.
    EXPECT_EQ(camera.ZoomOffset(300.0f), Vector3(0.0f, 10.0f, -50.0f));
    EXPECT_EQ(camera.ZoomOffset(1000.0f), Vector3(0.0f, 10.0f, -50.0f));

    body.SetVelocity(Vector3(0.0f, 0.0f, 100.0f));
    Tick();
    // 100 m/s is a third of the way to 300, so a third of the extra 30 m is added: -20 - 10 = -30.
    EXPECT_NEAR(camera.currentOffset.z, -30.0f, 1e-3f);
    RunFor(3.0);
    // At 100 m/s the smoothing (a fifth of the way per step, before the plane's own step) lags a steady 10 m
    // behind its place 30 m back and 10 m up.
    const Vector3 gap = camera.GetTransform().GetPosition() - plane.GetTransform().GetPosition();
    EXPECT_NEAR(gap.y, 10.0f, 0.01f);
    // In the steady state the fifth closed per step equals what the plane flies in that step: a
    // fifth of 10 m is 2 m. The lag adds to the offset, -30 - 10 = -40.
    EXPECT_NEAR(gap.z, -40.0f, 0.5f);

    // Added only after the camera checks, so the controller cannot disturb the constant speed they
    // rely on. The three lift values fit half the speed above 50, capped at 100: (150 - 50) / 2 =
    // 50, while (600 - 50) / 2 = 275 is cut to 100.
    AirplaneController& controls = plane.AddComponent<AirplaneController>();
    EXPECT_FLOAT_EQ(controls.LiftAt(50.0f), 0.0f) << "no lift at the stall speed";
    EXPECT_FLOAT_EQ(controls.LiftAt(150.0f), 50.0f);
    EXPECT_FLOAT_EQ(controls.LiftAt(600.0f), 100.0f);
}

TEST_F(CreatureMachinesTest, TheJetSkiRampsUpCapsItsSpeedAndFloatsOnTheWave) {
    // Used without a game object: the height query needs no owner, and the y of 5 passed in does
    // not affect the answer.
    WaterHeightCalculator wave;
    EXPECT_NEAR(wave.GetWaterHeightAtPosition(Vector3(0.0f, 5.0f, 0.0f)), 0.0f, 1e-6f) << "at x 0, time 0";

    GameObject& ski = GameObject::Create("JetSki");
    ski.GetTransform().SetPosition(Vector3(0.0f, -1.0f, 0.0f));
    Rigidbody& body = FloatingBody(ski, 200.0f);
    WaterHeightCalculator& water = ski.AddComponent<WaterHeightCalculator>();
    water.waveAmplitude = 0.0f;  // a flat sea 1 m above the buoyancy point
    JetSkiController& controls = ski.AddComponent<JetSkiController>();
    controls.buoyancyPoint = Ref<Transform>(ski.GetTransform());
    controls.throttleInput = "JetThrottle";
    // With no water drag the speed is limited by maxSpeed alone, which the later check is about.
    controls.dragOnWater = 0.0f;
    CrossPlatformInputManager::SetAxis("JetThrottle", 1.0f);

    RunFor(1.0, Time::fixedDeltaTime());
    EXPECT_NEAR(controls.throttleTime, 1.0f, 0.03f);
    EXPECT_NEAR(controls.currentAcceleration, 10.0f, 0.3f) << "a fifth of the way up after 1 s";
    EXPECT_GT(body.GetVelocity().y, 0.0f) << "pushed up towards the surface";
    RunFor(6.0, Time::fixedDeltaTime());
    // Seven seconds of throttle are past the five-second ramp (10 after 1 s, 50 after 5 s), so the
    // acceleration must stay at its full value.
    EXPECT_FLOAT_EQ(controls.currentAcceleration, 50.0f);
    // The magnitude includes the vertical motion from buoyancy as well as the forward speed, hence
    // the margin above the cap.
    EXPECT_LE(body.GetVelocity().magnitude(), controls.maxSpeed + 1.5f);

    CrossPlatformInputManager::SetAxis("JetThrottle", -1.0f);
    RunFrames(1, Time::fixedDeltaTime());
    EXPECT_FLOAT_EQ(controls.throttleTime, 0.0f) << "pulling back only restarts the ramp";
    EXPECT_FLOAT_EQ(controls.currentAcceleration, 0.0f);
}

// The order in which guns are added to the controller decides which two fire. Ammo is the measure
// of firing: each of the first two must go from 3 to 0 within the two seconds.
TEST_F(CreatureMachinesTest, TheRobotFiresItsFirstTwoGunsWhileShootIsHeldUntilTheyRunDry) {
    GameObject& robot = GameObject::Create("Robot");
    std::vector<vShooterWeaponBase*> shooters;
    RobotController& controller = robot.AddComponent<RobotController>();
    for (int i = 0; i < 3; ++i) {
        GameObject& gun = GameObject::Create("Gun" + std::to_string(i));
        gun.GetTransform().SetParent(&robot.GetTransform(), false);
        vShooterWeaponBase& shooter = gun.AddComponent<vShooterWeaponBase>();
        shooter.SetAmmo(3);
        shooters.push_back(&shooter);
        controller.guns.emplace_back(gun);
    }
    Tick();
    log().Clear();  // no stick and no gun animations in this rig

    CrossPlatformInputManager::SetButtonDown("Shoot");
    RunFor(2.0);
    // The flag follows the button and not the ammo: it is still set although both firing guns are
    // empty.
    EXPECT_TRUE(controller.isShooting);
    EXPECT_EQ(shooters[0]->GetAmmo(), 0);
    EXPECT_EQ(shooters[1]->GetAmmo(), 0);
    EXPECT_EQ(shooters[2]->GetAmmo(), 3) << "guns past the second never fire";
    CrossPlatformInputManager::SetButtonUp("Shoot");
    Tick();
    EXPECT_FALSE(controller.isShooting);
}

TEST_F(CreatureMachinesTest, TheWeatherSwitchesDayNightAndRainAndToggleRainKeepsItsOwnState) {
    WeatherManager& weather = GameObject::Create("Weather").AddComponent<WeatherManager>();
    Light& sun = GameObject::Create("Sun").AddComponent<Light>();
    ParticleSystem& rain = GameObject::Create("Rain").AddComponent<ParticleSystem>();
    // Stopped first, so that a playing effect later can only come from the weather manager.
    rain.Stop();
    weather.directionalLight = Ref<Light>(sun);
    weather.rainEffect = Ref<ParticleSystem>(rain);
    weather.nightSkybox = Ref<Material>(Material::Create("NightSky"));
    weather.rainSkybox = Ref<Material>(Material::Create("RainSky"));

    weather.ChangeWeather(WeatherManager::Night);
    EXPECT_FLOAT_EQ(sun.intensity, 0.2f);
    EXPECT_EQ(RenderSettings::skybox(), weather.nightSkybox);
    EXPECT_FALSE(rain.isPlaying());
    weather.ChangeWeather(WeatherManager::Rain);
    EXPECT_FLOAT_EQ(sun.intensity, 0.7f);
    EXPECT_TRUE(rain.isPlaying());
    EXPECT_FALSE(weather.isRaining) << "ChangeWeather leaves the toggle alone";
    // The toggle works from isRaining, which is still false although the rain mode is on. The
    // first call therefore turns it to true and the rain goes on; the second turns it to false,
    // stops the rain and brings back the 1.5 daylight.
    weather.ToggleRain();
    EXPECT_TRUE(rain.isPlaying()) << "the first toggle rains again";
    weather.ToggleRain();
    EXPECT_FALSE(rain.isPlaying());
    EXPECT_FLOAT_EQ(sun.intensity, 1.5f);
    weather.ChangeWeather(7);
    EXPECT_FLOAT_EQ(sun.intensity, 1.5f) << "an unknown mode changes nothing";
}

}  // namespace
