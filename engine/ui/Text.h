/*
 * Adds a string and its type settings to Graphic as plain public fields, which Describe exposes by
 * name; no layout or drawing happens here.
 */
#pragma once

#include "engine/ui/FontStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace engine {

// A label on a canvas: counters, messages, names.
class Text final : public Graphic {
public:
    Text();

    std::string text;
    std::string font = "Arial";
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool supportRichText = true;

    // Describe registers this, so scene data can bind to it by name.
    void SetText(std::string value) { text = std::move(value); }

    static void Describe(TypeTable<Text>& table);
};

}  // namespace engine
