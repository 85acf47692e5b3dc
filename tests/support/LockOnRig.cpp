/*
 * Builds a lock-on scene piece by piece from game objects. The constructor makes one indicator
 * template, and AddTarget hands that same template to each target. The registry and the targets
 * are assembled on inactive objects and activated last, so their fields are set before they go
 * live. Call MakeRegistry before making targets, since a target is active as soon as its method
 * returns.
 */
#include "tests/support/LockOnRig.h"

#include "addon/abilities/qvIndicator.h"
#include "addon/abilities/qvTarget.h"
#include "addon/abilities/qvTargetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "packages/thirdperson/vHealthController.h"
#include "tests/support/UiBuilder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace testing_support {

namespace {

// Gives each template child a RectTransform, so callers can fetch one with GetComponent even for a
// part that gets no other component.
GameObject& MakeTemplatePart(World& world, const std::string& name, GameObject& parent) {
    GameObject& part = world.CreateTemplateObject(name);
    part.GetTransform().SetParent(&parent.GetTransform(), false);
    RectTransform::EnsureOn(part);
    return part;
}

}  // namespace

LockOnRig::LockOnRig(World& world) : world_(world) {
    indicatorTemplate_ = &MakeIndicatorTemplate();
}

Camera& LockOnRig::MakeCamera(Vector3 position, Vector3 forward) {
    GameObject& object = GameObject::Create("Main Camera");
    // The tag is what marks this camera as the main one; the object's name plays no part in this
    // code.
    object.SetTag(Camera::kMainCameraTag);
    object.GetTransform().SetPositionAndRotation(position, Quaternion::LookRotation(forward));
    return object.AddComponent<Camera>();
}

qvTargetManager& LockOnRig::MakeRegistry() {
    Canvas& canvas = MakeCanvas("IndicatorCanvas");
    GameObject& container = MakeElement("Indicators", canvas.GetGameObject());
    // Created inactive so that indicatorContainer is already set when SetActive brings the
    // registry to life. Activating earlier would start it without a container.
    GameObject& object = GameObject::CreateInactive("TargetManager");
    qvTargetManager& registry = object.AddComponent<qvTargetManager>();
    registry.indicatorContainer = Ref<RectTransform>(&RectOf(container));
    object.SetActive(true);
    return registry;
}

GameObject& LockOnRig::MakeIndicatorTemplate() {
    GameObject& root = world_.CreateTemplateObject("Indicator");
    RectTransform::EnsureOn(root);
    qvIndicator& indicator = root.AddComponent<qvIndicator>();
    indicator.smoothDamageDelay = 2.0f;

    // Three sibling groups follow: selected, on-screen and off-screen. Child names such as "Icon"
    // and "Name" repeat between groups, so the indicator is wired through direct references to the
    // parts and not by name.
    GameObject& selected = MakeTemplatePart(world_, "Selected", root);
    indicator.onSelectedRect = Ref<RectTransform>(selected.GetComponent<RectTransform>());
    indicator.onSelectedIcon = Ref<Image>(&MakeTemplatePart(world_, "Icon", selected).AddComponent<Image>());
    indicator.onSelectedNameText = Ref<Text>(&MakeTemplatePart(world_, "Name", selected).AddComponent<Text>());
    indicator.onSelectedDistanceText = Ref<Text>(&MakeTemplatePart(world_, "Distance", selected).AddComponent<Text>());
    indicator.healthSlider = Ref<Slider>(&MakeTemplatePart(world_, "Health", selected).AddComponent<Slider>());
    indicator.subHealthSlider = Ref<Slider>(&MakeTemplatePart(world_, "SubHealth", selected).AddComponent<Slider>());

    GameObject& onScreen = MakeTemplatePart(world_, "OnScreen", root);
    indicator.onScreenRect = Ref<RectTransform>(onScreen.GetComponent<RectTransform>());
    indicator.onScreenIcon = Ref<Image>(&MakeTemplatePart(world_, "Icon", onScreen).AddComponent<Image>());
    indicator.onScreenNameText = Ref<Text>(&MakeTemplatePart(world_, "Name", onScreen).AddComponent<Text>());

    GameObject& offScreen = MakeTemplatePart(world_, "OffScreen", root);
    indicator.offScreenRect = Ref<RectTransform>(offScreen.GetComponent<RectTransform>());
    // The arrow needs no further component; the RectTransform added by MakeTemplatePart is what
    // the field refers to.
    indicator.offScreenPointerRect =
        Ref<RectTransform>(MakeTemplatePart(world_, "Arrow", offScreen).GetComponent<RectTransform>());
    return root;
}

qvTarget& LockOnRig::MakeTarget(const std::string& name, Vector3 position, int maxHealth) {
    GameObject& root = GameObject::Create(name);
    root.GetTransform().SetPosition(position);
    vHealthController& health = root.AddComponent<vHealthController>();
    // Both values are set so the character starts at full health: a maxHealth of 50 gives a
    // currentHealth of 50.0.
    health.maxHealth = maxHealth;
    health.currentHealth = static_cast<float>(maxHealth);
    // The health controller is on the root before this call, because AddTarget activates the aim
    // point and the target must find its surroundings complete by then.
    return AddTarget(root, name);
}

qvTarget& LockOnRig::MakeTargetWithoutHealth(const std::string& name, Vector3 position) {
    GameObject& root = GameObject::Create(name);
    root.GetTransform().SetPosition(position);
    return AddTarget(root, name);
}

qvTarget& LockOnRig::AddTarget(GameObject& root, const std::string& name) {
    // Held inactive until the template and debugMode are set, so the target never runs with its
    // default settings.
    GameObject& aim = GameObject::CreateInactive(name + "Aim");
    aim.GetTransform().SetParent(&root.GetTransform(), false);
    // The offset is relative to the root: a root at (2, 0, 5) puts the aim point at (2, 1, 5).
    aim.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    qvTarget& target = aim.AddComponent<qvTarget>();
    target.indicatorTemplate = Ref<GameObject>(indicatorTemplate_);
    target.debugMode = false;
    aim.SetActive(true);
    return target;
}

Vector3 LockOnRig::AtAngle(Vector3 origin, float degrees, float distance) {
    const float radians = degrees * Mathf::Deg2Rad;
    // Sine drives x and cosine drives z, so 0 degrees points along +z. From the origin, 90 degrees
    // at distance 10 gives about (10, 0, 0). The height of the starting point is kept.
    return origin + Vector3(Mathf::Sin(radians), 0.0f, Mathf::Cos(radians)) * distance;
}

vHealthController& LockOnRig::HealthOf(const qvTarget& target) {
    // Requires a target whose healthController resolves, such as one from MakeTarget; the result
    // is dereferenced directly.
    return *target.healthController.Resolve();
}

qvIndicator& LockOnRig::IndicatorOf(const qvTarget& target) {
    qvIndicator* indicator = target.indicator.Resolve();
    EXPECT_NE(indicator, nullptr) << "the target has no indicator";
    return *indicator;
}

}  // namespace testing_support
