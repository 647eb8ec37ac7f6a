/*
 * Checks the rules that decide which lines a panel shows and where, using plain strings, arrays
 * and numbers without any window. The example panel has seven fixed lines: FilledSpan finds the
 * filled part and ExampleStartY places it by its length. The scrolling panels open with
 * OpeningSpan, and ScrollBarFor and ScrolledSpan take over once there are too many lines. Both
 * heading functions change the string they are given.
 */
#include "panels/PanelLayout.h"

#include <gtest/gtest.h>

#include <array>

using tolmera::LineSpan;

// The blanks number 9, 8, 7 and 7 for the four forms, and text before the word is dropped. In the
// line with two headings the first check leaves " one EXAMPLE two" after nine blanks; the last
// then replaces everything up to EXAMPLE with seven.
TEST(PanelHeadings, ExampleHeadingWordIsBlankedInFourChecks) {
    struct Case {
        std::string line, expected;
    };
    const Case cases[] = {
        {"EXAMPLES: The dog ran.", std::string(9, ' ') + " The dog ran."},
        {"EXAMPLES The dog ran.", std::string(8, ' ') + " The dog ran."},
        {"EXAMPLE: The dog ran.", std::string(7, ' ') + " The dog ran."},
        {"Nouns EXAMPLE The dog ran.", std::string(7, ' ') + " The dog ran."},
        {"The dog ran.", "The dog ran."},
        {"examples: lower case stays", "examples: lower case stays"},
        // The checks run one after the other on the text the earlier ones left.
        {"EXAMPLES: one EXAMPLE two", std::string(7, ' ') + " two"},
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string line = c.line;
        tolmera::BlankExampleHeading(line);
        EXPECT_EQ(line, c.expected) << c.line;
    }
}

// Unlike the example heading this one leaves no blanks behind, only the space that followed the
// word.
TEST(PanelHeadings, DetailsHeadingIsRemovedWithWhatStoodBeforeIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"DETAILS The rule is simple.", " The rule is simple."},
        {"More DETAILS here", " here"},
        {"No heading", "No heading"},
    };
    for (const auto& [line, expected] : cases) {
        std::string text = line;
        tolmera::RemoveDetailsHeading(text);
        EXPECT_EQ(text, expected) << line;
    }
}

TEST(ExampleLayout, SpanAndStartingRowForOneToSevenLines) {
    // Starting rows 3, 3, 2, 2, 1, 1, 1 put the first line at 20, 20, 10, 10, 0, 0, 0 units.
    const double expectedY[] = {20, 20, 10, 10, 0, 0, 0};
    for (int first = 1; first <= 7; ++first) {
        for (int last = first; last <= 7; ++last) {
            std::array<std::string, 11> lines{};
            lines[first] = "first";
            // When first equals last this overwrites the same place, which gives the case of a
            // single line.
            lines[last] = "last";
            lines[8] = lines[9] = "never shown";
            const LineSpan span = tolmera::FilledSpan(lines, tolmera::ExampleShownLines);
            ASSERT_EQ(span, (LineSpan{first, last}));
            EXPECT_EQ(tolmera::ExampleStartY(span), expectedY[last - first])
                << first << ".." << last;
        }
    }
}

TEST(ExampleLayout, BlankLinesDoNotCountAndAllBlankGivesLineZeroAtTwenty) {
    std::array<std::string, 11> lines{};
    lines[1] = "   ";
    lines[2] = "  text  ";
    lines[5] = "more";
    lines[6] = " ";
    EXPECT_EQ(tolmera::FilledSpan(lines, 7), (LineSpan{2, 5}));

    std::array<std::string, 11> empty{};
    empty[0] = "place 0 is not a line";
    empty[3] = "    ";
    const LineSpan none = tolmera::FilledSpan(empty, 7);
    EXPECT_EQ(none, (LineSpan{0, 0}));
    EXPECT_EQ(tolmera::ExampleStartY(none), 20);
}

TEST(ScrollingPanels, OpeningSpanRunsFromOneToTheLastFilledLine) {
    std::array<std::string, 32> lines{};
    EXPECT_EQ(tolmera::OpeningSpan(lines, 25), (LineSpan{1, 1}));
    lines[3] = "a";
    lines[20] = "b";
    lines[21] = "  ";
    lines[26] = "beyond the limit";
    EXPECT_EQ(tolmera::OpeningSpan(lines, 25), (LineSpan{1, 20}));
}

TEST(ScrollingPanels, ScrollBarFromSixteenLines) {
    for (int n : {0, 1, 15}) {
        EXPECT_FALSE(tolmera::ScrollBarFor(n).enabled) << n;
    }
    for (int n : {16, 45}) {
        const tolmera::ScrollSetup s = tolmera::ScrollBarFor(n);
        EXPECT_TRUE(s.enabled) << n;
        EXPECT_EQ(s.minimum, 1);
        // The maximum is the line count itself, so the last line can be scrolled up to the top.
        EXPECT_EQ(s.maximum, n);
        EXPECT_EQ(s.value, 1);
        EXPECT_EQ(s.smallStep, 1);
        EXPECT_EQ(s.largeStep, 9);
    }
}

// The end is first + 15, cut to the line count: 1 + 15 = 16 out of 40 lines, while 2 + 15 = 17
// becomes 16.
TEST(ScrollingPanels, ScrolledSpanStopsAtTheLineCount) {
    EXPECT_EQ(tolmera::ScrolledSpan(2, 16), (LineSpan{2, 16}));
    EXPECT_EQ(tolmera::ScrolledSpan(1, 40), (LineSpan{1, 16}));
    EXPECT_EQ(tolmera::ScrolledSpan(16, 16), (LineSpan{16, 16}));
}
