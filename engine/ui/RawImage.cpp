/*
 * Registers the texture name and uvRect on top of Graphic's own entries.
 */
#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::Describe(TypeTable<RawImage>& table) {
    table.Base<Graphic>();
    table.Field("texture", &RawImage::texture);
    table.Field("uvRect", &RawImage::uvRect);
}

}  // namespace engine
