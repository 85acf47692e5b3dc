/*
 * Couples one wheel's physics to the ground it touches. UpdateWheelCollider reads the contact,
 * picks the ground entry, then refreshes friction, slip, skid marks, sound and smoke from it;
 * UpdateWheelAlignment moves the visible parts to match. The two friction curves are working
 * copies: they are changed first and then assigned to the collider. The smoothed totalSlip is the
 * shared measure of skidding, compared with the ground entry's slip limit for marks, sound and
 * smoke alike. Awake must have found the collider and the motorcycle before Start can set the mass
 * and build the effects.
 */
#include "addon/vehicles/qvMotorcycleWheel.h"

#include "addon/core/qvGroundData.h"
#include "addon/core/qvParticleEmitter.h"
#include "addon/core/qvSkidmarkManager.h"
#include "addon/core/qvWheelExtension.h"
#include "addon/core/qvWheelFrictionData.h"
#include "addon/vehicles/qvMotorcycleBase.h"
#include "addon/vehicles/qvMotorcycleRearAxle.h"
#include "addon/vehicles/qvMotorcycleShockAbsorber.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

// Skids and marks need the motorcycle moving faster than this, in m/s.
constexpr float kSkidSpeed = 1.0f;
// A skid sound this quiet may stop.
constexpr float kSkidSoundStopVolume = 0.05f;

// Folds a lost motorcycle and a lost ground table into one nullptr, so callers need a single test.
const qvGroundData* GroundTableOf(const qvMotorcycleBase* motorcycle) {
    return motorcycle != nullptr ? motorcycle->groundData.Resolve() : nullptr;
}

}  // namespace

void qvMotorcycleWheel::Awake() {
    audioSource = Ref<AudioSource>(GetComponent<AudioSource>());
    vc = Ref<qvMotorcycleBase>(GetComponentInParent<qvMotorcycleBase>(true));
    wheelCollider = Ref<WheelCollider>(GetComponent<WheelCollider>());
    // The sub-step setting goes to the collider once, here; changing cvs later has no effect on it
    // by itself.
    if (WheelCollider* collider = wheelCollider.Resolve()) {
        collider->ConfigureVehicleSubsteps(cvs.speedThreshold, cvs.stepsBelowThreshold, cvs.stepsAboveThreshold);
    }
    if (const Transform* model = wheelModel.Resolve()) {
        wheelModelCollider = Ref<Collider>(model->GetGameObject().GetComponent<Collider>());
    }
    // The flag starts as false, so this call passes the early return in SetWheelColliderEnable. It
    // must come after the model's collider has been looked up, or that collider would not be
    // switched off.
    SetWheelColliderEnable(true);
    // Remembers the resting place of the suspension part before anything moves it.
    // UpdateWheelAlignment measures every offset from this position, so it must not be taken again
    // while the part is displaced.
    if (const Transform* part = suspension.Resolve()) {
        suspensionLocalPosition = part->GetLocalPosition();
    }
}

void qvMotorcycleWheel::Start() {
    const qvMotorcycleBase* motorcycle = vc.Resolve();
    WheelCollider* collider = wheelCollider.Resolve();
    // Without a motorcycle or a collider the rest of the setup is skipped: no mass, no friction
    // shape, no skid mark manager and no smoke emitters. The update methods test their references
    // again, so such a wheel stays idle.
    if (motorcycle == nullptr || collider == nullptr) {
        Debug::LogWarning("qvMotorcycleWheel: '{}' needs a qvMotorcycleBase above it and a WheelCollider on it",
                          GetGameObject().GetName());
        return;
    }
    // The wheel's mass is a share of the body's mass per wheel. With a body of 200, two wheels and
    // a ratio of 0.1 it becomes 0.1 * (200 / 2) = 10. The count is tested because it is the
    // divisor.
    if (const Rigidbody* body = motorcycle->rb.Resolve(); body != nullptr && motorcycle->allWheelCount > 0) {
        collider->mass =
            motorcycle->wheelColliderMassRatio * (body->GetMass() / static_cast<float>(motorcycle->allWheelCount));
    }
    // A front wheel gives up its handbrake here, whatever the field was set to.
    if (isFrontWheel) {
        hasHandbrake = false;
    }
    // An empty table only brings a warning; the setup below still runs and copes with having no
    // entries.
    const qvGroundData* ground = GroundTableOf(motorcycle);
    if (ground == nullptr || ground->groundFrictions.empty()) {
        Debug::LogWarning(
            "qvMotorcycleWheel: '{}' has no ground table entries; it keeps its friction and lays no "
            "marks, sound or smoke",
            GetGameObject().GetName());
    }
    SetWheelFrictionData();
    SetSkidmarkManager();
    SetWheelSmokePlayer();
}

