/*
 * Checks how the lesson scans fill the buffers of a ProgramState from loaded lesson lines. A
 * lesson is built as a vector of strings, loaded, and then walked either with ScanNextProblem,
 * which goes on from ScanLine, or with RescanToCurrentProblem, which looks for the problem named
 * by CurrentProblem. Lesson lines, buffer slots and problems count from 1, and a scan that finds
 * its problem leaves ScanLine on the line after the ANSWER line. Buffers turns the state into one
 * string, so that both ways of reaching a problem can be compared slot by slot.
 */
#include "LessonFixtures.h"
#include "Recorders.h"
#include "TempDrives.h"
#include "lesson/LessonLoader.h"
#include "lesson/LessonScans.h"

#include <gtest/gtest.h>

using namespace lessontest;
using testsupport::MessageRecorder;
using testsupport::TempDrives;
using tolmera::ProgramState;

namespace {

// Lines 1 to 39: a section, shared instructions, examples and details, six problems, filler;
// lines 40 to 48: the review group of problem 7, its keywords stored as bytes.
std::vector<std::string> PronounLesson() {
    std::vector<std::string> lines = {"SECTION 1: Pronouns", "INSTRUCTIONS  Pick the pronoun.",
                                      "Second instruction line.", "#EXAMPLE: He \xB6ran\xB7.",
                                      "DETAIL  Pronouns stand for nouns."};
    for (int k = 1; k <= 6; ++k)
        for (const std::string& line : Group(k, k % 2 ? "A" : "B"))
            lines.push_back(line);
    while (lines.size() < 39)
        lines.push_back("no keyword here");
    // A hex escape takes in every hex digit that follows it. "\x84\x8B" is therefore a literal of
    // its own: joined to "Choose", its last escape would swallow the C.
    const std::vector<std::string> review = {
        "\x85 2: Review of Pronouns",
        "\x84\x8B"
        "Choose the pronoun that completes the sentence.",
        "Use the pronoun that matches the noun in number.",
        "\x83:  The girls lost their books.",
        "\x82  A pronoun agrees with its antecedent.",
        PROBLEM + " 7.  Each of the boys did ___ work.",
        "A) their   B) his   C) them   D) there",
        "\x81  Each is singular, so the pronoun is his.",
        ANSWER + " B",
    };
    lines.insert(lines.end(), review.begin(), review.end());
    return lines;
}

// The problem buffers and scan results that a re-scan must rebuild exactly.
std::string Buffers(const ProgramState& s) {
    std::string out;
    // Writes the slots up to limit, not up to count, so text left behind a block's last line also
    // shows as a difference.
    auto add = [&](const std::string& name, const auto& lines, int limit, int count) {
        out += name + " " + std::to_string(count) + ":";
        for (int k = 1; k <= limit; ++k)
            out += "[" + lines[k] + "]";
        out += "\n";
    };
    auto marks = [&](const auto& marked, int limit) {
        for (int k = 1; k <= limit; ++k)
            out += marked[k] ? "1" : "0";
        out += "\n";
    };
    add("instructions", s.InstructionLines, tolmera::InstructionLimit, s.InstructionLineCount);
    add("examples", s.ExampleLines, tolmera::ExampleLimit, s.ExampleLineCount);
    marks(s.ExampleLineMarked, tolmera::ExampleLimit);
    add("details", s.DetailLines, tolmera::DetailLimit, s.DetailLineCount);
    marks(s.DetailLineMarked, tolmera::DetailLimit);
    add("problem", s.ProblemLines, tolmera::ProblemLimit, s.ProblemLineCount);
    marks(s.ProblemLineMarked, tolmera::ProblemLimit);
    add("worked", s.WorkedLines, tolmera::WorkedLimit, s.WorkedLineCount);
    marks(s.WorkedLineMarked, tolmera::WorkedLimit);
    // GraphicExample is not in the string, because a re-scan may leave it different from the
    // forward scan, as GraphicLines shows. ScanLine is in it, so a re-scan must also stop at the
    // same line.
    out += "graphic " + std::to_string(s.GraphicDetails) + " " + std::to_string(s.GraphicProblem) +
           " [" + s.GraphicExampleLine + "][" + s.GraphicDetailsLine + "] scan " +
           std::to_string(s.ScanLine);
    return out;
}

} // namespace

