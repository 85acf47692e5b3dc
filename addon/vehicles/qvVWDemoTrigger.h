#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/InputBinding.h"

namespace engine {
class Text;
}
class qvVWGroupingGunLauncher;
class qvVWGunLauncher;
class qvVWLauncher;
class qvVWRocketLauncher;
class vThirdPersonCamera;

// A test bench for the launchers: switches on up to five of them, selects the next one with one input, fires the
// selected one while another is held, points the third-person camera at it and turns the camera with the look
// axes.
class qvVWDemoTrigger : public qvBehaviour {
public:
    enum class LauncherType {
        Machinegun = 0,
        GroupingMachinegun = 1,
        Rocket = 2,
        HomingRocket = 3,
        PreditionHomingRocket = 4
    };

    InputBinding launchInput{"Mouse1", "", ""};
    InputBinding toggleLauncherInput{"Tab", "", ""};
    engine::Ref<qvVWGunLauncher> gunLauncher;
    engine::Ref<qvVWGroupingGunLauncher> groupingGunLauncher;
    engine::Ref<qvVWRocketLauncher> rocketLauncher;
    engine::Ref<qvVWRocketLauncher> homingRocketLauncher;
    engine::Ref<qvVWRocketLauncher> predictionHomingRocketLauncher;
    LauncherType currentLauncherIndex = LauncherType::Machinegun;
    InputBinding rotateCameraXInput{"Mouse X", "RightAnalogHorizontal", "Mouse X"};
    InputBinding rotateCameraYInput{"Mouse Y", "RightAnalogVertical", "Mouse Y"};
    bool invertCameraInputVertical = false;
    bool invertCameraInputHorizontal = false;
    engine::Ref<vThirdPersonCamera> ccCamera;
    engine::Ref<engine::Text> weaponNameText;
    engine::Ref<qvVWLauncher> currentLauncher;
    // Hide and lock the mouse cursor at start, as a bench played with the mouse wants. A bench placed in a scene
    // whose UI is clicked with the mouse leaves the cursor alone.
    bool lockCursor = true;

    void SetWeaponNameText();
    void ToggleLauncherInput();
    void LaunchInput();

    static void Describe(engine::TypeTable<qvVWDemoTrigger>& table);

protected:
    void Start() override;
    void Update() override;

private:
    [[nodiscard]] engine::Ref<qvVWLauncher> LauncherOf(LauncherType type) const;
};
