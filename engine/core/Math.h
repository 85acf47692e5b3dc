#pragma once

// Everything in the engine's maths layer, for files that use most of it.
#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Color32.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Mathf.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/RandomStream.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
