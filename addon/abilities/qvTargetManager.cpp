/*
 * Ranks the registered enemies around the player, chooses the current lock-on target and places
 * the indicators on the screen. FindTarget measures enemyList and filters it into
 * targetIndicatorList, the enemies to show, and targetList, those that can be selected;
 * currentTarget is then kept or replaced from the latter. UpdateIndicators draws from these
 * results, so it belongs after a search. Measurements and lock state live on the targets
 * themselves and are shared by all steps. Searching needs SetPlayer to have been called, and
 * drawing needs a camera.
 */
#include "addon/abilities/qvTargetManager.h"

#include "addon/abilities/qvIndicator.h"
#include "addon/abilities/qvTarget.h"
#include "addon/core/QIXEngine.h"
#include "addon/core/QIXVector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Flat vectors no longer than this count as having no direction in MeasureTarget.
constexpr float kFlatEpsilon = 0.00001f;

// Drops the height so that angles are purely horizontal: a target straight ahead but high up is at
// 0 degrees.
Vector3 Flatten(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

bool Contains(const std::vector<Ref<qvTarget>>& list, const Ref<qvTarget>& target) {
    return std::find(list.begin(), list.end(), target) != list.end();
}

void Remove(std::vector<Ref<qvTarget>>& list, const Ref<qvTarget>& target) {
    std::erase(list, target);
}

void SetIndicatorObjectActive(const qvTarget& target, bool active) {
    if (qvIndicator* indicator = target.indicator.Resolve()) {
        indicator->GetGameObject().SetActive(active);
    }
}

}  // namespace

// Looks for the object when none is remembered, so it also works before Awake has run. The result
// is empty when the world has no registry, and callers have to test it.
Ref<qvTargetManager> qvTargetManager::Instance() {
    if (!instance) {
        instance = Ref<qvTargetManager>(FindObjectOfType<qvTargetManager>());
    }
    return instance;
}

void qvTargetManager::Awake() {
    // The first registry to arrive stays the shared one; a later one does not replace it.
    if (!instance) {
        instance = Ref<qvTargetManager>(this);
    }
    if (!mainCamera) {
        mainCamera = Ref<Camera>(Camera::main());
    }
    // Opens the gate that FindTarget, ChangeLockOnTarget and UpdateIndicators all test.
    isOnAction = true;
}

void qvTargetManager::OnEnable() {
    if (!mainCamera) {
        mainCamera = Ref<Camera>(Camera::main());
    }
}

void qvTargetManager::Start() {
    // The angle from the view direction at which "behind" begins: a backFacingAngle of 60 gives
    // 120. It is worked out once, so a later change to backFacingAngle does not carry over by
    // itself.
    halfBackFacingAngle = 180.0f - backFacingAngle;
}

void qvTargetManager::SetAutoLockOn(bool value) {
    if (value == autoLockOn) {
        return;
    }
    autoLockOn = value;
    // The search has to come first, because the indicators are drawn from the list it fills.
    FindTarget();
    UpdateIndicators();
}

// Until a player is set FindTarget returns without touching its lists. The offset is used for the
// line-of-sight test.
void qvTargetManager::SetPlayer(Ref<Transform> player, Vector3 offset) {
    playerTransform = player;
    playerOffset = offset;
}

void qvTargetManager::Register(Ref<qvTarget> target) {
    const qvTarget* registered = target.Resolve();
    if (registered == nullptr) {
        return;
    }
    // Registering twice has no effect. An enemy shows up only after the next FindTarget, whereas
    // the other list is drawn as it stands, with no filter for distance or sight.
    std::vector<Ref<qvTarget>>& list = registered->targetType == TargetType::Enemy ? enemyList : noneEnemyList;
    if (!Contains(list, target)) {
        list.push_back(target);
    }
}

// The list is chosen by the target's present type, so the type must not change between Register
// and this call; ChangeTargetType keeps to that order.
void qvTargetManager::Deregister(Ref<qvTarget> target) {
    if (qvTarget* leaving = target.Resolve()) {
        if (leaving->targetType == TargetType::Enemy && Contains(enemyList, target)) {
            if (autoLockOn) {
                leaving->isLocked = false;
            }
            // Cleared before the search below, which might otherwise keep the leaving target as
            // the current one.
            if (currentTarget == target) {
                currentTarget = {};
            }
            Remove(enemyList, target);
        } else if (leaving->targetType == TargetType::NoneEnemy) {
            Remove(noneEnemyList, target);
        }
    }
    // Runs even if nothing was removed, so a reference that is no longer valid is still cleaned
    // out of enemyList by the search.
    FindTarget();
    UpdateIndicators();
}

