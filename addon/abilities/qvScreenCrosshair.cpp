/*
 * Places and sizes two aiming marks on a canvas and reports changes of aim and validity through
 * events. Start remembers the authored sizes and Init supplies the controller and camera. The
 * caller then uses SetAimToCenter or SetAimToWordPosition, both of which pass validity through
 * CheckValidity before moving anything. Events fire on changes only, so repeated calls with the
 * same state stay quiet.
 */
#include "addon/abilities/qvScreenCrosshair.h"

#include "addon/core/qvThirdPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

void qvScreenCrosshair::Start() {
    canvas_ = GetGameObject().GetComponent<RectTransform>();
    if (const RectTransform* center = aimCenter.Resolve()) {
        // Sizes are remembered because the marks' live sizes change later; scaling always works
        // from these.
        sizeDeltaCenter_ = center->GetSizeDelta();
    }
    if (const RectTransform* target = aimTarget.Resolve()) {
        sizeDeltaTarget_ = target->GetSizeDelta();
    }
}

void qvScreenCrosshair::Init(Ref<qvThirdPersonController> controller) {
    controller_ = controller;
    // The camera is looked up once, here. Until Init has run, SetAimToWordPosition still reports
    // validity but moves no mark.
    mainCamera_ = Camera::main();
    isValid = true;
}

void qvScreenCrosshair::SetActiveAim(bool value) {
    if (value == isAimActive) {
        return;
    }
    isAimActive = value;
    if (value) {
        // Set directly, without an event or a change to the marks. A valid point that follows is
        // therefore no change, while an invalid one raises onCheckInvalidAim.
        isValid = true;
        onEnableAim.Invoke();
        return;
    }
    onDisableAim.Invoke();
}

void qvScreenCrosshair::CheckValidity(bool valid) {
    if (valid == isValid) {
        return;
    }
    isValid = valid;
    if (valid) {
        onCheckvalidAim.Invoke();
    } else {
        onCheckInvalidAim.Invoke();
    }
    // The two marks are switched only on a change and always opposite to each other, so their
    // state in the scene stands until validity first flips.
    if (GameObject* mark = validTarget.Resolve()) {
        mark->SetActive(valid);
    }
    if (GameObject* mark = invalidTarget.Resolve()) {
        mark->SetActive(!valid);
    }
}

void qvScreenCrosshair::SetAimToCenter(bool valid) {
    CheckValidity(valid);
    RectTransform* target = aimTarget.Resolve();
    const RectTransform* center = aimCenter.Resolve();
    if (target == nullptr || center == nullptr) {
        return;
    }
    // Puts back the target mark's size at once, without easing; the centre mark keeps the size it
    // has.
    target->SetAnchoredPosition(center->GetAnchoredPosition());
    target->SetSizeDelta(sizeDeltaTarget_);
}

bool qvScreenCrosshair::IsMoving() const {
    const qvThirdPersonController* controller = controller_.Resolve();
    // Without a controller the hero counts as still, and the mouse alone decides.
    float moving = controller != nullptr ? controller->inputMagnitude : 0.0f;
    return moving > movementSensitity || Input::GetAxis("Mouse X") > movementSensitity ||
           Input::GetAxis("Mouse Y") > movementSensitity;
}

void qvScreenCrosshair::SetAimToWordPosition(Vector3 point, bool valid) {
    CheckValidity(valid);
    const Camera* camera = mainCamera_.Resolve();
    const RectTransform* canvas = canvas_.Resolve();
    RectTransform* target = aimTarget.Resolve();
    RectTransform* center = aimCenter.Resolve();
    // An invalid point leaves the marks where they were, at their present size.
    if (!valid || camera == nullptr || canvas == nullptr || target == nullptr) {
        return;
    }
    Vector3 viewport = camera->WorldToViewportPoint(point);
    Vector2 size = canvas->GetSizeDelta();
    // Viewport coordinates run from 0 to 1 from a corner, while the position here is measured from
    // the canvas centre. On a 1920 by 1080 canvas, (0.75, 0.5) becomes (1440 - 960, 540 - 540) =
    // (480, 0).
    Vector2 onCanvas(viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f);
    target->SetAnchoredPosition(onCanvas);
    if (aimCenterToTarget && center != nullptr) {
        center->SetAnchoredPosition(onCanvas);
    }
    if (!scaleAimWithMovement) {
        return;
    }
    float scale = IsMoving() ? scaleWithMovement : 1.0f;
    // The share of the remaining gap closed this frame: 2 * 0.02 = 0.04, so a mark 100 wide
    // heading for 200 grows to 104. The same easing brings it back once movement stops.
    float ease = Time::deltaTime() * smothChangeScale;
    // The goal is built from the remembered size; using the live size would make the mark grow
    // further each frame.
    target->SetSizeDelta(Vector2::Lerp(target->GetSizeDelta(), sizeDeltaTarget_ * scale, ease));
    if (center != nullptr) {
        center->SetSizeDelta(Vector2::Lerp(center->GetSizeDelta(), sizeDeltaCenter_ * scale, ease));
    }
}

void qvScreenCrosshair::Describe(TypeTable<qvScreenCrosshair>& table) {
    table.Base<qvBehaviour>();
    table.Field("aimCenter", &qvScreenCrosshair::aimCenter);
    table.Field("aimTarget", &qvScreenCrosshair::aimTarget);
    table.Field("validTarget", &qvScreenCrosshair::validTarget);
    table.Field("invalidTarget", &qvScreenCrosshair::invalidTarget);
    table.Field("aimCenterToTarget", &qvScreenCrosshair::aimCenterToTarget);
    table.Field("scaleAimWithMovement", &qvScreenCrosshair::scaleAimWithMovement);
    table.Field("scaleWithMovement", &qvScreenCrosshair::scaleWithMovement);
    table.Field("smothChangeScale", &qvScreenCrosshair::smothChangeScale);
    table.Field("movementSensitity", &qvScreenCrosshair::movementSensitity);
    table.Field("onEnableAim", &qvScreenCrosshair::onEnableAim);
    table.Field("onDisableAim", &qvScreenCrosshair::onDisableAim);
    table.Field("onCheckvalidAim", &qvScreenCrosshair::onCheckvalidAim);
    table.Field("onCheckInvalidAim", &qvScreenCrosshair::onCheckInvalidAim);
    table.Operation("SetActiveAim", &qvScreenCrosshair::SetActiveAim);
    table.Operation("SetAimToCenter", &qvScreenCrosshair::SetAimToCenter);
}
