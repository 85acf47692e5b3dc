#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/InputBinding.h"

class ShooterManager;

// Draws and hides the hero's guns: the draw-hide button toggles them, a hide or draw takes equipTime seconds,
// and riders and swimmers force them away and lock the button while they own the hands. Lives on the hero
// beside its ShooterManager.
class qvDrawHideShooterWeapons final : public qvBehaviour {
public:
    InputBinding drawHideInput{"H", "LB", "DrawHide"};
    float equipTime = 0.5f;  // seconds a draw or a hide takes
    bool lockDrawHideInput = false;
    bool isEquipping = false;  // a draw or a hide is under way
    bool isHidden = false;

    // Hides the guns, at once or over equipTime.
    void ForceHide(bool immediate);
    void Draw();
    void SetLockDrawHideInput(bool value) { lockDrawHideInput = value; }

    static void Describe(engine::TypeTable<qvDrawHideShooterWeapons>& table);

protected:
    void Start() override;
    void Update() override;

private:
    void BeginChange(bool hide);
    void SetWeaponsShown(bool shown);

    engine::Ref<ShooterManager> manager_;
    float changeTimer_ = 0.0f;
    bool hideWhenDone_ = false;
};
