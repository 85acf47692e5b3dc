/*
 * Ties a lockable object to its health controller, its on-screen indicator and the target
 * registry. Awake finds the controller among the parents, and Initialize then makes the indicator,
 * subscribes to the controller's events and registers. From there the registry writes the
 * measurements and calls ToggleIndicator and SetDistance, while the controller's events drive
 * OnDamage and RemoveTarget. Initialize can run again on each enable, because each of its steps
 * copes with being repeated.
 */
#include "addon/abilities/qvTarget.h"

#include "addon/abilities/qvIndicator.h"
#include "addon/abilities/qvTargetManager.h"
#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "packages/thirdperson/vHealthController.h"

#include <cmath>
#include <string>

using namespace engine;

namespace {

// Appended to the parent's name in Awake, so a parent "Wolf" gives "Wolf_QIXTarget".
constexpr const char* kNameSuffix = "_QIXTarget";

// Whole meters with thousands separators: "1,235m".
std::string FormatMeters(float meters) {
    // Rounds to the nearest meter, halves away from zero: 1234.6 becomes 1235 and 0.5 becomes 1.
    const long long whole = std::llround(static_cast<double>(meters));
    // The sign is taken off before grouping so that it is not counted as a digit; -123 would
    // otherwise get a comma after the minus.
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    // Works from the right, so a comma already inserted does not shift the places still to come:
    // 1234567 becomes 1234,567 at 4 and then 1,234,567 at 1.
    for (auto at = static_cast<long long>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return (whole < 0 ? "-" : "") + digits + "m";
}

}  // namespace

void qvTarget::Awake() {
    Transform& own = GetTransform();
    tr = Ref<Transform>(&own);
    if (const Transform* parent = own.GetParent()) {
        GetGameObject().SetName(parent->GetGameObject().GetName() + kNameSuffix);
    }
    // Without a controller trRoot stays empty, and the registry then neither selects the target
    // nor places its indicator.
    vHealthController* health = GetComponentInParent<vHealthController>(true);
    healthController = Ref<vHealthController>(health);
    if (health != nullptr) {
        trRoot = Ref<Transform>(&health->GetTransform());
    }
}

// With useManualRegister set, Initialize has to be called from elsewhere before the target takes
// part.
void qvTarget::OnEnable() {
    if (!useManualRegister) {
        Initialize();
    }
}

void qvTarget::Start() {
    StartRoutine(StartStepRoutine());
}

Routine qvTarget::StartStepRoutine() {
    // Waiting for the end of the frame gives a registry created in the same frame time to appear
    // before the target is judged to have none.
    co_await WaitEndOfFrame();
    if (!qvTargetManager::Instance()) {
        Object::Destroy(Ref<Object>(&GetGameObject()));
        co_return;
    }
    // Fills the bars a second time, so a maximum health changed during the first frame still
    // reaches the indicator.
    SetHealth();
}

// Only the registration ends here. The indicator and the event subscriptions are kept, and
// Initialize reuses or replaces them at the next enable.
void qvTarget::OnDisable() {
    if (debugMode) {
        Debug::Log("OnDisable()");
    }
    if (qvTargetManager* registry = qvTargetManager::Instance().Resolve()) {
        registry->Deregister(Ref<qvTarget>(this));
    }
}

void qvTarget::OnDestroy() {
    StopFollowingHealthController();
}

void qvTarget::Initialize() {
    if (debugMode) {
        Debug::Log("Initialize()");
    }
    if (!trRoot) {
        Debug::LogWarning("qvTarget '{}': no health controller among its parents; the lock-on skips it",
                          GetGameObject().GetName());
    }
    // The indicator comes before the health controller because following it ends in SetHealth,
    // which does nothing without an indicator. Registering comes last, when the target is
    // complete.
    MakeIndicator();
    FollowHealthController();
    if (qvTargetManager* registry = qvTargetManager::Instance().Resolve()) {
        registry->Register(Ref<qvTarget>(this));
    }
}

void qvTarget::MakeIndicator() {
    const GameObject* source = indicatorTemplate.Resolve();
    // An existing indicator is kept, so enabling the target again does not make a second one.
    if (source == nullptr || indicator) {
        return;
    }
    const qvTargetManager* registry = qvTargetManager::Instance().Resolve();
    RectTransform* container = registry != nullptr ? registry->indicatorContainer.Resolve() : nullptr;
    if (container == nullptr) {
        // Without a container there is no canvas to show it on; the start step removes a target with no registry.
        return;
    }

    GameObject& made = Instantiate(*source, &container->GetTransform(), false);
    indicator = Ref<qvIndicator>(made.GetComponent<qvIndicator>());
    // Starts hidden; the registry's PlaceIndicator shows it once the target has a place on the
    // screen.
    made.SetActive(false);
    if (!indicator) {
        Debug::LogWarning("qvTarget '{}': the indicator template '{}' has no qvIndicator", GetGameObject().GetName(),
                          source->GetName());
        return;
    }
    if (!targetName.empty()) {
        SetName(targetName);
    }
}

// Subscriptions are replaced rather than added, so a target enabled again is told of each event once.
void qvTarget::FollowHealthController() {
    vHealthController* health = healthController.Resolve();
    if (health == nullptr) {
        return;
    }
    StopFollowingHealthController();
    health->onDead.Subscribe(*this, &qvTarget::RemoveTarget);
    // Damage is followed for enemies only, while the death of the controller removes a target of
    // either type.
    if (targetType == TargetType::Enemy) {
        health->onReceiveDamage.Subscribe(*this, &qvTarget::OnDamage);
    }
    SetHealth();
}

// Drops both subscriptions whatever the current type is, so the caller need not know whether
// damage was being followed.
void qvTarget::StopFollowingHealthController() {
    vHealthController* health = healthController.Resolve();
    if (health == nullptr) {
        return;
    }
    health->onDead.Unsubscribe(*this, &qvTarget::RemoveTarget);
    health->onReceiveDamage.Unsubscribe(*this, &qvTarget::OnDamage);
}

// Changes the labels but not targetName, so an indicator made later starts from targetName again.
// Either label may be missing.
void qvTarget::SetName(const std::string& name) {
    qvIndicator* shown = indicator.Resolve();
    if (shown == nullptr) {
        return;
    }
    for (const Ref<Text>& text : {shown->onSelectedNameText, shown->onScreenNameText}) {
        if (Text* label = text.Resolve()) {
            label->SetText(name);
        }
    }
}

void qvTarget::SetHealth() {
    const vHealthController* health = healthController.Resolve();
    qvIndicator* shown = indicator.Resolve();
    if (health == nullptr || shown == nullptr) {
        return;
    }
    const auto maximum = static_cast<float>(health->GetMaxHealth());
    shown->SetMaxHealth(maximum);
    shown->SetCurrentHealth(maximum);
}

// A hit is passed on only while the indicator is active in the hierarchy, which also rules out one
// whose container is hidden.
void qvTarget::OnDamage(DamageRecord damage) {
    qvIndicator* shown = indicator.Resolve();
    if (shown == nullptr || !shown->GetGameObject().IsActiveInHierarchy()) {
        return;
    }
    shown->SetDamage(static_cast<float>(damage.damageValue));
}

void qvTarget::RemoveTarget(Ref<GameObject> /*character*/) {
    if (debugMode) {
        Debug::Log("RemoveTarget()");
    }
    // Leaves the registry first, so that the search run by Deregister no longer ranks the dead
    // target or touches its indicator.
    if (qvTargetManager* registry = qvTargetManager::Instance().Resolve()) {
        registry->Deregister(Ref<qvTarget>(this));
    }
    if (qvIndicator* shown = indicator.Resolve()) {
        Object::Destroy(Ref<Object>(&shown->GetGameObject()));
    }
    // Emptied so that a pooled body gets a new indicator at its next Initialize; MakeIndicator
    // returns early while one is set.
    indicator = {};
    if (!useWithPoolingSystem) {
        Object::Destroy(Ref<Object>(&GetGameObject()));
    }
}

void qvTarget::ChangeTargetType(TargetType newType) {
    if (newType == targetType) {
        return;
    }
    qvTargetManager* registry = qvTargetManager::Instance().Resolve();
    if (registry != nullptr) {
        // Has to run under the old type, because Deregister picks the list by targetType. For a
        // change from Enemy to NoneEnemy it clears enemyList, and Register then adds to
        // noneEnemyList.
        registry->Deregister(Ref<qvTarget>(this));
    }
    targetType = newType;
    if (registry != nullptr) {
        registry->Register(Ref<qvTarget>(this));
    }
    if (vHealthController* health = healthController.Resolve()) {
        // Unsubscribing first keeps the damage event from being delivered twice.
        health->onReceiveDamage.Unsubscribe(*this, &qvTarget::OnDamage);
        if (newType == TargetType::Enemy) {
            health->onReceiveDamage.Subscribe(*this, &qvTarget::OnDamage);
        }
    }
    if (registry != nullptr) {
        // The search inside Deregister ran before the target was registered again, so a target
        // that has just become an enemy can be selected only after this one.
        registry->FindTarget();
    }
}

// The cast does no range check, so the caller must pass a number that belongs to TargetType.
void qvTarget::ChangeTargetType(int newType) {
    ChangeTargetType(static_cast<TargetType>(newType));
}

void qvTarget::ToggleIndicator(IndicatorType type) {
    qvIndicator* shown = indicator.Resolve();
    if (shown == nullptr) {
        return;
    }
    // At most one of the three calls shows a part. If the use flag of the wanted type is off, all
    // three are hidden although the indicator object stays active.
    shown->DisplayIndicator(IndicatorType::Selected, type == IndicatorType::Selected && useOnSelectedIndicator);
    shown->DisplayIndicator(IndicatorType::OnScreen, type == IndicatorType::OnScreen && useOnScreenIndicator);
    shown->DisplayIndicator(IndicatorType::OffScreen, type == IndicatorType::OffScreen && useOffScreenIndicator);
}

void qvTarget::SetDistance(float minDistance) {
    qvIndicator* shown = indicator.Resolve();
    if (shown == nullptr) {
        return;
    }
    Text* label = shown->onSelectedDistanceText.Resolve();
    // With a minimum of 5, a distance of 4.9 hides the label and leaves the icon's color alone,
    // while 12.4 tints the icon and shows "12m".
    if (distance < minDistance) {
        if (label != nullptr) {
            label->GetGameObject().SetActive(false);
        }
        return;
    }
    // Serves as green and blue alike: 0 gives pure red for a locked target, 1 gives white.
    const float green = isLocked ? 0.0f : 1.0f;
    shown->SetOnSelectedIconColor(Color(1.0f, green, green, 1.0f));
    if (label != nullptr) {
        label->GetGameObject().SetActive(true);
        label->SetText(FormatMeters(distance));
    }
}

void qvTarget::Describe(TypeTable<qvTarget>& table) {
    table.Base<qvBehaviour>();
    table.Field("useWithPoolingSystem", &qvTarget::useWithPoolingSystem);
    table.Field("useManualRegister", &qvTarget::useManualRegister);
    table.Field("targetName", &qvTarget::targetName);
    table.Field("targetType", &qvTarget::targetType);
    table.Field("indicatorTemplate", &qvTarget::indicatorTemplate);
    table.Field("indicator", &qvTarget::indicator);
    table.Field("useOnSelectedIndicator", &qvTarget::useOnSelectedIndicator);
    table.Field("useOnScreenIndicator", &qvTarget::useOnScreenIndicator);
    table.Field("useOffScreenIndicator", &qvTarget::useOffScreenIndicator);
    table.Field("useObscured", &qvTarget::useObscured);
    table.Field("debugMode", &qvTarget::debugMode);
    table.Field("isLocked", &qvTarget::isLocked);
    table.Field("angle", &qvTarget::angle);
    table.Field("signedAngle", &qvTarget::signedAngle);
    table.Field("distance", &qvTarget::distance);
    table.Field("isOnScreen", &qvTarget::isOnScreen);
    table.Field("isObscured", &qvTarget::isObscured);
    table.Field("targetDirection", &qvTarget::targetDirection);
    table.Field("screenPosition", &qvTarget::screenPosition);
    table.Field("tr", &qvTarget::tr);
    table.Field("trRoot", &qvTarget::trRoot);
    table.Field("healthController", &qvTarget::healthController);
    table.Operation("Initialize", &qvTarget::Initialize);
    table.Operation("SetHealth", &qvTarget::SetHealth);
    table.Operation("SetName", &qvTarget::SetName);
    // The cast picks the int overload, since the bare name would be ambiguous.
    table.Operation("ChangeTargetType", static_cast<void (qvTarget::*)(int)>(&qvTarget::ChangeTargetType));
}