void qvTargetManager::FindTarget() {
    const Transform* player = playerTransform.Resolve();
    if (!isOnAction || player == nullptr) {
        return;
    }
    // Invalid entries must go first, since HideIndicatorsNotShown dereferences each remaining one
    // without a test.
    std::erase_if(enemyList, [](const Ref<qvTarget>& target) { return !target.IsValid(); });
    targetList.clear();
    targetIndicatorList.clear();

    // Sorting a copy leaves enemyList in the order of registration. The sort also measures each
    // target, and the filters below read those fresh values.
    std::vector<Ref<qvTarget>> ranked = enemyList;
    SortByAngle(*player, ranked, true);
    for (const Ref<qvTarget>& ref : ranked) {
        qvTarget& target = *ref;
        // A target without a health controller has no root to measure from.
        if (!target.GetGameObject().IsActiveInHierarchy() || !target.trRoot) {
            continue;
        }
        // A limit of 0 means none. With 30, a target at 30 m stays and one at 30.5 m is dropped,
        // indicator included.
        if (maxDistance > 0.0f && target.distance > maxDistance) {
            continue;
        }
        if (UsesObscuredTest(target) && target.isObscured) {
            continue;
        }
        AssignTargetDirectionByAngle(target);
        targetIndicatorList.push_back(ref);
        // Being too wide or off the screen costs only the selection. With a limit of 60, a target
        // at 75 degrees keeps its indicator but cannot be locked on.
        const bool tooWide = maxHorizontalTargetAngle > 0.0f && target.angle > maxHorizontalTargetAngle;
        if (!tooWide && target.targetDirection == TargetDirection::Front) {
            targetList.push_back(ref);
        }
    }
    if (useSortByDistance) {
        // Ties keep the angle order from before, as the sort is stable.
        SortByDistance(targetList);
    }
    HideIndicatorsNotShown();
    KeepOrReplaceCurrentTarget();
}

// Only the indicators that drop out are hidden: hiding a shown one and showing it again in the same frame would
// stop its health bar's routine every search.
void qvTargetManager::HideIndicatorsNotShown() {
    // Only enemies are handled here; the indicators of the other list are left alone.
    for (const Ref<qvTarget>& ref : enemyList) {
        if (!Contains(targetIndicatorList, ref)) {
            SetIndicatorObjectActive(*ref, false);
        }
    }
}

void qvTargetManager::KeepOrReplaceCurrentTarget() {
    qvTarget* current = currentTarget.Resolve();
    if (targetList.empty()) {
        if (current != nullptr) {
            current->isLocked = false;
        }
        currentTarget = {};
        return;
    }

    qvTarget& first = *targetList.front();
    // A locked target is kept whatever its angle, as long as something is selectable. An unlocked
    // one gives way only when its angle differs enough from the first: with a threshold of 10,
    // angles 12 and 5 keep it, 20 and 5 replace it. This stops the selection from flickering
    // between near equals. The test compares angles even when the list is sorted by distance.
    const bool keep = current != nullptr && (current->isLocked || current == &first ||
                                             std::fabs(current->angle - first.angle) < angleThreshold);
    if (keep) {
        current->SetDistance(minDisplayDistance);
        return;
    }
    if (current != nullptr) {
        current->isLocked = false;
    }
    currentTarget = targetList.front();
    // With auto lock the new choice is locked at once; otherwise it is only the current one until
    // ChangeLockOnTarget locks it.
    if (autoLockOn) {
        first.isLocked = true;
    }
    // Comes after the lock is set, because the icon's color depends on isLocked.
    first.SetDistance(minDisplayDistance);
}

