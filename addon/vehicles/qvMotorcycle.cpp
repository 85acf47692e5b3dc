/*
 * Runs the motorcycle's driving in two paths that share state. UpdateInput stores the rider's
 * input and derives brake, steering and gear from it; UpdateMotor reads these, measures the speed,
 * then sends steering, motor and brake torque to the wheels and poses the body. EnterActionState
 * and ExitActionState hand the motorcycle over between riders, with the engine switched at once or
 * after a sound clip. Most of the per-step work is skipped while the engine is off.
 */
#include "addon/vehicles/qvMotorcycle.h"

#include "addon/core/qvEngineSound.h"
#include "addon/vehicles/qvMotorcycleRider.h"
#include "addon/vehicles/qvMotorcycleWheel.h"
#include "addon/vehicles/qvSpeedometer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include <algorithm>

using namespace engine;

namespace {

// Metres per second to km/h: 10 m/s is 36 km/h. The speed limits are compared in km/h, while
// kBrakeSpeed is compared with a velocity in m/s.
constexpr float kKmhPerMs = 3.6f;
constexpr float kBrakeDeadZone = 0.2f;
// Standing still counts as neither direction for the brake.
constexpr float kBrakeSpeed = 0.5f;
// The motor's small pull back once the wheel is past its speed band.
constexpr float kOverSpeedTorque = -10.0f;

// The shorter way round from `current` toward `target`, by `factor` of the gap (degrees).
float MoveAngleToward(float current, float target, float factor) {
    // The clamp keeps a large factor from overshooting the target. From 350 toward 10 the gap is
    // 20 degrees, so a factor of 0.5 gives 360; the result is not wrapped back into 0..360.
    return current + Mathf::DeltaAngle(current, target) * Mathf::Clamp01(factor);
}

}  // namespace

void qvMotorcycle::Awake() {
    qvMotorcycleBase::Awake();
    wheelieAngle.current = 0.0f;
    // Counts the list's entries once, whether or not they resolve; wheels added later are not
    // included.
    allWheelCount = static_cast<int>(wheelList.size());
}

void qvMotorcycle::Start() {
    qvMotorcycleBase::Start();
    // Only a warning: the motorcycle still runs, and CheckESP reports no slip for a short list.
    if (wheelList.size() < 2) {
        Debug::LogWarning("qvMotorcycle: '{}' has {} wheels; the slip check needs a front and a rear one",
                          GetGameObject().GetName(), wheelList.size());
    }
    if (useSpeedometer) {
        speedometer = Ref<qvSpeedometer>(GetComponentInChildren<qvSpeedometer>(true));
        ConnectSpeedometer();
    }
}

void qvMotorcycle::ConnectSpeedometer() {
    qvSpeedometer* gauge = speedometer.Resolve();
    if (gauge == nullptr) {
        return;
    }
    // The gauge gets its ranges before the events are connected, so the first change it hears
    // about already has a scale to be shown on.
    gauge->InitilaizeMaxHealth(static_cast<float>(maxHealth));
    gauge->InitilaizeMaxStamina(maxStamina.origin);
    gauge->InitilaizeEngineRPM(engineRPM.min, engineRPM.max);
    // The maximum-changed event carries the change; the gauge wants the new maximum.
    Ref<qvSpeedometer> gaugeRef = speedometer;
    // Both ends are captured as references and resolved on each event, so the handler does nothing
    // once the gauge or the motorcycle no longer resolves.
    Ref<qvMotorcycle> self(this);
    onChangeMaxHealth.Subscribe([gaugeRef, self](float /*change*/) {
        qvSpeedometer* target = gaugeRef.Resolve();
        const qvMotorcycle* motorcycle = self.Resolve();
        if (target != nullptr && motorcycle != nullptr) {
            target->OnChangeMaxHealth(static_cast<float>(motorcycle->maxHealth));
        }
    });
    onChangeHealth.Subscribe(*gauge, &qvSpeedometer::OnChangedHealth);
    onChangeMaxStamina.Subscribe(*gauge, &qvSpeedometer::OnChangeMaxStamina);
    onChangeStamina.Subscribe(*gauge, &qvSpeedometer::OnChangeStamina);
}

