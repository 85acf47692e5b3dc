#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

#include <string>

namespace engine {

template <typename T>
class TypeTable;

// The glare around a bright light (vehicle lights fade theirs in and out through brightness).
class LensFlare final : public Behaviour {
public:
    float brightness = 1.0f;
    Color color = Color::white;
    float fadeSpeed = 3.0f;  // how fast the window fades the flare when it becomes hidden or visible
    std::string flare;       // the flare picture set, by name

    static void Describe(TypeTable<LensFlare>& table);
};

}  // namespace engine
