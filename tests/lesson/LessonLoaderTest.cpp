/*
 * Checks how a lesson file becomes the line, mark, problem and answer tables of the program state,
 * and what is left when the file is missing, short or malformed. Most tests write lesson bytes to
 * the temporary course, load them into a fresh state as chapter 1, section 1, and then compare the
 * tables, the returned caption and the recorded messages. A line count of -1 stands for a load
 * that failed or ran short, and the problem scans must find nothing after it. The last test loads
 * twice into one state to see that nothing of the first lesson remains.
 */
#include "LessonFixtures.h"
#include "Recorders.h"
#include "TempDrives.h"
#include "lesson/LessonLoader.h"
#include "lesson/LessonScans.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace lessontest;
using testsupport::MessageRecorder;
using testsupport::TempDrives;
using tolmera::ProgramState;

// Chapters 10 and 11 are written as the letters A and B, but 12 is a decimal number again. The
// section stays decimal, as 7 and 10 giving CHAPTER7.10T shows.
TEST(LessonLoader, FileNames) {
    EXPECT_EQ(tolmera::LessonFileName(3, 12), "CHAPTER3.12T");
    EXPECT_EQ(tolmera::LessonFileName(10, 2), "CHAPTERA.2T");
    EXPECT_EQ(tolmera::LessonFileName(10, 3), "CHAPTERA.3T");
    EXPECT_EQ(tolmera::LessonFileName(11, 1), "CHAPTERB.1T");
    EXPECT_EQ(tolmera::LessonFileName(7, 10), "CHAPTER7.10T");
    EXPECT_EQ(tolmera::LessonFileName(12, 4), "CHAPTER12.4T");
}

