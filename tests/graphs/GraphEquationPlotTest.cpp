/*
 * Checks how PlotGraphEquation turns a slope, a signed constant and a relation into picture calls.
 * The first five calls are the same in kind for the relations tested: set the style, draw the
 * line, go back to solid, then redraw off and on. Shading follows for inequalities, as points on a
 * fixed grid, row by row. The tests compare line ends, call order and the set of shaded points,
 * and then feed in infinities, the largest double and NaN.
 */
#include "graphs/GraphEquation.h"

#include "RecordingPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

using platform::DrawStyle;
using testsupport::PictureCall;
using testsupport::Point;
using testsupport::RecordingPicture;
using testsupport::Segment;

namespace {

// The shading grid of the panels' graph (centre 75, 95, half-widths 6): x 19 to 131 and
// y 60 to 130 in steps of 3.
std::set<Point> GridWhere(const std::function<bool(int px, int py)>& keep) {
    // The steps do not hit the upper limits: the last column is 19 + 37 * 3 = 130 and the last row
    // 60 + 23 * 3 = 129, which gives 38 columns and 24 rows.
    std::set<Point> out;
    for (int py = 60; py <= 130; py += 3)
        for (int px = 19; px <= 131; px += 3)
            if (keep(px, py))
                out.insert({double(px), double(py)});
    return out;
}

// A set ignores drawing order and hides repeated points, so a test that cares about either must
// look at the vector as well.
std::set<Point> AsSet(const std::vector<Point>& points) {
    return {points.begin(), points.end()};
}

// Plots with the panels' geometry and colour 12. The relation is passed as its number: 0 none, 1
// =, 2 >, 3 <, 4 >=, 5 <=.
RecordingPicture Plot(double m, double b, const std::string& sign, int relation) {
    RecordingPicture pic;
    tolmera::PlotGraphEquation(pic, m, 6, 6, 75, 95, b, sign,
                               static_cast<tolmera::Relation>(relation), 12);
    return pic;
}

// The constant comes as b and a separate sign, as the parser delivers it: sign "-" with b = 3
// stands for -3.
struct LineCase {
    const char* name;
    double m;
    double b;
    std::string sign;
    Segment expected;
};

// Ordinary lines run from x = -7 to x = 7. For y = 2x + 1 that is y = -13 at the left, 95 + 65 =
// 160 in the picture, and y = 15 at the right, 95 - 75 = 20. Vertical lines run from the bottom
// 130 to the top 60, at 75 + 8 * x: x = 4 gives 107.
const LineCase LineCases[] = {
    {"slope 2 through (0, 1)", 2, 1, "+", {19, 160, 131, 20}},
    {"horizontal y = -3", 0, 3, "-", {19, 110, 131, 110}},
    {"picture y not rounded", 0.5, 2, "-", {19, 122.5, 131, 87.5}},
    {"vertical x = 4", -999, 4, "+", {107, 130, 107, 60}},
    {"vertical, empty sign negates", -999, 4, "", {43, 130, 43, 60}},
    // Halves of the vertical line's x go to the even neighbour.
    {"vertical at 75.5", -999, 0.0625, "+", {76, 130, 76, 60}},
    {"vertical at 76.5", -999, 0.1875, "+", {76, 130, 76, 60}},
    {"vertical at 74.5", -999, 0.0625, "-", {74, 130, 74, 60}},
    {"vertical at 77.5", -999, 0.3125, "+", {78, 130, 78, 60}},
    {"vertical at 75.4", -999, 0.05, "+", {75, 130, 75, 60}},
    // Only -999 itself is vertical: a steeper slope is an ordinary, very steep line.
    {"slope below -999", -1000, 4, "+", {19, -34925, 131, 35075}},
};

} // namespace

TEST(PlotGraphEquation, LineEndPoints) {
    for (const LineCase& c : LineCases) {
        SCOPED_TRACE(c.name);
        const std::vector<Segment> lines = Plot(c.m, c.b, c.sign, 1).Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], c.expected);
    }
}

