#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

class BottleShootingGameManager;

namespace engine {
class GameObject;
}

// A bottle of the shooting range: reports its own destruction to the mode and goes. Lives on each bottle
// template. A health controller on the bottle calls DestroyBottle when a shot empties it, which happens once.
class Bottle final : public engine::Behaviour {
public:
    engine::Ref<BottleShootingGameManager> gameManager;

    void DestroyBottle();

    static void Describe(engine::TypeTable<Bottle>& table);

protected:
    void Start() override;

private:
    void OnHealthEmpty(engine::Ref<engine::GameObject> dying);
};