// The order matters. Overturning is checked ahead of the engine test, so a rider is put off even
// with the engine stopped. UpdateEngine comes before UpdateWheel, which needs this step's speed
// and speedProportion for the lean and the torques.
void qvMotorcycle::UpdateMotor(float deltaTime) {
    if (!IsAvailable()) {
        return;
    }
    CheckOverturned();
    if (!isEngineOn) {
        return;
    }
    // On death this turns the engine off, but the rest of the step still runs; later steps stop at
    // the engine test above while the engine stays off.
    CheckHealth();
    UpdateBoostStamina(deltaTime);
    UpdateEngine(deltaTime);
    for (const Ref<qvMotorcycleWheel>& ref : wheelList) {
        if (qvMotorcycleWheel* wheel = ref.Resolve()) {
            wheel->UpdateWheelCollider(deltaTime);
        }
    }
    UpdateWheel(deltaTime);
    CheckGround();
    CheckESP();
    UpdateDownForce();
    UpdateAirControl(deltaTime);
    StaminaRecovery(deltaTime);
}

void qvMotorcycle::UpdateEngine(float deltaTime) {
    const Rigidbody* body = rb.Resolve();
    const Vector3 velocity = body != nullptr ? body->GetVelocity() : Vector3::zero;
    velocityMagnitude = velocity.magnitude();
    // The length of the whole velocity, so sideways sliding and falling count too and the value is
    // not negative in reverse. The direction is kept in localVelocityZ.
    maxSpeed.current = velocityMagnitude * kKmhPerMs;
    localVelocityZ = GetTransform().InverseTransformDirection(velocity).z;

    // maxSpeed.min is the reverse limit, written as a positive speed. With limits of 100 and 20,
    // 10 km/h is a proportion of 0.1 forward but 0.5 backward; a limit of zero gives 0 and avoids
    // the division.
    const float limit = localVelocityZ > 0.0f ? maxSpeed.max : maxSpeed.min;
    speedProportion = limit == 0.0f ? 0.0f : Mathf::Clamp01(maxSpeed.current / limit);

    powerWheelCount = 0;
    // Ends up as the sum over the powered wheels, not their average. A powered wheel without a
    // collider is still counted in powerWheelCount but adds no RPM.
    wheelRPM = 0.0f;
    for (const Ref<qvMotorcycleWheel>& ref : wheelList) {
        const qvMotorcycleWheel* wheel = ref.Resolve();
        if (wheel == nullptr || !wheel->hasPower) {
            continue;
        }
        ++powerWheelCount;
        if (const WheelCollider* collider = wheel->wheelCollider.Resolve()) {
            wheelRPM += collider->rpm();
        }
    }

    if (isEngineOn) {
        // In reverse the throttle is negative, so it is flipped to raise the RPM. With a range of
        // 1000 to 7000, a smoothed throttle of -0.5 in reverse gives 4000 RPM and an rpmProportion
        // of 0.5.
        const float throttle = gear < 0 ? -throttleInputSmooth : throttleInputSmooth;
        engineRPM.current = engineRPM.min + (engineRPM.max - engineRPM.min) * Mathf::Clamp01(throttle);
        rpmProportion = engineRPM.min == engineRPM.max
                            ? 0.0f
                            : Mathf::Clamp01((engineRPM.current - engineRPM.min) / (engineRPM.max - engineRPM.min));
    } else {
        // Lets the RPM run down toward zero by a share of what is left. UpdateMotor gets here only
        // if the engine was switched off within the same step, as CheckHealth does on death.
        engineRPM.current += (0.0f - engineRPM.current) * Mathf::Clamp01(engineRPMInertia * deltaTime);
        rpmProportion = engineRPM.max == 0.0f ? 0.0f : Mathf::Clamp01(engineRPM.current / engineRPM.max);
    }
}

