/*
 * Carries a bottle's death from its health controller to the shooting mode. Start keeps the mode's
 * instance and subscribes to onDead, and that event runs DestroyBottle, which has the mode play
 * the effects and count the bottle before the object goes.
 */
#include "gameplay/Bottle.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/BottleShootingGameManager.h"
#include "packages/thirdperson/vHealthController.h"

using namespace engine;

void Bottle::Start() {
    gameManager = BottleShootingGameManager::Instance;
    if (vHealthController* health = GetGameObject().GetComponent<vHealthController>()) {
        health->onDead.Subscribe(*this, &Bottle::OnHealthEmpty);
    }
}

void Bottle::DestroyBottle() {
    if (BottleShootingGameManager* manager = gameManager.Resolve()) {
        const Transform& pose = GetTransform();
        manager->TriggerBottleDestructionEffects(pose.GetPosition(), pose.GetRotation());
        manager->OnBottleDestroyed(Ref<Bottle>(this));
        Debug::Log("destroy edddddddddddddddddddddd");
    }
    // Outside the manager check, so a bottle without a mode still goes, only uncounted.
    Object::Destroy(Ref<Object>(&GetGameObject()));
}

void Bottle::OnHealthEmpty(Ref<GameObject> /*dying*/) {
    DestroyBottle();
}

void Bottle::Describe(TypeTable<Bottle>& table) {
    table.Field("gameManager", &Bottle::gameManager);
    table.Operation("DestroyBottle", &Bottle::DestroyBottle);
}
