/*
 * Answers name and tag questions by hashing the asked text and comparing hashes; a hash of zero
 * never matches.
 */
#include "engine/anim/AnimatorStateInfo.h"

#include "engine/anim/AnimatorHash.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    int hash = AnimatorHash(name);
    return hash != 0 && (hash == fullPathHash || hash == shortNameHash);
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return tagHash != 0 && AnimatorHash(tag) == tagHash;
}

}  // namespace engine