TEST(LessonLoader, ExpandsTokensAndMarks) {
    struct Case {
        std::string raw, expanded;
        bool marked;
    };
    // One "#" or a run of them at the very start is removed and marks the line; elsewhere it is
    // plain text. The space bytes 0x88, 0x89, 0x8A and 0x8B give 7, 5, 3 and 2 blanks. Some
    // literals are split because a hex escape would otherwise swallow a following letter such as b
    // or c.
    const Case cases[] = {
        {"##Joan and Mark", "Joan and Mark", true},
        {"#x", "x", true},
        {"a # b", "a # b", false},
        {"\x88x", "       x", false},
        {"\x88\x88", std::string(14, ' '), false},
        {"a\x89"
         "b\x8A"
         "c\x8B"
         "d\x89",
         "a     b   c  d     ", false},
        {"#\x88#", "       #", true}, // the second "#" no longer stands first
        {"\x8B#y", "  #y", false},
        {PROBLEM + " 1 " + PROBLEM, "PROBLEM 1 \x7F", false}, // first token only
        {"\x81 \x82 \x83 \x84 \x85 \x86 \x87 \x81",
         "WORKED DETAIL EXAMPLE INSTRUCTIONS SECTION None these \x81", false},
        {"###", "", true},
    };
    std::vector<std::string> lines;
    for (const Case& c : cases)
        lines.push_back(c.raw);
    TempDrives drives;
    MessageRecorder messages;
    ProgramState s = LoadLines(drives, lines);
    ASSERT_EQ(s.LessonLineCount, int(std::size(cases)));
    EXPECT_EQ(s.LessonLines[0], "");
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(s.LessonLines[i + 1], cases[i].expanded) << "line " << i + 1;
        EXPECT_EQ(s.LineMarked[i + 1], cases[i].marked) << "line " << i + 1;
    }
    EXPECT_EQ(s.ProblemCount, 1);
    // The only case with a problem token is the ninth. Its second token on the same line is
    // neither expanded nor counted as another problem.
    EXPECT_EQ(s.ProblemStartLine[1], 9);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(LessonLoader, AnswerKeysAndCounts) {
    TempDrives drives;
    MessageRecorder messages;
    std::string caption;
    ProgramState s =
        LoadBytes(drives,
                  LessonBytes({PROBLEM + " 1", ANSWER + "  b ", "text", PROBLEM + " 2", ANSWER,
                               "#" + ANSWER +
                                   "\x8B"
                                   "c" +
                                   ANSWER,
                               PROBLEM + " 3 ANSWER spelled out", ANSWER + " d) \x86"}),
                  &caption);
    EXPECT_EQ(caption, "Total Problems 3");
    EXPECT_EQ(s.ProblemCount, 3);
    EXPECT_EQ(s.AnswerCount, 4);
    EXPECT_EQ(
        (std::vector<int>{s.ProblemStartLine[1], s.ProblemStartLine[2], s.ProblemStartLine[3]}),
        (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(
        (std::vector<int>{s.AnswerLine[1], s.AnswerLine[2], s.AnswerLine[3], s.AnswerLine[4]}),
        (std::vector<int>{2, 5, 6, 8}));
    // The key is trimmed and put in upper case, so "  b " becomes "B". A token with nothing behind
    // it still takes an entry, with an empty key.
    EXPECT_EQ(s.AnswerKey[1], "B");
    EXPECT_EQ(s.AnswerKey[2], "");
    EXPECT_EQ(s.AnswerKey[3],
              "C\x80"); // the key is what follows the first token, expanded spaces trimmed
    EXPECT_EQ(s.AnswerKey[4], "D) \x86"); // taken before the word tokens are expanded
    // The line itself keeps its lower case and the two expanded blanks; only the key is trimmed
    // and raised.
    EXPECT_EQ(s.LessonLines[6], "ANSWER  c\x80");
    EXPECT_TRUE(s.LineMarked[6]);
    EXPECT_EQ(s.LessonLines[8], "ANSWER d) None");
    EXPECT_TRUE(messages.shown.empty());
}

// The first line announces how many lines follow. Too few lines give -1 without a message as long
// as some line was read, but a count with no line at all is reported. 32768 is one more than a
// 16-bit integer holds, hence the overflow.
TEST(LessonLoader, CountLine) {
    struct Case {
        std::string bytes;
        int lineCount;    // LessonLineCount afterwards
        std::string text; // the message shown, "" for none
    };
    const Case cases[] = {
        {"2\r\nA\r\nB\r\n", 2, ""},
        {"  2\r\nA\r\nB", 2, ""},        // no line end after the last line
        {"2\r\nA\r\nB\r\nC\r\n", 2, ""}, // lines after the announced ones are not read
        {"5\r\nA\r\nB\r\n", -1, ""},     // shorter than announced
        {"abc\r\nA\r\n", 0, ""},         // no digits: an empty lesson
        {"0\r\n", 0, ""},
        {"", -1, "Input past end of file"},      // empty file
        {"3\r\n", -1, "Input past end of file"}, // a count and no lines
        {"32768\r\nA\r\n", -1, "Overflow"},
        {"-2\r\nA\r\n", -1, "Subscript out of range"},
    };
    for (const Case& c : cases) {
        TempDrives drives;
        MessageRecorder messages;
        std::string caption;
        ProgramState s = LoadBytes(drives, c.bytes, &caption);
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(s.LessonLineCount, c.lineCount);
        if (c.text.empty()) {
            EXPECT_TRUE(messages.shown.empty());
            // No case holds a problem token, so the caption is the same whether the load succeeds
            // or fails.
            EXPECT_EQ(caption, "Total Problems 0");
        } else {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, c.text);
            EXPECT_EQ(messages.shown[0].title, "Load Problems Error");
            EXPECT_EQ(messages.shown[0].style, 48);
            EXPECT_EQ(messages.beeps.size(), 1u);
            EXPECT_EQ(caption, "Total Problems 0");
        }
    }
}

// Ten groups of four lines make 40. The problems met before the end of the file are still counted
// in the caption, although the lesson as a whole does not count as loaded.
TEST(LessonLoader, ShortFileCountsWhatItHolds) {
    TempDrives drives;
    MessageRecorder messages;
    std::vector<std::string> lines;
    for (int k = 1; k <= 10; ++k)
        for (const std::string& line : Group(k, "A"))
            lines.push_back(line);
    std::string bytes = LessonBytes(lines);
    bytes.replace(0, 2, "50"); // announces 50, holds 40
    std::string caption;
    ProgramState s = LoadBytes(drives, bytes, &caption);
    EXPECT_EQ(s.LessonLineCount, -1);
    EXPECT_EQ(caption, "Total Problems 10");
    EXPECT_TRUE(messages.shown.empty());
    s.ScanLine = 0;
    // The scan and the rescan must both come back empty-handed with a line count of -1, even
    // though ten problems were counted.
    tolmera::ScanNextProblem(s);
    EXPECT_EQ(s.ProblemFound, 0);
    s.CurrentProblem = 3;
    tolmera::RescanToCurrentProblem(s);
    EXPECT_EQ(s.TargetReached, 0);
    EXPECT_EQ(s.ProblemLineCount, 0);
}

TEST(LessonLoader, MissingFile) {
    TempDrives drives;
    MessageRecorder messages;
    ProgramState s;
    s.CurrentChapter = 4;
    s.CurrentSection = 9;
    // Leftovers that a failed load has to replace: the count becomes -1, not 12, and the caption
    // must not report the 3 old problems.
    s.LessonLineCount = 12; // as left by an earlier lesson
    s.ProblemCount = 3;
    EXPECT_EQ(tolmera::LoadLessonFile(s), "Total Problems 0");
    EXPECT_EQ(s.LessonLineCount, -1);
    EXPECT_EQ(s.ProblemCount, 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "File not found");
    EXPECT_EQ(messages.shown[0].title, "Load Problems Error");
    EXPECT_EQ(messages.shown[0].style, 48);
    EXPECT_EQ(messages.beeps.size(), 1u);
}

TEST(LessonLoader, ThirtySeventhTokenFailsTheLoad) {
    for (const std::string& token : {PROBLEM, ANSWER}) {
        TempDrives drives;
        MessageRecorder messages;
        std::vector<std::string> lines;
        for (int k = 1; k <= 37; ++k)
            lines.push_back(token + " " + std::to_string(k));
        // Puts a line behind the failing one, so the load stops at the token and not at the end of
        // the file.
        lines.push_back("after");
        std::string caption;
        ProgramState s = LoadLines(drives, lines);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, "Subscript out of range");
        EXPECT_EQ(messages.shown[0].title, "Load Problems Error");
        EXPECT_EQ(s.LessonLineCount, -1);
        EXPECT_EQ(token == PROBLEM ? s.ProblemCount : s.AnswerCount, 37);
        EXPECT_EQ(token == PROBLEM ? s.ProblemStartLine[36] : s.AnswerLine[36], 36);
    }
}

