#pragma once
// The sixteen-colour palette that drawing, text and background colours are chosen from by index.

#include <QColor>

namespace platform {

inline constexpr int kPaletteSize = 16;

// The colour of a palette index; nullopt-like invalid QColor for an index outside 0..15.
QColor palette_colour(int index);

}  // namespace platform
