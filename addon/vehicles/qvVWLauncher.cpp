/*
 * Chooses which weapons fire, limits how often they do, and turns the mount's modules toward the
 * target. Awake records the rest poses, then a derived class calls BuildHolders, which ends in
 * FinishHolders and so settles the ammunition totals and isAvailable. SetEnable has to come after
 * that, because it switches the mount on only if isAvailable is already true. From then on Update
 * aims each frame, while ShootGunVolley checks the state and the interval, takes weapons from
 * SelectWeapons and recounts the ammunition. The two meet in remainAmmo: once a volley brings it
 * to 0, Update returns the modules to rest.
 */
#include "addon/vehicles/qvVWLauncher.h"

#include "addon/core/VehicleWeaponTargets.h"
#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

using namespace engine;

namespace {

// Below this product of two lengths an angle between them means nothing and reads as 0.
constexpr float kTinyLengthProduct = 1e-15f;

[[nodiscard]] bool TooShortForAngle(Vector3 a, Vector3 b) {
    return a.magnitude() * b.magnitude() < kTinyLengthProduct;
}

}  // namespace

qvVWLauncher::VWHolder::VWHolder(std::vector<Ref<vShooterWeaponBase>> weapons) : weaponList(std::move(weapons)) {
    GetTotalAmmo();
    remainAmmo = totalAmmo;
}

// Stores its result in totalAmmo rather than returning it. One unlimited weapon makes the whole
// holder unlimited and ends the count, so weapons with 30 rounds and unlimited rounds give -1, not
// 29.
void qvVWLauncher::VWHolder::GetTotalAmmo() {
    totalAmmo = 0;
    for (const Ref<vShooterWeaponBase>& weaponRef : weaponList) {
        const vShooterWeaponBase* weapon = weaponRef.Resolve();
        if (weapon == nullptr) {
            continue;
        }
        if (weapon->isInfinityAmmo) {
            isInfinityAmmo = true;
            totalAmmo = INFINITE_AMMO;
            return;
        }
        totalAmmo += weapon->GetAmmo();
    }
}

// Recounts from the weapons as they are now. UpdateTotalRemainAmmo does not call this; it sums the
// weapons itself and leaves each holder's remainAmmo as it was.
void qvVWLauncher::VWHolder::SetRemainAmmo() {
    if (isInfinityAmmo) {
        remainAmmo = INFINITE_AMMO;
        return;
    }
    remainAmmo = 0;
    for (const Ref<vShooterWeaponBase>& weaponRef : weaponList) {
        if (const vShooterWeaponBase* weapon = weaponRef.Resolve()) {
            remainAmmo += weapon->GetAmmo();
        }
    }
}

// Gives the weapon the next search tries first, not the one fired last. The range check also
// covers an empty holder, whose index is 0.
Ref<vShooterWeaponBase> qvVWLauncher::VWHolder::GetWeapon() const {
    if (weaponIndex < 0 || weaponIndex >= static_cast<int>(weaponList.size())) {
        return {};
    }
    return weaponList[static_cast<std::size_t>(weaponIndex)];
}

void qvVWLauncher::SetEnable(Ref<Transform> newSender, Ref<Rigidbody> newSenderRb, bool enable) {
    sender = newSender;
    senderRb = newSenderRb;
    isOnAction = isAvailable && enable;
}

Ref<Transform> qvVWLauncher::CurrentTarget() const {
    return isPlayer ? VehicleWeaponTargets::LockedTarget() : VehicleWeaponTargets::Player();
}

// Has to run before Update turns anything: ResetModule eases back to the local rotation stored
// here, and the pitch calculation in Update uses it too.
void qvVWLauncher::Awake() {
    for (VWModuleRotator* module : {&horizontalRotator, &verticalRotator}) {
        if (const Transform* rotator = module->rotator.Resolve()) {
            module->originRotation = rotator->GetRotation();
            module->originLocalRotation = rotator->GetLocalRotation();
        }
    }
}

void qvVWLauncher::AddHolder(std::vector<Ref<vShooterWeaponBase>> weapons) {
    weaponHolderList.emplace_back(std::move(weapons));
}

// The order matters: UpdateTotalRemainAmmo reads totalAmmo to recognise unlimited ammunition, and
// isAvailable depends on it as well. The separate test for INFINITE_AMMO is needed because -1
// fails the test for more than 0.
void qvVWLauncher::FinishHolders() {
    weaponHolderIndex = 0;
    UpdateTotalAmmo();
    UpdateTotalRemainAmmo();
    isAvailable = totalAmmo > 0 || totalAmmo == INFINITE_AMMO;
}

// Asks the weapons directly, so the answer does not depend on when remainAmmo was last recounted.
bool qvVWLauncher::HasAmmo() const {
    for (const VWHolder& holder : weaponHolderList) {
        for (const Ref<vShooterWeaponBase>& weaponRef : holder.weaponList) {
            const vShooterWeaponBase* weapon = weaponRef.Resolve();
            if (weapon != nullptr && weapon->HasAmmo()) {
                return true;
            }
        }
    }
    return false;
}

