#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

namespace engine {
class AnimationClip;
class Animator;
class AudioClip;
class AudioSource;
class Camera;
class GameObject;
}  // namespace engine

// The keyboard stone power: key P drops a stone from above onto what the crosshair points at. A stone falls
// onto the aimed point a moment later; every vehicle or pedestrian within a meter of it is crushed and a stone is
// left in its place for a while. Lives on the hero beside its controller.
class PowerStonePunch final : public engine::Behaviour {
public:
    static constexpr float kImpactRadius = 1.0f;   // meters around the aimed point
    static constexpr float kFallRate = 5.0f;       // fraction of the remaining fall per second
    static constexpr float kLandDistance = 0.05f;  // meters: closer than this the stone has landed

    engine::Ref<engine::GameObject> fallingStonePrefab;
    engine::Ref<engine::GameObject> leftStonePrefab;
    engine::Ref<engine::GameObject> impactEffectPrefab;  // may be empty
    engine::Ref<engine::AudioClip> punchSound;           // may be empty
    engine::Ref<engine::AudioClip> hitSound;             // may be empty
    engine::Ref<engine::AnimationClip> punchAnimation;   // may be empty; its name is the state played
    float stoneFallDelay = 1.0f;                         // seconds from the punch to the stone
    float stoneHeightAboveTarget = 10.0f;                // meters
    float impactEffectDestroyDelay = 2.0f;               // seconds
    float stoneDestroyDelay = 5.0f;                      // seconds a left stone stays
    float punchForce = 1000.0f;                          // scene data only
    float raycastDistance = 100.0f;                      // scene data only: the aim uses the hero's maxLockDistance
    engine::Ref<engine::AudioSource> audioSource;        // bound at start
    engine::Ref<engine::Animator> animator;              // bound at start
    engine::Ref<engine::Camera> playerCamera;            // the main camera at start
    engine::Vector3 targetPosition;                      // the point of the last punch

    void ExecutePunch(engine::Ref<engine::GameObject> selected);
    void SpawnStone();
    engine::Routine HandleStoneImpact(engine::Ref<engine::GameObject> stone, engine::Vector3 target);

    static void Describe(engine::TypeTable<PowerStonePunch>& table);

protected:
    void Start() override;
    void Update() override;

private:
    void CrushAt(engine::Vector3 target);
};