// Keeps the wheel collider and the visible model's collider opposite to each other, so that just
// one of them is solid. A call that repeats the current state does nothing, which also means it
// does not correct a collider switched from elsewhere.
void qvMotorcycleWheel::SetWheelColliderEnable(bool enable) {
    if (enable == _wheelColliderEnable) {
        return;
    }
    _wheelColliderEnable = enable;
    if (WheelCollider* collider = wheelCollider.Resolve()) {
        collider->SetEnabled(enable);
    }
    if (Collider* model = wheelModelCollider.Resolve()) {
        model->SetEnabled(!enable);
    }
}

// Fills the two working curves and assigns them to the collider. The motorcycle's shared friction
// data wins; without it the collider's own curves become the starting point, so UpdateFrictions
// does not begin from the zeroed defaults.
void qvMotorcycleWheel::SetWheelFrictionData() {
    WheelCollider* collider = wheelCollider.Resolve();
    if (collider == nullptr) {
        return;
    }
    const qvMotorcycleBase* motorcycle = vc.Resolve();
    const qvWheelFrictionData* data = motorcycle != nullptr ? motorcycle->wheelFrictionData.Resolve() : nullptr;
    if (data != nullptr) {
        // Copies just the four shape values. Anything else the curve holds keeps what was set on
        // this wheel.
        auto takeShape = [](WheelFrictionCurve& curve, const WheelFrictionCurve& from) {
            curve.extremumSlip = from.extremumSlip;
            curve.extremumValue = from.extremumValue;
            curve.asymptoteSlip = from.asymptoteSlip;
            curve.asymptoteValue = from.asymptoteValue;
        };
        takeShape(forwardFrictionCurve, data->forward);
        takeShape(sidewaysFrictionCurve, data->sideways);
    } else {
        forwardFrictionCurve = collider->forwardFriction;
        sidewaysFrictionCurve = collider->sidewaysFriction;
    }
    collider->forwardFriction = forwardFrictionCurve;
    collider->sidewaysFriction = sidewaysFrictionCurve;
}

// Makes this wheel its own manager from the prefab. Without a prefab, or without the component on
// the copy, the reference resolves to nothing and UpdateSkidMarks lays no marks.
void qvMotorcycleWheel::SetSkidmarkManager() {
    const GameObject* prefab = skidmarkManagerPrefab.Resolve();
    if (prefab == nullptr) {
        return;
    }
    GameObject& copy = Instantiate(*prefab);
    skidmarkManager = Ref<qvSkidmarkManager>(copy.GetComponent<qvSkidmarkManager>());
    if (qvSkidmarkManager* manager = skidmarkManager.Resolve()) {
        manager->Initialize(GroundTableOf(vc.Resolve()));
    }
}

