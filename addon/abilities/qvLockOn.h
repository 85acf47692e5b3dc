#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "packages/thirdperson/InputBinding.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class qvHealthController;
class qvTarget;
class qvThirdPersonInput;
class qvTargetManager;

// The lock-on: drives the scene's target registry for its owner. Lives on the hero (or another character). Its
// start routine hands the registry the owner and its eye point at the end of the first frame; from then on every
// frame it keeps the registry on, searches every findTargetRate frames, locks or cycles the target when its button
// goes down, and places the indicators. When the owner dies it shuts the registry down and removes itself. It has
// no on-action flag and takes no part in the chained actions.
class qvLockOn : public qvBehaviour {
public:
    InputBinding lockOnInput{"Mouse2", "", ""};  // pressed: lock, or cycle to the next target
    int findTargetRate = 2;                      // frames between searches; 1 or less searches every frame
    bool isPlayer = true;                        // the player hero: the eye point is its head bone
    engine::Vector3 nonPlayerCharacterOffset{0.0f, 1.0f, 0.0f};  // eye point of another owner, in its local space
    // Set at the end of the start routine once a registry is there.
    bool isAvailable = false;
    engine::Ref<qvThirdPersonInput> tpInput;
    engine::Ref<engine::Transform> tr;
    engine::Ref<qvHealthController> healthController;
    bool useIndicator = true;

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    [[nodiscard]] bool GetUseIndicator() const { return useIndicator; }
    // Also the registry's UseIndicator; the container is neither shown nor hidden by this.
    void SetUseIndicator(bool value);

    // The registry has a current target.
    [[nodiscard]] virtual bool HasTarget() const;
    // ... and it is locked.
    [[nodiscard]] virtual bool HasLockOnTarget() const;
    // The owner died: the registry loses its player, targets and indicators, and the lock-on goes.
    virtual void ResetPlayer(engine::Ref<engine::GameObject> character);
    // Whether the owner holds a weapon; the plain lock-on never does.
    [[nodiscard]] virtual bool HasWeapon() const { return false; }

    static void Describe(engine::TypeTable<qvLockOn>& table);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Binds the owner to the registry at the end of the first frame. Variants run it first, then their own.
    virtual engine::Routine StartStepRoutine();

    // The registry the lock-on drives: the scene's, or nullptr.
    [[nodiscard]] static qvTargetManager* FindRegistry();
    // The registry's current target (locked or not), or nullptr.
    [[nodiscard]] static qvTarget* FindCurrentTarget();

private:
    [[nodiscard]] engine::Vector3 FindEyeOffset(const engine::Transform& owner) const;
    void StopFollowingHealth();
    [[nodiscard]] bool IsSearchFrame() const;
};