TEST(LessonScans, WorkedExampleGroup) {
    TempDrives drives;
    ProgramState s = LoadLines(drives, PronounLesson());
    ASSERT_EQ(s.LessonLineCount, 48);
    EXPECT_EQ(s.ProblemCount, 7);
    EXPECT_EQ(s.AnswerKey[7], "B");
    // The source line starts with two bytes, the loaded one with the keyword and two blanks.
    // Loading has already replaced the bytes, so the scans meet plain keywords.
    EXPECT_EQ(s.LessonLines[41], "INSTRUCTIONS  Choose the pronoun that completes the sentence.");
    // Starting at the review's section line leaves out problems 1 to 6, so the values below come
    // from this group alone.
    s.ScanLine = 40;
    tolmera::ScanNextProblem(s);
    EXPECT_EQ(s.ReviewSection, 1);
    EXPECT_EQ(s.InstructionLineCount, 2);
    // The text is taken from the 14th character on. After "INSTRUCTIONS" and two blanks that still
    // leaves one blank in front, which must go too.
    EXPECT_EQ(s.InstructionLines[1], "Choose the pronoun that completes the sentence.");
    EXPECT_EQ(s.InstructionLines[2], "Use the pronoun that matches the noun in number.");
    EXPECT_EQ(s.ExampleLineCount, 1);
    EXPECT_EQ(s.ExampleLines[1], "EXAMPLE:  The girls lost their books.");
    EXPECT_EQ(s.DetailLineCount, 1);
    EXPECT_EQ(s.DetailLines[1], "DETAIL  A pronoun agrees with its antecedent.");
    EXPECT_EQ(s.ProblemLineCount, 2);
    EXPECT_EQ(s.ProblemLines[1], "PROBLEM 7.  Each of the boys did ___ work.");
    EXPECT_EQ(s.ProblemLines[2], "A) their   B) his   C) them   D) there");
    EXPECT_EQ(s.WorkedLineCount, 1);
    EXPECT_EQ(s.WorkedLines[1], "WORKED  Each is singular, so the pronoun is his.");
    EXPECT_EQ(s.GraphicProblem, 0);
    EXPECT_EQ(s.ProblemFound, 1);
    EXPECT_EQ(s.ScanLine, 49);
}

TEST(LessonScans, RescanRebuildsWhatTheForwardScansFound) {
    TempDrives drives;
    ProgramState s = LoadLines(drives, PronounLesson());
    // Zero stands before the first line, so the first scan finds problem 1.
    s.ScanLine = 0;
    std::vector<std::string> forward;
    for (int k = 1; k <= 7; ++k) {
        tolmera::ScanNextProblem(s);
        ASSERT_EQ(s.ProblemFound, 1) << k;
        forward.push_back(Buffers(s));
    }
    // Problems 1 to 6 share the first group's instructions, examples and details.
    EXPECT_EQ(s.ReviewSection, 1);
    // The forward scan of problem 7 set this flag. It is cleared here so that a re-scan setting it
    // again would be noticed.
    s.ReviewSection = 0;
    // Counting down makes each re-scan aim at a problem that lies before ScanLine, so it cannot
    // simply go on from there. The vector counts from 0, hence k - 1.
    for (int k = 7; k >= 1; --k) {
        s.CurrentProblem = static_cast<int16_t>(k);
        tolmera::RescanToCurrentProblem(s);
        EXPECT_EQ(s.TargetReached, 1) << k;
        EXPECT_EQ(Buffers(s), forward[k - 1]) << k;
    }
    EXPECT_EQ(s.ReviewSection, 0); // a re-scan leaves it alone
    EXPECT_EQ(s.ExampleLines[1], "EXAMPLE: He \xB6ran\xB7.");
    EXPECT_TRUE(s.ExampleLineMarked[1]);
    EXPECT_EQ(s.InstructionLines[1], "Pick the pronoun.");

    // A forward scan after the re-scan goes on with the next problem.
    s.CurrentProblem = 2;
    tolmera::RescanToCurrentProblem(s);
    tolmera::ScanNextProblem(s);
    // forward[2] holds problem 3, the one after the re-scanned problem 2.
    EXPECT_EQ(Buffers(s), forward[2]);
}

TEST(LessonScans, ScanPastTheLastProblemFindsNothing) {
    TempDrives drives;
    ProgramState s = LoadLines(drives, PronounLesson());
    s.ScanLine = 40;
    tolmera::ScanNextProblem(s);
    std::string instructions = s.InstructionLines[1];
    tolmera::ScanNextProblem(s);
    EXPECT_EQ(s.ProblemFound, 0);
    EXPECT_EQ(s.ProblemLineCount, 0);
    EXPECT_EQ(s.WorkedLineCount, 0);
    // A scan that finds nothing empties the problem and worked counts but keeps the last group's
    // instructions.
    EXPECT_EQ(s.InstructionLines[1], instructions);
    EXPECT_EQ(s.ScanLine, 49);
}

