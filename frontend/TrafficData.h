#pragma once

#include "engine/core/Behaviour.h"

// A marker the scene data attaches to traffic objects; it has no behaviour of its own.
class TrafficData final : public engine::Behaviour {};
