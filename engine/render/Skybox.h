#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Material;
template <typename T>
class TypeTable;

// A camera's own sky, drawn instead of RenderSettings' skybox by the camera on the same object.
class Skybox final : public Behaviour {
public:
    Ref<Material> material;

    static void Describe(TypeTable<Skybox>& table);
};

}  // namespace engine
