/*
 * Names text styles whose values combine as bits: 1 | 2 gives 3, BoldAndItalic.
 */
#pragma once

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

}  // namespace engine
