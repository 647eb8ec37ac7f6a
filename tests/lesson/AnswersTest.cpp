/*
 * Checks how answers to a lesson's problems are recorded, judged, scored and carried over. Lessons
 * are loaded from lines written to temporary drives; StartAtFirstProblem then scans to the first
 * problem, RecordAnswer stores a letter for the current one, and MoveOnAfterRightAnswer scans on
 * to the next. Keys and answers share the numbering of the problems, which starts at 1. Other
 * tests cover progress left from an earlier lesson, a failed load, problem numbers out of range
 * and a resumed lesson.
 */
#include "lesson/Answers.h"
#include "LessonFixtures.h"
#include "Recorders.h"
#include "TempDrives.h"
#include "lesson/LessonLoader.h"
#include "lesson/ProblemNavigation.h"

#include <gtest/gtest.h>

using namespace lessontest;
using testsupport::MessageRecorder;
using testsupport::TempDrives;
using tolmera::ProgramState;

namespace {

// Keys and answers given as strings of letters, "." for an empty one.
ProgramState Answered(int problemCount, const std::string& keys, const std::string& answers) {
    // The first letter of a string goes to place 1, since place 0 belongs to no problem. A string
    // shorter than the problem count leaves the remaining places empty.
    ProgramState s;
    s.ProblemCount = static_cast<int16_t>(problemCount);
    auto text = [](char c) { return c == '.' ? std::string() : std::string(1, c); };
    for (size_t k = 0; k < keys.size(); ++k)
        s.AnswerKey[k + 1] = text(keys[k]);
    for (size_t k = 0; k < answers.size(); ++k)
        s.StudentAnswers[k + 1] = text(answers[k]);
    return s;
}

// Problem 1 has the key B and problem 2 an empty key; the section title contains "Review" for the
// test of the review mark.
std::vector<std::string> TwoProblems() {
    std::vector<std::string> lines = {"SECTION 3: Review"};
    for (int k = 1; k <= 2; ++k)
        for (const std::string& line : Group(k, k == 1 ? "B" : ""))
            lines.push_back(line);
    return lines;
}

} // namespace

TEST(Answers, Score) {
    struct Case {
        int problems;
        std::string keys, answers;
        int right, wrong, percent;
    };
    // The percentage is taken of the answered problems, not of all: "AB.A" against "ABCD" gives 2
    // right, 1 wrong and one left out, so 2 of 3 is 66. Likewise 7 of 8 is 87.5 and counts as 87.
    const Case cases[] = {
        {10, "ABCDABCDAB", "", 0, 0, 0},
        {10, "ABCDABCDAB", "AB.A", 2, 1, 66}, // integer part, not rounded
        {3, "ABC", "ABC", 3, 0, 100},
        {3, "AB.", "bBE", 1, 1, 50},    // "b" is an answer but not the key; "E" is none
        {3, ".BC", "AB", 1, 1, 50},     // an empty key is never matched
        {2, "AAAA", "AAAA", 2, 0, 100}, // only the lesson's problems count
        {10, "AAAAAAAAAA", "AAAAAAAB", 7, 1, 87},
        {37, std::string(36, 'A'), std::string(36, 'A'), 36, 0, 100}, // a failed load's count
    };
    for (const Case& c : cases) {
        tolmera::ScoreFigures score = tolmera::CountScore(Answered(c.problems, c.keys, c.answers));
        SCOPED_TRACE(c.answers);
        EXPECT_EQ(score.right, c.right);
        EXPECT_EQ(score.wrong, c.wrong);
        EXPECT_EQ(score.percent, c.percent);
    }
}

