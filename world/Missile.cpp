/*
 * Flies an object straight ahead and tests each step against a list of enemies before taking it.
 * On a hit it spawns the text and effect at the enemy and requests its own removal; otherwise it
 * moves. Its age on the fixed clock ends the flight in any case.
 */
#include "world/Missile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ray.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "world/CharacterControl.h"
#include "world/Enemy.h"
#include "world/Hit.h"

#include <fmt/format.h>

using namespace engine;

namespace {

const Vector3 kReportLift(0.0f, 1.6f, 0.0f);
const Vector3 kEffectLift(0.0f, 1.5f, 0.0f);
constexpr float kEffectForward = 2.0f;  // meters toward the camera

}  // namespace

void Missile::Start() {
    startTime = Time::fixedTime();
}

void Missile::Update() {
    const float step = speed * Time::deltaTime();
    // Testing the coming step before moving keeps a fast missile from jumping over a thin
    // collider: at speed 100 and 0.02 s the ray covers the full 2 meters.
    if (const Enemy* struck = FindStruckEnemy(step)) {
        Strike(*struck);
        Object::Destroy(Ref<Object>(&GetGameObject()));
    } else {
        Transform& self = GetTransform();
        self.SetPosition(self.GetPosition() + self.GetForward().normalized() * step);
    }
    if (Time::fixedTime() - startTime > lifespan) {
        Object::Destroy(Ref<Object>(&GetGameObject()));
    }
}

Enemy* Missile::FindStruckEnemy(float stepLength) const {
    const Transform& self = GetTransform();
    const Ray ray(self.GetPosition(), self.GetForward().normalized());
    Enemy* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const Ref<Enemy>& candidate : enemies) {
        Enemy* enemy = candidate.Resolve();
        const Collider* collider = enemy != nullptr ? enemy->FindCollider() : nullptr;
        // Enemies that are gone or have no collider are passed over, as are those beyond this
        // step's ray.
        if (collider == nullptr || !collider->Raycast(ray, stepLength)) {
            continue;
        }
        // Nearness is measured to the enemy's own position, not to the point where the ray meets
        // its collider.
        const float distance = Vector3::Distance(self.GetPosition(), enemy->GetTransform().GetPosition());
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = enemy;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Reads only the enemy's position; damage goes into the text and is not applied to the enemy here.
// Either template may be missing without stopping the other.
void Missile::Strike(const Enemy& enemy) {
    const Vector3 position = enemy.GetTransform().GetPosition();
    if (const Transform* report = hitReport.Resolve()) {
        GameObject& text = Instantiate(report->GetGameObject(), position + kReportLift, Quaternion::identity);
        text.SetActive(true);
        if (Hit* hit = text.GetComponent<Hit>()) {
            // The string is set on the new copy, whose own Update then passes it to its meshes.
            hit->text = fmt::format("{}", damage);
        }
    }
    if (const Transform* effect = particleHit.Resolve()) {
        GameObject& spark = Instantiate(effect->GetGameObject(), position + kEffectLift, Quaternion::identity);
        Transform& sparkTransform = spark.GetTransform();
        if (const Camera* camera = Camera::main()) {
            // The turn has to come before the shift below, which follows the effect's forward
            // axis: facing the camera first makes those 2 meters lead towards it. With no camera
            // the shift follows the unrotated forward axis.
            sparkTransform.LookAt(camera->GetTransform().GetPosition());
        }
        sparkTransform.SetPosition(sparkTransform.GetPosition() + sparkTransform.GetForward() * kEffectForward);
        spark.SetActive(true);
    }
}

void Missile::Describe(TypeTable<Missile>& table) {
    table.Field("enemies", &Missile::enemies);
    table.Field("speed", &Missile::speed);
    table.Field("damage", &Missile::damage);
    table.Field("lifespan", &Missile::lifespan);
    table.Field("hitReport", &Missile::hitReport);
    table.Field("particleHit", &Missile::particleHit);
    table.Field("abc", &Missile::abc);
}