// Manual locking only. The first call locks the current target and returns nothing, and later
// calls step through targetList and return the new target. With A, B, C and A current but
// unlocked, the calls lock A, then B, then C, then A again.
Ref<qvTarget> qvTargetManager::ChangeLockOnTarget() {
    std::erase_if(targetList, [](const Ref<qvTarget>& target) { return !target.IsValid(); });
    if (!isOnAction || autoLockOn || targetList.empty() || !playerTransform) {
        return {};
    }
    qvTarget* current = currentTarget.Resolve();
    if (current == nullptr) {
        return {};
    }
    if (!current->isLocked) {
        current->isLocked = true;
        return {};
    }

    current->isLocked = false;
    auto at = std::find(targetList.begin(), targetList.end(), currentTarget);
    // Wraps to the front after the last entry, and also starts there when the current target is no
    // longer in the list. With a single entry the same target is locked again.
    auto next = at == targetList.end() || std::next(at) == targetList.end() ? targetList.begin() : std::next(at);
    currentTarget = *next;
    qvTarget& locked = **next;
    locked.isLocked = true;
    locked.SetDistance(minDisplayDistance);
    return currentTarget;
}

// Enemies are drawn from the filtered search result, non-enemies from their full list.
void qvTargetManager::UpdateIndicators() {
    UpdateIndicators(targetIndicatorList, TargetType::Enemy);
    UpdateIndicators(noneEnemyList, TargetType::NoneEnemy);
}

void qvTargetManager::UpdateIndicators(TargetType type) {
    if (type == TargetType::Enemy) {
        UpdateIndicators(targetIndicatorList, type);
    } else {
        UpdateIndicators(noneEnemyList, type);
    }
}

void qvTargetManager::UpdateIndicators(const std::vector<Ref<qvTarget>>& list, TargetType /*type*/) {
    if (!isOnAction || !UseIndicator) {
        return;
    }
    Camera* camera = FindIndicatorCamera();
    if (camera == nullptr) {
        return;
    }
    // A copy: showing an indicator runs its enable step, which must not change the list under us.
    const std::vector<Ref<qvTarget>> shown = list;
    for (const Ref<qvTarget>& ref : shown) {
        // Resolved anew for each entry, because a target may have gone while an earlier indicator
        // was being shown.
        qvTarget* target = ref.Resolve();
        if (target == nullptr || !target->indicator || !target->trRoot) {
            continue;
        }
        PlaceIndicator(*target, *camera);
    }
}

// Hiding for a missing camera leaves UseIndicator set, so the indicators come back with the camera.
Camera* qvTargetManager::FindIndicatorCamera() {
    if (!mainCamera) {
        mainCamera = Ref<Camera>(Camera::main());
    }
    RectTransform* container = indicatorContainer.Resolve();
    Camera* camera = mainCamera.Resolve();
    if (camera == nullptr) {
        if (container != nullptr) {
            container->GetGameObject().SetActive(false);
        }
        hiddenForMissingCamera_ = true;
        return nullptr;
    }
    // The flag makes this run once after a camera loss instead of switching the container on at
    // every update.
    if (hiddenForMissingCamera_) {
        hiddenForMissingCamera_ = false;
        if (container != nullptr) {
            container->GetGameObject().SetActive(true);
        }
    }
    return camera;
}

void qvTargetManager::PlaceIndicator(qvTarget& target, const Camera& camera) {
    SetIndicatorObjectActive(target, true);
    Vector3 screenPoint = camera.WorldToScreenPoint(target.tr->GetPosition());
    // Keeps the true projected point; the local copy may be moved to the screen edge below.
    target.screenPosition = screenPoint;
    target.isOnScreen = QIXEngine::IsOnScreen(screenPoint);

    if (!target.isOnScreen) {
        // A manual lock ends when its target leaves the screen, though the target may stay the
        // current one. An automatic lock is kept.
        if (target.isLocked && !autoLockOn) {
            target.isLocked = false;
        }
        if (!target.useOffScreenIndicator) {
            SetIndicatorObjectActive(target, false);
            return;
        }
        float arrowAngle = 0.0f;
        screenPoint = QIXEngine::GetOffScreenPosition(screenPoint, arrowAngle, kOffScreenMargin);
        // The angle comes back through the second argument in radians, so a quarter turn of about
        // 1.571 becomes 90 degrees.
        target.indicator->SetOffScreenRotation(Quaternion::Euler(0.0f, 0.0f, arrowAngle * Mathf::Rad2Deg));
    }

    // With auto lock the locked target is the selected one. In manual mode it is the current
    // target, even before it is locked. Being off the screen takes precedence over both.
    const bool selected = autoLockOn ? target.isLocked : currentTarget == Ref<qvTarget>(&target);
    const qvTarget::IndicatorType part = !target.isOnScreen ? qvTarget::IndicatorType::OffScreen
                                         : selected         ? qvTarget::IndicatorType::Selected
                                                            : qvTarget::IndicatorType::OnScreen;
    target.ToggleIndicator(part);
    if (qvIndicator* indicator = target.indicator.Resolve()) {
        indicator->SetPosition(screenPoint, GetDistanceRatio(target.distance), {});
    }
}

