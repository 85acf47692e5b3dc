#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Material;
template <typename T>
class TypeTable;

// What makes an object visible: its materials and the box it fills. The base of the mesh, skinned mesh, line
// and trail renderers; the window draws what is enabled on active objects.
//
// The shared materials are the assets themselves, so changing one changes every renderer that uses it. The
// material() and materials() getters give this renderer its own copies instead: on first access each shared
// material is copied (named "<name> (Instance)") and the copy takes its place in sharedMaterials. The copies
// belong to the asset store and live until the engine shuts down.
class Renderer : public Behaviour {
public:
    std::vector<Ref<Material>> sharedMaterials;
    // The mesh's box in the object's own space (meters); a unit cube until scene data gives the mesh's.
    Bounds localBounds{Vector3::zero, Vector3::one};

    // The first shared material; empty when there is none.
    [[nodiscard]] Ref<Material> sharedMaterial() const;
    // Replaces the first shared material (adds one when there is none).
    void SetSharedMaterial(Ref<Material> material);

    // This renderer's own copy of its first material, made on first access; empty when there is none.
    [[nodiscard]] Ref<Material> material();
    // The same as SetSharedMaterial: the given material is used as it is, not copied.
    void SetMaterial(Ref<Material> material) { SetSharedMaterial(material); }
    // Own copies of every material, made on first access.
    [[nodiscard]] std::vector<Ref<Material>> materials();
    void SetMaterials(std::vector<Ref<Material>> materials) { sharedMaterials = std::move(materials); }

    // localBounds carried into world space: the box around its eight corners after the object's position,
    // rotation and scale.
    [[nodiscard]] Bounds bounds() const;

    static void Describe(TypeTable<Renderer>& table);

protected:
    Renderer() = default;

private:
    Ref<Material> GetOrMakeInstance(std::size_t index);

    std::vector<Ref<Material>> instances_;  // copies this renderer made, so a copy is never copied again
};

}  // namespace engine
