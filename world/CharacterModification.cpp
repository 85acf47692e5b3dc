/*
 * Registers the character's look references, body mesh, materials, hairs and helmets, in the type
 * table under their member names; no per-frame work happens here.
 */
#include "world/CharacterModification.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

void CharacterModification::Describe(TypeTable<CharacterModification>& table) {
    table.Field("_BodyMesh", &CharacterModification::_BodyMesh);
    table.Field("_Material", &CharacterModification::_Material);
    table.Field("_Hairs", &CharacterModification::_Hairs);
    table.Field("_Helmets", &CharacterModification::_Helmets);
}
