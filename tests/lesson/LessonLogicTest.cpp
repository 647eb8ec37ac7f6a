/*
 * Checks the course of a lesson without a window: laying out and printing the problem text,
 * finding the choices, starting, moving between problems and ending. Printing goes to recording
 * objects, whose calls are compared by text, position and font. Prompts are callbacks: the tested
 * function sets the prompt mode in the shared state, the callback writes the answer there, and the
 * function reads it when the callback returns. StartProblems comes before any move or EndLesson,
 * since it loads the lesson, picks the problem and sets the buttons.
 */
#include "LessonUiFixtures.h"
#include "Recorders.h"
#include "RecordingPicture.h"
#include "RecordingText.h"
#include "lesson/Answers.h"
#include "lesson/LessonFiles.h"
#include "lesson/LessonLoader.h"
#include "lesson/LessonTools.h"
#include "lesson/ProblemChoices.h"
#include "lesson/ProblemNavigation.h"
#include "lesson/ProblemText.h"
#include "platform/RuntimeError.h"

#include <sstream>

using namespace tolmera;
using lessonui::LessonCourse;
using lessonui::LessonWithKeys;
using testsupport::PictureCall;
using testsupport::RecordingPicture;
using testsupport::RecordingText;
using testsupport::TextCall;

namespace {

// The face, italic and underline, and size a text was printed in.
std::string Style(const TextCall& print) {
    // Joins the parts in a fixed order, so an underlined bold text of 12 points reads "LFBOLD u
    // 12" and can be compared as one string.
    std::ostringstream style;
    style << print.font.face << (print.font.italic ? " i" : "")
          << (print.font.underline ? " u" : "") << " " << print.font.points;
    return style.str();
}

// Fills the problem buffer as a scan would, from index 1. Unused lines get three blanks and not an
// empty string, so the code under test has to treat a line of blanks as empty. Marks are cleared
// here, so a test that needs them sets them afterwards.
void SetProblemLines(ProgramState& state, const std::vector<std::string>& lines) {
    for (int i = 1; i <= ProblemLimit; ++i) {
        state.ProblemLines[i] = i <= static_cast<int>(lines.size()) ? lines[i - 1] : "   ";
        state.ProblemLineMarked[i] = false;
    }
    state.ProblemLineCount = static_cast<int16_t>(lines.size());
}

// Holds the first and last line to show and the row, of seven, where the first one is printed.
struct RowsCase {
    std::vector<std::string> lines;
    int first, last, startRow;
};

// Blank lines at both ends are dropped, those in between count. For n lines the start row is (7 -
// n) / 2 + 1 in whole numbers: one line gives 4, two or three give 3, seven give 1. Lines beyond
// the seventh are ignored, so a text found only in the eighth gives 0, 0 and the row of a single
// line.
TEST(ProblemText, LinesAreCentredByRows) {
    const RowsCase cases[] = {
        {{"", "", "one line"}, 3, 3, 4},
        {{"1", "2", "3", "4", "5", "6", "7"}, 1, 7, 1},
        {{"  ", "a", "", "c", "  "}, 2, 4, 3},
        {{"a", "b"}, 1, 2, 3},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9"}, 1, 7, 1},
        {{"", "", "", "", "", "", "", "eighth"}, 0, 0, 4},
    };
    for (const RowsCase& c : cases) {
        ProgramState state;
        SetProblemLines(state, c.lines);
        ProblemTextRows rows = FindProblemTextRows(state);
        EXPECT_EQ(rows.first, c.first) << c.lines.size();
        EXPECT_EQ(rows.last, c.last) << c.lines.size();
        EXPECT_EQ(rows.startRow, c.startRow) << c.lines.size();
    }
}

// A single line starts at row 4 and is printed at y = 40, so a row is ten units high with the
// recorder. The nine-line text then fills rows 1 to 7, from y = 10 to y = 70.
TEST(ProblemText, PrintsFromTheStartRowAndShowsSevenLinesAtMost) {
    ProgramState state;
    SetProblemLines(state, {"   ", "PROBLEM 1. Only line", "   "});
    RecordingPicture picture;
    RecordingText text;
    PrintProblemText(state, picture, text, 12);
    const std::vector<TextCall> printed = text.Prints();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(picture.Count(PictureCall::Cls), 1);
    EXPECT_EQ(printed[0].text, "PROBLEM 1. Only line");
    EXPECT_EQ(printed[0].x, 10);
    EXPECT_EQ(printed[0].y, 40);
    EXPECT_EQ(Style(printed[0]), "LF 12");

    SetProblemLines(state, {"1", "2", "", "4", "5", "6", "7", "8", "9"});
    // Uses a new text recorder so that the print of the first part is not counted again.
    RecordingText nine;
    PrintProblemText(state, picture, nine, 12);
    std::vector<std::string> texts;
    for (const TextCall& p : nine.Prints())
        texts.push_back(p.text);
    // The blank third line is printed as well, which keeps the lines after it in their rows.
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "2", "", "4", "5", "6", "7"}));
    EXPECT_EQ(nine.Prints()[0].y, 10);
    EXPECT_EQ(nine.Prints()[6].y, 70) << "each line one line below the one before";
    // Printing also cuts the count in the state from nine to seven, so later readers of the state
    // see only the lines shown.
    EXPECT_EQ(state.ProblemLineCount, 7);
}

