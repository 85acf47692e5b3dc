#include "addon/core/QIXVector.h"

#include <cmath>

using namespace engine;

Vector3 QIXVector::VerifyForce(const Vector3& force) {
    if (std::isnan(force.x + force.y + force.z)) {
        return Vector3::zero;
    }
    return force;
}
