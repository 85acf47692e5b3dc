/*
 * Pins a foam emitter to the water under a boat each frame and sets the angle its new particles
 * start with.
 */
#include "world/BoatFoamGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

[[nodiscard]] Vector3 Flattened(Vector3 direction) {
    direction.y = 0.0f;
    return direction.magnitude() > 0.00001f ? direction.normalized() : Vector3::zero;
}

}  // namespace

void BoatFoamGenerator::Start() {
    if (!ps.IsValid()) {
        ps = Ref<ParticleSystem>(GetGameObject().GetComponent<ParticleSystem>());
    }
    // Read once, before Update first moves the emitter; afterwards the local position no longer
    // tells the mounting point.
    _offset = GetTransform().GetLocalPosition();
}

void BoatFoamGenerator::Update() {
    const Transform* boat = boatTransform.Resolve();
    if (boat == nullptr) {
        return;
    }
    const Vector3 place = boat->TransformPoint(_offset);
    GetTransform().SetPosition(Vector3(place.x, waterLevel, place.z));
    const Vector3 heading = Flattened(boat->GetForward());
    // A boat pointing straight up or down has no flat heading, so the angle falls back to 0.
    const float degrees = heading == Vector3::zero ? 0.0f : Vector3::Angle(heading, Vector3::forward);
    if (ParticleSystem* foam = ps.Resolve()) {
        // startRotation takes radians: 90 degrees becomes about 1.571.
        foam->main().startRotation = degrees * Mathf::Deg2Rad;
    }
}

void BoatFoamGenerator::Describe(TypeTable<BoatFoamGenerator>& table) {
    table.Field("boatTransform", &BoatFoamGenerator::boatTransform);
    table.Field("ps", &BoatFoamGenerator::ps);
    table.Field("waterLevel", &BoatFoamGenerator::waterLevel);
}
