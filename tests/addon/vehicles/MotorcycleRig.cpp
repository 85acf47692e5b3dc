/*
 * Builds a complete motorcycle in code for the physics and effects tests, without loading a scene.
 * SetUp first registers the ground materials and the templates for skid marks and smoke, then
 * joins them into a ground table. MakeBike assembles the body, sounds, wheels and input on an
 * inactive root, wires the references between them and activates the whole. After that StartRiding
 * puts the bike in motion-ready state, Drive feeds it input step by step, and ForwardSpeed reads
 * the result.
 */
#include "tests/addon/vehicles/MotorcycleRig.h"

#include "addon/core/qvEngineSound.h"
#include "addon/core/qvGroundData.h"
#include "addon/core/qvParticleEmitter.h"
#include "addon/core/qvSkidmark.h"
#include "addon/core/qvSkidmarkManager.h"
#include "addon/vehicles/qvMotorcycle.h"
#include "addon/vehicles/qvMotorcycleInput.h"
#include "addon/vehicles/qvMotorcycleWheel.h"
#include "addon/vehicles/qvSpeedometer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <memory>

using namespace engine;

namespace {

// The position is local: the child is attached without keeping its world placement, so it lands
// relative to the parent wherever the parent stands.
GameObject& Child(GameObject& parent, const std::string& name, Vector3 localPosition) {
    GameObject& child = GameObject::Create(name);
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    child.GetTransform().SetLocalPosition(localPosition);
    return child;
}

// Each layer loops but stays silent until something plays it. The clip name is built from the
// layer name, so every source has a clip of its own to be recognised by.
AudioSource& Layer(GameObject& parent, const std::string& name) {
    AudioSource& source = Child(parent, name, Vector3::zero).AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.loop = true;
    source.clip = Ref<AudioClip>(&AudioClip::Create("Motorbike" + name, 2.0f));
    return source;
}

}  // namespace

void MotorcycleRig::SetUp() {
    asphalt = &Assets::Add<PhysicMaterial>("Asphalt", std::make_unique<PhysicMaterial>("Asphalt"));
    grass = &Assets::Add<PhysicMaterial>("Grass", std::make_unique<PhysicMaterial>("Grass"));

    // Templates serve as sources for the ground table and the wheels; they are not part of the
    // bike itself.
    GameObject& skidmarks = GetWorld().CreateTemplateObject("Skidmarks");
    skidmarks.AddComponent<MeshFilter>();
    skidmarks.AddComponent<qvSkidmark>();
    skidmarkManagerTemplate = &GetWorld().CreateTemplateObject("SkidmarkManager");
    skidmarkManagerTemplate->AddComponent<qvSkidmarkManager>();
    GameObject& smoke = GetWorld().CreateTemplateObject("WheelSmoke");
    smoke.AddComponent<ParticleSystem>().main().playOnAwake = false;
    smoke.AddComponent<qvParticleEmitter>();

    auto table = std::make_unique<qvGroundData>();
    // The order fixes the table's indices: asphalt becomes entry 0 and grass entry 1. Both share
    // the smoke and skid-mark templates but get separate skid clips.
    for (PhysicMaterial* material : {asphalt, grass}) {
        qvGroundData::GroundFrictions entry;
        entry.physicsMaterial = Ref<PhysicMaterial>(material);
        entry.slipSmokePrefab = Ref<GameObject>(&smoke);
        entry.acSkid = Ref<AudioClip>(&AudioClip::Create(material->GetName() + "Skid", 1.0f));
        entry.skidmark = Ref<qvSkidmark>(skidmarks.GetComponent<qvSkidmark>());
        table->groundFrictions.push_back(entry);
    }
    // Ownership of the table passes to Assets here, so only the returned reference may be used
    // from now on; the local pointer is empty.
    groundTable = &Assets::Add<qvGroundData>("RigGround", std::move(table));
}

GameObject& MotorcycleRig::MakeFloor(PhysicMaterial* material) {
    GameObject& floor = MakeGround();
    floor.GetComponent<BoxCollider>()->SetSharedMaterial(Ref<PhysicMaterial>(material));
    return floor;
}