// Style codes split a marked line into separate prints and change the font from there on: 0xB6
// turns on bold, 0xB9 adds underline, 0xBA changes to italic with the underline kept, and 0xBB
// goes back to plain. Bytes that cannot be printed, here 0x09 and 0x9F, come out as one blank in
// the current style. An empty print ends the line.
TEST(ProblemText, MarkedLineSwitchesStylesAndBlanksUnprintableBytes) {
    ProgramState state;
    SetProblemLines(state, {"a\xB6"
                            "b\xB9"
                            "c\x09\xBA"
                            "d\xBB"
                            "e\x9F",
                            "next"});
    // Has to follow SetProblemLines, which clears the marks.
    state.ProblemLineMarked[1] = true;
    RecordingPicture picture;
    RecordingText text;
    PrintProblemText(state, picture, text, 12);
    const std::vector<TextCall> printed = text.Prints();
    std::vector<std::string> seen;
    for (const TextCall& p : printed)
        seen.push_back("[" + p.text + "|" + Style(p) + "]");
    EXPECT_EQ(seen, (std::vector<std::string>{"[a|LF 12]", "[b|LFBOLD 12]", "[c|LFBOLD u 12]",
                                              "[ |LFBOLD u 12]", "[d|LF i u 12]", "[e|LF 12]",
                                              "[ |LF 12]", "[|LF 12]", "[next|LF 12]"}));
    // Printed on the line, byte after byte, then the next line from the left.
    EXPECT_EQ(printed[1].x, 11);
    EXPECT_EQ(printed[1].y, printed[0].y);
    EXPECT_EQ(printed.back().x, 10);
}

// The recorder throws after one print, so the second line fails. The exception must not leave
// PrintProblemText; it becomes one message that joins the error text with the advice about the
// fonts, and the first line stays printed.
TEST(ProblemText, FailureWhileDrawingNamesTheFonts) {
    testsupport::MessageRecorder messages;
    ProgramState state;
    SetProblemLines(state, {"first", "second"});
    RecordingPicture picture;
    RecordingText text;
    text.failAfterPrints = 1;
    text.failure = std::make_exception_ptr(platform::RuntimeError(platform::ErrDeviceUnavailable));
    PrintProblemText(state, picture, text, 12);
    EXPECT_EQ(text.Prints().size(), 1u);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Error Displaying Text");
    EXPECT_EQ(messages.shown[0].style, 48);
    EXPECT_EQ(messages.shown[0].text,
              "Device unavailable.  You may have to install the LF.TTF and LFBOLD.TTF fonts "
              "(located in \\WINDOWS\\SYSTEM) by using the Control Panel or call KESTRAVEN "
              "technical support.");
    EXPECT_EQ(messages.beeps.size(), 1u);
}

