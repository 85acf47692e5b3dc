/*
 * Switches an object from the shared mesh to its own copy on the first GetMesh call; later calls
 * return that same copy.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeTable.h"

namespace engine {

Mesh& MeshFilter::GetMesh() {
    if (ownMesh_ == nullptr) {
        ownMesh_ = std::make_unique<Mesh>();
        if (const Mesh* shared = sharedMesh.Resolve()) {
            ownMesh_->CopyFrom(*shared);
        }
        ownMesh_->SetName(GetGameObject().GetName() + " (mesh)");
        // Must follow the copy, since Resolve would otherwise find the new, still empty mesh.
        sharedMesh = Ref<Mesh>(ownMesh_.get());
    }
    return *ownMesh_;
}

const Mesh* MeshFilter::GetDrawnMesh() const {
    if (ownMesh_ != nullptr) {
        return ownMesh_.get();
    }
    return sharedMesh.Resolve();
}

void MeshFilter::Describe(TypeTable<MeshFilter>& table) {
    table.Field("sharedMesh", &MeshFilter::sharedMesh);
}

}  // namespace engine
