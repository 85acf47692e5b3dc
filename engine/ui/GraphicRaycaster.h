#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

namespace engine {

// Marks a canvas as taking pointer input. Every screen-space canvas takes it unless it carries a disabled
// GraphicRaycaster, so disabling this component is how a canvas stops answering pointers while still drawn.
class GraphicRaycaster final : public Behaviour {
public:
    static void Describe(TypeTable<GraphicRaycaster>& table);
};

}  // namespace engine
