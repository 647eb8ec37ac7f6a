#pragma once
// The 16-colour palette (1 is dark blue 0,0,128; 12 is bright red 255,0,0).

#include <QColor>

namespace platform {

QColor PaletteColour(int number);

} // namespace platform