TEST(Answers, StartingAfreshClearsEveryAnswerAndTheReviewMark) {
    TempDrives drives;
    ProgramState s = LoadLines(drives, TwoProblems());
    s.ReviewSection = 1; // from the lesson before
    // Fills the places beyond the two problems as well, since a longer lesson may have left
    // answers there.
    for (int k = 1; k <= tolmera::MaxProblems; ++k)
        s.StudentAnswers[k] = "A";
    s.CurrentProblem = 9;
    s.ScanLine = 30;
    tolmera::ResetLessonProgress(s);
    EXPECT_EQ(s.CurrentProblem, 1);
    EXPECT_EQ(s.ScanLine, 0);
    for (int k = 1; k <= tolmera::MaxProblems; ++k)
        EXPECT_EQ(s.StudentAnswers[k], "") << k;
    EXPECT_EQ(tolmera::CountScore(s).wrong, 0);

    // The first section line has "Review" in it: the forward scan sets the mark again.
    s.ReviewSection = 1;
    tolmera::StartAtFirstProblem(s);
    EXPECT_EQ(s.ProblemFound, 1);
    EXPECT_EQ(s.ProblemLines[1], "PROBLEM 1. Problem text 1");
    EXPECT_EQ(s.ReviewSection, 1);

    // A lesson without a section line: nothing sets the mark again, so the old one must be gone
    // after the start.
    ProgramState t = LoadLines(drives, {PROBLEM + " 1", "WORKED", ANSWER + " A"});
    t.ReviewSection = 1;
    tolmera::StartAtFirstProblem(t);
    EXPECT_EQ(t.ProblemFound, 1);
    EXPECT_EQ(t.ReviewSection, 0);
}

TEST(Answers, ProblemsFromFilesMustBelongToTheLesson) {
    ProgramState s;
    struct Case {
        int problemCount, problem;
        bool usable;
    };
    // A usable problem runs from 1 to the problem count, but never past 36, even when the count
    // says 37.
    for (const Case& c :
         {Case{2, 1, true}, Case{2, 2, true}, Case{2, 3, false}, Case{2, 0, false},
          Case{2, -1, false}, Case{0, 1, false}, Case{37, 36, true}, Case{37, 37, false}}) {
        s.ProblemCount = static_cast<int16_t>(c.problemCount);
        EXPECT_EQ(tolmera::SavedProblemUsable(s, static_cast<int16_t>(c.problem)), c.usable)
            << c.problemCount << " " << c.problem;
    }
    // The count is still 37 from the last row, and the last problem is held at 36.
    EXPECT_EQ(tolmera::LastProblem(s), 36);
}

TEST(Answers, AnsweringAndMovingOn) {
    TempDrives drives;
    ProgramState s = LoadLines(drives, TwoProblems());
    tolmera::NavigationButtons buttons;
    tolmera::StartAtFirstProblem(s);
    // Takes the copy that AnswersChanged compares with; it has to be taken before the first
    // answer.
    tolmera::RememberSavedAnswers(s);
    EXPECT_FALSE(tolmera::AnswersChanged(s));

    // Choices count from 0, so 0 is A and 1 is B. The second answer to the same problem replaces
    // the first.
    tolmera::RecordAnswer(s, 0);
    EXPECT_EQ(s.StudentAnswers[1], "A");
    EXPECT_FALSE(tolmera::IsRightAnswer(s, 0));
    tolmera::RecordAnswer(s, 1);
    EXPECT_EQ(s.StudentAnswers[1], "B");
    EXPECT_TRUE(tolmera::IsRightAnswer(s, 1));
    EXPECT_TRUE(tolmera::AnswersChanged(s));
    EXPECT_TRUE(tolmera::MoveOnAfterRightAnswer(s, buttons));
    EXPECT_EQ(s.CurrentProblem, 2);
    EXPECT_EQ(s.ProblemLines[1], "PROBLEM 2. Problem text 2");

    for (int choice = 0; choice < 4; ++choice) // an empty key: every answer is wrong
        EXPECT_FALSE(tolmera::IsRightAnswer(s, choice));
    EXPECT_FALSE(tolmera::MoveOnAfterRightAnswer(s, buttons)); // the last problem stays
    EXPECT_EQ(s.CurrentProblem, 2);
    EXPECT_EQ(tolmera::CountScore(s).right, 1);

    // Taken again because the answer to problem 1 differs from the first copy; otherwise the next
    // check would see that change.
    tolmera::RememberSavedAnswers(s);
    s.StudentAnswers[31] = "C"; // places beyond 30 are not compared
    EXPECT_FALSE(tolmera::AnswersChanged(s));
    s.StudentAnswers[30] = "C";
    EXPECT_TRUE(tolmera::AnswersChanged(s));
}

