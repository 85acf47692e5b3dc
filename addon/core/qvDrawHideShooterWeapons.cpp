#include "addon/core/qvDrawHideShooterWeapons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "packages/thirdperson/ShooterManager.h"

using namespace engine;

void qvDrawHideShooterWeapons::Start() {
    manager_ = Ref<ShooterManager>(GetComponent<ShooterManager>());
}

void qvDrawHideShooterWeapons::Update() {
    if (!lockDrawHideInput && !isEquipping && drawHideInput.GetButtonDown()) {
        BeginChange(!isHidden);
    }
    if (!isEquipping) {
        return;
    }
    changeTimer_ -= Time::deltaTime();
    if (changeTimer_ > 0.0f) {
        return;
    }
    isEquipping = false;
    isHidden = hideWhenDone_;
    SetWeaponsShown(!isHidden);
}

void qvDrawHideShooterWeapons::ForceHide(bool immediate) {
    if (!immediate) {
        BeginChange(true);
        return;
    }
    isEquipping = false;
    isHidden = true;
    SetWeaponsShown(false);
}

void qvDrawHideShooterWeapons::Draw() {
    if (isHidden || (isEquipping && hideWhenDone_)) {
        BeginChange(false);
    }
}

void qvDrawHideShooterWeapons::BeginChange(bool hide) {
    isEquipping = true;
    hideWhenDone_ = hide;
    changeTimer_ = equipTime;
}

void qvDrawHideShooterWeapons::SetWeaponsShown(bool shown) {
    const ShooterManager* manager = manager_.Resolve();
    if (manager == nullptr) {
        return;
    }
    for (const Ref<GameObject>& side : {manager->leftWeapon, manager->rightWeapon}) {
        if (GameObject* weapon = side.Resolve()) {
            weapon->SetActive(shown);
        }
    }
}

void qvDrawHideShooterWeapons::Describe(TypeTable<qvDrawHideShooterWeapons>& table) {
    table.Base<qvBehaviour>();
    table.Field("drawHideInput", &qvDrawHideShooterWeapons::drawHideInput);
    table.Field("equipTime", &qvDrawHideShooterWeapons::equipTime);
    table.Field("lockDrawHideInput", &qvDrawHideShooterWeapons::lockDrawHideInput);
    table.Operation("ForceHide", &qvDrawHideShooterWeapons::ForceHide);
    table.Operation("Draw", &qvDrawHideShooterWeapons::Draw);
    table.Operation("SetLockDrawHideInput", &qvDrawHideShooterWeapons::SetLockDrawHideInput);
}
