#pragma once

#include "addon/abilities/TargetRegistryTypes.h"
#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine
class qvTarget;

// The scene's one registry of lock-on targets. Targets register as enemies or non-enemies; the registry ranks
// the enemies by their flat angle from the camera's view (or by distance), keeps the selectable ones in
// targetList, picks and cycles the current target, and places every shown target's indicator on the screen or
// at its edge. The lock-on on the player drives it each frame; swimming, vehicle weapons and turrets read its
// current target and player through Instance.
class qvTargetManager final : public qvBehaviour {
public:
    using TargetType = LockOnTargetType;
    using TargetDirection = LockOnTargetDirection;
    using ForceObscuredMode = LockOnObscuredMode;

    // The registry: the first one made, or the first found in the scene once that is gone.
    static inline engine::Ref<qvTargetManager> instance;

    bool autoLockOn = false;        // the best target is locked without a button
    bool useSortByDistance = true;  // selectable targets ranked by distance rather than angle
    ForceObscuredMode forceObscuredMode = ForceObscuredMode::None;
    float backFacingAngle = 90.0f;           // degrees; off-screen targets at or beyond 180 minus this are behind
    float halfBackFacingAngle = 90.0f;       // 180 - backFacingAngle, set at start
    float angleThreshold = 5.0f;             // degrees a new best target must gain over an unlocked current one
    float maxDistance = 50.0f;               // meters; farther targets are ignored (0: no limit)
    float maxHorizontalTargetAngle = 90.0f;  // degrees; wider targets are shown but not selectable (0: no limit)
    engine::Ref<engine::RectTransform> indicatorContainer;  // parent of every indicator
    float minDisplayDistance = 3.0f;  // meters from which the selected indicator shows the distance
    bool debugMode = false;           // passed to the line-of-sight test
    bool isOnAction = true;           // the registry searches and shows indicators

    std::vector<engine::Ref<qvTarget>> enemyList;
    std::vector<engine::Ref<qvTarget>> noneEnemyList;
    std::vector<engine::Ref<qvTarget>> targetList;           // selectable enemies, best first
    std::vector<engine::Ref<qvTarget>> targetIndicatorList;  // enemies whose indicators are shown
    engine::Ref<qvTarget> currentTarget;
    engine::Ref<engine::Transform> playerTransform;
    engine::Vector3 playerOffset;  // the player's eye, in the player's local space

    bool UseIndicator = false;  // indicators are placed and shown
    engine::Ref<engine::Camera> mainCamera;

    [[nodiscard]] static engine::Ref<qvTargetManager> Instance();

    [[nodiscard]] bool IsOnAction() const { return isOnAction; }
    void SetIsOnAction(bool value) { isOnAction = value; }
    [[nodiscard]] bool GetAutoLockOn() const { return autoLockOn; }
    // A new value searches and places the indicators again at once.
    void SetAutoLockOn(bool value);
    [[nodiscard]] int EnemyCount() const { return static_cast<int>(enemyList.size()); }
    [[nodiscard]] int NonEnemyCount() const { return static_cast<int>(noneEnemyList.size()); }

    void SetPlayer(engine::Ref<engine::Transform> player, engine::Vector3 offset);
    // Into the list of its type, once.
    void Register(engine::Ref<qvTarget> target);
    // Out of its list (an enemy loses its lock under auto lock-on and stops being current), then a new search.
    void Deregister(engine::Ref<qvTarget> target);

    // Ranks the enemies and picks the current target. Needs the registry on action and a player.
    void FindTarget();
    // Locks the unlocked current target, or moves the lock to the next selectable target (wrapping) and returns
    // it. Nothing under auto lock-on.
    engine::Ref<qvTarget> ChangeLockOnTarget();
    // Places the indicators of the shown enemies and of the non-enemies.
    void UpdateIndicators();
    void UpdateIndicators(TargetType type);
    void UpdateIndicators(const std::vector<engine::Ref<qvTarget>>& list, TargetType type);
    // Unlocks and empties the selectable list, the current target with it.
    void ClearAllTargetList();
    // Sets UseIndicator and shows or hides the indicator container.
    void SetIndicatorVisible(bool visible);

    // Stable, by ascending flat angle from the camera (useCamera) or the character. Also measures each target:
    // distance, screen position, on-screen and obscured flags, angle and signed angle.
    void SortByAngle(const engine::Transform& character, std::vector<engine::Ref<qvTarget>>& list, bool useCamera);
    // Stable, by ascending distance as last measured.
    void SortByDistance(std::vector<engine::Ref<qvTarget>>& list) const;
    void AssignTargetDirectionByAngle(qvTarget& target) const;

    // Share of the way from 1 m to maxDistance, kept inside 0..1 (0 when maxDistance is 1 or less).
    [[nodiscard]] float GetDistanceRatio(float distance) const;

    static constexpr float kOffScreenMargin = 0.075f;  // of the screen, between an arrow and the edge

    static void Describe(engine::TypeTable<qvTargetManager>& table);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    // The obscured test applies to this target under the registry's mode.
    [[nodiscard]] bool UsesObscuredTest(const qvTarget& target) const;
    void MeasureTarget(qvTarget& target, const engine::Transform& character, const engine::Camera* camera) const;
    void KeepOrReplaceCurrentTarget();
    void HideIndicatorsNotShown();
    // The camera to place indicators with; hides the container while there is none and shows it again after.
    [[nodiscard]] engine::Camera* FindIndicatorCamera();
    void PlaceIndicator(qvTarget& target, const engine::Camera& camera);

    bool hiddenForMissingCamera_ = false;
};
