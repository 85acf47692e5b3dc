/*
 * Looks up the GUI label store on the current engine at each call.
 */
#include "engine/ui/GuiSystem.h"

#include "engine/core/Engine.h"

#include <memory>

namespace engine {

GuiSystem& GuiSystem::Get() {
    return Engine::Current().GetOrAddSystem<GuiSystem>();
}

}  // namespace engine
