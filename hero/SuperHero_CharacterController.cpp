/*
 * Sets up the hero and then runs its per-frame choices: laser input, the approach to a vehicle for
 * a pick-up or a punch, vehicle focus and the Brute movement tuning. Start fetches the sibling
 * components, builds hit boxes on the right hand and foot, and delays the camera set-up. Update
 * steers by shared flags such as PickVehicleBool, PunchAttackBool, attackbool and LaserBool. A
 * repeating check cancels an approach once the hero has stopped getting anywhere. Awake publishes
 * the instance through which other classes reach the hero.
 */
#include "hero/SuperHero_CharacterController.h"

#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonMotor.h"
#include "engine/anim/Animator.h"
#include "engine/anim/HumanBodyBones.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/FootCollider.h"
#include "hero/TouchJoystick.h"
#include "packages/thirdperson/vGenericAnimation.h"
#include "packages/thirdperson/vThirdPersonCamera.h"
#include "packages/thirdperson/vThirdPersonInput.h"
#include "world/UIManager.h"

using namespace engine;

namespace {

constexpr std::string_view kLaserButton = "Lazer";
constexpr std::string_view kSprintButton = "LeftStickClick";

}  // namespace

void SuperHero_CharacterController::Awake() {
    // Set in Awake, ahead of this object's Start, so the hero can be found early. A second hero
    // would overwrite it, and the last one awakened is then the one found.
    instance = Ref<SuperHero_CharacterController>(this);
}

void SuperHero_CharacterController::Start() {
    _qvThirdPersonMotor = Ref<qvThirdPersonMotor>(GetComponent<qvThirdPersonMotor>());
    _qvThirdPersonController = Ref<qvThirdPersonController>(GetComponent<qvThirdPersonController>());
    cc = Ref<vThirdPersonInput>(GetComponent<vThirdPersonInput>());
    // Has to follow the motor lookup above: for a Brute the call writes into _qvThirdPersonMotor
    // and would just log a warning while that is empty.
    CharaceterSelectState(static_cast<int>(_CharacterState));
    _vGenericAnimation = Ref<vGenericAnimation>(GetComponent<vGenericAnimation>());
    _rigidbody = Ref<Rigidbody>(GetComponent<Rigidbody>());
    // Copied once: a hub or UIManager that appears after this step is not picked up by these two
    // fields.
    _PlayerSkinsHandler = PlayerSkinsHandler::Instance;
    _UIManager = UIManager::instance;
    // Must come before the limb boxes, which hang on RightFoot and RightHand. Each bone is then
    // checked by itself, so a rig without one of them loses that hit box and logs a warning but
    // keeps the other.
    BindBones();
    if (Transform* foot = RightFoot.Resolve()) {
        // The size is in the bone's local space, so the scale of the skeleton scales the box as
        // well.
        BuildLimbBox(foot, "RightFootCollider", Vector3(0.3f, 0.3f, 0.4f), RightFootCollider);
    } else {
        Debug::LogWarning("Right foot bone not found!");
    }
    if (Transform* hand = RightHand.Resolve()) {
        BuildLimbBox(hand, "RightHandCollider", Vector3(0.7f, 0.5f, 0.7f), RightHandCollider);
    } else {
        Debug::LogWarning("Right hand bone not found!");
    }
    player = Ref<Transform>(GetTransform());
    if (LineRenderer* line = lineRenderer.Resolve()) {
        line->startWidth = kLaserWidth;
        line->endWidth = kLaserWidth;
    }
    Invoke("CameraSetDelay", kCameraSetDelay);
}

void SuperHero_CharacterController::Update() {
    UpdateLaserInput();
    // A pick-up wins over a punch when both flags are set, so one approach at most moves the hero
    // in a frame.
    if (PickVehicleBool) {
        MoveTowardVehicle();
    } else if (PunchAttackBool) {
        ForwardToPunch();
    }
    // The flags are read again after the approach step, so an approach that clears its flag in
    // this frame lets the focus run at once. attackbool, set from StartSprint to StopSprint, holds
    // the focus off too.
    if (!PickVehicleBool && !PunchAttackBool && !attackbool) {
        VehicleFocusUpdate();
    }
    // Runs after the laser input, so when the laser key goes down during a grounded sprint, the
    // Brute's rotateWithCamera = false is the value that stands.
    if (_CharacterState == CharacterState::Brute) {
        ApplyBruteTuning();
    }
    if (Transform* hand = handTransform.Resolve()) {
        // Without a hand throwDirection keeps its previous value.
        throwDirection = hand->GetForward();
    }
}

