#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the add-on's vehicle components. Needs the add-on core and the controller chain registered first
// (the riders are add-on behaviours, the vehicle assistant's health is the add-on health layer).
void RegisterAddonVehicleTypes(engine::TypeRegistry& registry);
