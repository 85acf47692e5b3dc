#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the component classes of services/: the ad wrapper, analytics, purchases and the rewarded panel.
void RegisterServicesTypes(engine::TypeRegistry& registry);
