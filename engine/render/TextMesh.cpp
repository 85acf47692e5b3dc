/*
 * Names the text's plain fields so scene data can set them; there is no other behaviour here.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/TypeTable.h"

namespace engine {

void TextMesh::Describe(TypeTable<TextMesh>& table) {
    table.Field("text", &TextMesh::text);
    table.Field("color", &TextMesh::color);
    table.Field("fontSize", &TextMesh::fontSize);
    table.Field("characterSize", &TextMesh::characterSize);
}

}  // namespace engine