// The animator may sit on the hero's root or on its model below it.
void SuperHero_CharacterController::BindBones() {
    Animator* animator = GetComponent<Animator>();
    if (animator == nullptr) {
        animator = GetComponentInChildren<Animator>();
    }
    if (animator == nullptr) {
        Debug::LogWarning("SuperHero_CharacterController.Start: '{}' has no animator to take the bones from",
                          GetGameObject().GetName());
        return;
    }

    // GetBoneTransform gives null for a bone the rig does not map. That leaves the matching Ref
    // empty, which is why Start tests RightFoot and RightHand before building on them.
    head = Ref<Transform>(animator->GetBoneTransform(HumanBodyBones::Head));
    RightHand = Ref<Transform>(animator->GetBoneTransform(HumanBodyBones::RightHand));
    RightFoot = Ref<Transform>(animator->GetBoneTransform(HumanBodyBones::RightFoot));
}

// The box waits switched off: an attack enables it for its hit window only.
void SuperHero_CharacterController::BuildLimbBox(Transform* bone, const char* objectName, Vector3 size,
                                                 Ref<GameObject>& built) {
    GameObject& box = GameObject::Create(objectName);
    // Passing false keeps the new object's local pose under the bone, so the box sits at the bone
    // and follows it through animations.
    box.GetTransform().SetParent(bone, false);
    BoxCollider& collider = box.AddComponent<BoxCollider>();
    box.AddComponent<FootCollider>();
    box.SetLayer(kLimbLayer);
    collider.SetSize(size);
    collider.SetIsTrigger(true);
    collider.SetEnabled(false);
    built = Ref<GameObject>(box);
}

// Takes the number behind CharacterState; a value other than Brute returns at once and leaves the
// motor as it was. It does not write _CharacterState, so calling it with Brute's number tunes the
// motor once but does not by itself switch on the per-frame tuning in Update.
void SuperHero_CharacterController::CharaceterSelectState(int state) {
    if (state != static_cast<int>(CharacterState::Brute)) {
        return;
    }
    qvThirdPersonMotor* motor = _qvThirdPersonMotor.Resolve();
    if (motor == nullptr) {
        Debug::LogWarning("SuperHero_CharacterController.CharaceterSelectState: '{}' has no motor to tune",
                          GetGameObject().GetName());
        return;
    }

    motor->freeSpeed.sprintSpeed = kSprintSpeed;
    motor->jumpWithRigidbodyForce = true;
    motor->jumpHeight = kBruteJumpHeight;
}

// A grounded Brute sprint runs straight and without camera lag; a Brute jump turns with the camera; standing
// on the ground the camera follows with its damping again.
void SuperHero_CharacterController::ApplyBruteTuning() {
    qvThirdPersonMotor* motor = _qvThirdPersonMotor.Resolve();
    if (motor == nullptr) {
        return;
    }
    vThirdPersonCamera* camera = _vThirdPersonCamera.Resolve();

    const bool sprinting = motor->isSprinting;
    const bool grounded = motor->isGrounded;
    // A fall without a jump, such as stepping off a ledge, matches none of the branches and keeps
    // the values of the frame before.
    if (sprinting && grounded) {
        motor->freeSpeed.rotateWithCamera = false;
        if (camera != nullptr) {
            camera->lerpState.smoothDamp = 0.0f;
        }
    } else if (motor->isJumping && !grounded) {
        motor->freeSpeed.rotateWithCamera = true;
        if (camera != nullptr) {
            camera->lerpState.smoothDamp = 0.0f;
        }
    } else if (grounded && camera != nullptr) {
        // Damping alone is restored here; rotateWithCamera stays as the last sprint, jump or laser
        // key left it.
        camera->lerpState.smoothDamp = kBruteGroundedDamping;
    }
}

