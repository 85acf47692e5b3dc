#include "engine/ui/GraphicRaycaster.h"

namespace engine {

void GraphicRaycaster::Describe(TypeTable<GraphicRaycaster>& /*table*/) {}

}  // namespace engine
