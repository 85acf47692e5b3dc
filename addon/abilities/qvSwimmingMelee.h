#pragma once

#include "addon/abilities/qvSwimming.h"
#include "engine/anim/AnimationCurve.h"
#include "packages/thirdperson/MovementSpeed.h"

namespace engine {
class Camera;
}
class DrawHideMeleeWeapons;
class MeleeManager;
class qvMeleeCombatInput;

// Swimming for a hero with the melee input: wading slows the walk with the depth (water walking), a weapon in the
// hand slows the swim, weapons can be locked while swimming, and the inventory camera takes a swimming pose.
// Lives on the hero in place of qvSwimming.
class qvSwimmingMelee : public qvSwimming {
public:
    // SwimMove: attacks only while floating idle; Always: weapons hidden and locked for the whole swim.
    enum class LockWeaponMode { None = 0, SwimMove = 1, Always = 2 };

    engine::Vector3 inventoryCameraLocalPosition{0.8f, 1.0f, 3.4f};
    engine::Vector3 inventoryCameraLocalEuler{0.0f, 190.0f, 0.0f};  // degrees
    LockWeaponMode lockWeaponMode = LockWeaponMode::None;
    float holdingWeaponSpeedMultiplier = 0.8f;
    bool useWaterWalk = true;
    int waterWalkMoveSetID = 0;
    float startWaterWalkWaterDepth = 0.3f;  // metres of water over the character's origin that start water walking
    engine::AnimationCurve waterWalkMoveSpeedCurve{{0.0f, 1.0f, 0.0f, -1.25f}, {1.0f, 0.25f, 0.0f, 0.25f}};
    engine::AnimationCurve waterWalkRotateSpeedCurve{{0.0f, 1.0f, 0.0f, -1.25f}, {1.0f, 0.5f, 0.0f, 0.5f}};

    // Run-time state.
    engine::Ref<engine::Camera> inventoryCamera;
    engine::Vector3 oldInventoryCameraPosition;
    engine::Vector3 oldInventoryCameraEuler;
    MovementSpeed oldFreeMoveSpeed;
    MovementSpeed oldStrafeMoveSpeed;
    bool isWaterMove = false;
    float maxWaterWalkDepth = 0.0f;  // metres: the surface target's distance from the origin
    float waterWalkDepthRatio = 0.0f;

    [[nodiscard]] virtual bool HasWeapon() const;
    // The walk speeds of `saved` scaled for the current depth ratio (waterWalkDepthRatio).
    [[nodiscard]] MovementSpeed WaterWalkSpeed(const MovementSpeed& saved) const;
    void SetTargetSpeed() override;
    void SetDrowning() override;
    void EnterActionState(SwimModeAnimatorState targetSwimMode, SwimStateAnimatorState targetSwimState) override;
    void ExitActionState() override;

    static void Describe(engine::TypeTable<qvSwimmingMelee>& table);

protected:
    void SetUp() override;
    void Update() override;

    void UpdateWaterWalk();
    void ApplySwimMoveLock();

    engine::Ref<qvMeleeCombatInput> meleeCombatInput;
    engine::Ref<MeleeManager> meleeManager;
    engine::Ref<DrawHideMeleeWeapons> drawHideWeapons;
};
