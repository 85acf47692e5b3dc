#pragma once

#include "engine/core/TypeTable.h"
#include "packages/thirdperson/vCharacter.h"

// The add-on's character layer. Adds nothing yet; it is the seam where the add-on's character rules go, so
// every package layer above it inherits them.
class qvCharacter : public vCharacter {
public:
    static void Describe(engine::TypeTable<qvCharacter>& table);
};
