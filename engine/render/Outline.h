#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {

template <typename T>
class TypeTable;

// The highlight drawn around a target (the car or enemy the hero focuses). It shows while the component is
// enabled; the game switches it on and off with SetEnabled.
class Outline final : public Behaviour {
public:
    // Values as scene data stores them.
    enum class Mode {
        OutlineAll = 0,
        OutlineVisible = 1,
        OutlineHidden = 2,
        OutlineAndSilhouette = 3,
        SilhouetteOnly = 4
    };

    Mode OutlineMode = Mode::OutlineAll;
    Color OutlineColor = Color::white;
    float OutlineWidth = 2.0f;  // pixels, 0..10

    static void Describe(TypeTable<Outline>& table);
};

}  // namespace engine
