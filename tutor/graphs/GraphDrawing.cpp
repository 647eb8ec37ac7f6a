/*
 * Draws one graph in a fixed order, clearing first, then axes, then the plotted equation, and
 * returns the parsed values.
 */
#include "graphs/GraphDrawing.h"

#include "graphs/GraphAxes.h"
#include "graphs/GraphEquation.h"

namespace tolmera {

GraphEquation DrawEquationGraph(platform::Picture& picture, const std::string& graphicLine) {
    picture.SetAutoRedraw(true);
    picture.Cls();
    DrawGraphAxes(picture, GraphUnitsEachWay, GraphUnitsEachWay, GraphOriginX, GraphOriginY,
                  GraphAxesColour);
    // Off and on again brings the axes onto the screen before the slower shading.
    picture.SetAutoRedraw(false);
    // DrawGraphAxes leaves persistent drawing off, so it must be on again before the line is
    // plotted.
    picture.SetAutoRedraw(true);

    // A local copy, because ParseGraphEquation cuts its text down as it reads.
    std::string text = graphicLine + " ";
    GraphEquation e;
    ParseGraphEquation(text, e.m, e.b, e.sign, e.failed, e.relation);
    if (e.failed == 0)
        PlotGraphEquation(picture, e.m, GraphUnitsEachWay, GraphUnitsEachWay, GraphOriginX,
                          GraphOriginY, e.b, e.sign, e.relation, GraphLineColour);
    return e;
}

} // namespace tolmera