void SuperHero_CharacterController::CameraSetDelay() {
    // Looks the hub up at the time of the call instead of using _PlayerSkinsHandler, so a hub
    // created between Start and this delayed call still counts.
    PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    if (hub == nullptr) {
        Debug::LogWarning("SuperHero_CharacterController.CameraSetDelay: there is no gameplay hub");
        return;
    }

    hub->SetDefaultCamera_Values();
}

// The keyboard key and the on-screen button each switch the laser; afterwards the laser follows LaserBool, so
// a button released this frame always ends it.
void SuperHero_CharacterController::UpdateLaserInput() {
    // Both steps share LaserBool. Releasing either the key or the button therefore ends the laser
    // while the other is still held, because the block below follows the shared flag.
    LaserKeyStep(Input::GetKeyDown(KeyCode::L), Input::GetKey(KeyCode::L), Input::GetKeyUp(KeyCode::L));
    LaserKeyStep(CrossPlatformInputManager::GetButtonDown(kLaserButton),
                 CrossPlatformInputManager::GetButton(kLaserButton),
                 CrossPlatformInputManager::GetButtonUp(kLaserButton));

    if (CrossPlatformInputManager::GetButtonUp(kLaserButton)) {
        DestroyLaser();
    } else if (LaserBool) {
        // Reached without a beam when CreateLaser found no prefab or eye on the press, or when
        // LaserBool was raised without a key; creation is then tried again every frame.
        if (!laserInstance.IsValid()) {
            CreateLaser();
        }
        UpdateLaser();
    } else {
        DestroyLaser();
    }
}

// Either way the laser aims where the camera looks.
void SuperHero_CharacterController::LaserKeyStep(bool down, bool held, bool up) {
    if (down) {
        CreateLaser();
        SetRotateWithCamera(true);
        LaserBool = true;
    }
    // On the press frame down and held are both true, so a new beam gets its end points in the
    // same frame that creates it.
    if (held) {
        UpdateLaser();
    }
    // Handled last, so if press and release fall into one frame the laser ends switched off.
    if (up) {
        DestroyLaser();
        SetRotateWithCamera(true);
        LaserBool = false;
    }
}

void SuperHero_CharacterController::SetRotateWithCamera(bool rotate) {
    if (qvThirdPersonMotor* motor = _qvThirdPersonMotor.Resolve()) {
        motor->freeSpeed.rotateWithCamera = rotate;
    }
}

void SuperHero_CharacterController::CreateLaser() {
    GameObject* laser = laserPrefab.Resolve();
    Transform* eye = eyePosition.Resolve();
    // Prefab and eye are both required; if either is absent, laserInstance and lineRenderer stay
    // as they were.
    if (laser == nullptr || eye == nullptr) {
        return;
    }

    GameObject& beam = Instantiate(*laser, eye->GetPosition(), eye->GetRotation());
    laserInstance = Ref<GameObject>(beam);
    // The true argument includes inactive children, so a line that starts switched off in the
    // prefab is found too.
    lineRenderer = Ref<LineRenderer>(beam.GetComponentInChildren<LineRenderer>(true));
    if (GameObject* fire = fireEffectPrefab.Resolve()) {
        // The fire effect is prepared switched off along with the beam, and DestroyLaser later
        // removes it; without its prefab the laser works alone.
        GameObject& effect = Instantiate(*fire);
        effect.SetActive(false);
        fireEffectInstance = Ref<GameObject>(effect);
    }
}

void SuperHero_CharacterController::UpdateLaser() {
    LineRenderer* line = lineRenderer.Resolve();
    Transform* eye = eyePosition.Resolve();
    if (line == nullptr || eye == nullptr) {
        return;
    }

    // Index 0 is the eye end and index 1 the far end, so the line needs two points. endPosition is
    // read as it stands, not worked out here.
    line->SetPosition(0, eye->GetPosition());
    line->SetPosition(1, endPosition);
}