// Builds the emitter list so that an emitter's position equals the index of its ground entry.
// UpdateWheelSmoke depends on that match. The list is cleared first because a second call would
// otherwise append behind the old entries and shift the positions.
void qvMotorcycleWheel::SetWheelSmokePlayer() {
    wheelSmokeEmitterList.clear();
    const qvGroundData* ground = GroundTableOf(vc.Resolve());
    if (ground == nullptr) {
        return;
    }
    for (const qvGroundData::GroundFrictions& entry : ground->groundFrictions) {
        const GameObject* prefab = entry.slipSmokePrefab.Resolve();
        if (prefab == nullptr) {
            // An entry without smoke still takes a slot. If entry 0 has no prefab and entry 1 has
            // one, the list is an empty reference followed by an emitter, and ground index 1 finds
            // the right one.
            wheelSmokeEmitterList.emplace_back();
            continue;
        }
        // The smoke becomes a child of the wheel and is then zeroed in local space, so it sits at
        // the wheel's origin and travels with it.
        GameObject& smoke = Instantiate(*prefab, &GetTransform(), false);
        smoke.GetTransform().SetLocalPosition(Vector3::zero);
        smoke.GetTransform().SetLocalRotation(Quaternion::identity);
        wheelSmokeEmitterList.emplace_back(smoke.GetComponent<qvParticleEmitter>());
    }
}

// Looks the entry up anew on each call, so it follows groundIndex as soon as UpdateWheelCollider
// changes it. Callers must expect nullptr.
const qvGroundData::GroundFrictions* qvMotorcycleWheel::CurrentGround() const {
    const qvGroundData* ground = GroundTableOf(vc.Resolve());
    return ground != nullptr ? ground->GetEntry(groundIndex) : nullptr;
}

// Gives the velocity of the whole body, not of the contact point, and zero when there is no body,
// so callers can calculate with it untested.
Vector3 qvMotorcycleWheel::BodyVelocity() const {
    const qvMotorcycleBase* motorcycle = vc.Resolve();
    const Rigidbody* body = motorcycle != nullptr ? motorcycle->rb.Resolve() : nullptr;
    return body != nullptr ? body->GetVelocity() : Vector3::zero;
}

// The order matters. The contact sets groundIndex, which selects the entry used by all later
// steps, and UpdateSkidMarks renews totalSlip before the sound and the smoke read it. Swapping
// them would make those two react one step late.
void qvMotorcycleWheel::UpdateWheelCollider(float deltaTime) {
    const WheelCollider* collider = wheelCollider.Resolve();
    std::optional<WheelHit> hit = collider != nullptr ? collider->GetGroundHit() : std::nullopt;
    isGrounded = hit.has_value();
    // In the air the last contact is replaced by a default one, so no old slip or contact point is
    // carried on.
    wheelHit = hit.value_or(WheelHit{});
    groundIndex = qvWheelExtension::GetGroundIndex(GetTransform(), wheelHit, GroundTableOf(vc.Resolve()));
    UpdateFrictions();
    UpdateSkidMarks(deltaTime);
    UpdateAudio();
    UpdateWheelSmoke();
}

// Adapts the working curves to the current ground and hands them to the collider. If the ground
// entry, collider or motorcycle is absent, the collider keeps the friction it had.
void qvMotorcycleWheel::UpdateFrictions() {
    const qvGroundData::GroundFrictions* ground = CurrentGround();
    WheelCollider* collider = wheelCollider.Resolve();
    const qvMotorcycleBase* motorcycle = vc.Resolve();
    if (ground == nullptr || collider == nullptr || motorcycle == nullptr) {
        return;
    }
    qvWheelExtension::UpdateFrictionCurve(*ground, isFrontWheel, motorcycle->handBrakeInput, maxForwardStiffness,
                                          maxSidewaysStiffness, forwardFrictionCurve, sidewaysFrictionCurve);
    // Drift replaces values that the ground step has just worked out, so it must run after that
    // step and before the curves are assigned to the collider below.
    if (useExtreamDrift) {
        UpdateDrift();
    }
    collider->forwardFriction = forwardFrictionCurve;
    collider->sidewaysFriction = sidewaysFrictionCurve;
    collider->wheelDampingRate = ground->wheelDampingRate;
}

