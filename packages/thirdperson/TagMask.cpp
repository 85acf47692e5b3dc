/*
 * Exact, case-sensitive match by linear search; an empty list contains nothing.
 */
#include "packages/thirdperson/TagMask.h"

#include <algorithm>

bool TagMask::Contains(std::string_view tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}
