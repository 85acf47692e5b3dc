#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <vector>

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
}  // namespace engine

// What a character's looks can be changed with: its body mesh, the skins for it, its hairs and helmets. Data only;
// the menus read it.
class CharacterModification final : public engine::Behaviour {
public:
    engine::Ref<engine::MeshRenderer> _BodyMesh;
    std::vector<engine::Ref<engine::Material>> _Material;
    std::vector<engine::Ref<engine::GameObject>> _Hairs;
    std::vector<engine::Ref<engine::GameObject>> _Helmets;

    static void Describe(engine::TypeTable<CharacterModification>& table);
};
