/*
 * Casts a line each fixed step from the projectile's last position to a little ahead of it, and
 * reacts once to water whose tag is not ignored.
 */
#include "addon/abilities/qvProjectileWaterSplash.h"

#include "addon/core/qvParticlePlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <optional>

using namespace engine;

void qvProjectileWaterSplash::Start() {
    const Transform& own = GetTransform();
    // Starting slightly behind lets the first cast also catch a surface right at the spawn point.
    previousPosition = own.GetPosition() - own.GetForward() * 0.1f;
}

void qvProjectileWaterSplash::FixedUpdate() {
    const Transform& own = GetTransform();
    Vector3 position = own.GetPosition();
    std::optional<RaycastHit> hit = Physics::Linecast(previousPosition, position + own.GetForward() * 0.5f,
                                                      waterLayerMask, QueryTriggerInteraction::Collide);
    // Stored before the early returns, so a miss or ignored water does not lengthen the next cast.
    previousPosition = position;
    const Collider* collider = hit ? hit->collider.Resolve() : nullptr;
    if (collider == nullptr) {
        return;
    }
    const std::string& tag = collider->GetGameObject().GetTag();
    if (std::find(ignoreTags.begin(), ignoreTags.end(), tag) != ignoreTags.end()) {
        return;
    }
    if (const GameObject* prefab = bulletWaterSplashFXPrefab.Resolve()) {
        GameObject& splash = Instantiate(*prefab, hit->point, Quaternion::identity);
        if (qvParticlePlayer* player = splash.GetComponent<qvParticlePlayer>()) {
            // Switched on before playing, so a template kept inactive still shows its splash.
            splash.SetActive(true);
            player->Play();
        }
    }
    onCastWaterCollider.Invoke(*hit);
    // Destroys this component, not its object, which limits a projectile to one splash. Listeners
    // have already run by then.
    Object::Destroy(Ref<Object>(this));
}

void qvProjectileWaterSplash::Describe(TypeTable<qvProjectileWaterSplash>& table) {
    table.Base<qvBehaviour>();
    table.Field("waterLayerMask", &qvProjectileWaterSplash::waterLayerMask);
    table.Field("ignoreTags", &qvProjectileWaterSplash::ignoreTags);
    table.Field("bulletWaterSplashFXPrefab", &qvProjectileWaterSplash::bulletWaterSplashFXPrefab);
}
