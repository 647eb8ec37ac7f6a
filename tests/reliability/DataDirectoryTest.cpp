// A data directory the tutor cannot write to, and one that disappears while a lesson is open:
// every writer fails as it should, nothing already on the disc is lost, and the lesson and the
// program carry on.

#include "ReliabilityFixtures.h"

#include "lesson/Answers.h"
#include "lesson/LessonFiles.h"
#include "lesson/LessonTools.h"
#include "lesson/ProblemNavigation.h"
#include "platform/RuntimeError.h"

#include <gtest/gtest.h>

using reliability::Course;
using reliability::Writer;
using testsupport::TempDrives;

namespace {

// Starts lesson 1.1 afresh and answers its first problem, as a student would before leaving.
void StartAndAnswer(Course& course, tolmera::NavigationButtons& buttons) {
    tolmera::StartProblems(course.state, buttons, [] {});
    tolmera::RecordAnswer(course.state, 0);
}

// Each writer in turn: the messages it added since `before` are its failure box or none.
void ExpectFailureReported(const Course& course, size_t before, const Writer& writer, int error) {
    if (*writer.failureTitle) {
        ASSERT_EQ(course.messages.shown.size(), before + 1);
        EXPECT_EQ(course.messages.shown[before].title, writer.failureTitle);
        EXPECT_EQ(course.messages.shown[before].text, platform::ErrorText(error));
    } else {
        EXPECT_EQ(course.messages.shown.size(), before);
    }
}

} // namespace

TEST(DataDirectory, ReadOnlyKeepsEveryFileAndReportsAsEachWriterShould) {
    Course course;
    course.state.StudentName = "Ann Smith";
    course.state.StudentAnswers[1] = "B";
    course.state.CurrentProblem = 2;
    for (const Writer& writer : reliability::Writers())
        writer.write(course.state);
    std::vector<std::string> old;
    for (const Writer& writer : reliability::Writers())
        old.push_back(TempDrives::ReadFile(course.DataFile(writer.file)));

    reliability::ReadOnlyDirectory readOnly(course.Data());
    if (!readOnly.Works())
        GTEST_SKIP() << "this file system will not make a directory read-only";
    for (const Writer& writer : reliability::Writers()) {
        SCOPED_TRACE(writer.name);
        size_t before = course.messages.shown.size();
        writer.change(course.state);
        writer.write(course.state);
        ExpectFailureReported(course, before, writer, platform::ErrPermissionDenied);
    }
    for (size_t k = 0; k < old.size(); ++k)
        EXPECT_EQ(TempDrives::ReadFile(course.DataFile(reliability::Writers()[k].file)), old[k]);

    // The files still read: the saved lesson is offered and taken up.
    tolmera::ProgramState next;
    next.CurrentChapter = 1;
    next.CurrentSection = 1;
    next.DataDirectory = course.state.DataDirectory;
    tolmera::NavigationButtons buttons;
    bool offered = false;
    tolmera::StartProblems(next, buttons, [&] {
        offered = true;
        next.LessonPromptAnswer = 1;
    });
    EXPECT_TRUE(offered);
    EXPECT_EQ(next.StudentAnswers[1], "B");
    EXPECT_EQ(next.CurrentProblem, 2);
}

TEST(DataDirectory, VanishingWhileALessonIsOpenLosesNothingElseAndTheLessonGoesOn) {
    Course course;
    tolmera::NavigationButtons buttons;
    StartAndAnswer(course, buttons);
    std::filesystem::remove_all(course.Data());

    // The lesson goes on: moves, answers and the score work on what is in memory.
    EXPECT_TRUE(tolmera::MoveToNextProblem(course.state, buttons));
    EXPECT_EQ(course.state.CurrentProblem, 2);
    tolmera::RecordAnswer(course.state, 1);
    EXPECT_TRUE(tolmera::IsRightAnswer(course.state, 1));
    EXPECT_EQ(tolmera::CountScore(course.state).right, 2);

    // Leaving it: "Save Lesson?" answered Yes reports the lost directory, the resume file
    // fails in silence, and nothing is made in its place.
    int prompts = 0;
    tolmera::EndLesson(course.state, [&] {
        ++prompts;
        course.state.LessonPromptAnswer = 1;
    });
    EXPECT_EQ(prompts, 1);
    ASSERT_EQ(course.messages.shown.size(), 1u);
    EXPECT_EQ(course.messages.shown[0].title, "Save Lesson Error");
    EXPECT_EQ(course.messages.shown[0].text, platform::ErrorText(platform::ErrPathNotFound));
    EXPECT_FALSE(std::filesystem::exists(course.Data()));

    // The other writers and readers meet the same missing directory without harm.
    for (const Writer& writer : reliability::Writers()) {
        SCOPED_TRACE(writer.name);
        size_t before = course.messages.shown.size();
        writer.write(course.state);
        ExpectFailureReported(course, before, writer, platform::ErrPathNotFound);
        tolmera::ProgramState reader = course.state;
        writer.read(reader);
    }
    EXPECT_FALSE(std::filesystem::exists(course.Data()));

    // A lesson opened next starts afresh: no saved lesson is offered.
    tolmera::ProgramState next;
    next.CurrentChapter = 1;
    next.CurrentSection = 1;
    next.DataDirectory = course.state.DataDirectory;
    bool offered = false;
    EXPECT_EQ(tolmera::StartProblems(next, buttons, [&] { offered = true; }), "Total Problems 5");
    EXPECT_FALSE(offered);
    EXPECT_EQ(next.CurrentProblem, 1);
}
