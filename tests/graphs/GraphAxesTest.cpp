/*
 * Checks the strokes DrawGraphAxes makes for a graph panel and a number line. A RecordingPicture
 * stands in for the picture and keeps the calls, and its line segments are compared with lists
 * built here from plain coordinates. The order counts as well as the place: axes, x ticks, y
 * ticks, letters, arrowheads.
 */
#include "graphs/GraphAxes.h"

#include "RecordingPicture.h"

#include <gtest/gtest.h>

using testsupport::PictureCall;
using testsupport::RecordingPicture;
using testsupport::Segment;

namespace {

// Each tick starts dx, dy before its point on the axis and runs lenX, lenY from there. For the
// first x ticks below, the point 27, 95 gives a stroke from 27, 93 to 27, 97, and the thirteenth
// lies at 27 + 12 * 8 = 123.
std::vector<Segment> Ticks(double firstX, double firstY, double dx, double dy, double stepX,
                           double stepY, int count, double lenX, double lenY) {
    std::vector<Segment> out;
    for (int i = 0; i < count; ++i) {
        const double x = firstX + i * stepX;
        const double y = firstY + i * stepY;
        out.push_back({x - dx, y - dy, x - dx + lenX, y - dy + lenY});
    }
    return out;
}

void Append(std::vector<Segment>& to, const std::vector<Segment>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

} // namespace

TEST(DrawGraphAxes, PanelGraphHasAxesTicksLettersAndArrowheadsInPlace) {
    RecordingPicture pic;
    tolmera::DrawGraphAxes(pic, 6, 6, 75, 95, 1);

    // Six units of 8 each side of 75 reach 27 and 123, and the axis goes one unit further, to 19
    // and 131. Upright, the unit is 5, so 95 gives 60 and 130.
    std::vector<Segment> expected = {{19, 95, 131, 95}, {75, 60, 75, 130}};
    Append(expected, Ticks(27, 95, 0, 2, 8, 0, 13, 0, 4));                    // x ticks 27..123
    Append(expected, Ticks(75, 65, 2, 0, 0, 5, 13, 4, 0));                    // y ticks 65..125
    Append(expected, {{81, 59, 85, 61}, {89, 59, 85, 61}, {85, 61, 85, 63}}); // y
    Append(expected, {{131, 101, 140, 105}, {140, 101, 131, 105}});           // x
    // The y tips lie 3 beyond the ends of their axis, at 57 and 133; the x tips on the next line
    // lie 2 beyond, at 17 and 133.
    Append(expected, {{72, 63, 75, 57}, {78, 63, 75, 57}, {72, 127, 75, 133}, {78, 127, 75, 133}});
    Append(expected, {{17, 95, 23, 92}, {17, 95, 23, 98}, {133, 95, 127, 92}, {133, 95, 127, 98}});
    EXPECT_EQ(pic.Lines(), expected);

    // Two calls at least, so that front and back are different ones: redraw goes on before all
    // drawing and off after it.
    ASSERT_GE(pic.calls.size(), 2u);
    EXPECT_EQ(pic.calls.front().kind, PictureCall::AutoRedraw);
    EXPECT_TRUE(pic.calls.front().on);
    EXPECT_EQ(pic.calls.back().kind, PictureCall::AutoRedraw);
    EXPECT_FALSE(pic.calls.back().on);
    for (const PictureCall& c : pic.calls) {
        EXPECT_NE(c.kind, PictureCall::PSet);
        EXPECT_NE(c.kind, PictureCall::Style);
        if (c.kind == PictureCall::Line) {
            EXPECT_EQ(c.colour, 1);
        }
    }
}

TEST(DrawGraphAxes, NumberLineHasTallTicksAndNothingOnTheYSide) {
    RecordingPicture pic;
    // A y half width of 0 drops the y axis with its ticks and arrowheads, and both letters. The x
    // ticks grow from 4 to 8, from 91 to 99.
    tolmera::DrawGraphAxes(pic, 6, 0, 75, 95, 1);

    std::vector<Segment> expected = {{19, 95, 131, 95}};
    Append(expected, Ticks(27, 95, 0, 4, 8, 0, 13, 0, 8));
    Append(expected, {{17, 95, 23, 92}, {17, 95, 23, 98}, {133, 95, 127, 92}, {133, 95, 127, 98}});
    EXPECT_EQ(pic.Lines(), expected);
}

TEST(DrawGraphAxes, FollowsCentreHalfWidthsAndColour) {
    RecordingPicture pic;
    tolmera::DrawGraphAxes(pic, 2, 3, 40, 50, 4);

    const std::vector<Segment> lines = pic.Lines();
    // Two axes, 2 * 2 + 1 x ticks, 2 * 3 + 1 y ticks, three strokes for y, two for x and four for
    // each pair of arrowheads. The ASSERT also keeps the indexes below in range.
    ASSERT_EQ(lines.size(), 2u + 5 + 7 + 3 + 2 + 4 + 4);
    // Three units of 8 from 40 give 16 and 64; on the next line four units of 5 from 50 give 30
    // and 70.
    EXPECT_EQ(lines[0], (Segment{16, 50, 64, 50}));
    EXPECT_EQ(lines[1], (Segment{40, 30, 40, 70}));
    EXPECT_EQ(lines[2], (Segment{24, 48, 24, 52}));  // first x tick
    EXPECT_EQ(lines[6], (Segment{56, 48, 56, 52}));  // last x tick
    EXPECT_EQ(lines[7], (Segment{38, 35, 42, 35}));  // first y tick
    EXPECT_EQ(lines[13], (Segment{38, 65, 42, 65})); // last y tick
    for (const PictureCall& c : pic.calls) {
        if (c.kind == PictureCall::Line) {
            EXPECT_EQ(c.colour, 4);
        }
    }
}