// Overwrites only the extremum and asymptote values of both curves, from the relative slip
// velocity and the stiffness limits. The slip positions stay as they were. It does not touch the
// collider; UpdateFrictions assigns the result.
void qvMotorcycleWheel::UpdateDrift() {
    const float r = qvWheelExtension::GetRelativeSlipVelocity(GetTransform(), BodyVelocity(), wheelHit);
    const qvWheelExtension::DriftFriction forward =
        qvWheelExtension::GetDriftForwardFriction(isFrontWheel, r, minForwardStiffness, maxForwardStiffness);
    forwardFrictionCurve.extremumValue = forward.extremumValue;
    forwardFrictionCurve.asymptoteValue = forward.asymptoteValue;
    const qvWheelExtension::DriftFriction sideways =
        qvWheelExtension::GetDriftSidewaysFriction(isFrontWheel, r, minSidewaysStiffness, maxSidewaysStiffness);
    sidewaysFrictionCurve.extremumValue = sideways.extremumValue;
    sidewaysFrictionCurve.asymptoteValue = sideways.asymptoteValue;
}

void qvMotorcycleWheel::UpdateSkidMarks(float deltaTime) {
    wheelSlipAmountForward = isGrounded ? Mathf::Abs(wheelHit.forwardSlip) : 0.0f;
    wheelSlipAmountSideways = isGrounded ? Mathf::Abs(wheelHit.sidewaysSlip) : 0.0f;
    // Moves totalSlip a fraction of the way toward the mean of both slips. At a step of 0.02 s the
    // fraction is 0.1, so from 0 with slips of 0.4 and 0.2 it goes to 0.1 * 0.3 = 0.03. The clamp
    // stops a step longer than 0.2 s from overshooting. In the air the target is 0, so the value
    // fades instead of dropping at once.
    totalSlip +=
        Mathf::Clamp01(5.0f * deltaTime) * ((wheelSlipAmountSideways + wheelSlipAmountForward) * 0.5f - totalSlip);

    const qvGroundData::GroundFrictions* ground = CurrentGround();
    const qvMotorcycleBase* motorcycle = vc.Resolve();
    qvSkidmarkManager* manager = skidmarkManager.Resolve();
    const bool skidding = ground != nullptr && motorcycle != nullptr && totalSlip > ground->slip &&
                          motorcycle->velocityMagnitude > kSkidSpeed;
    if (!skidding || manager == nullptr) {
        // Forgetting the last mark ends the current trail, so the next skid does not pass on an
        // index from before the gap.
        lastSkidmark = -1;
        return;
    }
    // Laid two steps of travel ahead of the contact, where the wheel will be when the mark is drawn.
    const Vector3 position = wheelHit.point + BodyVelocity() * 2.0f * deltaTime;
    // The strength is the slip above the ground's limit: 0.4 against a limit of 0.25 gives 0.15,
    // and the skidding test keeps it above zero. The returned index is handed back on the next
    // call, which lets the manager tell a continued trail from a new one.
    lastSkidmark =
        manager->AddSkidMark(position, wheelHit.normal, totalSlip - ground->slip, lastSkidmark, groundIndex, width);
}