TEST(LessonScans, BlocksKeepTheirLimits) {
    std::vector<std::string> lines;
    auto block = [&](const std::string& first, const std::string& label, int count) {
        lines.push_back(first);
        for (int k = 2; k <= count; ++k)
            lines.push_back((k == 2 ? "#" : "") + label + " line " + std::to_string(k));
    };
    block("INSTRUCTIONS:Keep this", "INS", 4);
    block("EXAMPLE", "EXA", 12);
    block("DETAIL", "DET", 50);
    block(PROBLEM, "PRO", 12);
    block("WORKED", "WOR", 30);
    lines.push_back(ANSWER + " C");
    TempDrives drives;
    ProgramState s = LoadLines(drives, lines);
    s.ScanLine = 1;
    tolmera::ScanNextProblem(s);
    EXPECT_EQ(s.ProblemFound, 1);
    EXPECT_EQ(s.InstructionLineCount, 2);
    EXPECT_EQ(s.InstructionLines[1], "Keep this"); // the keyword line from its 14th character
    EXPECT_EQ(s.InstructionLines[2], "INS line 2");
    EXPECT_EQ(s.ExampleLineCount, 9);
    EXPECT_EQ(s.ExampleLines[9], "EXA line 9");
    EXPECT_TRUE(s.ExampleLineMarked[2]);
    EXPECT_FALSE(s.ExampleLineMarked[3]);
    EXPECT_EQ(s.DetailLineCount, 45);
    EXPECT_EQ(s.DetailLines[45], "DET line 45");
    EXPECT_EQ(s.ProblemLineCount, 9);
    EXPECT_EQ(s.ProblemLines[1], "PROBLEM");
    EXPECT_TRUE(s.ProblemLineMarked[2]);
    EXPECT_EQ(s.WorkedLineCount, 25);
    EXPECT_EQ(s.WorkedLines[25], "WOR line 25");
    EXPECT_EQ(s.ScanLine, s.LessonLineCount + 1);
    std::string forward = Buffers(s);
    s.CurrentProblem = 1;
    tolmera::RescanToCurrentProblem(s);
    EXPECT_EQ(Buffers(s), forward);
}

TEST(LessonScans, GraphicLines) {
    TempDrives drives;
    ProgramState s = LoadLines(
        drives,
        {"EXAMPLE one", "GEXAMPLE 1,2,3", "example after the graph", "DETAIL one", "GDETAILS 4,5",
         "G" + PROBLEM + " 1. Which graph shows y < x?", "a) the first", "Look at the shading.",
         "B) the second", "WORKED  The line is dashed.", ANSWER + " A", "EXAMPLE two", "GEXAMPLE 9",
         "DETAIL two", PROBLEM + " 2. Text", "WORKED", ANSWER + " B"});
    s.ScanLine = 1;
    tolmera::ScanNextProblem(s);
    EXPECT_EQ(s.ProblemFound, 1);
    EXPECT_EQ(s.GraphicExample, 1);
    EXPECT_EQ(s.GraphicExampleLine, "GEXAMPLE 1,2,3");
    EXPECT_EQ(s.ExampleLineCount, 2);
    EXPECT_EQ(s.ExampleLines[2], "example after the graph");
    EXPECT_EQ(s.GraphicDetails, 1);
    EXPECT_EQ(s.GraphicDetailsLine, "GDETAILS 4,5");
    EXPECT_EQ(s.DetailLineCount, 1);
    EXPECT_EQ(s.GraphicProblem, 1);
    // In a graphic problem the choice lines are dropped, whether their letter is small or capital.
    // The heading without its G and the shading line remain, and the unused slot 3 holds 70 blanks
    // instead of an empty string.
    EXPECT_EQ(s.ProblemLineCount, 2);
    EXPECT_EQ(s.ProblemLines[1], "PROBLEM 1. Which graph shows y < x?");
    EXPECT_EQ(s.ProblemLines[2], "Look at the shading.");
    EXPECT_EQ(s.ProblemLines[3], std::string(70, ' '));
    EXPECT_EQ(s.WorkedLines[1], "WORKED  The line is dashed.");
    EXPECT_EQ(s.ScanLine, 12);

    s.CurrentProblem = 1;
    tolmera::RescanToCurrentProblem(s);
    EXPECT_EQ(s.TargetReached, 1);
    EXPECT_EQ(s.GraphicExample, 0); // the block's last line has no graph
    EXPECT_EQ(s.GraphicExampleLine, "GEXAMPLE 1,2,3");
    EXPECT_EQ(s.ProblemLines[1], "PROBLEM 1. Which graph shows y < x?");

    s.CurrentProblem = 2;
    tolmera::RescanToCurrentProblem(s);
    EXPECT_EQ(s.GraphicExample, 1);
    EXPECT_EQ(s.GraphicProblem, 0);
    EXPECT_EQ(s.ProblemLineCount, 1);
    // The first group had GDETAILS 4,5. A detail block without a graph must clear both the flag
    // and the text.
    EXPECT_EQ(s.GraphicDetails, 0);
    EXPECT_EQ(s.GraphicDetailsLine, "");
}

