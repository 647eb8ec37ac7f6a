/*
 * Checks the wording of the text that describes a graph. A table pairs graphic lines with the
 * sentence expected for them. The test draws a line, takes the equation that DrawEquationGraph
 * returns and hands it to DescribeGraph, so a row fails if either the reading of the line or the
 * wording goes wrong.
 */
#include "graphs/GraphDescription.h"

#include "graphs/GraphDrawing.h"

#include "RecordingPicture.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* line;
    const char* description;
};

// The graphic lines as lessons write them, read as the panels read them, and what each graph
// is said to show.
const Case Cases[] = {
    {"GEXAMPLE y > 2X + 1", "graph of y > 2x + 1: dashed line, shaded above"},
    {"GDETAILS y >= 0.5X - 2", "graph of y >= 0.5x - 2: solid line, shaded above"},
    {"GDETAILS y <= -0.5X + 3", "graph of y <= -0.5x + 3: solid line, shaded below"},
    {"GDETAILS y = 1X - 2", "graph of y = x - 2: solid line"},
    {"GDETAILS y <= -X - 3", "graph of y <= -x - 3: solid line, shaded below"},
    {"GDETAILS y > 0X + 2", "graph of y > 2: dashed line, shaded above"},
    {"GDETAILS y < -1X", "graph of y < -x: dashed line, shaded below"},
    {"GDETAILS y = -999X + 4", "graph of x = 4: solid line"},
    {"GDETAILS y > -999X - 2", "graph of x > -2: dashed line, shaded right"},
    {"GDETAILS y <= -999X", "graph of x <= 0: solid line, shaded left"},
    {"GDETAILS y = 4", "graph: axes only"},
};

TEST(DescribeGraph, SaysWhatTheGraphOfEachLineShows) {
    for (const Case& c : Cases) {
        testsupport::RecordingPicture picture;
        // Drawing is just the way to get the equation here: the calls recorded by the picture are
        // not looked at.
        tolmera::GraphEquation equation = tolmera::DrawEquationGraph(picture, c.line);
        EXPECT_EQ(tolmera::DescribeGraph(equation), c.description) << c.line;
    }
}

} // namespace