// Plays the ground's skid clip while totalSlip is above the ground's limit, and silences and stops
// the source otherwise. Without a ground entry, source or motorcycle the source is left as it is.
void qvMotorcycleWheel::UpdateAudio() {
    const qvGroundData::GroundFrictions* ground = CurrentGround();
    AudioSource* source = audioSource.Resolve();
    const qvMotorcycleBase* motorcycle = vc.Resolve();
    if (ground == nullptr || source == nullptr || motorcycle == nullptr) {
        return;
    }
    if (totalSlip > ground->slip) {
        audioClip = ground->acSkid;
        audioVolume = ground->volume;
        // Assigns the clip only when the ground calls for another one, so a running sound is not
        // given the same clip at every step.
        if (source->clip.Resolve() != audioClip.Resolve()) {
            source->clip = audioClip;
        }
        if (!source->isPlaying()) {
            source->Play();
        }
        if (motorcycle->velocityMagnitude > kSkidSpeed) {
            source->volume = Mathf::Clamp01(totalSlip) * audioVolume;
            // Pitch follows the volume just set, so the two lines cannot trade places. A totalSlip
            // of 0.5 with a ground volume of 0.8 gives volume 0.4 and pitch 1 - 0.2 * 0.4 = 0.92:
            // louder skids sound deeper.
            source->pitch = 1.0f - 0.2f * Mathf::Clamp01(source->volume);
        } else {
            // Too slow to be heard, but the slip is still there: the source keeps playing silently
            // and needs no restart once the motorcycle gains speed.
            source->volume = 0.0f;
        }
        return;
    }
    source->volume = 0.0f;
    if (source->isPlaying() && source->volume <= kSkidSoundStopVolume) {
        source->Stop();
    }
}

void qvMotorcycleWheel::UpdateWheelSmoke() {
    const qvGroundData::GroundFrictions* ground = CurrentGround();
    const bool skidding = ground != nullptr && totalSlip > ground->slip;
    // Every emitter is set on each call, not just the current one, so the smoke of a ground the
    // wheel has left goes back to zero. Speed is not tested here, so a wheel spinning on the spot
    // smokes too.
    for (std::size_t i = 0; i < wheelSmokeEmitterList.size(); ++i) {
        if (qvParticleEmitter* emitter = wheelSmokeEmitterList[i].Resolve()) {
            emitter->EmitMultiply(skidding && static_cast<int>(i) == groundIndex ? 1.0f : 0.0f);
        }
    }
}

void qvMotorcycleWheel::UpdateWheelAlignment(float deltaTime) {
    const WheelCollider* collider = wheelCollider.Resolve();
    if (collider == nullptr) {
        return;
    }
    const WheelPose pose = collider->GetWorldPose();
    wheelPosition = pose.position;
    wheelRotation = pose.rotation;
    if (Transform* model = wheelModel.Resolve()) {
        // Turns revolutions per minute into degrees for this step: 300 rpm is 5 turns a second, or
        // 1800 degrees, which makes 36 degrees in 0.02 s. The model is turned step by step about
        // its own X axis; the pose's rotation is only stored.
        model->Rotate(Vector3(collider->rpm() / 60.0f * 360.0f * deltaTime, 0.0f, 0.0f), Space::Self);
    }
    Transform* part = suspension.Resolve();
    // A wheel without a suspension part ends here, so its rear axle and shock absorber are not
    // updated either.
    if (part == nullptr) {
        return;
    }
    const std::optional<WheelHit> hit = collider->GetGroundHit();
    if (hit) {
        wheelHit = *hit;
        const Transform& own = collider->GetTransform();
        // The reference point lies half the suspension travel below the collider's origin, along
        // its own up axis. With a travel of 0.2 and the wheel centre 0.04 below the origin, the
        // distance is 0.1 - 0.04 = 0.06, and the part sits 0.06 above its resting height.
        const Vector3 halfTravel = own.GetPosition() - own.GetUp() * (collider->suspensionDistance * 0.5f);
        const float d = Vector3::Distance(halfTravel, wheelPosition);
        part->SetLocalPosition(
            Vector3(suspensionLocalPosition.x, suspensionLocalPosition.y + d, suspensionLocalPosition.z));
    } else {
        // In the air the part eases back to rest. At speed 2 and a step of 0.02 s it covers 4
        // percent of the remaining way per call; the clamp keeps a long step from going past the
        // resting place.
        part->SetLocalPosition(Vector3::Lerp(part->GetLocalPosition(), suspensionLocalPosition,
                                             Mathf::Clamp01(suspensionExpensionSpeed * deltaTime)));
    }
    // The axle and the shock absorber follow after the suspension part has taken its new place for
    // this call.
    if (qvMotorcycleRearAxle* axle = rearAxle.Resolve()) {
        axle->UpdateRotation();
    }
    if (qvMotorcycleShockAbsorber* shock = rearShockAbsorber.Resolve()) {
        shock->UpdateScale();
    }
}

