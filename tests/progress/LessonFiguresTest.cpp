// The figures of each lesson from the student's save files and progress book, against the
// keys of the course's lessons; and the review list, which drops what an edit made stale.

#include "ProgressFixtures.h"
#include "lesson/LessonFiles.h"
#include "progress/CourseProgress.h"
#include "progress/Spacing.h"

#include <gtest/gtest.h>

using namespace tolmera;
using progresstest::Day;
using progresstest::StudentCourse;
using testsupport::SmallLesson;

namespace {

struct SmallCourse : StudentCourse {
    SmallCourse() {
        WriteCatalogue(1, {"First lesson", "Second lesson"});
        WriteLesson(1, 1, SmallLesson("ABCDA"));
        WriteLesson(1, 2, SmallLesson("BB"));
        WriteCatalogue(2, {"Missing lesson"}); // no lesson file
    }

    std::vector<ChapterProgress> Figures(Date today) const {
        CourseOutline outline = ReadCourseOutline();
        std::string data = state.DataDirectory;
        return ProgressOfCourse(
            outline,
            [&](int chapter, int section) { return ReadSavedAnswers(data, chapter, section); },
            book, today);
    }

    void Answered(int chapter, int section, int problem, bool right, Date day) {
        StudentCourse::Answered(book, chapter, section, problem, right, day);
    }

    ProgressBook book;
};

} // namespace

TEST(LessonFigures, SaveFilesAndFirstVerdictsGiveEachLessonsFigures) {
    SmallCourse course;
    // Saved: 1 right, 2 wrong, 3 not answered, 4 right (but missed first: the book says so).
    course.WriteSave(1, 1, {"A", "C", "", "D"});
    course.Answered(1, 1, 4, false, Day(0));
    course.Answered(1, 1, 5, true, Day(0)); // answered, not saved
    course.Answered(1, 2, 1, false, Day(0));
    course.Answered(1, 2, 2, false, Day(0));
    AnswerInReview(course.book, {1, 2, 2}, true, Day(0)); // box 2: due tomorrow
    // A verdict for a problem the lesson does not have counts nowhere.
    course.book[{1, 2, 3}] = {0, false, 1, Day(0)};

    std::vector<ChapterProgress> chapters = course.Figures(Day(0));
    ASSERT_EQ(chapters.size(), 11u);
    ASSERT_EQ(chapters[0].lessons.size(), 2u);
    const LessonFigures& first = chapters[0].lessons[0].figures;
    EXPECT_EQ(chapters[0].lessons[0].lesson.title, "First lesson");
    EXPECT_EQ(first.total, 5);
    EXPECT_EQ(first.answered, 4);
    EXPECT_EQ(first.right, 2);
    EXPECT_EQ(first.percent, 50);
    EXPECT_EQ(first.missed, (std::vector<int>{2, 4}));
    EXPECT_EQ(first.due, 1);
    const LessonFigures& second = chapters[0].lessons[1].figures;
    EXPECT_EQ(second.answered, 2);
    EXPECT_EQ(second.right, 0);
    EXPECT_EQ(second.missed, (std::vector<int>{1, 2}));
    EXPECT_EQ(second.due, 1);
    EXPECT_EQ(course.Figures(Day(1))[0].lessons[1].figures.due, 2);

    EXPECT_EQ(chapters[0].total.total, 7);
    EXPECT_EQ(chapters[0].total.answered, 6);
    EXPECT_EQ(chapters[0].total.right, 2);
    EXPECT_EQ(chapters[0].total.percent, 33);
    EXPECT_EQ(chapters[0].total.due, 2);

    // A lesson that does not load has no problems to count; a chapter without a catalogue
    // has no lessons.
    ASSERT_EQ(chapters[1].lessons.size(), 1u);
    EXPECT_EQ(chapters[1].lessons[0].figures.total, 0);
    EXPECT_TRUE(chapters[2].lessons.empty());
    EXPECT_EQ(chapters[2].name, "Verbs");
    // The readers' failures were held back.
    EXPECT_TRUE(course.messages.shown.empty());
}

TEST(LessonFigures, AnEditedLessonDropsItsStaleEntriesFromTheReview) {
    SmallCourse course;
    for (int k = 1; k <= 5; ++k)
        course.Answered(1, 1, k, false, Day(0));
    course.Answered(1, 2, 1, false, Day(0));
    std::vector<ProblemPlace> due = DueForReview(course.book, ReadCourseOutline(), Day(0));
    EXPECT_EQ(due.size(), 6u);

    // Problem 3 reworded, and the second lesson loses a problem at its front: its old
    // problem 1 is gone and the new problem 1 is another text.
    std::string edited = SmallLesson("ABCDA");
    edited.replace(edited.find("Problem 3"), 9, "Question 3");
    course.WriteLesson(1, 1, edited);
    course.WriteLesson(1, 2, SmallLesson("B", "Other"));
    due = DueForReview(course.book, ReadCourseOutline(), Day(0));
    EXPECT_EQ(due, (std::vector<ProblemPlace>{{1, 1, 1}, {1, 1, 2}, {1, 1, 4}, {1, 1, 5}}));
    EXPECT_EQ(course.book.count({1, 1, 3}), 0u);
    EXPECT_EQ(course.book.count({1, 2, 1}), 0u);
    EXPECT_EQ(course.book.size(), 4u);
    EXPECT_EQ(course.Figures(Day(0))[0].lessons[0].figures.answered, 4);
}

TEST(LessonFigures, TheReviewTakesTheLongestDueFirst) {
    SmallCourse course;
    course.Answered(1, 2, 2, false, Day(0));
    course.Answered(1, 1, 3, false, Day(2));
    course.Answered(1, 1, 1, false, Day(2));
    AnswerInReview(course.book, {1, 2, 2}, true, Day(0)); // due day 1
    EXPECT_EQ(DueForReview(course.book, ReadCourseOutline(), Day(0)), std::vector<ProblemPlace>{});
    EXPECT_EQ(DueForReview(course.book, ReadCourseOutline(), Day(2)),
              (std::vector<ProblemPlace>{{1, 2, 2}, {1, 1, 1}, {1, 1, 3}}));
}

TEST(LessonFigures, ASaveFileTheTutorCannotReadGivesNoAnswers) {
    StudentCourse course;
    std::string reason;
    std::string tenLines = " 1  0  0 \r\n";
    for (int k = 0; k < 10; ++k)
        tenLines += "A\r\n";
    EXPECT_FALSE(ParseSaveFile(tenLines, reason));
    EXPECT_EQ(reason, "Input past end of file");
    EXPECT_FALSE(ParseSaveFile(" 99999 0 0\r\n", reason));
    EXPECT_EQ(reason, "Overflow");

    course.WriteSave(3, 2, {"B", "", "d"});
    auto saved = ReadSavedAnswers(course.state.DataDirectory, 3, 2);
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)[1], "B");
    EXPECT_EQ((*saved)[2], "");
    EXPECT_EQ((*saved)[3], "d");
    EXPECT_FALSE(ReadSavedAnswers(course.state.DataDirectory, 3, 3));
    EXPECT_FALSE(ReadSavedAnswers("", 3, 2));
}