// Needs SetUp to have run, for the ground table and the skid-mark manager template. It overwrites
// bike, bikeInput and the wheel pointers, so after a second call they refer to the newer bike.
qvMotorcycle& MotorcycleRig::MakeBike(Vector3 position) {
    GameObject& root = GameObject::CreateInactive("Motorbike");
    root.GetTransform().SetPosition(position);
    Rigidbody& body = root.AddComponent<Rigidbody>();
    body.SetMass(250.0f);
    CapsuleCollider& capsule = root.AddComponent<CapsuleCollider>();
    capsule.SetCenter(Vector3(0.0f, 0.35f, 0.0f));
    capsule.SetRadius(0.25f);
    capsule.SetHeight(1.6f);
    capsule.SetDirection(2);

    qvEngineSound& sound = root.AddComponent<qvEngineSound>();
    sound.idleAudioSource = Ref<AudioSource>(&Layer(root, "Idle"));
    // Only this layer is kept in a member, so that a test can inspect its source directly.
    lowLayer = &Layer(root, "Low");
    sound.lowAudioSource = Ref<AudioSource>(lowLayer);
    sound.midAudioSource = Ref<AudioSource>(&Layer(root, "Mid"));
    sound.highAudioSource = Ref<AudioSource>(&Layer(root, "High"));
    sound.reverseAudioSource = Ref<AudioSource>(&Layer(root, "Reverse"));
    sound.nonSpatialSource = Ref<AudioSource>(&Layer(root, "OneShots"));

    bike = &root.AddComponent<qvMotorcycle>();
    bike->bodyTransform = Ref<Transform>(&Child(root, "Body", Vector3::zero).GetTransform());
    bike->centerOfMass = Ref<Transform>(&Child(root, "CenterOfMass", Vector3(0.0f, 0.1f, 0.0f)).GetTransform());
    bike->groundData = Ref<qvGroundData>(groundTable);
    bike->useSpeedometer = withSpeedometer;
    // The flag is read only here, so setting it after the bike is built has no effect.
    if (withSpeedometer) {
        GameObject& gaugeObject = Child(root, "Speedometer", Vector3::zero);
        qvSpeedometer& gauge = gaugeObject.AddComponent<qvSpeedometer>();
        GameObject& bar = Child(gaugeObject, "HealthBar", Vector3::zero);
        bar.AddComponent<RectTransform>();
        gauge.healthSlider = Ref<Slider>(&bar.AddComponent<Slider>());
        gauge.speedometerBG = Ref<GameObject>(&Child(gaugeObject, "SpeedometerBG", Vector3::zero));
    }

    // One flag decides the wheel's whole role: the front wheel steers, and the rear one takes the
    // power and the hand brake. The lambda captures root by reference and is used only within this
    // method.
    auto makeWheel = [&](const char* name, float z, bool front) -> qvMotorcycleWheel& {
        GameObject& wheelObject = Child(root, name, Vector3(0.0f, 0.0f, z));
        WheelCollider& collider = wheelObject.AddComponent<WheelCollider>();
        collider.radius = 0.33f;
        collider.suspensionDistance = 0.2f;
        collider.forceAppPointDistance = 0.55f;
        collider.suspensionSpring = WheelSuspensionSpring{30000.0f, 3000.0f};
        // The model hangs 0.2 below the wheel object, the same length as the suspension travel,
        // and its sphere has the radius of the wheel collider.
        GameObject& model = Child(wheelObject, std::string(name) + "Model", Vector3(0.0f, -0.2f, 0.0f));
        model.AddComponent<SphereCollider>().SetRadius(0.33f);
        wheelObject.AddComponent<AudioSource>().playOnAwake = false;
        qvMotorcycleWheel& wheel = wheelObject.AddComponent<qvMotorcycleWheel>();
        wheel.wheelModel = Ref<Transform>(&model.GetTransform());
        wheel.isFrontWheel = front;
        wheel.hasSteer = front;
        wheel.hasPower = !front;
        wheel.hasHandbrake = !front;
        wheel.skidmarkManagerPrefab = Ref<GameObject>(skidmarkManagerTemplate);
        return wheel;
    };
    frontWheel = &makeWheel("FrontWheel", 0.7f, true);
    rearWheel = &makeWheel("RearWheel", -0.7f, false);
    bike->wheelList = {Ref<qvMotorcycleWheel>(frontWheel), Ref<qvMotorcycleWheel>(rearWheel)};

    bikeInput = &root.AddComponent<qvMotorcycleInput>();
    // Activation comes after the last component and reference are in place, and the step that
    // follows lets the bike run once before a caller sees it.
    root.SetActive(true);
    Step();
    return *bike;
}

void MotorcycleRig::StartRiding() {
    bike->EnterActionState({});
}

void MotorcycleRig::Drive(float steer, float throttle, float seconds) {
    // Adding 0.5 before the cast rounds to the nearest step. With a fixed step of 0.02, one second
    // may divide to 49.9999, which plain truncation would turn into 49 steps and not 50.
    const int steps = static_cast<int>(seconds / Time::fixedDeltaTime() + 0.5f);
    for (int i = 0; i < steps; ++i) {
        // The input is passed again before every step, so steer and throttle hold steady for the
        // whole drive.
        bikeInput->MoveInput(Vector3(steer, 0.0f, throttle));
        Step();
    }
}

float MotorcycleRig::ForwardSpeed() const {
    // The world velocity is turned into the bike's own axes, so a sideways slide does not count
    // and rolling backward gives a negative value.
    return bike->GetTransform().InverseTransformDirection(bike->rb->GetVelocity()).z;
}
