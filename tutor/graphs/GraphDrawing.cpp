#include "graphs/GraphDrawing.h"

#include "graphs/GraphAxes.h"
#include "graphs/GraphEquation.h"

namespace tolmera {

GraphEquation DrawEquationGraph(platform::Picture& picture, const std::string& graphicLine) {
    picture.SetAutoRedraw(true);
    picture.Cls();
    DrawGraphAxes(picture, 6, 6, 75, 95, 1);
    // Off and on again brings the axes onto the screen before the slower shading.
    picture.SetAutoRedraw(false);
    picture.SetAutoRedraw(true);

    std::string text = graphicLine + " ";
    GraphEquation e;
    ParseGraphEquation(text, e.m, e.b, e.sign, e.failed, e.relation);
    if (e.failed == 0)
        PlotGraphEquation(picture, e.m, 6, 6, 75, 95, e.b, e.sign, e.relation, 12);
    return e;
}

} // namespace tolmera
