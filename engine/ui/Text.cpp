#include "engine/ui/Text.h"

namespace engine {

// Dark grey rather than the white of other graphics, so a new label reads on the default light panel.
Text::Text() {
    color = Color(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f);
}

void Text::Describe(TypeTable<Text>& table) {
    table.Base<Graphic>();
    table.Field("text", &Text::text);
    table.Field("font", &Text::font);
    table.Field("fontSize", &Text::fontSize);
    table.Field("fontStyle", &Text::fontStyle);
    table.Field("alignment", &Text::alignment);
    table.Field("lineSpacing", &Text::lineSpacing);
    table.Field("supportRichText", &Text::supportRichText);
    table.Operation("SetText", &Text::SetText);
}

}  // namespace engine
