/*
 * Checks what drawing a whole graphic line leaves on a recording picture: the axes first, then the
 * equation's line and its shading. The expected start comes from running DrawGraphAxes on a second
 * recorder, and the expected shading is worked out from the recorded line segment, so line and
 * shading are tested against each other. Further tests cover lines without a usable equation and
 * numbers too large for a double.
 */
#include "graphs/GraphDrawing.h"

#include "graphs/GraphAxes.h"

#include "RecordingPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using testsupport::PictureCall;
using testsupport::RecordingPicture;
using testsupport::Segment;

namespace {

// What the window's graph gets before any equation: cleared, axes, brought onto the screen.
std::vector<PictureCall> AxesPrologue() {
    // The axes are recorded by calling DrawGraphAxes itself, so a change to the axes needs no
    // change here. The arguments must match those DrawEquationGraph uses, or the comparisons fail.
    RecordingPicture axes;
    tolmera::DrawGraphAxes(axes, 6, 6, 75, 95, 1);
    std::vector<PictureCall> out = {{PictureCall::AutoRedraw, {}, 0, {}, true}, {PictureCall::Cls}};
    out.insert(out.end(), axes.calls.begin(), axes.calls.end());
    out.push_back({PictureCall::AutoRedraw, {}, 0, {}, false});
    out.push_back({PictureCall::AutoRedraw, {}, 0, {}, true});
    return out;
}

bool SameCall(const PictureCall& a, const PictureCall& b) {
    return a.kind == b.kind && a.segment == b.segment && a.colour == b.colour &&
           a.style == b.style && a.on == b.on;
}

} // namespace

TEST(DrawEquationGraph, ClearsDrawsAxesThenTheEquation) {
    RecordingPicture pic;
    tolmera::DrawEquationGraph(pic, "GDETAILS y >= 0.5X - 2");

    const std::vector<PictureCall> prologue = AxesPrologue();
    // Style, line, style and the redraw pair make five calls after the axes, and the shading of >=
    // must add more. The assertion also keeps the indexing below in range.
    ASSERT_GT(pic.calls.size(), prologue.size() + 5);
    for (size_t i = 0; i < prologue.size(); ++i)
        EXPECT_TRUE(SameCall(pic.calls[i], prologue[i])) << "call " << i;

    // The first call after the axes sets the line style, so the line is the second. A unit is 8
    // wide and 5 high around (75, 95), and x runs from -7 to 7: y = -5.5 lands at 95 + 27.5 =
    // 122.5, y = 1.5 at 87.5.
    const PictureCall& line = pic.calls[prologue.size() + 1];
    EXPECT_EQ(line.kind, PictureCall::Line);
    EXPECT_EQ(line.segment, (Segment{19, 122.5, 131, 87.5}));
    EXPECT_EQ(line.colour, 12);
    EXPECT_FALSE(pic.Points().empty());
}

// Grid points of the shading that lie strictly above (or below) the drawn segment.
std::set<testsupport::Point> GridBesideSegment(const Segment& line, bool above) {
    std::set<testsupport::Point> out;
    for (int py = 60; py <= 130; py += 3)
        for (int px = 19; px <= 131; px += 3) {
            // Height of the drawn line in this column. The division by x2 - x1 rules out vertical
            // segments.
            const double lineY =
                line.y1 + (line.y2 - line.y1) * (px - line.x1) / (line.x2 - line.x1);
            // Picture y grows downwards, so above means a smaller y. The margin keeps grid points
            // on the line out of both sides despite rounding: y = -X - 3 passes through (43, 90).
            if (above ? py < lineY - 1e-9 : py > lineY + 1e-9)
                out.insert({double(px), double(py)});
        }
    return out;
}

struct LessonGraphCase {
    const char* line;
    Segment expected;
    int shaded; // 0 none, 1 above the line, -1 below it
};

