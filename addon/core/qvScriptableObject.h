#pragma once

#include "engine/core/Object.h"

// The base of the add-on's data assets. `toolbarIndex` is the editor's display state; nothing reads it at
// run time.
class qvScriptableObject : public engine::Object {
public:
    int toolbarIndex = 0;

protected:
    qvScriptableObject() = default;
};
