#include "graphs/GraphAxes.h"

namespace tolmera {

void DrawGraphAxes(platform::Picture& picture, int16_t sx, int16_t sy, int16_t xc, int16_t yc,
                   int16_t colour) {
    // Plain int arithmetic: 16-bit inputs cannot overflow it.
    const int x = xc;
    const int y = yc;
    const int left = x - 8 * sx;
    const int right = x + 8 * sx;
    const int top = y - 5 * sy;
    const int bottom = y + 5 * sy;
    auto line = [&](int x1, int y1, int x2, int y2) { picture.Line(x1, y1, x2, y2, colour); };

    picture.SetAutoRedraw(true);
    line(left - 8, y, right + 8, y);
    if (sy != 0)
        line(x, top - 5, x, bottom + 5);

    if (sy == 0) {
        for (int px = left; px <= right; px += 8)
            line(px, y - 4, px, y + 4);
    } else {
        for (int px = left; px <= right; px += 8)
            line(px, y - 2, px, y + 2);
        for (int py = top; py <= bottom; py += 5)
            line(x - 2, py, x + 2, py);
    }

    if (sy > 0) {
        // The letter y beside the top of the y axis.
        line(x + 6, top - 6, x + 10, top - 4);
        line(x + 14, top - 6, x + 10, top - 4);
        line(x + 10, top - 4, x + 10, top - 2);
        // The letter x below the right end of the x axis.
        line(right + 8, y + 6, right + 17, y + 10);
        line(right + 17, y + 6, right + 8, y + 10);
        // Arrowheads at both ends of the y axis.
        line(x - 3, top - 2, x, top - 8);
        line(x + 3, top - 2, x, top - 8);
        line(x - 3, bottom + 2, x, bottom + 8);
        line(x + 3, bottom + 2, x, bottom + 8);
    }

    // Arrowheads at both ends of the x axis.
    line(left - 10, y, left - 4, y - 3);
    line(left - 10, y, left - 4, y + 3);
    line(right + 10, y, right + 4, y - 3);
    line(right + 10, y, right + 4, y + 3);
    picture.SetAutoRedraw(false);
}

} // namespace tolmera
