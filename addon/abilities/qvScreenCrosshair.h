#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine
class qvThirdPersonController;

// The grappling rope's screen crosshair: a centre mark and a target mark that shows whether the point under the
// screen centre is a valid anchor, and grows while the hero or the view moves. Lives on a canvas rectangle.
class qvScreenCrosshair final : public qvBehaviour {
public:
    engine::Ref<engine::RectTransform> aimCenter;
    engine::Ref<engine::RectTransform> aimTarget;
    engine::Ref<engine::GameObject> validTarget;
    engine::Ref<engine::GameObject> invalidTarget;
    bool aimCenterToTarget = false;
    bool scaleAimWithMovement = true;
    float scaleWithMovement = 2.0f;
    float smothChangeScale = 2.0f;   // spelling fixed by design
    float movementSensitity = 0.1f;  // spelling fixed by design
    engine::UIEvent<> onEnableAim;
    engine::UIEvent<> onDisableAim;
    engine::UIEvent<> onCheckvalidAim;
    engine::UIEvent<> onCheckInvalidAim;

    bool isAimActive = false;
    bool isValid = false;

    void Init(engine::Ref<qvThirdPersonController> controller);
    void SetActiveAim(bool value);
    // The target mark sits on the centre mark, at its remembered size.
    void SetAimToCenter(bool valid);
    // The marks follow `point` on screen while it is valid, growing with movement.
    void SetAimToWordPosition(engine::Vector3 point, bool valid);  // spelling fixed by design

    static void Describe(engine::TypeTable<qvScreenCrosshair>& table);

protected:
    void Start() override;

private:
    // Raises the valid or invalid event when the validity changes.
    void CheckValidity(bool valid);
    [[nodiscard]] bool IsMoving() const;

    engine::Ref<qvThirdPersonController> controller_;
    engine::Ref<engine::Camera> mainCamera_;
    engine::Ref<engine::RectTransform> canvas_;
    engine::Vector2 sizeDeltaTarget_;
    engine::Vector2 sizeDeltaCenter_;
};