// The line starts at the mount's own position; the reference supplies only the direction. An angle
// between two vectors is not negative, so -1 cannot be mistaken for a real result.
float qvVWLauncher::TargetAimAngle() const {
    Ref<Transform> target = CurrentTarget();
    const Transform* reference = angleReference.Resolve();
    if (!target || reference == nullptr) {
        return -1.0f;
    }
    Vector3 forward = reference->GetForward();
    Vector3 line = target->GetPosition() - GetTransform().GetPosition();
    return TooShortForAngle(forward, line) ? 0.0f : Vector3::Angle(forward, line);
}

bool qvVWLauncher::IsInTargetAngle() const {
    return isInHorizontalTargetAngle && isInVerticalTargetAngle;
}

void qvVWLauncher::UpdateTotalAmmo() {
    totalAmmo = 0;
    for (const VWHolder& holder : weaponHolderList) {
        if (holder.isInfinityAmmo) {
            totalAmmo = INFINITE_AMMO;
            return;
        }
        totalAmmo += holder.totalAmmo;
    }
}

void qvVWLauncher::UpdateTotalRemainAmmo() {
    if (weaponHolderList.empty()) {
        return;
    }
    if (totalAmmo == INFINITE_AMMO) {
        remainAmmo = INFINITE_AMMO;
        return;
    }
    remainAmmo = 0;
    for (const VWHolder& holder : weaponHolderList) {
        for (const Ref<vShooterWeaponBase>& weaponRef : holder.weaponList) {
            if (const vShooterWeaponBase* weapon = weaponRef.Resolve()) {
                remainAmmo += weapon->GetAmmo();
            }
        }
    }
}

// Both indices move past each weapon picked, which spreads fire over the holders. With two holders
// A and B of two loaded guns each, OneByOne fires A0, B0, A1, B1 on successive calls. Pair takes
// one gun per holder, so A0 with B0, then A1 with B1. All takes the four together.
bool qvVWLauncher::SelectWeapons(std::vector<Ref<vShooterWeaponBase>>& list) {
    list.clear();
    if (weaponHolderList.empty()) {
        return false;
    }
    const int holderCount = static_cast<int>(weaponHolderList.size());
    for (int h = weaponHolderIndex; h < holderCount; ++h) {
        VWHolder& holder = weaponHolderList[static_cast<std::size_t>(h)];
        // Unlimited holders carry -1 here and pass. This figure does not fall as weapons fire, so
        // spent weapons are passed over by the HasAmmo test below.
        if (holder.remainAmmo == 0) {
            continue;
        }
        weaponHolderIndex = h + 1 < holderCount ? h + 1 : 0;
        const int weaponCount = static_cast<int>(holder.weaponList.size());
        for (int w = holder.weaponIndex; w < weaponCount; ++w) {
            const Ref<vShooterWeaponBase>& weaponRef = holder.weaponList[static_cast<std::size_t>(w)];
            const vShooterWeaponBase* weapon = weaponRef.Resolve();
            if (weapon == nullptr || !weapon->HasAmmo()) {
                continue;
            }
            holder.weaponIndex = w + 1 < weaponCount ? w + 1 : 0;
            list.push_back(weaponRef);
            if (launchMethod == LaunchMethod::OneByOne) {
                return true;
            }
            // Leaves only the inner loop, so the next holder still adds its own weapon.
            if (launchMethod == LaunchMethod::Pair) {
                break;
            }
        }
    }
    return !list.empty();
}

// The timestamp starts at 0, so the first shot also waits until game time reaches shootFrequency.
bool qvVWLauncher::IsShotDue() const {
    return Time::time() - shootTimestamp >= shootFrequency;
}

void qvVWLauncher::ShootGunVolley() {
    if (!isAvailable || !isOnAction || (needTarget && !CurrentTarget())) {
        return;
    }
    if (!IsShotDue()) {
        return;
    }
    std::vector<Ref<vShooterWeaponBase>> selected;
    // Nothing selected means no timestamp, so the next call may try again without waiting out the
    // interval.
    if (!SelectWeapons(selected)) {
        return;
    }
    for (const Ref<vShooterWeaponBase>& weaponRef : selected) {
        if (vShooterWeaponBase* weapon = weaponRef.Resolve()) {
            weapon->Shoot(sender);
        }
        if (debugMode) {
            Debug::Log("Weapon Holder[{}], Weapon[{}]", weaponHolderIndex,
                       weaponHolderList[static_cast<std::size_t>(weaponHolderIndex)].weaponIndex);
        }
    }
    // Recounted after the weapons have fired, so that Update sees an empty mount on its next run.
    UpdateTotalRemainAmmo();
    shootTimestamp = Time::time();
}

