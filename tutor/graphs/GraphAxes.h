#pragma once
// The axes of an equation graph: an x axis and, unless the graph is a number line, a y axis,
// with tick marks, arrowheads and the letters x and y drawn as short lines.

#include "platform/Picture.h"

#include <cstdint>

namespace tolmera {

// Draws the axes around the picture point (xc, yc), sx graph units to each side along x and
// sy along y, in a palette colour. One graph unit is 8 picture units across and 5 down.
// With sy = 0 only the x axis is drawn, as a number line with taller ticks.
// Leaves the picture's persistent drawing switched off.
void DrawGraphAxes(platform::Picture& picture, int16_t sx, int16_t sy, int16_t xc, int16_t yc,
                   int16_t colour);

} // namespace tolmera
