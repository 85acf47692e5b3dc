/*
 * Hands out one contact of a collision by index, returning a default ContactPoint when the range
 * check fails.
 */
#include "engine/physics/Collision.h"

#include "engine/core/Check.h"

namespace engine {

ContactPoint Collision::GetContact(int index) const {
    if (!Check(index >= 0 && index < GetContactCount(), "Collision.GetContact: index outside 0..contactCount-1")) {
        return {};
    }
    return contacts[static_cast<std::size_t>(index)];
}

}  // namespace engine