TEST(PlotGraphEquation, StrictInequalityDashesTheLineThenRestoresSolid) {
    for (int relation = 0; relation <= 5; ++relation) {
        SCOPED_TRACE(relation);
        const RecordingPicture pic = Plot(2, 1, "+", relation);
        const DrawStyle lineStyle =
            relation == 2 || relation == 3 ? DrawStyle::Dash : DrawStyle::Solid;
        // Guards the fixed indexes below; without shading there are exactly these five calls.
        ASSERT_GE(pic.calls.size(), 5u);
        EXPECT_EQ(pic.calls[0].kind, PictureCall::Style);
        EXPECT_EQ(pic.calls[0].style, lineStyle);
        EXPECT_EQ(pic.calls[1].kind, PictureCall::Line);
        EXPECT_EQ(pic.calls[1].colour, 12);
        EXPECT_EQ(pic.calls[2].kind, PictureCall::Style);
        EXPECT_EQ(pic.calls[2].style, DrawStyle::Solid);
        EXPECT_EQ(pic.calls[3].kind, PictureCall::AutoRedraw);
        EXPECT_FALSE(pic.calls[3].on);
        EXPECT_EQ(pic.calls[4].kind, PictureCall::AutoRedraw);
        EXPECT_TRUE(pic.calls[4].on);
        const auto styles =
            std::count_if(pic.calls.begin(), pic.calls.end(),
                          [](const PictureCall& c) { return c.kind == PictureCall::Style; });
        // The shading that follows must not touch the style, so the two calls checked above stay
        // the only ones.
        EXPECT_EQ(styles, 2);
    }
}

TEST(PlotGraphEquation, EqualityAndNoRelationShadeNothing) {
    for (int relation : {0, 1}) {
        const RecordingPicture pic = Plot(2, 1, "+", relation);
        EXPECT_TRUE(pic.Points().empty());
        EXPECT_EQ(pic.calls.size(), 5u);
    }
}

// One inequality and a predicate that says which grid points it must shade.
struct ShadeCase {
    const char* name;
    double m;
    double b;
    std::string sign;
    int relation;
    std::function<bool(int, int)> shaded; // in picture units, exact integer arithmetic
};

// For >= and <= the points on the line are left out as well, because the line itself is already
// drawn there. With slope -999 the relation compares x, so > shades to the right and <= to the
// left.
const ShadeCase ShadeCases[] = {
    // y > 2x + 1 with x = (px - 75) / 8, y = (95 - py) / 5, times 40.
    {"above y = 2x + 1", 2, 1, "+", 2,
     [](int px, int py) { return 8 * (95 - py) > 10 * (px - 75) + 40; }},
    {"below y = 2x + 1", 2, 1, "+", 5,
     [](int px, int py) { return 8 * (95 - py) < 10 * (px - 75) + 40; }},
    // y = 1 runs along the grid row 90, which belongs to neither side.
    {"above y = 1, boundary row left out", 0, 1, "+", 4, [](int, int py) { return py < 90; }},
    {"below y = 1, boundary row left out", 0, 1, "+", 3, [](int, int py) { return py > 90; }},
    {"empty sign negates the constant", 0, -1, "", 4, [](int, int py) { return py < 90; }},
    // x = -1 runs along the grid column 67.
    {"right of x = -1", -999, 1, "-", 2, [](int px, int) { return px > 67; }},
    {"left of x = -1", -999, 1, "-", 5, [](int px, int) { return px < 67; }},
};

TEST(PlotGraphEquation, ShadesTheGridPointsStrictlyOnTheRelationsSide) {
    for (const ShadeCase& c : ShadeCases) {
        SCOPED_TRACE(c.name);
        const RecordingPicture pic = Plot(c.m, c.b, c.sign, c.relation);
        const std::vector<Point> points = pic.Points();
        EXPECT_EQ(AsSet(points), GridWhere(c.shaded));
        EXPECT_EQ(AsSet(points).size(), points.size()); // each point once
        for (const PictureCall& call : pic.calls) {
            if (call.kind == PictureCall::PSet) {
                EXPECT_EQ(call.colour, 12);
            }
        }
    }
}

