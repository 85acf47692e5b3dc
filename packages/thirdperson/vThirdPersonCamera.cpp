/*
 * Keeps a camera on a followed target, moving it in each fixed step. Look input, state changes and
 * lock targets merely alter stored values; CameraMovement turns them into a position. It blends
 * currentState toward lerpState, lets the automatic turns adjust the look angles, eases pivot and
 * rotation, and places the camera after the culling check. Awake has to run first, since it fills
 * the states that the rest reads.
 */
#include "packages/thirdperson/vThirdPersonCamera.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

#include <optional>

using namespace engine;

Ref<vThirdPersonCamera> vThirdPersonCamera::instance_;

namespace {

constexpr float kCullingProbeRadius = 0.1f;  // meters: keeps the near plane off the wall

// Keeps a look angle inside its limits after folding it back into -360..360.
float ClampAngle(float angle, float min, float max) {
    // One turn at most is taken off, so 370 becomes 10. With limits of -360 and 360 the yaw can
    // therefore go round without end.
    if (angle < -360.0f) {
        angle += 360.0f;
    }
    if (angle > 360.0f) {
        angle -= 360.0f;
    }
    return Mathf::Clamp(angle, min, max);
}

}  // namespace

void vThirdPersonCamera::Awake() {
    instance_ = this;
    if (FindState("Default") == nullptr) {
        CameraStateList.insert(CameraStateList.begin(), ThirdPersonCameraState{});
    }
    // The lookup is repeated after the insert and its result is dereferenced, so a state built
    // with default values has to carry the name Default. ResetState relies on that name too.
    lerpState = *FindState("Default");
    currentState = lerpState;
    currentStateName = "Default";
}

void vThirdPersonCamera::Start() {
    if (!mainTarget) {
        if (GameObject* player = GameObject::FindWithTag("Player")) {
            mainTarget = &player->GetTransform();
        }
    }
    // A target assigned beforehand passes through here as well, which sets the look angles, pivot
    // and distance from it. An empty one is accepted, and CameraMovement then does nothing.
    SetMainTarget(mainTarget);
}

void vThirdPersonCamera::FixedUpdate() {
    CameraMovement(Time::fixedDeltaTime());
}

vThirdPersonCamera* vThirdPersonCamera::GetInstance() {
    if (vThirdPersonCamera* camera = instance_.Resolve()) {
        return camera;
    }
    // When the cached reference no longer resolves, the search runs again and its result is
    // cached, null included.
    vThirdPersonCamera* found = FindObjectOfType<vThirdPersonCamera>();
    instance_ = found;
    return found;
}

void vThirdPersonCamera::SetMainTarget(Ref<Transform> target) {
    mainTarget = target;
    SetTarget(target);
    Transform* targetTransform = target.Resolve();
    if (targetTransform == nullptr) {
        return;
    }
    // Taking over the target's heading with a level pitch starts the view in the direction the
    // target faces.
    mouseX = targetTransform->GetEulerAngles().y;
    mouseY = 0.0f;
}

void vThirdPersonCamera::SetTarget(Ref<Transform> target) {
    currentTarget = target;
    Transform* targetTransform = target.Resolve();
    if (targetTransform == nullptr) {
        return;
    }
    // GetPivot reads currentTarget, so that is assigned first. Setting the followed pivot directly
    // spares the camera a slow glide over from the previous target.
    followedPivot_ = GetPivot();
    distance = currentState.defaultDistance;
}

void vThirdPersonCamera::SetLockTarget(Ref<Transform> target, Vector3 offset, float speed) {
    lockTarget = target;
    lockTargetOffset = offset;
    lockTargetSpeed = speed;
}

void vThirdPersonCamera::RemoveLockTarget() {
    lockTarget.Reset();
    lockTargetOffset = Vector3::zero;
}

void vThirdPersonCamera::RotateCamera(float x, float y) {
    if (lockCamera) {
        return;
    }
    // Look input restarts the idle time that AutoBehindTarget waits for; a call with two zeros
    // counts as idle.
    if (x != 0.0f || y != 0.0f) {
        idleLookSeconds_ = 0.0f;
    }
    mouseX = ClampAngle(mouseX + x * currentState.xMouseSensitivity, currentState.xMinLimit, currentState.xMaxLimit);
    // The y input is subtracted: from a mouseY of 10, an input of 0.5 at sensitivity 3 leads to
    // 8.5 before the limits apply.
    mouseY = ClampAngle(mouseY - y * currentState.yMouseSensitivity, currentState.yMinLimit, currentState.yMaxLimit);
}