// Decides one wheel's torques without applying them. The hand brake comes before the foot brake,
// and either one before the motor, so a braked wheel gets no motor torque.
qvMotorcycle::WheelDrive qvMotorcycle::DecideWheelDrive(const qvMotorcycleWheel& wheel) const {
    WheelDrive drive;
    bool braked = false;
    if (handBrakeInput && wheel.hasHandbrake) {
        braked = true;
        drive.brakeTorque = maxBrakeTorque;
    } else if (brakeInput >= kBrakeDeadZone && wheel.hasBrake) {
        braked = true;
        // The foot brake is proportional: an input of 0.5 gives half of maxBrakeTorque, whereas
        // the hand brake above gives all of it.
        drive.brakeTorque = brakeInput * maxBrakeTorque;
    }
    if (braked) {
        // A hand-braked wheel without a foot brake ends up with no brake torque at all, as the tuning expects.
        if (!wheel.hasBrake) {
            drive.brakeTorque = 0.0f;
        }
        return drive;
    }
    if (!wheel.hasPower) {
        return drive;
    }
    const float speed = maxSpeed.current;
    // Boost raises the torque of wheels other than the front one.
    const float multiplier = !wheel.isFrontWheel && boostInput ? boostMultiplier : 1.0f;
    const float driveTorque = input.z * multiplier * maxMotorTorque;
    // First gear without boost has three bands when boostSpeed.max is below maxSpeed.max. With 80
    // and 100: at 70 km/h the input drives the wheel, at 90 it gets kOverSpeedTorque, and at 110
    // it gets no motor torque and limitSpeed asks for the velocity itself to be pulled down.
    if (gear == 1 && !boostInput) {
        if (speed > maxSpeed.max) {
            drive.limitSpeed = true;
        } else if (speed > boostSpeed.max) {
            drive.motorTorque = kOverSpeedTorque;
        } else {
            drive.motorTorque = driveTorque;
        }
    } else if (gear == -1) {
        if (speed > maxSpeed.min) {
            drive.limitSpeed = true;
        } else if (speed > boostSpeed.min) {
            drive.motorTorque = kOverSpeedTorque;
        } else {
            drive.motorTorque = driveTorque;
        }
    } else if (gear == 1) {
        // First gear arrives here only with boost held. It has the small pull back above
        // boostSpeed.max but does not ask for limitSpeed.
        drive.motorTorque = speed > boostSpeed.max ? kOverSpeedTorque : driveTorque;
    } else {
        drive.motorTorque = driveTorque;
    }
    return drive;
}

// Moves the body's velocity part of the way to the clamped one on each call, so that going over
// the limit fades out instead of ending in a jolt. With an engineRPMInertia of 5 and a step of
// 0.02 s, a tenth of the excess goes per call.
void qvMotorcycle::PullTowardSpeedLimit(float deltaTime) {
    Rigidbody* body = rb.Resolve();
    // A jump keeps its velocity, so its arc is not cut short by the limit.
    if (isJumping || body == nullptr) {
        return;
    }
    const Vector3 velocity = body->GetVelocity();
    const Vector3 limited = ClampMaxVelocityBySpeed(velocity, gear > 0 ? maxSpeed.max : maxSpeed.min);
    body->SetVelocity(Vector3::Lerp(velocity, limited, Mathf::Clamp01(engineRPMInertia * deltaTime)));
}

