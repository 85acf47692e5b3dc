#include "hero/FootCollider.h"

using namespace engine;

void FootCollider::EnableThis(float /*time*/) {
    // Open question until the limb attacks land: the hit routine that waits `time` and pushes the struck body.
    isActive = false;
}

void FootCollider::Describe(TypeTable<FootCollider>& table) {
    table.Field("kickForce", &FootCollider::kickForce);
    table.Field("isActive", &FootCollider::isActive);
    table.Operation("EnableThis", &FootCollider::EnableThis);
}
