#pragma once

#include "addon/abilities/qvSpring.h"

// The grappling hook rope's spring: the same damped spring as the grappling rope's.
using qvHookSpring = qvSpring;