void qvMotorcycle::UpdateWheel(float deltaTime) {
    // The lean grows with both speed and steering, to the side opposite in sign: 30 degrees of
    // steering at half the speed limit leans toward -15, and at a standstill toward upright.
    leaningAngle = MoveAngleToward(leaningAngle, speedProportion * -steeringAngle.current, leaningSpeed * deltaTime);
    // A dead motorcycle gets no more posing or wheel torque. Returning here also keeps the freed
    // constraints' tumbling roll and the centre of mass that CheckHealth has set.
    if (IsDead()) {
        return;
    }
    Transform& transform = GetTransform();
    const float worldRoll = transform.GetEulerAngles().z;
    // Picks the nearer of upright and upside down: a roll of 20 degrees is held at 0, one of 170
    // at 180.
    leaningRotate = worldRoll > 90.0f && worldRoll < 270.0f ? 180.0f : 0.0f;
    wheelieAngle.current = Mathf::Clamp(wheelieAngle.current, 0.0f, wheelieAngle.origin);

    // The physics body keeps no roll (or a full half turn upside down); only the visible body leans.
    const float localRoll = transform.GetLocalEulerAngles().z;
    // Applied on top of the current rotation, so the present roll is subtracted: at a local roll
    // of 12 degrees this turns by -12 and the body ends level.
    leaningRotateRigidbody = Quaternion::Euler(0.0f, 0.0f, leaningRotate - localRoll);
    if (Rigidbody* body = rb.Resolve()) {
        body->MoveRotation(transform.GetRotation() * leaningRotateRigidbody);
        // Nor does it keep turning about its length, or the held roll would leak into pitch as it turns.
        if (!body->IsKinematic()) {
            const Vector3 spin = body->GetAngularVelocity();
            const Vector3 along = transform.GetForward();
            body->SetAngularVelocity(spin - along * Vector3::Dot(spin, along));
        }
    }
    // The visible body is posed relative to the root, so the root's roll is taken out here as
    // well. A lean of -15 with a root roll of 12 gives a local -27, which still looks like -15.
    leaningRotateBody = Quaternion::Euler(-wheelieAngle.current, 0.0f, leaningAngle + leaningRotate - localRoll);
    if (Transform* bodyPose = bodyTransform.Resolve()) {
        bodyPose->SetLocalRotation(leaningRotateBody);
    }

    for (const Ref<qvMotorcycleWheel>& ref : wheelList) {
        qvMotorcycleWheel* wheel = ref.Resolve();
        if (wheel == nullptr) {
            continue;
        }
        wheel->SetWheelColliderEnable(true);
        wheel->ApplySteering(wheel->hasSteer ? input.x : 0.0f, wheel->hasSteer ? steeringAngle.current : 0.0f, false);
        wheel->UpdateWheelAlignment(deltaTime);
        const WheelDrive drive = DecideWheelDrive(*wheel);
        // Sent to every wheel even when zero, so that a wheel learns that its brake has been
        // released.
        wheel->ApplyBrakeTorque(drive.brakeTorque);
        if (wheel->hasPower) {
            wheel->ApplyMotorTorque(drive.motorTorque);
        }
        // Runs once for each wheel that asks, so two powered wheels over the limit pull twice in
        // one step.
        if (drive.limitSpeed) {
            PullTowardSpeedLimit(deltaTime);
        }
    }
    if (Rigidbody* body = rb.Resolve()) {
        if (const Transform* com = centerOfMass.Resolve()) {
            // Converted from the marker's world position to the root's space on every step, so
            // moving the marker takes effect while driving.
            body->SetCenterOfMass(transform.InverseTransformPoint(com->GetPosition()));
        }
    }
}

void qvMotorcycle::CheckGround() {
    // Counted as grounded without asking the wheels, with heightReached kept at the present
    // height.
    if (IsDead() || isDisabledCheckGround) {
        isGrounded = true;
        heightReached = GetTransform().GetPosition().y;
        return;
    }
    // Every wheel must touch, so a wheelie is not grounded. The empty test is needed because
    // all_of is true for an empty list.
    isGrounded =
        !wheelList.empty() && std::all_of(wheelList.begin(), wheelList.end(), [](const Ref<qvMotorcycleWheel>& ref) {
            const qvMotorcycleWheel* wheel = ref.Resolve();
            const WheelCollider* collider = wheel != nullptr ? wheel->wheelCollider.Resolve() : nullptr;
            return collider != nullptr && collider->isGrounded();
        });
}

void qvMotorcycle::CheckESP() {
    // A list that is too short and a wheel that does not resolve both end up as null, which clears
    // the slip values and flags below rather than leaving old ones.
    const qvMotorcycleWheel* front = wheelList.size() >= 2 ? wheelList[0].Resolve() : nullptr;
    const qvMotorcycleWheel* rear = wheelList.size() >= 2 ? wheelList[1].Resolve() : nullptr;
    if (front == nullptr || rear == nullptr) {
        frontSlip = rearSlip = 0.0f;
        IsUnderSteering = IsOverSteering = isESPWorking = false;
        return;
    }
    frontSlip = front->wheelHit.sidewaysSlip;
    rearSlip = rear->wheelHit.sidewaysSlip;
    IsUnderSteering = Mathf::Abs(frontSlip) >= ESPThreshold;
    IsOverSteering = Mathf::Abs(rearSlip) >= ESPThreshold;
    isESPWorking = IsUnderSteering || IsOverSteering;
}

