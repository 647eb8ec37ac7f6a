/*
 * Compares the problem listing, line by line, with the text wanted. ListingState builds the lesson
 * tables, Print sends the listing to a RecordingPrinter at a fixed time, and the recorded lines
 * are matched against Header followed by each problem's block. The later tests vary one thing at a
 * time: the answers, the totals, where a problem's text ends, and the font of each piece.
 */
#include "dialogs/ProblemListing.h"
#include "PrintFixtures.h"
#include "RecordingPrinter.h"
#include "shared/Version.h"

#include <gtest/gtest.h>

using namespace tolmera;
using dialogsprint::ListingState;
using testsupport::Font;
using testsupport::Piece;
using testsupport::RecordingPrinter;
using Lines = std::vector<std::string>;

namespace {

// The font of everything except text that follows a style code.
const Font Plain{"LF", 12, false, false, false};
const std::string Rule(67, '_');

const Lines TwoProblems = {
    "SECTION 1: Subject and verb",
    "INSTRUCTIONS  Choose the verb.",
    "PROBLEM 1. The dogs (A) bark (B) barks.",
    "A) bark   B) barks",
    "WORKED  Dogs is plural.",
    "ANSWER A",
    "PROBLEM 2. Each of us (A) are (B) is.",
    "WORKED  Each is singular.",
    "ANSWER B",
};

// A fixed time keeps the header's date line the same on each run. tm_year counts from 1900 and
// tm_mon from 0, so the 2 here prints as month 03.
std::tm Moment() {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 7;
    t.tm_hour = 14;
    t.tm_min = 5;
    t.tm_sec = 9;
    return t;
}

// Also checks what holds for each listing whatever its content: the job is ended exactly once and
// nothing is printed after that.
RecordingPrinter Print(const ProgramState& state, bool thisProblemOnly) {
    RecordingPrinter printer;
    PrintProblemListing(state, thisProblemOnly, printer, Moment());
    EXPECT_EQ(printer.ended, 1);
    EXPECT_FALSE(printer.printedAfterEnd);
    EXPECT_TRUE(printer.lineEnded) << "every printed line ends with a line break";
    return printer;
}

// Stands at the top of each listing, even when no problem follows. The name and section come from
// the values ListingState sets.
const Lines Header = {"",
                      "",
                      std::string("TOLMERA 2 v ") + tolmera::VersionText + "    Problem Listing",
                      "",
                      "NAME: Smith, Ann",
                      "SECTION: Subject and verb",
                      "DATE:03-07-2026   TIME:14:05:09",
                      ""};

Lines Concat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(ProblemListing, AllProblemsWithHeaderAnswersKeysAndTotals) {
    // The dash leaves problem 2 unanswered. It prints as None and still counts in the total: one
    // right of two is 50 %.
    ProgramState state = ListingState(TwoProblems, {3, 7}, "AB", "A-");
    RecordingPrinter printer = Print(state, false);
    Lines expected =
        Concat({Header,
                {"PROBLEM 1. The dogs (A) bark (B) barks.", "A) bark   B) barks", "",
                 "YOUR ANSWER:... A", "CORRECT ANSWER: A", Rule, ""},
                {"PROBLEM 2. Each of us (A) are (B) is.", "", "YOUR ANSWER:... None",
                 "CORRECT ANSWER: B", Rule, ""},
                {"", "", "TOTAL CORRECT ANSWERS =  1 ", "PERCENTAGE CORRECT ...=  50 %"}});
    EXPECT_EQ(printer.Texts(), expected);
    for (const auto& line : printer.lines)
        for (const Piece& piece : line)
            EXPECT_EQ(piece.font, Plain) << piece.text;
}

TEST(ProblemListing, ReviewLessonLeavesOutTheKeys) {
    ProgramState state = ListingState(TwoProblems, {3, 7}, "AB", "AC");
    // A nonzero ReviewSection drops only the CORRECT ANSWER lines. The totals stay and still
    // compare with the keys: A is right and C is wrong, so 50 %.
    state.ReviewSection = 1;
    Lines expected =
        Concat({Header,
                {"PROBLEM 1. The dogs (A) bark (B) barks.", "A) bark   B) barks", "",
                 "YOUR ANSWER:... A", Rule, ""},
                {"PROBLEM 2. Each of us (A) are (B) is.", "", "YOUR ANSWER:... C", Rule, ""},
                {"", "", "TOTAL CORRECT ANSWERS =  1 ", "PERCENTAGE CORRECT ...=  50 %"}});
    EXPECT_EQ(Print(state, false).Texts(), expected);
}

TEST(ProblemListing, ThisProblemPrintsTheCurrentOneWithoutTotals) {
    ProgramState state = ListingState(TwoProblems, {3, 7}, "AB", "AB");
    // Problem 2 is current, so its block must come alone, without problem 1 and without totals.
    state.CurrentProblem = 2;
    Lines expected = Concat({Header,
                             {"PROBLEM 2. Each of us (A) are (B) is.", "", "YOUR ANSWER:... B",
                              "CORRECT ANSWER: B", Rule, ""}});
    EXPECT_EQ(Print(state, true).Texts(), expected);

    // No problem on screen: the header alone.
    state.CurrentProblem = 0;
    EXPECT_EQ(Print(state, true).Texts(), Header);
}

TEST(ProblemListing, AnswersOtherThanAToDPrintAsNone) {
    ProgramState state = ListingState(TwoProblems, {3, 7}, "AB", "");
    // Only a single capital letter from A to D counts as an answer; a small letter, a leading
    // space or a second letter makes it None.
    for (const char* answer : {"", "a", "E", "AB", " A"}) {
        state.StudentAnswers[1] = answer;
        Lines texts = Print(state, true).Texts();
        // A block ends with the answer, the key, the rule and an empty line, so the answer is
        // fourth from the end.
        EXPECT_EQ(texts[texts.size() - 4], "YOUR ANSWER:... None") << '"' << answer << '"';
    }
}

// One lesson for the totals: keys sets how many problems the tables hold, while problemCount can
// make the state claim another number.
struct TotalsCase {
    const char* name;
    std::string keys;
    std::string answers;
    int16_t problemCount; // -1: one per key
    const char* total;
    const char* percent;
};

TEST(ProblemListing, TotalsCountEveryProblemAnsweredOrNot) {
    // Percentages are cut, not rounded: two of three gives 66. An empty lesson must give 0 %
    // without dividing by zero, and a count of 37 is held to the 36 problems in the tables, so 36
    // right is 100 %.
    const TotalsCase cases[] = {
        {"7 right, 3 wrong", "AAAAAAAAAA", "AAAAAAABBB", -1, " 7 ", " 70 %"},
        {"7 right, 3 not answered", "AAAAAAAAAA", "AAAAAAA", -1, " 7 ", " 70 %"},
        {"one of three, cut down", "ABC", "A", -1, " 1 ", " 33 %"},
        {"two of three, cut down", "ABC", "AB", -1, " 2 ", " 66 %"},
        {"all right", "ABCD", "ABCD", -1, " 4 ", " 100 %"},
        {"no problems", "", "", 0, " 0 ", " 0 %"},
        {"a failed 37-token lesson counts 36", std::string(36, 'A'), std::string(36, 'A'), 37,
         " 36 ", " 100 %"},
    };
    for (const TotalsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Lines lines{"PROBLEM x", "WORKED"};
        std::vector<int16_t> starts(c.keys.size(), 1);
        ProgramState state = ListingState(lines, starts, c.keys, c.answers);
        if (c.problemCount >= 0)
            state.ProblemCount = c.problemCount;
        Lines texts = Print(state, false).Texts();
        ASSERT_GE(texts.size(), 2u);
        // The totals are the last two lines of a listing of all problems.
        EXPECT_EQ(texts[texts.size() - 2], std::string("TOTAL CORRECT ANSWERS = ") + c.total);
        EXPECT_EQ(texts[texts.size() - 1], std::string("PERCENTAGE CORRECT ...= ") + c.percent);
        // The answer lines appear once for each problem the tables hold.
        long answerLines = std::count_if(texts.begin(), texts.end(), [](const std::string& t) {
            // A match at position 0 only, which makes this a test for the start of the line.
            return t.rfind("YOUR ANSWER:", 0) == 0;
        });
        EXPECT_EQ(answerLines, static_cast<long>(std::min<size_t>(c.keys.size(), 36)));
    }
}

TEST(ProblemListing, ProblemTextStopsAtWorkedOrTheLastLine) {
    // The block that follows the text of an unanswered problem with key A. It must appear even
    // when no text was printed.
    const Lines answerLines = {"", "YOUR ANSWER:... None", "CORRECT ANSWER: A", Rule, ""};
    {
        SCOPED_TRACE("the first line already holds WORKED");
        // WORKED ends the text wherever it stands in a line, and that whole line is left out,
        // including the words before it.
        ProgramState state =
            ListingState({"PROBLEM 1. WORKED out already", "ANSWER A"}, {1}, "A", "");
        EXPECT_EQ(Print(state, true).Texts(), Concat({Header, answerLines}));
    }
    {
        SCOPED_TRACE("a lesson that was not read in full");
        ProgramState state = ListingState(TwoProblems, {3}, "A", "");
        // With -1 the last line lies before the problem's first line, so no text is printed
        // although the table holds it.
        state.LessonLineCount = -1;
        EXPECT_EQ(Print(state, true).Texts(), Concat({Header, answerLines}));
    }
    {
        SCOPED_TRACE("no WORKED line: the text runs to the last lesson line, never past it");
        ProgramState state = ListingState({"PROBLEM 1. Text", "more", "beyond"}, {1}, "A", "");
        // The count, not the size of the table, sets the end: the third line is present but must
        // not print.
        state.LessonLineCount = 2;
        EXPECT_EQ(Print(state, true).Texts(),
                  Concat({Header, {"PROBLEM 1. Text", "more"}, answerLines}));
    }
    {
        SCOPED_TRACE("worked in lower case is text");
        // The search is case-sensitive, so only the third line ends the text.
        ProgramState state = ListingState({"PROBLEM 1. worked", "Worked", "WORKED"}, {1}, "A", "");
        EXPECT_EQ(Print(state, true).Texts(),
                  Concat({Header, {"PROBLEM 1. worked", "Worked"}, answerLines}));
    }
}

TEST(ProblemListing, StyleCodesSwitchThePrinterFontAndPrintNothing) {
    const Font Bold{"LFBOLD", 12, false, false, false};
    const Font Italic{"LF", 12, false, true, false};
    const Font Underline{"LF", 12, false, false, true};
    const Font BoldUnderline{"LFBOLD", 12, false, false, true};
    const Font ItalicUnderline{"LF", 12, false, true, true};
    // Each byte from B6 to BB selects one style for the text after it, BB going back to plain. The
    // literal is split after B6 because a hex escape takes in following hex digits, and the E of
    // "Each" is one.
    ProgramState state = ListingState({"PROBLEM 1. \xB6"
                                       "Each\xB7 one\xB8 of\xB9 us\xBA is\xBB here",
                                       "\xB6\xB7\xBB", // codes only
                                       "\xB7Slanted to the end", "After", "WORKED"},
                                      {1}, "A", "");
    RecordingPrinter printer = Print(state, true);
    const auto& lines = printer.lines;
    // Four lesson lines before WORKED, then the five lines of the answer block.
    ASSERT_EQ(lines.size(), Header.size() + 4 + 5);
    size_t first = Header.size();
    // A piece runs from one code to the next, so the space after a code belongs to the new style.
    // No piece holds the code itself.
    std::vector<Piece> styled = {
        {Plain, "PROBLEM 1. "}, {Bold, "Each"},           {Italic, " one"}, {Underline, " of"},
        {BoldUnderline, " us"}, {ItalicUnderline, " is"}, {Plain, " here"}};
    EXPECT_EQ(lines[first], styled);
    EXPECT_TRUE(lines[first + 1].empty()) << "a line of codes only prints an empty line";
    // This line never returns to plain, which lets the next one show that a style does not carry
    // over.
    EXPECT_EQ(lines[first + 2], (std::vector<Piece>{{Italic, "Slanted to the end"}}));
    // The next line starts in plain "LF" again.
    EXPECT_EQ(lines[first + 3], (std::vector<Piece>{{Plain, "After"}}));
    // Index 4 is the empty line before the answer, so the answer itself is at 5.
    EXPECT_EQ(lines[first + 5], (std::vector<Piece>{{Plain, "YOUR ANSWER:... None"}}));
    EXPECT_EQ(printer.font, Plain);
}

} // namespace
