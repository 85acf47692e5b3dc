#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

#include <string>

namespace engine {

template <typename T>
class TypeTable;

// Text floating in the world (damage numbers over enemies). Plain data: the window draws it facing
// wherever the object faces.
class TextMesh final : public Component {
public:
    std::string text;
    Color color = Color::white;
    int fontSize = 0;            // 0 uses the font's own size
    float characterSize = 1.0f;  // meters per font unit

    static void Describe(TypeTable<TextMesh>& table);
};

}  // namespace engine
