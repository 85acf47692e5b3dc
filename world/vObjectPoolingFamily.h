#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"

#include <cstdint>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class ItemCollection;
class vSpawnerSettings;

// What every object a wave spawner or one of its zones makes carries: it ties the object to its owner, notices
// the AI character's death (or the item's pick-up), lowers the owner's live count once, drops the owner's loot,
// and 5 s later hides the body so the owner can move it and bring it back (EnableAI(true)). Added by the owner at
// run time, never placed in a scene; the owner sets AISpawner, Pool and, for bosses, Boss right after adding it.
// Owner is vSpawnerSettings (vObjectPooling) or vZonePosition (vObjectPoolingZone); loot and the destroy switch are
// always the spawner's.
template <typename Owner>
class vObjectPoolingFamily : public engine::Behaviour {
public:
    bool Boss = false;
    bool onDeadAI = false;  // dead (or collected) and free for reuse
    engine::Ref<Owner> AISpawner;
    engine::Ref<engine::Transform> Pool;

    void OnDead();
    // False deactivates the object; true brings a dead AI character back to life where the owner moved it.
    void EnableAI(bool Enable);
    // The hide-the-body routine started at death: 5 s, then hidden (or destroyed with DestroyGameObject).
    engine::Routine DisableAIOnDead();
    void DesactivateItem();  // spelling fixed by design
    void SpawnLoot(engine::Ref<engine::GameObject> deadObject);

    // Whether the hide routine of the last death is still waiting.
    [[nodiscard]] bool IsHiding() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The wave whose boss this is; only the spawner's objects have one.
    [[nodiscard]] virtual int GetBossWave() const { return 0; }

private:
    [[nodiscard]] vSpawnerSettings* FindSpawner() const;
    void LowerOwnerCount() const;
    void OnBossDeath() const;
    void KillAllOfWave(const vSpawnerSettings& owner) const;
    void PrepareAI() const;
    void HookItem();
    void ReviveAI() const;

    engine::RoutineHandle hideRoutine_;
    engine::Ref<ItemCollection> collection_;
    std::uint64_t pickUpListener_ = 0;
};
