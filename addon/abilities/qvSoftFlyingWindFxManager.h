#pragma once

#include "addon/core/qvBehaviour.h"
#include "addon/core/qvFloatMinMax.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <cstdint>

namespace engine {
class GameObject;
}
class qvParticleEmitter;
class qvSoftFlying;
class vHealthController;

// The wind streaming past a flying hero: its particles come faster and thicker with the flight speed and stop
// when the hero is not flying. Lives on an effect object below the hero; it goes when the hero dies.
class qvSoftFlyingWindFxManager : public qvBehaviour {
public:
    qvFloatMinMax speed{10.0f, 30.0f, 0.0f};       // particle start speed, meters per second, from still to top speed
    qvFloatMinMax emission{0.0f, 50.0f, 0.0f};     // particles per second (or per burst)
    engine::Ref<qvParticleEmitter> windFxEmitter;  // found among the children at creation
    engine::Ref<qvSoftFlying> softFlying;          // found among the parents at start
    engine::Ref<vHealthController> healthController;

    // The hero died: the wind stops and the effect object goes.
    virtual void OnDead(engine::Ref<engine::GameObject> character);

    static void Describe(engine::TypeTable<qvSoftFlyingWindFxManager>& table);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Emit(float value);
    void Unsubscribe();

    std::uint64_t deathSubscription_ = 0;
};