float qvTargetManager::GetDistanceRatio(float distance) const {
    // (d - 1) / (max - 1) has no meaning at a limit of 1 m or less (or none, 0): the indicator keeps full size.
    if (maxDistance <= 1.0f) {
        return 0.0f;
    }
    // With a limit of 21 m, 11 m gives 10 / 20 = 0.5. The clamp gives 0 from 1 m down and 1 beyond
    // the limit, which non-enemies can pass because they are not filtered by distance.
    return Mathf::Clamp01((distance - 1.0f) / (maxDistance - 1.0f));
}

void qvTargetManager::ClearAllTargetList() {
    for (const Ref<qvTarget>& ref : targetList) {
        if (qvTarget* target = ref.Resolve()) {
            target->isLocked = false;
        }
    }
    targetList.clear();
    // The current target is unlocked separately, as a locked one can be kept after it has dropped
    // out of targetList.
    if (qvTarget* current = currentTarget.Resolve()) {
        current->isLocked = false;
    }
    // The registrations stay, so the next FindTarget can choose a target again.
    currentTarget = {};
}

void qvTargetManager::SetIndicatorVisible(bool visible) {
    // Stored even without a container, and UpdateIndicators stops while it is off. Searching and
    // locking go on.
    UseIndicator = visible;
    if (RectTransform* container = indicatorContainer.Resolve()) {
        container->GetGameObject().SetActive(visible);
    }
}

void qvTargetManager::SortByAngle(const Transform& character, std::vector<Ref<qvTarget>>& list, bool useCamera) {
    // The comparison below dereferences both sides, so invalid entries have to be gone before it.
    std::erase_if(list, [](const Ref<qvTarget>& target) { return !target.IsValid(); });
    const Camera* camera = mainCamera.Resolve();
    for (const Ref<qvTarget>& ref : list) {
        // Passing no camera makes the angle count from the character's own forward direction.
        MeasureTarget(*ref, character, useCamera ? camera : nullptr);
    }
    // Stable, so targets at equal angles do not swap places from one search to the next.
    std::stable_sort(list.begin(), list.end(),
                     [](const Ref<qvTarget>& a, const Ref<qvTarget>& b) { return a->angle < b->angle; });
}

// Writes distance, screen position, sight and angles onto the target. The distance runs to the
// root, while the angle and the screen point use the aim point. Without an aim point all old
// values stay.
void qvTargetManager::MeasureTarget(qvTarget& target, const Transform& character, const Camera* camera) const {
    const Transform* aim = target.tr.Resolve();
    const Transform* root = target.trRoot.Resolve();
    if (aim == nullptr) {
        return;
    }
    if (root != nullptr) {
        target.distance = Vector3::Distance(root->GetPosition(), character.GetPosition());
    }
    // The screen values fall back to the main camera even when the angle is taken from the
    // character.
    if (const Camera* screenCamera = camera != nullptr ? camera : mainCamera.Resolve()) {
        target.screenPosition = screenCamera->WorldToScreenPoint(aim->GetPosition());
        target.isOnScreen = QIXEngine::IsOnScreen(target.screenPosition);
    }
    // When neither branch applies, isObscured keeps its old value, and FindTarget does not read it
    // in that case.
    if (forceObscuredMode == ForceObscuredMode::Ignore) {
        target.isObscured = false;
    } else if (UsesObscuredTest(target)) {
        target.isObscured =
            !QIXVector::IsInLineSight(&character, playerOffset, root, aim->GetLocalPosition(), debugMode);
    }

    const Transform& viewer = camera != nullptr ? camera->GetTransform() : character;
    const Vector3 forward = Flatten(viewer.GetForward());
    const Vector3 toTarget = Flatten(aim->GetPosition() - viewer.GetPosition());
    // Looking straight up or down, or standing right at the aim point, leaves no flat direction,
    // so the target counts as straight ahead.
    if (forward.magnitude() <= kFlatEpsilon || toTarget.magnitude() <= kFlatEpsilon) {
        target.angle = 0.0f;
        target.signedAngle = 0.0f;
        return;
    }
    target.angle = Vector3::Angle(forward, toTarget);
    // The flat cross product (x, z) is negative for a target to the right.
    const float cross = forward.x * toTarget.z - forward.z * toTarget.x;
    // With forward (0, 1), a target towards (1, 1) gives 0 * 1 - 1 * 1 = -1 and so -45 degrees;
    // one towards (-1, 1) gives +45.
    target.signedAngle = cross < 0.0f ? -target.angle : target.angle;
}

