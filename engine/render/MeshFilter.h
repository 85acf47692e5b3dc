#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

template <typename T>
class TypeTable;

// Holds the mesh the object's MeshRenderer draws. `sharedMesh` is an asset many objects may show; GetMesh()
// gives this object a mesh of its own (made on first use, a copy of the shared one when there is one), owned
// by the filter and gone with it.
class MeshFilter final : public Component {
public:
    Ref<Mesh> sharedMesh;

    // The object's own mesh; from then on it is also what sharedMesh names.
    [[nodiscard]] Mesh& GetMesh();
    // What the renderer draws: the own mesh, else the shared one, else nullptr.
    [[nodiscard]] const Mesh* GetDrawnMesh() const;

    static void Describe(TypeTable<MeshFilter>& table);

private:
    std::unique_ptr<Mesh> ownMesh_;
};

}  // namespace engine
