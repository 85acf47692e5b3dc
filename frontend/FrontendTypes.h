#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the component classes of frontend/: the splash, the main menu, the loading bar, the small UI
// behaviours and the video player.
void RegisterFrontendTypes(engine::TypeRegistry& registry);