// Obscure tests every target, None leaves it to the target's useObscured, and Ignore tests none.
bool qvTargetManager::UsesObscuredTest(const qvTarget& target) const {
    return forceObscuredMode == ForceObscuredMode::Obscure ||
           (forceObscuredMode == ForceObscuredMode::None && target.useObscured);
}

void qvTargetManager::SortByDistance(std::vector<Ref<qvTarget>>& list) const {
    std::erase_if(list, [](const Ref<qvTarget>& target) { return !target.IsValid(); });
    std::stable_sort(list.begin(), list.end(),
                     [](const Ref<qvTarget>& a, const Ref<qvTarget>& b) { return a->distance < b->distance; });
}

// Being on the screen wins over the angle. Off the screen, with halfBackFacingAngle at 120, signed
// angles of 130 and -130 are both Back, 50 is Left and -50 is Right. At a signed angle of exactly
// 0 below the back limit, the earlier direction stays.
void qvTargetManager::AssignTargetDirectionByAngle(qvTarget& target) const {
    if (target.isOnScreen) {
        target.targetDirection = TargetDirection::Front;
    } else if (target.angle >= halfBackFacingAngle) {
        target.targetDirection = TargetDirection::Back;
    } else if (target.signedAngle > 0.0f) {
        target.targetDirection = TargetDirection::Left;
    } else if (target.signedAngle < 0.0f) {
        target.targetDirection = TargetDirection::Right;
    }
}

void qvTargetManager::Describe(TypeTable<qvTargetManager>& table) {
    table.Base<qvBehaviour>();
    table.Field("autoLockOn", &qvTargetManager::autoLockOn);
    table.Field("useSortByDistance", &qvTargetManager::useSortByDistance);
    table.Field("forceObscuredMode", &qvTargetManager::forceObscuredMode);
    table.Field("backFacingAngle", &qvTargetManager::backFacingAngle);
    table.Field("halfBackFacingAngle", &qvTargetManager::halfBackFacingAngle);
    table.Field("angleThreshold", &qvTargetManager::angleThreshold);
    table.Field("maxDistance", &qvTargetManager::maxDistance);
    table.Field("maxHorizontalTargetAngle", &qvTargetManager::maxHorizontalTargetAngle);
    table.Field("indicatorContainer", &qvTargetManager::indicatorContainer);
    table.Field("minDisplayDistance", &qvTargetManager::minDisplayDistance);
    table.Field("debugMode", &qvTargetManager::debugMode);
    table.Field("isOnAction", &qvTargetManager::isOnAction);
    table.Field("enemyList", &qvTargetManager::enemyList);
    table.Field("noneEnemyList", &qvTargetManager::noneEnemyList);
    table.Field("targetList", &qvTargetManager::targetList);
    table.Field("targetIndicatorList", &qvTargetManager::targetIndicatorList);
    table.Field("currentTarget", &qvTargetManager::currentTarget);
    table.Field("playerTransform", &qvTargetManager::playerTransform);
    table.Field("playerOffset", &qvTargetManager::playerOffset);
    table.Field("UseIndicator", &qvTargetManager::UseIndicator);
    table.Field("mainCamera", &qvTargetManager::mainCamera);
    table.Operation("FindTarget", &qvTargetManager::FindTarget);
    table.Operation("ChangeLockOnTarget", &qvTargetManager::ChangeLockOnTarget);
    // The cast selects the overload without arguments, which refreshes both lists.
    table.Operation("UpdateIndicators", static_cast<void (qvTargetManager::*)()>(&qvTargetManager::UpdateIndicators));
    table.Operation("ClearAllTargetList", &qvTargetManager::ClearAllTargetList);
    table.Operation("SetIndicatorVisible", &qvTargetManager::SetIndicatorVisible);
    table.Operation("SetAutoLockOn", &qvTargetManager::SetAutoLockOn);
}