void vThirdPersonCamera::ChangeState(const std::string& stateName, bool smooth) {
    const ThirdPersonCameraState* state = FindState(stateName);
    if (state == nullptr) {
        Debug::LogWarning("vThirdPersonCamera.ChangeState: '{}' has no camera state named '{}'",
                          GetGameObject().GetName(), stateName);
        return;
    }
    lerpState = *state;
    currentStateName = stateName;
    // A smooth change sets the goal alone and leaves the blending to CameraMovement. Otherwise
    // distance has to jump along with the state, because it is eased separately.
    if (!smooth) {
        currentState = lerpState;
        distance = lerpState.defaultDistance;
    }
}

void vThirdPersonCamera::ResetState() {
    ChangeState("Default", true);
}

// The pointer leads into CameraStateList and holds until that list changes, so callers copy the
// state at once. Of two states with the same name, the first is found.
const ThirdPersonCameraState* vThirdPersonCamera::FindState(const std::string& stateName) const {
    for (const ThirdPersonCameraState& state : CameraStateList) {
        if (state.Name == stateName) {
            return &state;
        }
    }
    return nullptr;
}

Vector3 vThirdPersonCamera::GetPivot() const {
    Transform* target = currentTarget.Resolve();
    // With no target, the last followed pivot is returned, not the world origin.
    if (target == nullptr) {
        return followedPivot_;
    }
    return target->GetPosition() + Vector3::up * currentState.height;
}

void vThirdPersonCamera::CameraMovement(float deltaSeconds) {
    if (!currentTarget) {
        return;
    }
    currentState.Slerp(lerpState, lerpState.smooth * deltaSeconds);
    // Each step covers a share of the gap that is left: smooth 10 and a step of 0.02 s give 0.2,
    // so a distance of 2 on its way to 4 becomes 2.4.
    distance = Mathf::Lerp(distance, currentState.defaultDistance, currentState.smooth * deltaSeconds);
    // Both turns change the look angles, so they have to run before GetViewRotation reads them.
    AutoBehindTarget(deltaSeconds);
    TurnTowardLockTarget(deltaSeconds);

    Vector3 pivot = GetPivot();
    const float pivotDamp = startSmooth ? startSmoothFactor : currentState.smoothDamp;
    // A damping of 0 or less switches the easing off, and the camera then follows the pivot
    // exactly.
    followedPivot_ = pivotDamp > 0.0f ? Vector3::Lerp(followedPivot_, pivot, pivotDamp * deltaSeconds) : pivot;
    Transform& transform = GetTransform();
    Quaternion rotation =
        Quaternion::Slerp(transform.GetRotation(), GetViewRotation(), smoothCameraRotation * deltaSeconds);
    // The offset is turned by the eased rotation, not by the goal, so position and view direction
    // stay in step while the camera swings round.
    Vector3 offset(currentState.right, 0.0f, currentState.forward * distance);
    transform.SetPositionAndRotation(CullPosition(followedPivot_, followedPivot_ + rotation * offset), rotation);
}

// Pulls the camera in front of whatever of the culling layers stands between the pivot and where it wants to
// be, so walls never hide the character. A cast that starts inside the character itself reports nothing.
Vector3 vThirdPersonCamera::CullPosition(Vector3 pivot, Vector3 desired) const {
    Vector3 toCamera = desired - pivot;
    float length = toCamera.magnitude();
    // A length near zero would spoil the division below, and an empty layer mask turns culling
    // off.
    if (length < 0.001f || cullingLayer == 0) {
        return desired;
    }
    Vector3 direction = toCamera / length;
    std::optional<RaycastHit> hit = Physics::SphereCast(pivot, kCullingProbeRadius, direction, length, cullingLayer,
                                                        QueryTriggerInteraction::Ignore);
    if (!hit) {
        return desired;
    }
    // Stepping back by the probe's radius leaves a gap to the wall: a hit at 2.0 m places the
    // camera at 1.9 m. cullingMinDist is the lower bound.
    float clear = Mathf::Max(hit->distance - kCullingProbeRadius, currentState.cullingMinDist);
    return pivot + direction * clear;
}

