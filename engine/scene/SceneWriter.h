#pragma once

#include "engine/core/Value.h"

namespace engine {

// Writes the objects of a loaded scene back out in the scene file format (JsonDocument::Write makes the text),
// for tools and to check that what loads is what was meant.
//
// Each object gets its name, tag, layer (as a number), active flag, local transform (rotation as four numbers),
// components (type, enabled flag of behaviours, every registered field) and children. Ids are numbered in write
// order. References to written objects become {"ref": id}, to template roots {"template": name}, to anything
// else the object's name (an asset). Template instances are written out in full, since objects do not remember
// the template they were made from; components of unregistered classes are left out.
class SceneWriter final {
public:
    [[nodiscard]] static Value WriteScene(int sceneHandle);
};

}  // namespace engine
