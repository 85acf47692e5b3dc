#pragma once

#include "packages/thirdperson/MovementSpeed.h"

// Helpers of the add-on around the package motor's records.
class qvThirdPersonMotorExtension {
public:
    // A new movement-speed record with the source's smoothing, rotation speed, walk-by-default and
    // rotate-with-camera flags and its four speeds. Independent of the source afterwards.
    [[nodiscard]] static MovementSpeed DeepCopyMovementSpeed(const MovementSpeed& source);
};