namespace {

// A group that fills every problem buffer, marks and graphic lines included.
std::vector<std::string> FullGroup() {
    // The marked lines come second in their blocks, so after a scan the mark of the problem text
    // is found at index 2.
    return {"INSTRUCTIONS  Read the sentence.",
            "Then choose.",
            "EXAMPLE  An example",
            "#Marked example",
            "GEXAMPLE y > 2X + 1",
            "DETAIL  A detail",
            "#Marked detail",
            "GDETAILS y = X",
            PROBLEM + " 1. The text",
            "#Marked problem line",
            "WORKED  The solution",
            "#Marked worked line",
            ANSWER + " B"};
}

// Goes through each buffer up to its limit and not up to its line count, so that old text beyond a
// count of zero is caught too. The buffers are checked from index 1.
void ExpectBuffersEmpty(const ProgramState& s) {
    for (int k = 1; k <= tolmera::InstructionLimit; ++k)
        EXPECT_EQ(s.InstructionLines[k], "") << k;
    for (int k = 1; k <= tolmera::ExampleLimit; ++k) {
        EXPECT_EQ(s.ExampleLines[k], "") << k;
        EXPECT_FALSE(s.ExampleLineMarked[k]) << k;
    }
    for (int k = 1; k <= tolmera::DetailLimit; ++k) {
        EXPECT_EQ(s.DetailLines[k], "") << k;
        EXPECT_FALSE(s.DetailLineMarked[k]) << k;
    }
    for (int k = 1; k <= tolmera::ProblemLimit; ++k) {
        EXPECT_EQ(s.ProblemLines[k], "") << k;
        EXPECT_FALSE(s.ProblemLineMarked[k]) << k;
    }
    for (int k = 1; k <= tolmera::WorkedLimit; ++k) {
        EXPECT_EQ(s.WorkedLines[k], "") << k;
        EXPECT_FALSE(s.WorkedLineMarked[k]) << k;
    }
    EXPECT_EQ(s.InstructionLineCount + s.ExampleLineCount + s.DetailLineCount + s.ProblemLineCount +
                  s.WorkedLineCount,
              0);
    EXPECT_EQ(s.GraphicExample, 0);
    EXPECT_EQ(s.GraphicExampleLine, "");
    EXPECT_EQ(s.GraphicDetails, 0);
    EXPECT_EQ(s.GraphicDetailsLine, "");
    EXPECT_EQ(s.GraphicProblem, 0);
}

} // namespace

