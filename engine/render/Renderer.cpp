/*
 * Handles a renderer's material slots and its world box. Reading through material() or materials()
 * swaps a private copy into the slot, while the shared getter and the setters leave materials
 * uncopied.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeTable.h"
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

Ref<Material> Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? Ref<Material>() : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    if (sharedMaterials.empty()) {
        sharedMaterials.push_back(material);
        return;
    }
    sharedMaterials.front() = material;
}

Ref<Material> Renderer::material() {
    if (sharedMaterials.empty()) {
        return {};
    }
    return GetOrMakeInstance(0);
}

std::vector<Ref<Material>> Renderer::materials() {
    for (std::size_t i = 0; i < sharedMaterials.size(); ++i) {
        // The result can be dropped because the call writes the copy into sharedMaterials itself.
        GetOrMakeInstance(i);
    }
    return sharedMaterials;
}

Bounds Renderer::bounds() const {
    Matrix4x4 toWorld = GetTransform().GetLocalToWorldMatrix();
    Vector3 low = localBounds.min();
    Vector3 high = localBounds.max();
    // Starts as a zero-size box on the first corner, so the world origin is not drawn in by
    // mistake.
    Bounds world(toWorld.MultiplyPoint3x4(low), Vector3::zero);
    // The bits of corner pick low or high per axis: 5 is binary 101, giving high.x, low.y, high.z.
    for (int corner = 1; corner < 8; ++corner) {
        Vector3 point{(corner & 1) != 0 ? high.x : low.x, (corner & 2) != 0 ? high.y : low.y,
                      (corner & 4) != 0 ? high.z : low.z};
        world.Encapsulate(toWorld.MultiplyPoint3x4(point));
    }
    return world;
}

Ref<Material> Renderer::GetOrMakeInstance(std::size_t index) {
    Ref<Material> current = sharedMaterials[index];
    Material* source = current.Resolve();
    // An empty slot, or one whose material is gone, stays as it is.
    if (source == nullptr) {
        return {};
    }
    // A copy made earlier is recognised here, so repeated reads return the same material.
    if (std::find(instances_.begin(), instances_.end(), current) != instances_.end()) {
        return current;
    }
    Ref<Material> copy(Material::CreateCopy(*source, source->GetName() + " (Instance)"));
    instances_.push_back(copy);
    sharedMaterials[index] = copy;
    return copy;
}

void Renderer::Describe(TypeTable<Renderer>& table) {
    table.Field("sharedMaterials", &Renderer::sharedMaterials);
    table.Field("localBounds", &Renderer::localBounds);
}

}  // namespace engine