void qvMotorcycle::CheckOverturned() {
    // Compares the height of the up vector, not an angle in degrees: an overturnedAngle of 50
    // means up.y below -0.5, a tilt of more than 120 degrees from upright.
    const bool overturned = GetTransform().GetUp().y < -overturnedAngle * 0.01f;
    if (!overturned) {
        isOverturned = false;
        return;
    }
    // Only the change to overturned puts the rider off; isOverturned then holds until the
    // motorcycle is righted, so lying there does not repeat the exit.
    if (!isOverturned) {
        if (qvMotorcycleRider* current = rider.Resolve()) {
            current->ExitEntry(true);
            current->ExitActionState(true);
        }
    }
    isOverturned = true;
}

void qvMotorcycle::AutoRecoverOverturned() {
    Transform& transform = GetTransform();
    Vector3 euler = transform.GetLocalEulerAngles();
    // Keeps the heading and clears pitch and roll. isOverturned is left to the next
    // CheckOverturned.
    transform.SetLocalEulerAngles(Vector3(0.0f, euler.y, 0.0f));
}

void qvMotorcycle::UpdateInput(Vector3 newInput, float deltaTime) {
    if (!IsAvailable() || IsDead()) {
        return;
    }
    input = newInput;
    throttleInputAbs = Mathf::Abs(input.z);
    // Closes a share of the gap on each call: with a damping of 5 and a frame of 0.02 s, a tenth
    // of it. The clamp stops a long frame from overshooting.
    throttleInputSmooth += (input.z - throttleInputSmooth) * Mathf::Clamp01(throttleSmoothDamp * deltaTime);
    steerInputAbs = Mathf::Abs(input.x);

    // Pulling back while rolling forward brakes, pushing while rolling backward brakes; inside the dead zone the
    // brake holds what it had.
    if (input.z < -kBrakeDeadZone) {
        // An input of -0.8 brakes with 0.8 while rolling forward at 3 m/s; at 0.3 m/s it gives no
        // brake, so the same pull can then drive the motorcycle backward.
        brakeInput = localVelocityZ > kBrakeSpeed ? Mathf::Abs(input.z) : 0.0f;
    } else if (input.z > kBrakeDeadZone) {
        brakeInput = localVelocityZ < -kBrakeSpeed ? Mathf::Abs(input.z) : 0.0f;
    }
    const Transform& transform = GetTransform();
    moveDirection = transform.GetRight() * input.x + transform.GetForward() * input.z;

    // The gear is settled before UpdateUI shows it and before the sound below is chosen by it.
    UpdateSteeringWheel(deltaTime);
    UpdateGear(deltaTime);
    UpdateUI(deltaTime);

    qvEngineSound* sound = engineSound.Resolve();
    if (!isEngineOn || sound == nullptr) {
        return;
    }
    if (gear < 0) {
        sound->PlaySound(qvEngineSound::AudioSourceType::ReverseSound, true);
    } else {
        sound->UpdateSound(rpmProportion, false);
        sound->PlaySound(qvEngineSound::AudioSourceType::ReverseSound, false);
    }
}

void qvMotorcycle::UpdateSteeringWheel(float /*deltaTime*/) {
    // min and max serve as two separate settings here, max while the hand brake is held, and not
    // as the ends of a range.
    const float factor = handBrakeInput ? steeringSmoothDamp.max : steeringSmoothDamp.min;
    steeringAngle.current = MoveAngleToward(steeringAngle.current, input.x * steeringAngle.origin, factor);
    Transform* handlebar = steeringWheel.Resolve();
    if (handlebar == nullptr) {
        return;
    }
    Vector3 axis = steeringWheelAxis == Axis::X   ? Vector3::right
                   : steeringWheelAxis == Axis::Y ? Vector3::up
                                                  : Vector3::forward;
    // Built from the handlebar's stored rest rotation each time, so the steering does not add up
    // from frame to frame.
    handlebar->SetLocalRotation(orginSteeringWheelRotation * Quaternion::AngleAxis(steeringAngle.current, axis));
}

