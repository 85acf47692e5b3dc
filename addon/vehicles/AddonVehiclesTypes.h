#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the add-on vehicle component classes.
void RegisterAddonVehiclesTypes(engine::TypeRegistry& registry);