// The lesson save file of lesson 1.1: line 1 then the thirty answers.
std::string SaveFileBytes(int problem, int scanLine, int review,
                          const std::vector<std::string>& answers) {
    // Writes a number as the save file has it, with a blank in place of a plus sign: 2 becomes " 2
    // " and -1 becomes "-1 ".
    auto number = [](int n) { return (n < 0 ? "-" : " ") + std::to_string(std::abs(n)) + " "; };
    std::string bytes = number(problem) + number(scanLine) + number(review) + "\r\n";
    // Answers not given become blank lines, so the file has its full number of answer lines
    // however short the list is.
    for (int k = 0; k < SavedAnswerCount; ++k)
        bytes += (k < static_cast<int>(answers.size()) ? answers[k] : "") + "\r\n";
    return bytes;
}

// One way of starting a lesson and what should come of it. answerYes matters only when the prompt
// appears, and answer1 is the first answer expected in both the current and the saved answers.
struct StartCase {
    const char* name;
    int savedProblem; // 0: no save file
    bool resumeRequested;
    int resumeProblem;
    bool answerYes;
    int16_t problem; // expected
    bool prompted, previousVisible, nextVisible;
    std::string answer1;
};

// The choices a screen reader hears with each answer button, from the lines as shown.
TEST(ProblemChoices, EachLetterTakesItsTextUpToTheNextLetter) {
    // A choice runs from its letter to the next choice letter or the end of the line, without the
    // blanks behind it. In "TAB) one?" the B follows another letter and so starts nothing, which
    // leaves B to "B) gone" further down. Choices that are not listed stay empty strings.
    struct Case {
        std::vector<std::string> lines;
        bool marked;
        std::array<std::string, 4> choices;
    };
    const Case cases[] = {
        {{"1. Yesterday we ___ home.", "A) gone    B) went    C) have gone    D) have went  "},
         false,
         {"A) gone", "B) went", "C) have gone", "D) have went"}},
        {{"2. Ann is ___.", "A) tallest    B) more taller", "C) taller     D) most tall"},
         false,
         {"A) tallest", "B) more taller", "C) taller", "D) most tall"}},
        {{"3. Which is right?", "A) sheep     B) sheeps"},
         false,
         {"A) sheep", "B) sheeps", "", ""}},
        // Style codes are not read; a letter inside a word starts no choice; the first listing
        // of a letter counts.
        {{"4. \xB6Which\xBB TAB) one?", "A) \xB7went\xBB B) gone", "A) again"},
         true,
         {"A) went", "B) gone", "", ""}},
        {{"5. No choices at all."}, false, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        ProgramState state;
        SetProblemLines(state, c.lines);
        for (size_t i = 1; i <= c.lines.size(); ++i)
            state.ProblemLineMarked[i] = c.marked;
        EXPECT_EQ(ProblemChoiceTexts(state), c.choices) << c.lines[0];
    }
}

// Without a save file the lesson starts at problem 1; with one the user is asked, and Yes goes to
// the saved problem. A resume request skips the question even when a save file exists. The lesson
// has three problems, so a saved 4 or -1 and a resumed 9 lead to problem 1 while the answers are
// still taken over.
TEST(ProblemStart, AfreshSavedOrResumed) {
    const StartCase cases[] = {
        {"no save file", 0, false, 0, false, 1, false, false, true, ""},
        {"saved, No", 2, false, 0, false, 1, true, false, true, ""},
        {"saved, Yes", 2, false, 0, true, 2, true, true, true, "B"},
        {"saved at the last problem", 3, false, 0, true, 3, true, true, false, "B"},
        {"saved at problem 1", 1, false, 0, true, 1, true, false, true, "B"},
        // A number that is no problem of the lesson starts it at problem 1, answers kept.
        {"saved beyond the lesson", 4, false, 0, true, 1, true, false, true, "B"},
        {"saved at problem -1", -1, false, 0, true, 1, true, false, true, "B"},
        {"resumed, save file not offered", 2, true, 3, true, 3, false, true, false, "C"},
        {"resumed beyond the lesson", 0, true, 9, true, 1, false, false, true, "C"},
    };
    for (const StartCase& c : cases) {
        LessonCourse course(LessonWithKeys("BCA"));
        ProgramState& state = course.state;
        // Left as if by an earlier lesson, so that a start at problem 1 has to clear it.
        state.ReviewSection = 1;
        if (c.savedProblem != 0)
            testsupport::TempDrives::WriteFile(course.DataFile("LESST21.1"),
                                               SaveFileBytes(c.savedProblem, 9, 1, {"B", "", "D"}));
        state.ResumeRequested = c.resumeRequested;
        state.ResumeProblem = static_cast<int16_t>(c.resumeProblem);
        // Set in every case, but it may appear among the student's answers only when a resume was
        // requested.
        state.ResumeAnswers[1] = "C";
        bool prompted = false;
        NavigationButtons buttons;
        // The callback stands in for the prompt window. It is called with mode 0 and the answer
        // preset to 0, so a prompt closed without a choice counts as No.
        std::string caption = StartProblems(state, buttons, [&] {
            prompted = true;
            EXPECT_EQ(state.LessonPromptMode, 0);
            EXPECT_EQ(state.LessonPromptAnswer, 0);
            state.LessonPromptAnswer = c.answerYes ? 1 : 0;
        });
        SCOPED_TRACE(c.name);
        EXPECT_EQ(caption, "Total Problems 3");
        EXPECT_EQ(prompted, c.prompted);
        EXPECT_EQ(state.CurrentProblem, c.problem);
        EXPECT_EQ(state.ProblemLines[1], std::string("PROBLEM ") + std::to_string(c.problem) +
                                             ". The text of problem " + std::to_string(c.problem));
        EXPECT_EQ(buttons.previousVisible, c.previousVisible);
        EXPECT_EQ(buttons.nextVisible, c.nextVisible);
        EXPECT_EQ(buttons.nextEnabled, c.nextVisible);
        EXPECT_EQ(state.StudentAnswers[1], c.answer1);
        // Current and saved answers start out equal, so a lesson left at once has nothing to save.
        EXPECT_EQ(state.SavedAnswers[1], c.answer1);
        // The request is used up by the start; otherwise the next lesson would be resumed as well.
        EXPECT_FALSE(state.ResumeRequested);
        // A lesson started at problem 1 (but for the saved problem 1) is no review until its
        // section line says so.
        if (c.problem == 1 && c.savedProblem != 1) {
            EXPECT_EQ(state.ReviewSection, 0);
        }
    }
}

// The save file does exist, so only the emptied data directory can be the reason that no prompt
// appears.
TEST(ProblemStart, NoDataDirectoryOffersNothing) {
    LessonCourse course(LessonWithKeys("BC"));
    testsupport::TempDrives::WriteFile(course.DataFile("LESST21.1"), SaveFileBytes(2, 9, 0, {}));
    course.state.DataDirectory.clear();
    NavigationButtons buttons;
    bool prompted = false;
    StartProblems(course.state, buttons, [&] { prompted = true; });
    EXPECT_FALSE(prompted);
    EXPECT_EQ(course.state.CurrentProblem, 1);
}

// Walks to the last of three problems and back. A move beyond either end returns false and keeps
// the problem. The button that leads past the end is hidden and disabled, and moving away from
// that end brings it back.
TEST(ProblemMoves, NextAndPreviousKeepTheButtonsInStep) {
    LessonCourse course(LessonWithKeys("BCA"));
    ProgramState& state = course.state;
    NavigationButtons buttons;
    StartProblems(state, buttons, [] {});
    EXPECT_FALSE(MoveToPreviousProblem(state, buttons));

    EXPECT_TRUE(MoveToNextProblem(state, buttons));
    EXPECT_EQ(state.CurrentProblem, 2);
    EXPECT_TRUE(buttons.previousVisible && buttons.previousEnabled);
    EXPECT_TRUE(buttons.nextVisible);
    EXPECT_TRUE(MoveToNextProblem(state, buttons));
    EXPECT_EQ(state.CurrentProblem, 3);
    EXPECT_EQ(state.ProblemLines[1], "PROBLEM 3. The text of problem 3");
    EXPECT_FALSE(buttons.nextVisible || buttons.nextEnabled);
    EXPECT_FALSE(MoveToNextProblem(state, buttons));
    EXPECT_EQ(state.CurrentProblem, 3);

    EXPECT_TRUE(MoveToPreviousProblem(state, buttons));
    EXPECT_EQ(state.CurrentProblem, 2);
    EXPECT_TRUE(buttons.nextVisible && buttons.nextEnabled);
    EXPECT_TRUE(MoveToPreviousProblem(state, buttons));
    EXPECT_EQ(state.ProblemLines[1], "PROBLEM 1. The text of problem 1");
    EXPECT_FALSE(buttons.previousVisible || buttons.previousEnabled);

    // A right answer moves on from where the student went back to.
    EXPECT_TRUE(MoveOnAfterRightAnswer(state, buttons));
    EXPECT_EQ(state.CurrentProblem, 2);
    EXPECT_EQ(state.ProblemLines[1], "PROBLEM 2. The text of problem 2");
    EXPECT_TRUE(buttons.previousVisible);
}

// With a single problem the Next button stays visible even though there is nowhere to go, and
// pressing it changes nothing. Only a right answer hides it, and that move too returns false
// because no problem follows.
TEST(ProblemMoves, OneProblemLessonKeepsNextUntilAnsweredRight) {
    LessonCourse course(LessonWithKeys("D"));
    NavigationButtons buttons;
    StartProblems(course.state, buttons, [] {});
    EXPECT_FALSE(buttons.previousVisible);
    EXPECT_TRUE(buttons.nextVisible && buttons.nextEnabled);
    EXPECT_FALSE(MoveToNextProblem(course.state, buttons));
    EXPECT_TRUE(buttons.nextVisible);
    EXPECT_FALSE(MoveOnAfterRightAnswer(course.state, buttons));
    EXPECT_EQ(course.state.CurrentProblem, 1);
    EXPECT_FALSE(buttons.nextVisible || buttons.nextEnabled);
}

TEST(ProblemMoves, MissingLessonStaysAtProblemOne) {
    testsupport::MessageRecorder messages;
    LessonCourse course(LessonWithKeys("A"));
    // The course has no lesson file for section 2, so the start fails; both moves must then refuse
    // and leave the problem number at 1.
    course.state.CurrentSection = 2;
    NavigationButtons buttons;
    EXPECT_EQ(StartProblems(course.state, buttons, [] {}), "Total Problems 0");
    EXPECT_FALSE(MoveToNextProblem(course.state, buttons));
    EXPECT_FALSE(MoveToPreviousProblem(course.state, buttons));
    EXPECT_EQ(course.state.CurrentProblem, 1);
}

// Describes one way of leaving a lesson. The unchanged case has answerYes set as well, which shows
// that without a prompt nothing is saved.
struct EndCase {
    const char* name;
    bool changed;
    bool answerYes;
    bool prompted, saved;
};

// The save file appears only after a change and a Yes, whereas the resume file is written in all
// three cases, No included.
TEST(EndLesson, AsksToSaveOnlyWhenAnswersChangedAndAlwaysWritesTheResumeFile) {
    const EndCase cases[] = {
        {"unchanged", false, true, false, false},
        {"changed, No", true, false, true, false},
        {"changed, Yes", true, true, true, true},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        LessonCourse course(LessonWithKeys("BCA"));
        ProgramState& state = course.state;
        NavigationButtons buttons;
        StartProblems(state, buttons, [] {});
        if (c.changed)
            state.StudentAnswers[1] = "B";
        bool prompted = false;
        // Ending uses prompt mode 1, where starting used 0, and again presets the answer to 0.
        EndLesson(state, [&] {
            prompted = true;
            EXPECT_EQ(state.LessonPromptMode, 1);
            EXPECT_EQ(state.LessonPromptAnswer, 0);
            state.LessonPromptAnswer = c.answerYes ? 1 : 0;
        });
        EXPECT_EQ(prompted, c.prompted);
        EXPECT_EQ(std::filesystem::exists(course.DataFile("LESST21.1")), c.saved);
        std::string firstAnswer = c.changed ? "B" : "";
        std::string resume = " 1  1  1  9  0 \r\n" + firstAnswer + "\r\n";
        for (int k = 2; k <= SavedAnswerCount; ++k)
            resume += "\r\n";
        EXPECT_EQ(testsupport::TempDrives::ReadFile(course.DataFile("RESUMET2.DAT")), resume);
    }
}

// After a failed load the state no longer describes a real position in a lesson, so ending it must
// neither ask nor write. Otherwise the student's earlier save and resume files would be replaced
// by it.
TEST(EndLesson, ALessonThatFailedToLoadLeavesTheSaveAndResumeFilesAsTheyWere) {
    std::string shortLesson = LessonWithKeys("BC");
    shortLesson.replace(0, 2, "90"); // announces 90 lines, holds 15
    std::string tooManyProblems;
    // One problem more than the table of 36 can take, so the load fails although the count line is
    // right.
    for (int k = 1; k <= 37; ++k)
        tooManyProblems += lessonui::PROBLEM + "\r\n";
    const struct {
        const char* name;
        std::string lesson; // empty: no lesson file
        bool resumed, answerYes;
    } cases[] = {
        {"afresh, missing file", "", false, false},
        {"from the save file, file too short", shortLesson, false, true},
        {"resumed, 37 problems", "37\r\n" + tooManyProblems, true, false},
    };
    const std::string save = SaveFileBytes(2, 16, 0, {"B", "C"});
    // The resume file is the save file with chapter and section in front, so the first line
    // becomes " 1  1  2  16  0 ".
    const std::string resume = " 1  1 " + save;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::MessageRecorder messages;
        LessonCourse course(c.lesson);
        if (c.lesson.empty())
            std::filesystem::remove(course.drives.Course() / "CHAPTER1.1T");
        testsupport::TempDrives::WriteFile(course.DataFile("LESST21.1"), save);
        testsupport::TempDrives::WriteFile(course.DataFile("RESUMET2.DAT"), resume);
        ProgramState& state = course.state;
        // The resume fields have to be read from the file before the start, which takes the
        // problem and answers from them.
        if (c.resumed) {
            ReadResumeFile(state);
            state.ResumeRequested = true;
        }
        NavigationButtons buttons;
        StartProblems(state, buttons, [&] { state.LessonPromptAnswer = c.answerYes ? 1 : 0; });
        ASSERT_FALSE(LessonLoaded(state));
        // Gives an answer after the failed load, so that the test also covers a student who goes
        // on clicking.
        RecordAnswer(state, 3);
        int prompts = 0;
        EndLesson(state, [&] {
            ++prompts;
            // Answers Yes, so an unexpected prompt would go on to the save and show up in the file
            // as well as in the count.
            state.LessonPromptAnswer = 1;
        });
        EXPECT_EQ(prompts, 0);
        EXPECT_EQ(testsupport::TempDrives::ReadFile(course.DataFile("LESST21.1")), save);
        EXPECT_EQ(testsupport::TempDrives::ReadFile(course.DataFile("RESUMET2.DAT")), resume);
    }
}

// Buttons are numbered from 0 and the two functions are checked in both directions, with Exit at 5
// either way. Help has no button on the bar and gives -1, so a caller must test for that before
// using the result as an index.
TEST(LessonTools, ToolBarButtonsAndActions) {
    EXPECT_EQ(ToolBarButtonOf(ToolExamples), 0);
    EXPECT_EQ(ToolBarButtonOf(ToolScore), 4);
    EXPECT_EQ(ToolBarButtonOf(ToolHelp), -1);
    EXPECT_EQ(ToolBarButtonOf(ToolExit), 5);
    EXPECT_EQ(ActionOfToolBarButton(3), ToolPrint);
    EXPECT_EQ(ActionOfToolBarButton(5), ToolExit);
}

} // namespace
