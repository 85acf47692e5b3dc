#pragma once

#include "engine/render/Renderer.h"

namespace engine {

template <typename T>
class TypeTable;

// Draws the object's mesh with its materials. Everything it knows is in Renderer.
class MeshRenderer final : public Renderer {
public:
    static void Describe(TypeTable<MeshRenderer>& table);
};

}  // namespace engine