// Runs every frame the laser is off, so it has to be harmless without a laser.
void SuperHero_CharacterController::DestroyLaser() {
    if (laserInstance.IsValid()) {
        Object::Destroy(Ref<Object>(laserInstance));
        // Cleared at once, so the next DestroyLaser finds no beam to remove and UpdateLaserInput
        // sees that a new one is needed, without depending on when the destruction takes effect.
        laserInstance.Reset();
    }
    if (GameObject* effect = fireEffectInstance.Resolve()) {
        // Detached first, so the effect outlives a parent that is destroyed during its remaining
        // fireEffectDuration seconds.
        effect->GetTransform().SetParent(nullptr);
        Object::Destroy(Ref<Object>(effect), fireEffectDuration);
        // Forgotten once scheduled: the effect burns out on its own, and the next frame must not reschedule it.
        fireEffectInstance.Reset();
    }
}

// Pairs with StopSprint: until that is called the virtual button stays down, attackbool keeps the
// vehicle focus off and continuous sprint stays requested.
void SuperHero_CharacterController::StartSprint() {
    attackbool = true;
    CrossPlatformInputManager::SetButtonDown(kSprintButton);
    if (qvThirdPersonController* controller = _qvThirdPersonController.Resolve()) {
        controller->isSprinting = true;
        controller->useContinuousSprint = true;
        // The speed is in place before Sprint(true), so the sprint starts with it.
        controller->freeSpeed.sprintSpeed = kSprintSpeed;
        controller->Sprint(true);
    }
    if (TouchJoystick* stick = TouchJoystick::Instance.Resolve()) {
        stick->Run();
        // Checked after Run because RunBool has to end up true whatever Run did with it.
        if (!stick->RunBool) {
            stick->RunBool = true;
        }
    }
}

// Undoes StartSprint piece by piece. The speed becomes the fixed kDefaultSprintSpeed, not the
// value found before the sprint, so a speed set earlier is not brought back.
void SuperHero_CharacterController::StopSprint() {
    attackbool = false;
    CrossPlatformInputManager::SetButtonUp(kSprintButton);
    if (qvThirdPersonController* controller = _qvThirdPersonController.Resolve()) {
        controller->Sprint(false);
        controller->isSprinting = false;
        controller->useContinuousSprint = false;
        controller->freeSpeed.sprintSpeed = kDefaultSprintSpeed;
    }
    if (TouchJoystick* stick = TouchJoystick::Instance.Resolve()) {
        stick->StopRun();
    }
}

void SuperHero_CharacterController::Drag() {}

void SuperHero_CharacterController::DisableWait() {}

void SuperHero_CharacterController::Vehilceinhand() {}

// Starts the watch over the hero's progress: it notes the present position, then has
// CheckPlayerMovement compare against it. The first check comes checkInterval seconds later, not
// at once, which leaves the hero time to set off.
void SuperHero_CharacterController::ChekMovmentDelay() {
    if (Transform* body = player.Resolve()) {
        lastPosition = body->GetPosition();
    }
    InvokeRepeating("CheckPlayerMovement", checkInterval, checkInterval);
    // Has to be cleared for each new watch: StopWatchdog leaves it true, and CheckPlayerMovement
    // would then skip the stop.
    isMovementStopped = false;
    Debug::Log("Player ChekMovmentDelay.");
}

void SuperHero_CharacterController::CheckPlayerMovement() {
    Debug::Log("Player CheckPlayerMovement Inovke Working.");
    Transform* body = player.Resolve();
    if (body == nullptr) {
        return;
    }

    const Vector3 position = body->GetPosition();
    // Compares squares, so the constant must be a squared distance: a move of (0.3, 0, 0.4) has
    // length 0.5 and gives 0.25 here. Height counts too, so a pure rise or fall is movement.
    if ((position - lastPosition).sqrMagnitude() < kStuckDistanceSquared) {
        // The guard lets StopPlayerMovement run once per standstill instead of at every check.
        if (!isMovementStopped) {
            StopPlayerMovement();
        }
        isMovementStopped = true;
        return;
    }
    // The reference point advances after enough progress alone, so the next check measures from
    // the last accepted position.
    lastPosition = position;
    isMovementStopped = false;
}

