/*
 * Schedules the object's removal once, at start, so changing delay afterwards has no effect; a
 * negative delay counts as zero.
 */
#include "packages/thirdperson/DestroyAfterTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

using namespace engine;

void DestroyAfterTime::Start() {
    Object::Destroy(Ref<Object>(&GetGameObject()), Mathf::Max(0.0f, delay));
}

void DestroyAfterTime::Describe(TypeTable<DestroyAfterTime>& table) {
    table.Field("delay", &DestroyAfterTime::delay);
}
