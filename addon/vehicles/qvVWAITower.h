#pragma once

#include "addon/core/qvFloatMinMax.h"
#include "addon/core/qvFloatOrigin.h"
#include "addon/core/qvHealthController.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Transform;
}
class qvVWRocketLauncher;

// A stationary enemy turret with health that fires its rocket launcher at the player. Every frame it measures
// the player's distance and flat bearing and checks the line of sight; while the player is within range, cone
// and (by default) view, it fires at the launcher's own rate. Its launcher is not the player's, so the launcher's
// modules turn toward the player and its launches warn the player's rocket detector. A dead turret stops firing.
class qvVWAITower : public qvHealthController {
public:
    qvFloatMinMax targetDistance{10.0f, 100.0f, 0.0f};  // meters; current: the last measured distance
    qvFloatOrigin targetAngle{90.0f, 0.0f};             // origin: widest bearing in degrees; current: the last
    bool useObscured = true;                            // needs a clear line of sight
    engine::Ref<qvVWRocketLauncher> rocketLauncher;
    bool debugMode = false;
    bool isAvailable = false;
    bool isOnAction = false;  // the player is in range, in the cone and in view
    engine::Ref<engine::Transform> tr;
    float shootTimer = 0.0f;
    // The turret's sight point, in its own space: the local position of its lock-on target child when it has one.
    engine::Ref<engine::Transform> myTarget;

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    [[nodiscard]] bool IsOnAction() const { return isOnAction; }
    void SetIsOnAction(bool value);

    // Measures the player and decides whether to engage.
    bool FindTarget();

    static void Describe(engine::TypeTable<qvVWAITower>& table);

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SwitchLauncherOn();
};