TEST(Answers, RightOnTheLastCountedProblemKeepsItsBuffers) {
    // A third group with its keywords spelled out: the scans find it, the count does not.
    std::vector<std::string> lines;
    for (int k = 1; k <= 2; ++k) {
        lines.push_back("DETAIL  Detail of problem " + std::to_string(k));
        for (const std::string& line : Group(k, "A"))
            lines.push_back(line);
    }
    for (const char* line : {"DETAIL  Detail of the uncounted problem", "PROBLEM 3. Uncounted",
                             "WORKED  Solution 3", "ANSWER A"})
        lines.push_back(line);
    TempDrives drives;
    ProgramState s = LoadLines(drives, lines);
    // The file holds three groups but the count is 2. The rest of the test depends on this
    // difference.
    ASSERT_EQ(s.ProblemCount, 2);
    tolmera::NavigationButtons buttons;
    tolmera::StartAtFirstProblem(s);
    ASSERT_TRUE(tolmera::MoveOnAfterRightAnswer(s, buttons));
    ASSERT_EQ(s.CurrentProblem, 2);

    // If the scan ran on here, it would find the third group and overwrite the text, solution and
    // details of problem 2, which stays on show.
    EXPECT_FALSE(tolmera::MoveOnAfterRightAnswer(s, buttons));
    EXPECT_EQ(s.CurrentProblem, 2);
    EXPECT_EQ(s.ProblemLines[1], "PROBLEM 2. Problem text 2");
    EXPECT_EQ(s.WorkedLines[1], "WORKED  Solution 2");
    EXPECT_EQ(s.WorkedLineCount, 1);
    EXPECT_EQ(s.DetailLines[1], "DETAIL  Detail of problem 2");
    // The scan position must still be just behind the answer line of problem 2.
    EXPECT_EQ(s.ScanLine, s.AnswerLine[2] + 1);
}

TEST(Answers, AnswerInALessonThatFailedToLoad) {
    TempDrives drives;
    MessageRecorder messages;
    ProgramState s = LoadLines(drives, TwoProblems());
    // The first lesson was loaded properly, so its keys would still be there if the failed load
    // did not clear them.
    s.CurrentChapter = 8; // no such file
    tolmera::LoadLessonFile(s);
    tolmera::StartAtFirstProblem(s);
    EXPECT_EQ(s.ProblemFound, 0);
    tolmera::RecordAnswer(s, 1);
    EXPECT_EQ(s.StudentAnswers[1], "B");
    EXPECT_FALSE(tolmera::IsRightAnswer(s, 1)); // the earlier lesson's key is gone
    tolmera::ScoreFigures score = tolmera::CountScore(s);
    EXPECT_EQ(score.right + score.wrong, 0);
    // One past the last place, 36; neither recording nor judging may reach into the tables with
    // it.
    s.CurrentProblem = 37;
    tolmera::RecordAnswer(s, 2); // out of every table: ignored
    EXPECT_FALSE(tolmera::IsRightAnswer(s, 2));
}

TEST(Answers, TakingOverAResumedLesson) {
    ProgramState s;
    s.ResumeProblem = 4;
    s.ResumeScanLine = 77;
    s.ResumeAnswers[1] = "D";
    s.ResumeAnswers[30] = "A";
    // Not part of the resumed answers, so it must be emptied: the resumed set replaces the old
    // answers and is not merged into them.
    s.StudentAnswers[2] = "B";
    tolmera::TakeOverResumedLesson(s);
    EXPECT_EQ(s.CurrentProblem, 4);
    EXPECT_EQ(s.ScanLine, 77);
    EXPECT_EQ(s.StudentAnswers[1], "D");
    EXPECT_EQ(s.StudentAnswers[2], "");
    EXPECT_EQ(s.StudentAnswers[30], "A");
}