TEST(LessonScans, GraphicProblemReader) {
    std::vector<std::string> lines = {"G" + PROBLEM + " 3"};
    for (int k = 1; k <= 11; ++k)
        lines.push_back("text " + std::to_string(k));
    lines.push_back("c) a choice");
    TempDrives drives;
    ProgramState s = LoadLines(drives, lines);
    // Set by hand to show that the reader leaves the marks as they are.
    s.ProblemLineMarked[1] = true;
    s.ScanLine = 1;
    tolmera::ReadGraphicProblem(s); // no WORKED line: read to the end
    // The heading and eleven text lines compete for nine slots, so slot 9 holds "text 8". ScanLine
    // ends one past the 13 lines.
    EXPECT_EQ(s.ProblemLineCount, 9);
    EXPECT_EQ(s.ProblemLines[1], "PROBLEM 3");
    EXPECT_EQ(s.ProblemLines[9], "text 8");
    EXPECT_TRUE(s.ProblemLineMarked[1]);
    EXPECT_EQ(s.ScanLine, 14);

    ProgramState t = LoadLines(drives, {"G" + PROBLEM + " 4", "D) x", "WORKED", "after"});
    t.ScanLine = 1;
    tolmera::ReadGraphicProblem(t);
    EXPECT_EQ(t.ProblemLineCount, 1);
    // Here ScanLine stays on the WORKED line itself, and the choice line before it is not counted.
    EXPECT_EQ(t.ScanLine, 3);
}

TEST(LessonScans, RescanOfAProblemWithoutAnAnswerLineReachesNothing) {
    TempDrives drives;
    MessageRecorder messages;
    ProgramState s = LoadLines(drives, PronounLesson());
    // Zero, a negative number, the first number after the last problem, and far larger ones up to
    // the int16_t maximum. A miss resets ScanLine to 1 and empties the problem.
    for (int16_t problem : {int16_t(0), int16_t(-3), int16_t(8), int16_t(37), int16_t(32767)}) {
        s.CurrentProblem = problem;
        tolmera::RescanToCurrentProblem(s);
        EXPECT_EQ(s.TargetReached, 0) << problem;
        EXPECT_EQ(s.ScanLine, 1) << problem;
        EXPECT_EQ(s.ProblemLineCount, 0) << problem;
    }
    // An ANSWER line swallowed by a block that never ends is not reached, though an earlier
    // ANSWER line was.
    ProgramState u = LoadLines(drives, {PROBLEM + " 1", "WORKED", ANSWER + " A", "INSTRUCTIONS",
                                        PROBLEM + " 2", "WORKED", ANSWER + " B", "text"});
    u.CurrentProblem = 2;
    tolmera::RescanToCurrentProblem(u);
    EXPECT_EQ(u.TargetReached, 0);
    EXPECT_EQ(u.InstructionLineCount, 2);

    // A failed load keeps the earlier lesson's lines; they must not be walked.
    s.CurrentChapter = 9;
    tolmera::LoadLessonFile(s);
    ASSERT_EQ(messages.shown.size(), 1u);
    s.CurrentProblem = 1;
    tolmera::RescanToCurrentProblem(s);
    EXPECT_EQ(s.TargetReached, 0);
    s.ScanLine = 0;
    tolmera::ScanNextProblem(s);
    EXPECT_EQ(s.ProblemFound, 0);
}

TEST(LessonScans, LineNumbersBeyondSixteenBits) {
    // A full-size lesson whose last line is its last ANSWER line: the scan after it finds nothing.
    std::vector<std::string> lines(32767 - 4, "filler");
    for (const std::string& line : Group(1, "A"))
        lines.push_back(line);
    TempDrives drives;
    ProgramState s = LoadLines(drives, lines);
    ASSERT_EQ(s.LessonLineCount, 32767);
    s.ScanLine = 0;
    tolmera::ScanNextProblem(s);
    EXPECT_EQ(s.ProblemFound, 1);
    tolmera::ScanNextProblem(s);
    EXPECT_EQ(s.ProblemFound, 0);
    s.CurrentProblem = 1;
    tolmera::RescanToCurrentProblem(s);
    EXPECT_EQ(s.TargetReached, 1);
    tolmera::ScanNextProblem(s);
    EXPECT_EQ(s.ProblemFound, 0);
    // Unlike 0, which starts at the front, a negative line finds nothing.
    s.ScanLine = -5; // from a damaged file
    tolmera::ScanNextProblem(s);
    EXPECT_EQ(s.ProblemFound, 0);
}
