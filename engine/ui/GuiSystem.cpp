#include "engine/ui/GuiSystem.h"

#include "engine/core/Engine.h"

#include <memory>

namespace engine {

GuiSystem& GuiSystem::Get() {
    Engine& engine = Engine::Current();
    if (GuiSystem* system = engine.GetSystem<GuiSystem>()) {
        return *system;
    }
    return engine.AddSystem(std::make_unique<GuiSystem>());
}

}  // namespace engine