TEST(PlotGraphEquation, ShadingRowsRunTopToBottomAndEachEndsWithARedraw) {
    const RecordingPicture pic = Plot(0, 1, "+", 5); // rows 93 to 129 shaded
    // Holds, for each redraw, the y of the last point set before it, or -1 while none has been
    // set.
    std::vector<double> rowOfEachRedraw;
    double lastY = -1;
    // Starts behind the five calls of the line, whose own redraw pair would otherwise be counted
    // as a row.
    for (size_t i = 5; i < pic.calls.size(); ++i) {
        const PictureCall& c = pic.calls[i];
        if (c.kind == PictureCall::PSet) {
            EXPECT_GE(c.segment.y1, lastY);
            lastY = c.segment.y1;
        } else if (c.kind == PictureCall::AutoRedraw && !c.on) {
            ASSERT_LT(i + 1, pic.calls.size());
            EXPECT_EQ(pic.calls[i + 1].kind, PictureCall::AutoRedraw);
            EXPECT_TRUE(pic.calls[i + 1].on);
            rowOfEachRedraw.push_back(lastY);
        }
    }
    // One redraw per grid row (60 to 129), shaded or not.
    ASSERT_EQ(rowOfEachRedraw.size(), 24u);
    // Rows are 60 + 3 * i, so index 10 is row 90. No point has been set by then, which leaves the
    // starting value of -1; index 11 is row 93, the first one shaded.
    EXPECT_EQ(rowOfEachRedraw[10], -1); // row 90 lies on the line
    EXPECT_EQ(rowOfEachRedraw[11], 93);
    EXPECT_EQ(rowOfEachRedraw[23], 129);
}

TEST(PlotGraphEquation, SidesAreTakenFromTheSpannedRectangle) {
    // Half-widths 2 and 2 around (40, 50): x 16 to 64, y 35 to 65, both ends on the grid.
    RecordingPicture pic;
    // The constant 100 puts the line at 50 - 500 = -450, far above the rectangle, so <= shades the
    // whole grid: 48 / 3 + 1 = 17 columns and 30 / 3 + 1 = 11 rows. Unlike in the panels' graph,
    // the far edges 64 and 65 are reached by the steps.
    tolmera::PlotGraphEquation(pic, 0, 2, 2, 40, 50, 100, "+", tolmera::Relation::LessOrEqual, 3);
    const std::vector<Point> points = pic.Points();
    ASSERT_EQ(points.size(), 17u * 11u);
    EXPECT_EQ(points.front(), (Point{16, 35}));
    EXPECT_EQ(points.back(), (Point{64, 65}));
    EXPECT_EQ(pic.Lines()[0], (Segment{16, -450, 64, -450}));
}

TEST(PlotGraphEquation, ValuesBeyondRangeDrawNoNonFiniteCoordinates) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    constexpr double Big = std::numeric_limits<double>::max();
    struct Case {
        double m, b;
        std::string sign;
        int relation;
    };
    // These reach the overflow in different ways: an infinite slope or constant, infinity minus
    // infinity, which is NaN, and the largest double, which overflows once multiplied by 7. Both
    // ordinary and vertical lines are covered.
    const Case cases[] = {{Inf, 1, "+", 2},    {-Inf, 1, "+", 3},        {-999, Inf, "+", 4},
                          {-999, Inf, "-", 5}, {Inf, Inf, "-", 2},       {Big, Big, "+", 4},
                          {-999, Big, "+", 3}, {std::nan(""), 0, "+", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m << " " << c.sign << " " << c.b);
        const RecordingPicture pic = Plot(c.m, c.b, c.sign, c.relation);
        for (const PictureCall& call : pic.calls) {
            EXPECT_TRUE(std::isfinite(call.segment.x1) && std::isfinite(call.segment.y1) &&
                        std::isfinite(call.segment.x2) && std::isfinite(call.segment.y2));
            // Points must also stay inside the grid, not merely be finite.
            if (call.kind == PictureCall::PSet) {
                EXPECT_TRUE(call.segment.x1 >= 19 && call.segment.x1 <= 131);
                EXPECT_TRUE(call.segment.y1 >= 60 && call.segment.y1 <= 130);
            }
        }
        EXPECT_EQ(pic.calls.back().kind, PictureCall::AutoRedraw);
    }
}

TEST(PlotGraphEquation, InfiniteSlopeShadesTheHalfItPointsAway) {
    // y > inf * x + 1 holds exactly where x < 0.
    const RecordingPicture pic = Plot(std::numeric_limits<double>::infinity(), 1, "+", 2);
    // x = 0 lies at 75, between the grid columns 73 and 76, so the undefined product of infinity
    // and 0 never decides a point.
    EXPECT_EQ(AsSet(pic.Points()), GridWhere([](int px, int) { return px < 75; }));
}