void qvMotorcycle::UpdateUI(float /*deltaTime*/) {
    if (!useSpeedometer || !isEngineOn) {
        return;
    }
    if (qvSpeedometer* gauge = speedometer.Resolve()) {
        // The cast drops the fraction: 59.9 km/h is shown as 59.
        gauge->SetSpeed(static_cast<int>(maxSpeed.current), engineRPM.current, gear);
    }
}

void qvMotorcycle::CheckHealth() {
    if (!IsDead()) {
        return;
    }
    if (Rigidbody* body = rb.Resolve()) {
        // Frees the body to tumble, since the upright hold in UpdateWheel ends with death.
        body->SetConstraints(RigidbodyConstraints::None);
        body->SetCenterOfMass(Vector3::zero);
    }
    SetGear(0);
    EngineOff();
    OnActiveRagdoll(std::nullopt);
}

// Empty here but virtual and registered in Describe, so a derived class can give it something to
// do.
void qvMotorcycle::GetOn() {}

void qvMotorcycle::GetOff() {}

// Reached directly or through a delayed Invoke; the test makes a second call harmless, so the
// start sound is not begun twice.
void qvMotorcycle::EngineOn() {
    if (isEngineOn) {
        return;
    }
    isEngineOn = true;
    if (qvEngineSound* sound = engineSound.Resolve()) {
        sound->StartEngineSound();
    }
    if (qvSpeedometer* gauge = speedometer.Resolve(); useSpeedometer && gauge != nullptr) {
        gauge->DisplaySpeedometer(true);
    }
}

void qvMotorcycle::EngineOff() {
    if (!isEngineOn) {
        return;
    }
    isEngineOn = false;
    if (qvEngineSound* sound = engineSound.Resolve()) {
        sound->StopEngineSound();
    }
    if (qvSpeedometer* gauge = speedometer.Resolve(); useSpeedometer && gauge != nullptr) {
        gauge->DisplaySpeedometer(false);
    }
}

void qvMotorcycle::EnterActionState(Ref<qvMotorcycleRider> newRider) {
    triggerActionState = true;
    const qvMotorcycleRider* seated = newRider.Resolve();
    // Listeners are told before rider and isOnAction change, so they should take the new rider
    // from the argument. It is an empty reference when nobody is seated.
    OnStartAction.Invoke(seated != nullptr ? Ref<GameObject>(&seated->GetGameObject()) : Ref<GameObject>());
    isOnAction = true;
    rider = newRider;
    // A stabilizer still running from the last exit would later make the body kinematic under the
    // new rider.
    if (stabilizerCoroutine.IsRunning()) {
        StopRoutine(stabilizerCoroutine);
    }
    stabilizerCoroutine = {};
    if (Rigidbody* body = rb.Resolve()) {
        body->SetIsKinematic(false);
    }
    // A stop the previous rider left pending must not switch off the engine under this one.
    CancelInvoke("EngineOff");
    qvEngineSound* sound = engineSound.Resolve();
    const AudioClip* startClip = sound != nullptr ? sound->acEngineStart.Resolve() : nullptr;
    if (startClip != nullptr) {
        sound->PlayOneShot(qvEngineSound::AudioSourceType::EngineStart);
        // The engine comes on when the clip ends: a clip of 1.2 seconds delays it by that much.
        // Without a sound component or a clip it starts at once.
        Invoke("EngineOn", startClip->length());
    } else {
        EngineOn();
    }
    if (GameObject* panel = vehicleGlassPanel.Resolve()) {
        panel->SetActive(true);
    }
    EnableLaunchers(Ref<Transform>(&GetTransform()), true);
}

