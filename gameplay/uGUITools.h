#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

// A marker of UI helper objects in the scene; no fields and no behaviour.
class uGUITools final : public engine::Behaviour {
public:
    static void Describe(engine::TypeTable<uGUITools>& table);
};
