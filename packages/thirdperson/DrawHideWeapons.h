#pragma once

#include "engine/core/Time.h"
#include "packages/thirdperson/InputBinding.h"

// Draws and hides a character's weapons: one button toggles them, abilities and riders force them away
// (ForceHide) and lock the button while they own the hands. Hiding and drawing take `equipTime`, during which the
// character is equipping and may not attack. The class that lives on the character says what its weapons are
// (SetWeaponsShown) and picks the component base it needs (`BehaviourBase`: the package's or the add-on's).
template <typename BehaviourBase>
class DrawHideWeapons : public BehaviourBase {
public:
    InputBinding drawHideInput{"H", "LB", "DrawHide"};
    float equipTime = 0.5f;  // seconds a draw or a hide takes

    bool lockDrawHideInput = false;
    bool isEquipping = false;  // a draw or a hide is under way
    bool isHidden = false;

    // Puts the weapons away whatever the button says: at once when `immediate`, else after equipTime.
    void ForceHide(bool immediate);
    // Takes the weapons out again after equipTime.
    void Draw();
    void SetLockDrawHideInput(bool value) { lockDrawHideInput = value; }

protected:
    DrawHideWeapons() = default;

    void Update() override;

    // Shows or hides the weapons themselves, once a change is done (or at once for an immediate hide).
    virtual void SetWeaponsShown(bool shown) = 0;

private:
    void BeginChange(bool hide);

    float changeTimer_ = 0.0f;
    bool hideWhenDone_ = false;
};

template <typename BehaviourBase>
void DrawHideWeapons<BehaviourBase>::Update() {
    if (!lockDrawHideInput && !isEquipping && drawHideInput.GetButtonDown()) {
        BeginChange(!isHidden);
    }
    if (!isEquipping) {
        return;
    }
    changeTimer_ -= engine::Time::deltaTime();
    if (changeTimer_ > 0.0f) {
        return;
    }
    isEquipping = false;
    isHidden = hideWhenDone_;
    SetWeaponsShown(!isHidden);
}

template <typename BehaviourBase>
void DrawHideWeapons<BehaviourBase>::ForceHide(bool immediate) {
    if (!immediate) {
        BeginChange(true);
        return;
    }
    isEquipping = false;
    isHidden = true;
    SetWeaponsShown(false);
}

template <typename BehaviourBase>
void DrawHideWeapons<BehaviourBase>::Draw() {
    if (isHidden || (isEquipping && hideWhenDone_)) {
        BeginChange(false);
    }
}

template <typename BehaviourBase>
void DrawHideWeapons<BehaviourBase>::BeginChange(bool hide) {
    isEquipping = true;
    hideWhenDone_ = hide;
    changeTimer_ = equipTime;
}
