#pragma once

#include "packages/thirdperson/DamageRecord.h"

namespace engine {
class GameObject;
}

// Hands `damage` to whatever takes health on `target`: the nearest health controller on it or above it. Fills in
// the receiver. Returns false when nothing there can be hurt.
bool DeliverDamage(engine::GameObject& target, DamageRecord damage);