// Each case fills the buffers from a full lesson, puts another file in its place and loads again
// into the same state. A failed load must clear the buffers by itself. After a good load the first
// scan must leave blocks empty that the new group does not have.
TEST(LessonLoader, ANewLessonShowsNothingOfTheOneBefore) {
    std::vector<std::string> tooManyProblems;
    for (int k = 1; k <= 37; ++k)
        tooManyProblems.push_back(PROBLEM + " " + std::to_string(k));
    std::string shortFile = LessonBytes(Group(1, "A"));
    // The group has four lines, so the count is a single digit and one character is replaced.
    shortFile.replace(0, 1, "9"); // announces 9 lines, holds 4
    const struct {
        const char* name;
        std::string bytes; // empty: no lesson file
        bool loaded;
    } cases[] = {
        {"missing file", "", false},
        {"shorter than its count line", shortFile, false},
        {"37 problems", LessonBytes(tooManyProblems), false},
        // Loaded, and its first group has neither instructions nor examples nor details.
        {"first problem without blocks", LessonBytes(Group(1, "A")), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDrives drives;
        MessageRecorder messages;
        ProgramState s = LoadLines(drives, FullGroup());
        s.ScanLine = 1;
        tolmera::ScanNextProblem(s);
        // Makes sure the first lesson really filled the buffers; otherwise finding them empty
        // later would prove nothing.
        ASSERT_EQ(s.GraphicExample, 1);
        ASSERT_TRUE(s.ProblemLineMarked[2]);

        if (c.bytes.empty())
            std::filesystem::remove(drives.Course() / "CHAPTER1.1T");
        else
            TempDrives::WriteFile(drives.Course() / "CHAPTER1.1T", c.bytes);
        tolmera::LoadLessonFile(s);
        EXPECT_EQ(tolmera::LessonLoaded(s), c.loaded);
        if (!c.loaded) {
            ExpectBuffersEmpty(s);
            continue;
        }
        // The scan line is put back to 0 so that the scan starts from the top of the new lesson
        // and finds its first problem.
        s.ScanLine = 0;
        tolmera::ScanNextProblem(s);
        EXPECT_EQ(s.ProblemLines[1], "PROBLEM 1. Problem text 1");
        EXPECT_EQ(s.InstructionLines[1], "");
        EXPECT_EQ(s.ExampleLines[1], "");
        EXPECT_EQ(s.DetailLines[1], "");
        EXPECT_EQ(s.GraphicExample + s.GraphicDetails, 0);
    }
}