void qvVWLauncher::Update() {
    // Cleared before the early returns, so an idle mount or one without a target does not keep
    // last frame's answer.
    isInHorizontalTargetAngle = false;
    isInVerticalTargetAngle = false;
    if (!isAvailable || !isOnAction) {
        return;
    }
    Ref<Transform> targetRef = CurrentTarget();
    const Transform* target = targetRef.Resolve();
    if (target == nullptr || remainAmmo == 0) {
        ResetHorizontalRotator();
        ResetVerticalRotator();
        return;
    }
    Vector3 targetPosition = target->GetPosition();
    if (const Transform* rotator = horizontalRotator.rotator.Resolve()) {
        Vector3 direction = targetPosition - rotator->GetPosition();
        // Yaw ignores height: dropping y keeps a target above or below the mount from adding to
        // the direction.
        direction.y = 0.0f;
        float angle = 0.0f;
        if (const Transform* reference = angleReference.Resolve()) {
            Vector3 forward = reference->GetForward();
            angle = TooShortForAngle(forward, direction) ? 0.0f : Vector3::SignedAngle(forward, direction, Vector3::up);
        }
        AimModule(horizontalRotator, angle, isInHorizontalTargetAngle, true);
    }
    const Transform* pitchRotator = verticalRotator.rotator.Resolve();
    // The pitch flag stays false here, and IsInTargetAngle needs both flags.
    if (pitchRotator == nullptr) {
        return;
    }
    Vector3 line = targetPosition - pitchRotator->GetPosition();
    Quaternion look = Quaternion::LookRotation(line, Vector3::up);
    float pitch = (verticalRotator.originLocalRotation * look).eulerAngles().x;
    // The limits may lie on both sides of zero, so a pitch read as 350 degrees has to become -10
    // before it is compared with them.
    AimModule(verticalRotator, Wrap180(pitch), isInVerticalTargetAngle, false);
}

// The caller must have resolved module.rotator, which is used below without a null check. Both
// limits are inclusive; outside them the module eases back to rest and inTargetAngle keeps the
// false set by Update.
void qvVWLauncher::AimModule(VWModuleRotator& module, float angle, bool& inTargetAngle, bool horizontal) {
    module.rotationAngle.current = angle;
    if (angle < module.rotationAngle.min || angle > module.rotationAngle.max) {
        if (horizontal) {
            ResetHorizontalRotator();
        } else {
            ResetVerticalRotator();
        }
        return;
    }
    inTargetAngle = true;
    Transform* rotator = module.rotator.Resolve();
    Quaternion wanted = Quaternion::Euler(module.axis * angle);
    if (rotationMode == RotationMode::Instant) {
        rotator->SetLocalRotation(wanted);
    } else {
        // Covers a fraction of the remaining turn each frame: speed 3 at 0.02 seconds per frame
        // gives 0.06, so the motion slows as it nears the wanted angle.
        rotator->SetLocalRotation(
            Quaternion::Slerp(rotator->GetLocalRotation(), wanted, rotationSpeed * Time::deltaTime()));
    }
}

void qvVWLauncher::ResetModule(VWModuleRotator& module) {
    if (Transform* rotator = module.rotator.Resolve()) {
        rotator->SetLocalRotation(
            Quaternion::Lerp(rotator->GetLocalRotation(), module.originLocalRotation, resetSpeed * Time::deltaTime()));
    }
}

void qvVWLauncher::ResetHorizontalRotator() {
    ResetModule(horizontalRotator);
}

void qvVWLauncher::ResetVerticalRotator() {
    ResetModule(verticalRotator);
}

// fmod keeps the sign of its input and drops whole turns, so one correction is enough: 725 gives
// 5, 270 gives -90 and -270 gives 90. Exactly 180 and -180 stay as they are.
float qvVWLauncher::Wrap180(float angle) const {
    float a = std::fmod(angle, 360.0f);
    if (a < -180.0f) {
        return a + 360.0f;
    }
    if (a > 180.0f) {
        return a - 360.0f;
    }
    return a;
}

void qvVWLauncher::Describe(TypeTable<qvVWLauncher>& table) {
    table.Base<qvBehaviour>();
    table.Field("isPlayer", &qvVWLauncher::isPlayer);
    table.Field("weaponName", &qvVWLauncher::weaponName);
    table.Field("launchMethod", &qvVWLauncher::launchMethod);
    table.Field("shootFrequency", &qvVWLauncher::shootFrequency);
    table.Field("needTarget", &qvVWLauncher::needTarget);
    table.Field("weaponHolderContainerList", &qvVWLauncher::weaponHolderContainerList);
    table.Field("rotationMode", &qvVWLauncher::rotationMode);
    table.Field("rotationSpeed", &qvVWLauncher::rotationSpeed);
    table.Field("resetSpeed", &qvVWLauncher::resetSpeed);
    table.Field("angleReference", &qvVWLauncher::angleReference);
    table.Field("horizontalRotator", &qvVWLauncher::horizontalRotator);
    table.Field("verticalRotator", &qvVWLauncher::verticalRotator);
    table.Field("debugMode", &qvVWLauncher::debugMode);
    table.Field("isAvailable", &qvVWLauncher::isAvailable);
    table.Field("isOnAction", &qvVWLauncher::isOnAction);
    table.Operation("Shoot", static_cast<void (qvVWLauncher::*)()>(&qvVWLauncher::Shoot));
}
