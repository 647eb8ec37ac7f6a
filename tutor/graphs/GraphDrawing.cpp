#include "graphs/GraphDrawing.h"

#include "graphs/GraphAxes.h"
#include "graphs/GraphEquation.h"

#include <cstdint>

namespace tolmera {

void DrawEquationGraph(platform::Picture& picture, const std::string& graphicLine) {
    picture.SetAutoRedraw(true);
    picture.Cls();
    DrawGraphAxes(picture, 6, 6, 75, 95, 1);
    // Off and on again brings the axes onto the screen before the slower shading.
    picture.SetAutoRedraw(false);
    picture.SetAutoRedraw(true);

    std::string text = graphicLine + " ";
    double m = 0;
    double b = 0;
    std::string sign;
    int16_t failed = 0;
    int16_t relation = RelationNone;
    ParseGraphEquation(text, m, b, sign, failed, relation);
    if (failed == 0)
        PlotGraphEquation(picture, m, 6, 6, 75, 95, b, sign, relation, 12);
}

} // namespace tolmera
