/*
 * Builds the water volumes and the surface target for the swimming tests and plays the stick for a
 * set time.
 */
#include "tests/addon/abilities/SwimmingRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider.h"

using namespace engine;

GameObject& SwimmingRig::MakeWater(Vector3 center, float surface, float halfSize, int layer, const char* tag) {
    GameObject& water = GameObject::Create("Water");
    water.SetLayer(layer);
    water.SetTag(tag);
    // Only x and z of the centre are used; the height comes from the surface.
    water.GetTransform().SetPosition(Vector3(center.x, surface, center.z));
    BoxCollider& box = water.AddComponent<BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize(Vector3(halfSize * 2.0f, surface, halfSize * 2.0f));
    // The box hangs below its origin. With a surface of 3 the object is at y = 3, the box is 3
    // high and its centre is 1.5 lower, so it fills y = 0 to 3.
    box.SetCenter(Vector3(0.0f, -surface * 0.5f, 0.0f));
    return water;
}

Transform& SwimmingRig::MakeSurfaceTarget(GameObject& hero) {
    GameObject& target = GameObject::Create("SurfaceTarget");
    target.GetTransform().SetParent(&hero.GetTransform(), false);
    target.GetTransform().SetLocalPosition(Vector3(0.0f, 1.7f, 0.0f));
    return target.GetTransform();
}

void SwimmingRig::HoldAxes(float horizontal, float vertical, double seconds) {
    InputDriver::SetAxis("Horizontal", horizontal);
    InputDriver::SetAxis("Vertical", vertical);
    RunFor(seconds);
    // An axis left set would go on steering the hero in later runs.
    InputDriver::ClearAxis("Horizontal");
    InputDriver::ClearAxis("Vertical");
}