void qvMotorcycleWheel::ApplySteering(float steerInput, float angle, bool /*isSingle*/) {
    if (WheelCollider* collider = wheelCollider.Resolve()) {
        // Without steering input the wheel points straight ahead, whatever angle was passed.
        collider->steerAngle = steerInput == 0.0f ? 0.0f : angle;
    }
}

void qvMotorcycleWheel::ApplyBrakeTorque(float torque) {
    if (WheelCollider* collider = wheelCollider.Resolve()) {
        collider->brakeTorque = torque;
    }
}

void qvMotorcycleWheel::ApplyMotorTorque(float torque) {
    if (WheelCollider* collider = wheelCollider.Resolve()) {
        collider->motorTorque = torque;
    }
}

// Registers the settings under fixed names. Running state such as totalSlip, groundIndex and
// lastSkidmark is left out, and the two operations are the setup steps that build the effects.
void qvMotorcycleWheel::Describe(TypeTable<qvMotorcycleWheel>& table) {
    table.Base<qvBehaviour>();
    table.Field("wheelModel", &qvMotorcycleWheel::wheelModel);
    table.Field("width", &qvMotorcycleWheel::width);
    table.Field("cvs", &qvMotorcycleWheel::cvs);
    table.Field("suspension", &qvMotorcycleWheel::suspension);
    table.Field("suspensionExpensionSpeed", &qvMotorcycleWheel::suspensionExpensionSpeed);
    table.Field("isFrontWheel", &qvMotorcycleWheel::isFrontWheel);
    table.Field("hasSteer", &qvMotorcycleWheel::hasSteer);
    table.Field("hasPower", &qvMotorcycleWheel::hasPower);
    table.Field("hasBrake", &qvMotorcycleWheel::hasBrake);
    table.Field("hasHandbrake", &qvMotorcycleWheel::hasHandbrake);
    table.Field("useExtreamDrift", &qvMotorcycleWheel::useExtreamDrift);
    table.Field("forwardFrictionCurve", &qvMotorcycleWheel::forwardFrictionCurve);
    table.Field("sidewaysFrictionCurve", &qvMotorcycleWheel::sidewaysFrictionCurve);
    table.Field("minForwardStiffness", &qvMotorcycleWheel::minForwardStiffness);
    table.Field("maxForwardStiffness", &qvMotorcycleWheel::maxForwardStiffness);
    table.Field("minSidewaysStiffness", &qvMotorcycleWheel::minSidewaysStiffness);
    table.Field("maxSidewaysStiffness", &qvMotorcycleWheel::maxSidewaysStiffness);
    table.Field("skidmarkManagerPrefab", &qvMotorcycleWheel::skidmarkManagerPrefab);
    table.Field("audioVolume", &qvMotorcycleWheel::audioVolume);
    table.Field("rearAxle", &qvMotorcycleWheel::rearAxle);
    table.Field("rearShockAbsorber", &qvMotorcycleWheel::rearShockAbsorber);
    table.Field("debugMode", &qvMotorcycleWheel::debugMode);
    table.Field("debugMotorTorque", &qvMotorcycleWheel::debugMotorTorque);
    table.Field("debugBrakeTorque", &qvMotorcycleWheel::debugBrakeTorque);
    table.Field("debugSteer", &qvMotorcycleWheel::debugSteer);
    table.Operation("SetSkidmarkManager", &qvMotorcycleWheel::SetSkidmarkManager);
    table.Operation("SetWheelSmokePlayer", &qvMotorcycleWheel::SetWheelSmokePlayer);
}