TEST(DrawEquationGraph, TheLineIsTheBoundaryOfTheShading) {
    const LessonGraphCase cases[] = {
        {"GDETAILS y = X + 1", {19, 125, 131, 55}, 0},
        {"GDETAILS y <= -X - 3", {19, 75, 131, 145}, -1},
        {"GEXAMPLE y > -1000X + 4", {19, -34925, 131, 35075}, 1},
        {"GDETAILS y < -1000X", {19, -34905, 131, 35095}, -1},
        {"GDETAILS y >= 2X + 1", {19, 160, 131, 20}, 1},
    };
    for (const LessonGraphCase& c : cases) {
        SCOPED_TRACE(c.line);
        RecordingPicture pic;
        tolmera::DrawEquationGraph(pic, c.line);
        const std::vector<Segment> lines = pic.Lines();
        ASSERT_FALSE(lines.empty());
        // The axes are made of lines too, so the equation's line is the last one recorded.
        EXPECT_EQ(lines.back(), c.expected);
        const std::vector<testsupport::Point> points = pic.Points();
        const std::set<testsupport::Point> shaded(points.begin(), points.end());
        if (c.shaded == 0)
            EXPECT_TRUE(shaded.empty());
        else
            EXPECT_EQ(shaded, GridBesideSegment(lines.back(), c.shaded > 0));
    }
}

TEST(DrawEquationGraph, LineWithoutAnXGetsTheAxesAlone) {
    // The X of GEXAMPLE does not help in the second line: it stands before the operator and is
    // dropped together with it.
    for (const char* line : {"GDETAILS y = 3", "GEXAMPLE y > 4", ""}) {
        SCOPED_TRACE(line);
        RecordingPicture pic;
        tolmera::DrawEquationGraph(pic, line);
        const std::vector<PictureCall> prologue = AxesPrologue();
        ASSERT_EQ(pic.calls.size(), prologue.size());
    }
}

TEST(DrawEquationGraph, ExampleLineWithoutOperatorUsesTheKeywordsX) {
    // The X of GEXAMPLE ends an empty slope; "+ 3" gives the solid line y = 3, unshaded.
    RecordingPicture pic;
    tolmera::DrawEquationGraph(pic, "GEXAMPLE 2X + 3");
    const std::vector<Segment> lines = pic.Lines();
    ASSERT_FALSE(lines.empty());
    // y = 3 lies at 95 - 3 * 5 = 80 in the picture.
    EXPECT_EQ(lines.back(), (Segment{19, 80, 131, 80}));
    EXPECT_TRUE(pic.Points().empty());
}

TEST(DrawEquationGraph, MalformedLinesDrawFiniteCoordinatesAndEndSolid) {
    // 1e400 is beyond a double and reads as infinity. Whatever the parser makes of these lines,
    // the coordinates must be finite and the picture must be left with a solid style and redraw
    // on, since both settings would carry over to later drawing.
    const char* lines[] = {"GDETAILS y > 1e400X + 1",
                           "GDETAILS y < -999X + 1e400",
                           "GDETAILS y >= 1e400X - 1e400",
                           "GDETAILS y > --3X --3",
                           "GDETAILS y < > = X",
                           "GDETAILS y = X",
                           "GEXAMPLE",
                           "GDETAILS y <= 1e99999999999999999999X"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        RecordingPicture pic;
        tolmera::DrawEquationGraph(pic, line);
        for (const PictureCall& c : pic.calls)
            EXPECT_TRUE(std::isfinite(c.segment.x1) && std::isfinite(c.segment.y1) &&
                        std::isfinite(c.segment.x2) && std::isfinite(c.segment.y2));
        // Searched from the back to get the style left behind; a picture without any style call
        // passes.
        const auto lastStyle =
            std::find_if(pic.calls.rbegin(), pic.calls.rend(),
                         [](const PictureCall& c) { return c.kind == PictureCall::Style; });
        if (lastStyle != pic.calls.rend()) {
            EXPECT_EQ(lastStyle->style, platform::DrawStyle::Solid);
        }
        EXPECT_EQ(pic.calls.back().kind, PictureCall::AutoRedraw);
        EXPECT_TRUE(pic.calls.back().on);
    }
}