void vThirdPersonCamera::AutoBehindTarget(float deltaSeconds) {
    Transform* target = currentTarget.Resolve();
    // A lock target steers the yaw itself, so this turn stays out of its way, and the idle time
    // stands still meanwhile.
    if (!autoBehindTarget || target == nullptr || lockTarget) {
        return;
    }
    idleLookSeconds_ += deltaSeconds;
    if (idleLookSeconds_ < behindTargetDelay) {
        return;
    }
    // LerpAngle takes the short way round: from 350 to 10 it turns 20 degrees forward, not 340
    // back.
    mouseX = Mathf::LerpAngle(mouseX, target->GetEulerAngles().y, behindTargetSmoothRotation * deltaSeconds);
}

void vThirdPersonCamera::TurnTowardLockTarget(float deltaSeconds) {
    Transform* target = lockTarget.Resolve();
    if (target == nullptr) {
        return;
    }
    Vector3 toTarget = target->GetPosition() + lockTargetOffset - GetPivot();
    // A lock point on the pivot gives no direction to look in, so the angles stay as they are.
    if (toTarget.sqrMagnitude() < 0.0001f) {
        return;
    }
    Vector3 euler = Quaternion::LookRotation(toTarget.normalized(), Vector3::up).eulerAngles();
    // Euler angles come back as 0 to 360, so a slight upward look may read 350. DeltaAngle makes
    // that -10, which suits the pitch limits and blends the short way.
    float pitch = Mathf::DeltaAngle(0.0f, euler.x);
    float t = Mathf::Clamp01(lockTargetSpeed * deltaSeconds);
    mouseX = Mathf::LerpAngle(mouseX, euler.y, t);
    mouseY = ClampAngle(Mathf::Lerp(mouseY, pitch, t), currentState.yMinLimit, currentState.yMaxLimit);
}

Quaternion vThirdPersonCamera::GetViewRotation() const {
    const Vector3& offset = currentState.rotationOffSet;
    // The axes cross here: mouseX turns about the y axis and so goes second, mouseY tilts about x
    // and goes first. rotationOffSet is already given per axis.
    return Quaternion::Euler(mouseY + offsetMouse.y + offset.x, mouseX + offsetMouse.x + offset.y, offset.z);
}

// The look angles and both states are listed, but the lock target, followed pivot and idle time
// are not, so this table does not carry them.
void vThirdPersonCamera::Describe(TypeTable<vThirdPersonCamera>& table) {
    table.Field("mainTarget", &vThirdPersonCamera::mainTarget);
    table.Field("CameraStateList", &vThirdPersonCamera::CameraStateList);
    table.Field("lerpState", &vThirdPersonCamera::lerpState);
    table.Field("currentState", &vThirdPersonCamera::currentState);
    table.Field("distance", &vThirdPersonCamera::distance);
    table.Field("checkHeightRadius", &vThirdPersonCamera::checkHeightRadius);
    table.Field("cullingLayer", &vThirdPersonCamera::cullingLayer);
    table.Field("smoothCameraRotation", &vThirdPersonCamera::smoothCameraRotation);
    table.Field("lockCamera", &vThirdPersonCamera::lockCamera);
    table.Field("autoBehindTarget", &vThirdPersonCamera::autoBehindTarget);
    table.Field("behindTargetDelay", &vThirdPersonCamera::behindTargetDelay);
    table.Field("behindTargetSmoothRotation", &vThirdPersonCamera::behindTargetSmoothRotation);
    table.Field("mouseX", &vThirdPersonCamera::mouseX);
    table.Field("mouseY", &vThirdPersonCamera::mouseY);
    table.Field("offsetMouse", &vThirdPersonCamera::offsetMouse);
    table.Field("startSmooth", &vThirdPersonCamera::startSmooth);
    table.Field("startSmoothFactor", &vThirdPersonCamera::startSmoothFactor);
    table.Operation("ResetState", &vThirdPersonCamera::ResetState);
}
