/*
 * Keeps the last value written to an axis, whose name the Object base holds.
 */
#include "engine/input/VirtualAxis.h"

namespace engine {

VirtualAxis::VirtualAxis(std::string name) {
    SetName(std::move(name));
}

void VirtualAxis::Update(float value) {
    value_ = value;
}

std::string VirtualAxis::ToString() const {
    return "VirtualAxis(" + GetName() + ")";
}

}  // namespace engine