void qvMotorcycle::ExitActionState(bool /*byRagdoll*/) {
    // One exit for each entry. The flag is cleared before the event, so a listener that calls back
    // in here returns at this test.
    if (!triggerActionState) {
        return;
    }
    triggerActionState = false;
    const qvMotorcycleRider* leaving = rider.Resolve();
    // Raised while rider is still set, because the leaving rider is its argument; the reference is
    // cleared just after.
    OnFinishAction.Invoke(leaving != nullptr ? Ref<GameObject>(&leaving->GetGameObject()) : Ref<GameObject>());
    isOnAction = false;
    rider = {};
    if (!stabilizerCoroutine.IsRunning()) {
        Ref<Rigidbody> body = rb;
        // The body is made kinematic by the callback given to the stabilizer, not right here. It
        // captures the body's reference alone and checks that it still resolves.
        stabilizerCoroutine = StartRoutine(VehicleStabilizer([body] {
            if (Rigidbody* target = body.Resolve()) {
                target->SetIsKinematic(true);
            }
        }));
    }
    // A rider who leaves before the start clip has ended leaves the engine off.
    CancelInvoke("EngineOn");
    qvEngineSound* sound = engineSound.Resolve();
    const AudioClip* stopClip = sound != nullptr ? sound->acEngineStop.Resolve() : nullptr;
    if (stopClip != nullptr) {
        sound->PlayOneShot(qvEngineSound::AudioSourceType::EngineStop);
        // The engine keeps running until the stop clip ends, and EnterActionState cancels this
        // call if someone gets on before then.
        Invoke("EngineOff", stopClip->length());
    } else {
        EngineOff();
    }
    NotifyHubOfCrash();
    if (GameObject* panel = vehicleGlassPanel.Resolve()) {
        panel->SetActive(false);
    }
    EnableLaunchers(Ref<Transform>(&GetTransform()), false);
}

void qvMotorcycle::NotifyHubOfCrash() {
    // The hub sits above the add-on, so it is reached by name; a motorcycle used without one just skips it.
    const TypeInfo* hubType = TypeRegistry::Global().FindByName(kHubTypeName);
    if (hubType == nullptr) {
        return;
    }
    // The first component of the hub's type, or of one derived from it, takes the call and ends
    // the search; any further ones are not told.
    for (const auto& object : World::Current().GetObjects()) {
        for (const auto& component : object->GetAllComponents()) {
            const TypeInfo* type = component->GetTypeInfo();
            if (type == nullptr || !type->IsA(*hubType)) {
                continue;
            }
            const OperationInfo* operation = type->FindOperation(kHubCrashOperation);
            if (operation == nullptr) {
                Debug::LogWarning("qvMotorcycle.ExitActionState: the hub '{}' has no {}", object->GetName(),
                                  kHubCrashOperation);
                return;
            }
            operation->call(*component, Argument{});
            return;
        }
    }
}

void qvMotorcycle::Describe(TypeTable<qvMotorcycle>& table) {
    table.Base<qvMotorcycleBase>();
    table.Field("wheelList", &qvMotorcycle::wheelList);
    table.Field("leaningSpeed", &qvMotorcycle::leaningSpeed);
    table.Field("leaningAngle", &qvMotorcycle::leaningAngle);
    table.Field("wheelieAngle", &qvMotorcycle::wheelieAngle);
    table.Field("wheelieSpeed", &qvMotorcycle::wheelieSpeed);
    table.Field("vehicleGlassPanel", &qvMotorcycle::vehicleGlassPanel);
    table.Field("useSpeedometer", &qvMotorcycle::useSpeedometer);
    // The names given to Invoke and CancelInvoke above match operations registered here, so a
    // renamed operation needs those strings changed with it.
    table.Operation("CheckHealth", &qvMotorcycle::CheckHealth);
    table.Operation("AutoRecoverOverturned", &qvMotorcycle::AutoRecoverOverturned);
    table.Operation("GetOn", &qvMotorcycle::GetOn);
    table.Operation("GetOff", &qvMotorcycle::GetOff);
    table.Operation("EngineOn", &qvMotorcycle::EngineOn);
    table.Operation("EngineOff", &qvMotorcycle::EngineOff);
    table.Operation("ExitActionState", &qvMotorcycle::ExitActionState);
}
