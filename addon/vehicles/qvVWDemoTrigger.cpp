/*
 * Drives a set of launchers from player input. Start enables each launcher that is assigned and
 * picks the first of them as current; after that, each Update turns the camera, handles the switch
 * to the next launcher and then handles firing. currentLauncher is what gets fired and named on
 * screen, while currentLauncherIndex is the position from which the next switch counts. The camera
 * and the text are optional, and the rest works without them.
 */
#include "addon/vehicles/qvVWDemoTrigger.h"

#include "addon/vehicles/qvVWGroupingGunLauncher.h"
#include "addon/vehicles/qvVWGunLauncher.h"
#include "addon/vehicles/qvVWRocketLauncher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "packages/thirdperson/vThirdPersonCamera.h"

#include <array>

using namespace engine;

namespace {

// A binding that is switched off reads as 0, which leaves that axis of the camera still.
[[nodiscard]] float ReadAxis(const InputBinding& input) {
    return input.useInput ? input.GetAxis() : 0.0f;
}

}  // namespace

// Maps a slot to its launcher as the common base type. The three rocket slots share one class and
// differ only in the field they read. An unassigned slot gives an empty reference, which callers
// must check.
Ref<qvVWLauncher> qvVWDemoTrigger::LauncherOf(LauncherType type) const {
    switch (type) {
        case LauncherType::Machinegun: return Ref<qvVWLauncher>(gunLauncher.Resolve());
        case LauncherType::GroupingMachinegun: return Ref<qvVWLauncher>(groupingGunLauncher.Resolve());
        case LauncherType::Rocket: return Ref<qvVWLauncher>(rocketLauncher.Resolve());
        case LauncherType::HomingRocket: return Ref<qvVWLauncher>(homingRocketLauncher.Resolve());
        case LauncherType::PreditionHomingRocket: return Ref<qvVWLauncher>(predictionHomingRocketLauncher.Resolve());
    }
    return {};
}

void qvVWDemoTrigger::Start() {
    constexpr std::array kOrder{LauncherType::Machinegun, LauncherType::GroupingMachinegun, LauncherType::Rocket,
                                LauncherType::HomingRocket, LauncherType::PreditionHomingRocket};
    // Any launcher set beforehand is dropped, so the choice below depends only on which slots are
    // filled.
    currentLauncher = {};
    for (LauncherType type : kOrder) {
        Ref<qvVWLauncher> launcher = LauncherOf(type);
        if (!launcher) {
            continue;
        }
        // All assigned launchers are enabled up front, not just the current one, because switching
        // later only changes the selection and enables nothing.
        launcher->SetEnable(Ref<Transform>(), Ref<Rigidbody>(), true);
        // Only the first filled slot in kOrder gets past this test; later ones are enabled but not
        // selected.
        if (!currentLauncher) {
            currentLauncher = launcher;
        }
    }
    currentLauncherIndex = LauncherType::Machinegun;
    SetWeaponNameText();
    if (lockCursor) {
        Cursor::SetVisible(false);
        Cursor::SetLockState(CursorLockMode::Locked);
    }
}

void qvVWDemoTrigger::Update() {
    if (vThirdPersonCamera* camera = ccCamera.Resolve()) {
        float x = ReadAxis(rotateCameraXInput);
        float y = ReadAxis(rotateCameraYInput);
        camera->RotateCamera(invertCameraInputHorizontal ? -x : x, invertCameraInputVertical ? -y : y);
    }
    // Switching comes before firing, so when both inputs arrive in the same frame it is the newly
    // selected launcher that shoots.
    ToggleLauncherInput();
    LaunchInput();
}

void qvVWDemoTrigger::ToggleLauncherInput() {
    // GetButtonDown reacts to the press alone, so holding the button moves on by one launcher and
    // not by one per frame.
    if (!toggleLauncherInput.useInput || !toggleLauncherInput.GetButtonDown()) {
        return;
    }
    int next = static_cast<int>(currentLauncherIndex) + 1;
    // Wraps after the last slot: from 4 the next value is 5, which is above PreditionHomingRocket
    // and becomes 0. A launcher type added after it must also be added to this test, to LauncherOf
    // and to kOrder.
    if (next > static_cast<int>(LauncherType::PreditionHomingRocket)) {
        next = static_cast<int>(LauncherType::Machinegun);
    }
    currentLauncherIndex = static_cast<LauncherType>(next);
    // Empty slots are not skipped. Selecting one leaves currentLauncher empty, and LaunchInput
    // then does nothing.
    currentLauncher = LauncherOf(currentLauncherIndex);
    if (vThirdPersonCamera* camera = ccCamera.Resolve()) {
        const qvVWLauncher* launcher = currentLauncher.Resolve();
        camera->SetMainTarget(launcher != nullptr ? Ref<Transform>(&launcher->GetTransform()) : Ref<Transform>());
    }
    SetWeaponNameText();
}

void qvVWDemoTrigger::LaunchInput() {
    // GetButton stays true while the input is held, so Shoot is called every frame; no rate of
    // fire is applied here.
    if (!launchInput.useInput || !launchInput.GetButton()) {
        return;
    }
    if (qvVWLauncher* launcher = currentLauncher.Resolve()) {
        launcher->Shoot();
    }
}

void qvVWDemoTrigger::SetWeaponNameText() {
    const qvVWLauncher* launcher = currentLauncher.Resolve();
    Text* text = weaponNameText.Resolve();
    // The text is left as it was when either the launcher or the text object is missing.
    if (launcher != nullptr && text != nullptr) {
        text->SetText("Current Weapon: " + launcher->weaponName);
    }
}

void qvVWDemoTrigger::Describe(TypeTable<qvVWDemoTrigger>& table) {
    table.Base<qvBehaviour>();
    table.Field("launchInput", &qvVWDemoTrigger::launchInput);
    table.Field("toggleLauncherInput", &qvVWDemoTrigger::toggleLauncherInput);
    table.Field("gunLauncher", &qvVWDemoTrigger::gunLauncher);
    table.Field("groupingGunLauncher", &qvVWDemoTrigger::groupingGunLauncher);
    table.Field("rocketLauncher", &qvVWDemoTrigger::rocketLauncher);
    table.Field("homingRocketLauncher", &qvVWDemoTrigger::homingRocketLauncher);
    table.Field("predictionHomingRocketLauncher", &qvVWDemoTrigger::predictionHomingRocketLauncher);
    table.Field("rotateCameraXInput", &qvVWDemoTrigger::rotateCameraXInput);
    table.Field("rotateCameraYInput", &qvVWDemoTrigger::rotateCameraYInput);
    table.Field("invertCameraInputVertical", &qvVWDemoTrigger::invertCameraInputVertical);
    table.Field("invertCameraInputHorizontal", &qvVWDemoTrigger::invertCameraInputHorizontal);
    table.Field("ccCamera", &qvVWDemoTrigger::ccCamera);
    table.Field("weaponNameText", &qvVWDemoTrigger::weaponNameText);
    table.Field("lockCursor", &qvVWDemoTrigger::lockCursor);
    // Both operations still read their input bindings when called through the table, so a call
    // without the matching button pressed has no effect.
    table.Operation("ToggleLauncherInput", &qvVWDemoTrigger::ToggleLauncherInput);
    table.Operation("LaunchInput", &qvVWDemoTrigger::LaunchInput);
}
