#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Value.h"

#include <string_view>
#include <vector>

namespace engine {

class DataFileReader;

// Reads an animation data item's "events": [{"time": normalized 0..1, "function": "Name", "argument": int |
// float | string | bool}], reporting bad entries through `reader` under `item`.
[[nodiscard]] std::vector<AnimationEvent> ReadAnimationEvents(DataFileReader& reader, const Value& object,
                                                              std::string_view item);

}  // namespace engine
