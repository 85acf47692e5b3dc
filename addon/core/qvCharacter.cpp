/*
 * Registers the add-on's character type on top of vCharacter, with no entries of its own.
 */
#include "addon/core/qvCharacter.h"

using namespace engine;

void qvCharacter::Describe(TypeTable<qvCharacter>& table) {
    table.Base<vCharacter>();
}
