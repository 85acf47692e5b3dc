#pragma once

#include "engine/core/Behaviour.h"

// A marker the scene data attaches to gun pick-ups; it has no behaviour of its own.
class EquipGun final : public engine::Behaviour {};