// Each approach is cancelled through its own method when its flag is set, and both can be. The
// watchdog is stopped at the end in either case, so calling this with neither flag set still ends
// the watch.
void SuperHero_CharacterController::StopPlayerMovement() {
    if (PunchAttackBool) {
        CancelPunchVehicle();
    }
    if (PickVehicleBool) {
        CancelVehiclePick();
    }
    Debug::Log("Player movement stopped due to inactivity.");
    StopWatchdog();
}

void SuperHero_CharacterController::StopWatchdog() {
    // CancelInvoke matches by name, so this text must equal the one given to InvokeRepeating in
    // ChekMovmentDelay, or the checks would go on.
    CancelInvoke("CheckPlayerMovement");
    isMovementStopped = true;
}

bool SuperHero_CharacterController::IsInLayerMask(const GameObject& obj, LayerMask mask) {
    // A layer is a bit position: layer 3 gives 1 << 3 = 8, and a mask of 10 (layers 1 and 3)
    // shares that bit, so the result is true; layer 2 gives 4 and false. The remainder keeps the
    // shift below 32, which means layer 35 would be treated as layer 3.
    return (mask.value & (1 << (obj.GetLayer() % 32))) != 0;
}

// Each entry pairs a text name with a member's address. A member renamed or removed elsewhere
// stops the build here, but a changed text does not, so keep the texts in step with the strings
// given to Invoke, InvokeRepeating and CancelInvoke.
void SuperHero_CharacterController::Describe(TypeTable<SuperHero_CharacterController>& table) {
    table.Field("_CharacterState", &SuperHero_CharacterController::_CharacterState);
    table.Field("_qvThirdPersonController", &SuperHero_CharacterController::_qvThirdPersonController);
    table.Field("_qvThirdPersonMotor", &SuperHero_CharacterController::_qvThirdPersonMotor);
    table.Field("cc", &SuperHero_CharacterController::cc);
    table.Field("_vGenericAnimation", &SuperHero_CharacterController::_vGenericAnimation);
    table.Field("_vThirdPersonCamera", &SuperHero_CharacterController::_vThirdPersonCamera);
    table.Field("_rigidbody", &SuperHero_CharacterController::_rigidbody);
    table.Field("_PlayerSkinsHandler", &SuperHero_CharacterController::_PlayerSkinsHandler);
    table.Field("_UIManager", &SuperHero_CharacterController::_UIManager);
    table.Field("head", &SuperHero_CharacterController::head);
    table.Field("RightHand", &SuperHero_CharacterController::RightHand);
    table.Field("RightFoot", &SuperHero_CharacterController::RightFoot);
    table.Field("RightHandCollider", &SuperHero_CharacterController::RightHandCollider);
    table.Field("RightFootCollider", &SuperHero_CharacterController::RightFootCollider);
    table.Field("player", &SuperHero_CharacterController::player);
    table.Field("lineRenderer", &SuperHero_CharacterController::lineRenderer);
    table.Field("VehiclePickPosition", &SuperHero_CharacterController::VehiclePickPosition);
    table.Field("VehicleSpwanPosition", &SuperHero_CharacterController::VehicleSpwanPosition);
    table.Field("RobotPosition", &SuperHero_CharacterController::RobotPosition);
    table.Field("PlayerFbx", &SuperHero_CharacterController::PlayerFbx);
    table.Field("ParticleInstantiatedRobot", &SuperHero_CharacterController::ParticleInstantiatedRobot);
    table.Field("CollsionDetection", &SuperHero_CharacterController::CollsionDetection);
    table.Field("handTransform", &SuperHero_CharacterController::handTransform);
    table.Field("eyePosition", &SuperHero_CharacterController::eyePosition);
    table.Field("stonePrefab", &SuperHero_CharacterController::stonePrefab);
    table.Field("stonePhysicsMaterial", &SuperHero_CharacterController::stonePhysicsMaterial);
    table.Field("laserPrefab", &SuperHero_CharacterController::laserPrefab);
    table.Field("fireEffectPrefab", &SuperHero_CharacterController::fireEffectPrefab);
    table.Field("fireEffectPedistian", &SuperHero_CharacterController::fireEffectPedistian);
    table.Field("AreaDamageParticle", &SuperHero_CharacterController::AreaDamageParticle);
    table.Field("UpwardParticle", &SuperHero_CharacterController::UpwardParticle);
    table.Field("ClapParticle", &SuperHero_CharacterController::ClapParticle);
    table.Field("TranparentMaterial", &SuperHero_CharacterController::TranparentMaterial);
    table.Field("targetLayer", &SuperHero_CharacterController::targetLayer);
    table.Field("PedistianLayer", &SuperHero_CharacterController::PedistianLayer);
    table.Field("fireEffectLayerMask", &SuperHero_CharacterController::fireEffectLayerMask);
    table.Field("hitPosition", &SuperHero_CharacterController::hitPosition);
    table.Field("currentTarget", &SuperHero_CharacterController::currentTarget);
    table.Field("heldVehicle", &SuperHero_CharacterController::heldVehicle);
    table.Field("lastPowerDummy", &SuperHero_CharacterController::lastPowerDummy);
    table.Field("heldVehicles", &SuperHero_CharacterController::heldVehicles);
    table.Field("currentStone", &SuperHero_CharacterController::currentStone);
    // This flag, PickVehicleBool and PunchAttackBool together decide which vehicle step Update
    // takes, so a value set from outside changes the next frame's branch.
    table.Field("attackbool", &SuperHero_CharacterController::attackbool);
    table.Field("PickVehicleBool", &SuperHero_CharacterController::PickVehicleBool);
    table.Field("PunchAttackBool", &SuperHero_CharacterController::PunchAttackBool);
    table.Field("VehicleFocus", &SuperHero_CharacterController::VehicleFocus);
    table.Field("isVehiclePickedUp", &SuperHero_CharacterController::isVehiclePickedUp);
    table.Field("isStonePickedUp", &SuperHero_CharacterController::isStonePickedUp);
    table.Field("LaserBool", &SuperHero_CharacterController::LaserBool);
    table.Field("isMovementStopped", &SuperHero_CharacterController::isMovementStopped);
    table.Field("isRopeAttached", &SuperHero_CharacterController::isRopeAttached);
    table.Field("isRotating", &SuperHero_CharacterController::isRotating);
    table.Field("index", &SuperHero_CharacterController::index);
    table.Field("throwDirection", &SuperHero_CharacterController::throwDirection);
    table.Field("direction", &SuperHero_CharacterController::direction);
    // The far end of the beam: UpdateLaser copies it into the line as point 1.
    table.Field("endPosition", &SuperHero_CharacterController::endPosition);
    table.Field("lastPosition", &SuperHero_CharacterController::lastPosition);
    table.Field("laserInstance", &SuperHero_CharacterController::laserInstance);
    table.Field("fireEffectInstance", &SuperHero_CharacterController::fireEffectInstance);
    table.Field("colliders", &SuperHero_CharacterController::colliders);
    table.Field("hitColliders", &SuperHero_CharacterController::hitColliders);
    table.Field("renderers", &SuperHero_CharacterController::renderers);
    table.Field("materialsList", &SuperHero_CharacterController::materialsList);
    table.Field("TrafficCarTag", &SuperHero_CharacterController::TrafficCarTag);
    table.Field("maxLockDistance", &SuperHero_CharacterController::maxLockDistance);
    table.Field("rotationSpeed", &SuperHero_CharacterController::rotationSpeed);
    table.Field("CollisonAttackForce", &SuperHero_CharacterController::CollisonAttackForce);
    table.Field("BlastForce", &SuperHero_CharacterController::BlastForce);
    table.Field("attackForceMultipier", &SuperHero_CharacterController::attackForceMultipier);
    table.Field("upwardForce", &SuperHero_CharacterController::upwardForce);
    table.Field("radius", &SuperHero_CharacterController::radius);
    table.Field("forceMagnitude", &SuperHero_CharacterController::forceMagnitude);
    table.Field("triangleDistance", &SuperHero_CharacterController::triangleDistance);
    table.Field("triangleHeight", &SuperHero_CharacterController::triangleHeight);
    table.Field("triangleAngle", &SuperHero_CharacterController::triangleAngle);
    table.Field("UpwardRadius", &SuperHero_CharacterController::UpwardRadius);
    table.Field("reduceTime", &SuperHero_CharacterController::reduceTime);
    table.Field("dragSpeed", &SuperHero_CharacterController::dragSpeed);
    table.Field("StoneupwardForce", &SuperHero_CharacterController::StoneupwardForce);
    table.Field("StoneForwardForce", &SuperHero_CharacterController::StoneForwardForce);
    table.Field("throwDelay", &SuperHero_CharacterController::throwDelay);
    table.Field("pullSpeed", &SuperHero_CharacterController::pullSpeed);
    table.Field("throwForce", &SuperHero_CharacterController::throwForce);
    table.Field("rotationStartDistance", &SuperHero_CharacterController::rotationStartDistance);
    // Seconds before the first movement check and between later ones. The distance limit stays
    // fixed, so a longer interval lets a slower hero count as moving.
    table.Field("checkInterval", &SuperHero_CharacterController::checkInterval);
    table.Field("fireEffectDuration", &SuperHero_CharacterController::fireEffectDuration);
    // The argument is the enum's number, so reordering CharacterState changes what an existing
    // numeric argument means.
    table.Operation("CharaceterSelectState", &SuperHero_CharacterController::CharaceterSelectState);
    table.Operation("CameraSetDelay", &SuperHero_CharacterController::CameraSetDelay);
    table.Operation("StartSprint", &SuperHero_CharacterController::StartSprint);
    table.Operation("StopSprint", &SuperHero_CharacterController::StopSprint);
    table.Operation("Drag", &SuperHero_CharacterController::Drag);
    table.Operation("DisableWait", &SuperHero_CharacterController::DisableWait);
    table.Operation("Vehilceinhand", &SuperHero_CharacterController::Vehilceinhand);
    table.Operation("ChekMovmentDelay", &SuperHero_CharacterController::ChekMovmentDelay);
    // The same text starts the repeating check in ChekMovmentDelay and cancels it in StopWatchdog.
    table.Operation("CheckPlayerMovement", &SuperHero_CharacterController::CheckPlayerMovement);
    table.Operation("StopPlayerMovement", &SuperHero_CharacterController::StopPlayerMovement);
    table.Operation("CreateLaser", &SuperHero_CharacterController::CreateLaser);
    table.Operation("UpdateLaser", &SuperHero_CharacterController::UpdateLaser);
    table.Operation("DestroyLaser", &SuperHero_CharacterController::DestroyLaser);
    table.Operation("VehicleFocusUpdate", &SuperHero_CharacterController::VehicleFocusUpdate);
    table.Operation("PunchBoolFollow", &SuperHero_CharacterController::PunchBoolFollow);
    // Update calls this every frame while PunchAttackBool is set and PickVehicleBool is not.
    table.Operation("ForwardToPunch", &SuperHero_CharacterController::ForwardToPunch);
    table.Operation("k_OnCollisionEnter", &SuperHero_CharacterController::k_OnCollisionEnter);
    table.Operation("k_OnCollisionStay", &SuperHero_CharacterController::k_OnCollisionStay);
    table.Operation("k_OnTriggerExit", &SuperHero_CharacterController::k_OnTriggerExit);
    table.Operation("ChooseAttak", &SuperHero_CharacterController::ChooseAttak);
    table.Operation("PushBackPunch", &SuperHero_CharacterController::PushBackPunch);
    table.Operation("PushUpPunch", &SuperHero_CharacterController::PushUpPunch);
    table.Operation("PushBackKick", &SuperHero_CharacterController::PushBackKick);
    table.Operation("PushupKick", &SuperHero_CharacterController::PushupKick);
    table.Operation("PushRollPunch", &SuperHero_CharacterController::PushRollPunch);
    table.Operation("DisableHandAndFootCollider", &SuperHero_CharacterController::DisableHandAndFootCollider);
    // StopPlayerMovement calls this when the hero stands still with PunchAttackBool set.
    table.Operation("CancelPunchVehicle", &SuperHero_CharacterController::CancelPunchVehicle);
    table.Operation("PicVehicleFollow", &SuperHero_CharacterController::PicVehicleFollow);
    table.Operation("MoveTowardVehicle", &SuperHero_CharacterController::MoveTowardVehicle);
    table.Operation("PickNearestVehicle", &SuperHero_CharacterController::PickNearestVehicle);
    table.Operation("PickNearestVehicleOnStand", &SuperHero_CharacterController::PickNearestVehicleOnStand);
    table.Operation("PickUpNearestVehicleOnStand", &SuperHero_CharacterController::PickUpNearestVehicleOnStand);
    table.Operation("PickUpNearestVehicle", &SuperHero_CharacterController::PickUpNearestVehicle);
    table.Operation("PickUpNearestVehicleAreaCheck", &SuperHero_CharacterController::PickUpNearestVehicleAreaCheck);
    table.Operation("DropVehicleWithDrag", &SuperHero_CharacterController::DropVehicleWithDrag);
    // The counterpart for pick-ups: StopPlayerMovement calls it when PickVehicleBool is set.
    table.Operation("CancelVehiclePick", &SuperHero_CharacterController::CancelVehiclePick);
    table.Operation("ThrowVehcileButton", &SuperHero_CharacterController::ThrowVehcileButton);
    table.Operation("ThrowHeldVehicle", &SuperHero_CharacterController::ThrowHeldVehicle);
    table.Operation("ThrowRopeToPullVehicle", &SuperHero_CharacterController::ThrowRopeToPullVehicle);
    table.Operation("PullObject", &SuperHero_CharacterController::PullObject);
    table.Operation("RotateObject", &SuperHero_CharacterController::RotateObject);
    table.Operation("ThrowObject", &SuperHero_CharacterController::ThrowObject);
    table.Operation("UpdateRopePosition", &SuperHero_CharacterController::UpdateRopePosition);
    table.Operation("PickUpStone", &SuperHero_CharacterController::PickUpStone);
    table.Operation("DropStoneWithDrag", &SuperHero_CharacterController::DropStoneWithDrag);
    table.Operation("ThrowStone", &SuperHero_CharacterController::ThrowStone);
    table.Operation("ApplyPhysicsMaterialToStone", &SuperHero_CharacterController::ApplyPhysicsMaterialToStone);
    table.Operation("DelayedThrowStone", &SuperHero_CharacterController::DelayedThrowStone);
    table.Operation("StopDelayStonePick", &SuperHero_CharacterController::StopDelayStonePick);
    table.Operation("PickStoneButtonEnable", &SuperHero_CharacterController::PickStoneButtonEnable);
    table.Operation("ApplyForForceToNearbyVehiclesButton",
                    &SuperHero_CharacterController::ApplyForForceToNearbyVehiclesButton);
    table.Operation("ApplyForceToNearbyVehicles", &SuperHero_CharacterController::ApplyForceToNearbyVehicles);
    table.Operation("ApplyForwardForceToNearbyVehiclesButton",
                    &SuperHero_CharacterController::ApplyForwardForceToNearbyVehiclesButton);
    table.Operation("ApplyForwardForceToObjectsInArea",
                    &SuperHero_CharacterController::ApplyForwardForceToObjectsInArea);
    table.Operation("ForceAppliedUpwardDirectionButton",
                    &SuperHero_CharacterController::ForceAppliedUpwardDirectionButton);
    table.Operation("ForceAppliedUpwardDirection", &SuperHero_CharacterController::ForceAppliedUpwardDirection);
    table.Operation("DisableCameraRotate", &SuperHero_CharacterController::DisableCameraRotate);
    table.Operation("DisableAroundParticle", &SuperHero_CharacterController::DisableAroundParticle);
    table.Operation("DisbaleRotateCamera", &SuperHero_CharacterController::DisbaleRotateCamera);
    table.Operation("InstantiateDummyCar", &SuperHero_CharacterController::InstantiateDummyCar);
    table.Operation("DestroyVehicleWithLaser", &SuperHero_CharacterController::DestroyVehicleWithLaser);
    table.Operation("FireUpPedestrian", &SuperHero_CharacterController::FireUpPedestrian);
}
