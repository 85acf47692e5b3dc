#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace engine {

class Transform;
template <typename T>
class TypeTable;

// Draws a mesh bent by a skeleton (the hero's body, animals). The bones are optional: headless runs never
// deform anything, and the window only needs them to pose the mesh.
class SkinnedMeshRenderer final : public Renderer {
public:
    std::string sharedMesh;             // the mesh's name; the window finds the mesh by it
    std::vector<Ref<Transform>> bones;  // in the mesh's bone order
    Ref<Transform> rootBone;
    bool updateWhenOffscreen = false;

    static void Describe(TypeTable<SkinnedMeshRenderer>& table);
};

}  // namespace engine
