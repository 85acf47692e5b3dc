#pragma once

// The lock-on registry's enumerations, shared by the registry, its targets and their indicators. Each class
// names its own under the design's nested names (qvTarget::TargetType, qvTargetManager::TargetDirection, ...).

// Which registry list a target is in; enemies are selectable and show damage.
enum class LockOnTargetType { Enemy = 0, NoneEnemy = 1 };

// Where a target lies from the camera: on screen (Front), behind, or off to a side.
enum class LockOnTargetDirection { Front = 0, Back = 1, Left = 2, Right = 3, All = 4 };

// The registry's line-of-sight policy: each target's own flag (None), never tested (Ignore), always tested
// (Obscure).
enum class LockOnObscuredMode { None = 0, Ignore = 1, Obscure = 2 };

// The three parts of a target's on-screen indicator.
enum class LockOnIndicatorType { Selected = 0, OnScreen = 1, OffScreen = 2 };
