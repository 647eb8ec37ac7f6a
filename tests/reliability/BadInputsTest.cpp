// Damaged and extreme input files: lessons of odd sizes, line ends and bytes, and save and
// resume files that point outside the lesson. Each loads as far as it can, reports what the
// loader reports, and leaves a lesson the problem window can walk.

#include "ReliabilityFixtures.h"

#include "lesson/Answers.h"
#include "lesson/LessonFiles.h"
#include "lesson/LessonLoader.h"
#include "lesson/LessonScans.h"
#include "lesson/ProblemNavigation.h"

#include <gtest/gtest.h>

using reliability::ANSWER;
using reliability::Course;
using reliability::LessonBytes;
using reliability::PROBLEM;
using testsupport::TempDrives;
using tolmera::ProgramState;

namespace {

// Overwrites the lesson the Course constructor wrote, so the loader reads these bytes as chapter
// 1, section 1. Returns the loader's caption.
std::string LoadIntoCourse(Course& course, const std::string& bytes) {
    TempDrives::WriteFile(course.drives.Course() / "CHAPTER1.1T", bytes);
    return tolmera::LoadLessonFile(course.state);
}

// Runs the forward scan from line 1 until it finds nothing; returns the problems it found.
int ForwardPass(ProgramState& state) {
    state.ScanLine = 1;
    int found = 0;
    for (int pass = 0; pass <= state.LessonLineCount + 1; ++pass) {
        tolmera::ScanNextProblem(state);
        if (state.ProblemFound == 0)
            break;
        ++found;
    }
    return found;
}

// Three lines to a problem, each with the key A: 36 problems make 108 lines.
std::vector<std::string> Groups(int problems) {
    std::vector<std::string> lines;
    for (int k = 1; k <= problems; ++k) {
        lines.push_back(PROBLEM + " " + std::to_string(k) + ". Text");
        lines.push_back("WORKED  Solution");
        lines.push_back(ANSWER + " A");
    }
    return lines;
}

// The loader's expansion of one line as the token table gives it: space tokens everywhere,
// word tokens at their first occurrence only.
std::string Expanded(const std::string& line) {
    // Indexed by the byte less 127, so byte 127 gives PROBLEM and byte 135 gives these. Bytes 136
    // to 139 give 7, 5, 3 and 2 blanks.
    static const char* words[] = {"PROBLEM",      "ANSWER",  "WORKED", "DETAIL", "EXAMPLE",
                                  "INSTRUCTIONS", "SECTION", "None",   "these"};
    static const int blanks[] = {7, 5, 3, 2};
    std::string out;
    bool used[9] = {};
    for (char c : line) {
        // Where char is signed, bytes from 128 up would be negative and miss the range tests
        // below.
        unsigned char b = static_cast<unsigned char>(c);
        // A word token met again on the same line falls through to the last branch and stays a raw
        // byte: 128, a, 128 gives ANSWERa followed by byte 128.
        if (b >= 127 && b <= 135 && !used[b - 127]) {
            used[b - 127] = true;
            out += words[b - 127];
        } else if (b >= 136 && b <= 139) {
            out.append(blanks[b - 136], ' ');
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

TEST(BadLessonInputs, CountLinesAndSizes) {
    // A failed load leaves the line count at -1, while a count of 0 is a valid, empty lesson.
    // 32768 is one more than a signed 16-bit number holds, hence Overflow.
    const struct Case {
        const char* name;
        std::string bytes;
        int lineCount;
        const char* message; // "" for none
    } cases[] = {
        {"0 bytes", "", -1, "Input past end of file"},
        {"only a count line", "3\r\n", -1, "Input past end of file"},
        {"a count of 0", "0\r\n", 0, ""},
        {"a count beyond 16 bits", "32768\r\nA\r\n", -1, "Overflow"},
        {"a negative count", "-2\r\nA\r\n", -1, "Subscript out of range"},
        {"a NUL in the count line", std::string("2\0\r\nA\r\nB\r\n", 9), 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Course course;
        std::string caption = LoadIntoCourse(course, c.bytes);
        EXPECT_EQ(course.state.LessonLineCount, c.lineCount);
        if (*c.message) {
            ASSERT_EQ(course.messages.shown.size(), 1u);
            EXPECT_EQ(course.messages.shown[0].text, c.message);
            EXPECT_EQ(course.messages.shown[0].title, "Load Problems Error");
            EXPECT_EQ(caption, "Total Problems 0");
        } else {
            EXPECT_TRUE(course.messages.shown.empty());
        }
        // The scan must also end quietly on the state a failed load leaves behind.
        EXPECT_EQ(ForwardPass(course.state), 0);
    }
}

// The strings with a NUL are built with their lengths, since a plain literal would stop at the NUL
// and the test would lose the bytes after it.
TEST(BadLessonInputs, LoneLineEndsAndNulBytesReadAsTheirLines) {
    std::vector<std::string> lines = {"INSTRUCTIONS Choose.",
                                      std::string("EXAMPLE a\0b", 11),
                                      "DETAIL d",
                                      PROBLEM + std::string(" 1.\0 text", 9),
                                      "WORKED  w",
                                      ANSWER + " c"};
    std::string crlf = LessonBytes(lines);
    for (const char* end : {"\n", "\r"}) {
        SCOPED_TRACE(end[0] == '\n' ? "LF" : "CR");
        std::string bytes;
        // Drops each LF and puts the chosen end in place of each CR, so a CRLF pair becomes one
        // line end and not two.
        for (char c : crlf)
            if (c != '\n')
                bytes += c == '\r' ? std::string(end) : std::string(1, c);
        for (const std::string& file : {crlf, bytes}) {
            Course course;
            LoadIntoCourse(course, file);
            ASSERT_EQ(course.state.LessonLineCount, 6);
            EXPECT_EQ(course.state.LessonLines[2], lines[1]);
            // The token is one byte in the file; substr(1) cuts it off so that the expanded word
            // can stand in its place.
            EXPECT_EQ(course.state.LessonLines[4], "PROBLEM" + lines[3].substr(1));
            // The file has a small c; the key is held in capitals.
            EXPECT_EQ(course.state.AnswerKey[1], "C");
            course.state.ScanLine = 1;
            tolmera::ScanNextProblem(course.state);
            EXPECT_EQ(course.state.ExampleLines[1], lines[1]);
            EXPECT_EQ(course.state.ProblemLines[1], "PROBLEM" + lines[3].substr(1));
            EXPECT_EQ(ForwardPass(course.state), 1);
        }
    }
}

// A PROBLEM or ANSWER token counts wherever it stands in the line, and once only when the line
// repeats it. Three bytes 127 give PROBLEM and two raw bytes, with a ProblemCount of 1.
TEST(BadLessonInputs, EveryTokenByteInEveryPlace) {
    for (int token = 127; token <= 139; ++token) {
        const std::string t(1, static_cast<char>(token));
        for (const std::string& line :
             {t + "ab", "a" + t + "b", "ab" + t, t + "a" + t, t + t + t}) {
            SCOPED_TRACE("byte " + std::to_string(token) + " in \"" + line + "\"");
            Course course;
            LoadIntoCourse(course, LessonBytes({line}));
            ASSERT_EQ(course.state.LessonLineCount, 1);
            EXPECT_EQ(course.state.LessonLines[1], Expanded(line));
            EXPECT_EQ(course.state.ProblemCount, token == 127 ? 1 : 0);
            EXPECT_EQ(course.state.AnswerCount, token == 128 ? 1 : 0);
            EXPECT_TRUE(course.messages.shown.empty());
            // The number found is not checked here, only that the scan comes back from such a
            // line.
            ForwardPass(course.state);
        }
    }
    // Every byte but the line ends in one line, twice over.
    std::string all;
    // The counter is an int because an unsigned char would wrap to 0 after 255 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            all += static_cast<char>(b);
    Course course;
    LoadIntoCourse(course, LessonBytes({all + all}));
    // In the second half the word tokens stay raw bytes, as they were used in the first, while the
    // blank tokens expand again.
    EXPECT_EQ(course.state.LessonLines[1], Expanded(all + all));
    EXPECT_EQ(course.state.ProblemCount, 1);
    EXPECT_EQ(course.state.AnswerCount, 1);
}

// Problem 37 fails the load as a whole: the caption says 0 and the scan finds none, not even the
// 36 that would fit.
TEST(BadLessonInputs, ThirtySixProblemsLoadAndThirtySevenFail) {
    for (int problems : {36, 37}) {
        SCOPED_TRACE(problems);
        Course course;
        std::string caption = LoadIntoCourse(course, LessonBytes(Groups(problems)));
        if (problems == 36) {
            EXPECT_EQ(caption, "Total Problems 36");
            EXPECT_TRUE(course.messages.shown.empty());
            EXPECT_EQ(ForwardPass(course.state), 36);
            // RescanToCurrentProblem looks for CurrentProblem, so it has to be set before the
            // call.
            course.state.CurrentProblem = 36;
            tolmera::RescanToCurrentProblem(course.state);
            EXPECT_EQ(course.state.TargetReached, 1);
        } else {
            EXPECT_EQ(caption, "Total Problems 0");
            ASSERT_EQ(course.messages.shown.size(), 1u);
            EXPECT_EQ(course.messages.shown[0].text, "Subscript out of range");
            EXPECT_EQ(ForwardPass(course.state), 0);
        }
    }
}

TEST(BadLessonInputs, FullSizeLessonOfLongLines) {
    // 32767 lines of 255 characters, with problems at the start and at the very end.
    std::vector<std::string> lines = Groups(2);
    std::vector<std::string> last = Groups(1);
    // Leaves room for the closing group: 6 opening lines and the filler make 32764, and the last 3
    // bring the lesson to 32767, the largest signed 16-bit count.
    while (lines.size() < 32767 - last.size())
        lines.push_back(std::string(255, 'x'));
    lines.insert(lines.end(), last.begin(), last.end());
    // Pads the short group lines with dots to 255 bytes; the filler lines already have that
    // length.
    for (std::string& line : lines)
        line.resize(255, '.');
    Course course;
    EXPECT_EQ(LoadIntoCourse(course, LessonBytes(lines)), "Total Problems 3");
    ASSERT_EQ(course.state.LessonLineCount, 32767);
    EXPECT_EQ(course.state.LessonLines[16000], std::string(255, 'x'));
    // The last line is an ANSWER line, whose one-byte token grows to six letters, so 255 bytes
    // become 260.
    EXPECT_EQ(course.state.LessonLines[32767].size(), 255u + 5); // ANSWER is 5 bytes longer
    EXPECT_EQ(ForwardPass(course.state), 3);
    // The closing group's own text says problem 1, as Groups numbers from 1 each time. The rescan
    // still reaches it as problem 3, so position decides and not the printed number.
    course.state.CurrentProblem = 3;
    tolmera::RescanToCurrentProblem(course.state);
    EXPECT_EQ(course.state.TargetReached, 1);
}

TEST(BadLessonInputs, MegabyteLinesAreKeptWhole) {
    std::string text(1 << 20, 'w');
    // Byte 0x88 is 136, the seven-blank token, so this line grows from 1048576 bytes to 7340032
    // when loaded.
    std::string spaces(1 << 20, '\x88'); // a megabyte of seven-blank tokens
    Course course;
    LoadIntoCourse(course, LessonBytes({PROBLEM + " 1. " + text, spaces, "WORKED " + text,
                                        ANSWER + " " + text + " b"}));
    ASSERT_EQ(course.state.LessonLineCount, 4);
    EXPECT_EQ(course.state.LessonLines[2], std::string(7 << 20, ' '));
    // The blank after the ANSWER token is dropped, while the one before the b is kept.
    EXPECT_EQ(course.state.AnswerKey[1], std::string(1 << 20, 'W') + " B");
    course.state.ScanLine = 1;
    tolmera::ScanNextProblem(course.state);
    EXPECT_EQ(course.state.ProblemFound, 1);
    // The 11 are the seven letters of PROBLEM and the four characters of " 1. " before the text.
    EXPECT_EQ(course.state.ProblemLines[1].size(), text.size() + 11);
    // The problem line and the line of blanks; the WORKED line ends the problem's text.
    EXPECT_EQ(course.state.ProblemLineCount, 2);
    EXPECT_EQ(ForwardPass(course.state), 1);
}

TEST(BadSavedLessons, NumbersOutsideTheLessonStartAtProblemOneOrAreMendedByTheRescan) {
    // A resume line has chapter and section ahead of the three numbers a save line holds: " 1  1
    // 3 -5  0 " means problem 3 and scan line -5 in lesson 1.1.
    const struct Case {
        const char* name;
        std::string firstLine;
        bool resume;         // the resume file, else the lesson's save file
        int16_t problem;     // CurrentProblem once the lesson has started
        const char* answer1; // StudentAnswers(1) then
    } cases[] = {
        // A problem that is not one of the lesson's starts it at problem 1, answers kept.
        {"save: problem 30000", " 30000  9  0 ", false, 1, "B"},
        {"save: scan line -5", " 2 -5  0 ", false, 2, "B"},
        {"save: problem -1", "-1  9  0 ", false, 1, "B"},
        {"save: problem 6 of 5", " 6  9  0 ", false, 1, "B"},
        {"resume: problem 30000", " 1  1  30000  9  0 ", true, 1, "B"},
        {"resume: scan line -5", " 1  1  3 -5  0 ", true, 3, "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Course course;
        // The second line is the student's answer to problem 1, which must survive even when the
        // saved problem number is refused.
        std::string file = c.firstLine + "\r\nB\r\n";
        TempDrives::WriteFile(course.DataFile(c.resume ? "RESUMET2.DAT" : "LESST21.1"), file);
        // The resume file is read before the lesson starts, and the request flag makes
        // StartProblems take it up; a save file is found by StartProblems itself.
        if (c.resume) {
            tolmera::ReadResumeFile(course.state);
            course.state.ResumeRequested = true;
        }
        tolmera::NavigationButtons buttons;
        // The callback stands in for the lesson prompt and answers 1, taking up the saved lesson.
        std::string caption = tolmera::StartProblems(course.state, buttons,
                                                     [&] { course.state.LessonPromptAnswer = 1; });
        EXPECT_EQ(caption, "Total Problems 5");
        EXPECT_EQ(course.state.CurrentProblem, c.problem);
        EXPECT_EQ(course.state.StudentAnswers[1], c.answer1);
        // The shown problem is the current one, and its ANSWER line is behind the scan line.
        const std::string n = std::to_string(c.problem);
        EXPECT_EQ(course.state.ProblemLines[1], "PROBLEM " + n + ". Problem " + n);
        // The scan line comes from the rescan and not from the file, so a saved -5 or 9 leaves no
        // trace.
        EXPECT_EQ(course.state.ScanLine, course.state.AnswerLine[c.problem] + 1);
        // From there on the lesson walks normally to its end.
        while (tolmera::MoveToNextProblem(course.state, buttons)) {
        }
        // The last move returns false and leaves the lesson on problem 5 with its next button
        // hidden.
        EXPECT_EQ(course.state.CurrentProblem, 5);
        EXPECT_FALSE(buttons.nextVisible);
    }
}
