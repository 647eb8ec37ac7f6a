/*
 * Checks how PrintLessonLine turns a line of bytes into print calls, with RecordingText in place
 * of a real drawing surface. The recorder keeps prints and font changes in one list in the order
 * they came, so a test can check the text and also the moment at which a face is switched. A plain
 * line goes out as a single print in the face already set, while a marked line is taken apart at
 * its style codes.
 */
#include "shared/LessonText.h"

#include "RecordingText.h"

#include <gtest/gtest.h>

using testsupport::RecordingText;
using testsupport::TextCall;

namespace {

// Takes ints because a value above 127, such as 182, would be a narrowing error in a braced list
// of signed chars.
std::string Bytes(std::initializer_list<int> codes) {
    std::string s;
    for (int c : codes)
        s += static_cast<char>(c);
    return s;
}

} // namespace

TEST(PrintLessonLine, PlainLineStartsAtItsPlaceAndIsPrintedWhole) {
    RecordingText text;
    // Stands away from 4, so that x == 4 below proves that a plain line is moved to the place
    // passed in.
    text.SetCurrentX(50);
    const std::string line = "Plain " + Bytes({151, 182, 200}) + " text";
    tolmera::PrintLessonLine(text, line, false, 4, 12);

    ASSERT_EQ(text.Prints().size(), 1u);
    EXPECT_EQ(text.Prints()[0].text, line);
    EXPECT_EQ(text.Prints()[0].x, 4);
    EXPECT_TRUE(text.Prints()[0].endLine);
    for (const TextCall& c : text.calls)
        EXPECT_NE(c.kind, TextCall::Font) << "a plain line keeps the face it was given";
}

TEST(PrintLessonLine, MarkedLinePrintsByteByByteWithTheStyleCodes) {
    RecordingText text;
    text.SetCurrentX(0);
    // 150 prints itself, 151 and control bytes print blanks, 182..187 print nothing.
    const std::string line =
        Bytes({'A', 150, 151, 182, 'b', 183, 'c', 184, 'd', 185, 'e', 186, 'f', 187, 'g', 31, 255});
    tolmera::PrintLessonLine(text, line, true, 4, 12);

    // The last two blanks come from 31 and 255.
    EXPECT_EQ(text.Lines(), std::vector<std::string>{Bytes({'A', 150, ' '}) + "bcdefg  "});
    EXPECT_EQ(text.Prints().front().x, 0) << "a marked line starts where the position stands";

    struct Face {
        std::string face;
        bool italic, underline;
        bool operator==(const Face&) const = default;
    };
    std::vector<Face> faces;
    for (const TextCall& c : text.calls) {
        if (c.kind == TextCall::Font) {
            EXPECT_EQ(c.font.points, 12);
            EXPECT_FALSE(c.font.bold) << "bold comes from the face";
            faces.push_back({c.font.face, c.font.italic, c.font.underline});
        }
    }
    // Each code sets the whole face and adds nothing to the one before: 183 after the bold 182
    // gives LF italic without bold, and 185 brings LFBOLD back with underline.
    const std::vector<Face> expected = {{"LFBOLD", false, false}, {"LF", true, false},
                                        {"LF", false, true},      {"LFBOLD", false, true},
                                        {"LF", true, true},       {"LF", false, false},
                                        {"LF", false, false}};
    EXPECT_EQ(faces, expected) << "six codes, then plain LF after the line";

    // The face is set back only after the line has ended.
    ASSERT_GE(text.calls.size(), 2u);
    const TextCall& end = text.calls[text.calls.size() - 2];
    EXPECT_EQ(end.kind, TextCall::Print);
    EXPECT_TRUE(end.endLine);
    EXPECT_EQ(text.calls.back().kind, TextCall::Font);
}

TEST(PrintLessonLine, TenThousandByteLinesArePrinted) {
    const std::string line(10000, 'w');
    for (bool marked : {false, true}) {
        RecordingText text;
        tolmera::PrintLessonLine(text, line, marked, 2, 12);
        ASSERT_EQ(text.Lines().size(), 1u);
        EXPECT_EQ(text.Lines()[0], line);
    }
}
