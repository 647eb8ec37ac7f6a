// A review sitting in the problem window: the due problems of several lessons one after the
// other with their lessons' captions, the boxes they move to, the score of the review's answers,
// no question on leaving and every save and resume file left byte for byte; and a lesson
// sitting, whose first verdicts are written as the problem window closes.

#include "progress/ReviewSitting.h"
#include "ChildControl.h"
#include "ModalDriver.h"
#include "ProgressFixtures.h"
#include "dialogs/LessonDialogActions.h"
#include "lesson/LessonActions.h"
#include "lesson/Problems.h"
#include "platform/qt/PictureBox.h"
#include "progress/ProgressActions.h"
#include "progress/Spacing.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

using namespace tolmera;
using progresstest::Day;
using progresstest::StudentCourse;
using testsupport::Child;
using testsupport::TempDrives;
using testsupport::WhenModal;

namespace fs = std::filesystem;

namespace {

struct ReviewCourse : StudentCourse {
    ReviewCourse() : store(state, [this] { return today; }) {
        WriteTwoChapters();
        InstallLessonActions(actions, state);
        InstallScoreAndPromptActions(actions, state);
        InstallProgressActions(actions, state, store);
    }

    void Missed(int chapter, int section, int problem) {
        Answered(store.Book(), chapter, section, problem, false, today);
    }

    // Every file of the data directory and its bytes.
    std::map<std::string, std::string> DataFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(Data()))
            files[entry.path().filename().string()] = TempDrives::ReadFile(entry.path());
        return files;
    }

    const ProgressEntry& Entry(int chapter, int section, int problem) {
        return store.Book().at({chapter, section, problem});
    }

    Date today = Day(0);
    ProgressStore store;
    Actions actions;
};

// Answers with the letter key and closes the feedback window it opens.
void Answer(Problems* window, char letter) {
    testsupport::WhenModalNamed("RightWrong", [](QWidget* feedback) {
        QTest::mouseClick(Child<QPushButton>(feedback, "CommandOK"), Qt::LeftButton);
    });
    QTest::keyClick(Child<QPushButton>(window, "CommandANSWERKey0"), letter);
}

// Expects the score window with these figures and closes it.
void ExpectScore(const char* right, const char* wrong, const char* percent) {
    testsupport::WhenModalNamed("Score", [=](QWidget* score) {
        EXPECT_EQ(Child<QLabel>(score, "LabelRight")->text(), right);
        EXPECT_EQ(Child<QLabel>(score, "LabelWrong")->text(), wrong);
        EXPECT_EQ(Child<QLabel>(score, "LabelPercentage")->text(), percent);
        QTest::mouseClick(Child<QPushButton>(score, "OKCommand"), Qt::LeftButton);
    });
}

// Fails when the lesson prompt asks anything, and answers No.
void NoQuestion() {
    testsupport::WhenModalNamed(
        "Lesson",
        [](QWidget* prompt) {
            ADD_FAILURE() << "the review asked a question";
            QTest::mouseClick(Child<QPushButton>(prompt, "CommandNo"), Qt::LeftButton);
        },
        1000);
}

} // namespace

TEST(ReviewSitting, StepsThroughTheDueProblemsOfSeveralLessonsAndWritesOnlyTheProgress) {
    ReviewCourse course;
    course.Missed(1, 1, 2);
    course.Missed(2, 1, 3);
    course.Missed(1, 1, 4);
    course.Missed(1, 2, 1);
    AnswerInReview(course.store.Book(), {1, 2, 1}, true, Day(0)); // due tomorrow
    course.store.Save();
    course.WriteSave(1, 1, {"A", "C"});
    TempDrives::WriteFile(course.Data() / "RESUMET2.DAT", " 2  1  1  0  0 \r\n");
    const auto before = course.DataFiles();
    course.state.CurrentChapter = 7;
    course.state.CurrentSection = 3;
    course.state.StudentAnswers[1] = "D";
    course.state.ReviewSection = 1;

    bool sawWindow = false;
    WhenModal([&](QWidget* modal) {
        ASSERT_EQ(modal->objectName(), "Problems");
        auto* window = static_cast<Problems*>(modal);
        sawWindow = true;
        ProgramState& state = course.state;
        auto at = [&](int chapter, int section, int problem) {
            return state.CurrentChapter == chapter && state.CurrentSection == section &&
                   state.CurrentProblem == problem &&
                   state.ProblemLines[1].find("Problem " + std::to_string(problem)) !=
                       std::string::npos;
        };
        EXPECT_EQ(window->windowTitle(), "Review: Common Nouns");
        EXPECT_EQ(Child<QLabel>(window, "TotalProblemsLabel")->text(), "Total Problems 3");
        EXPECT_TRUE(at(1, 1, 2));
        EXPECT_FALSE(Child<QPushButton>(window, "CommandPreviousProblem")->isVisible());

        Answer(window, 'b'); // right: on to the next problem due
        EXPECT_TRUE(at(1, 1, 4));
        Answer(window, 'a'); // wrong: stays
        Answer(window, 'd'); // right at last; the first answer counts
        EXPECT_TRUE(at(2, 1, 3));
        EXPECT_EQ(window->windowTitle(), "Review: Pronouns");
        EXPECT_FALSE(Child<QPushButton>(window, "CommandNextProblem")->isVisible());

        QTest::keyClick(Child<QPushButton>(window, "CommandANSWERKey0"), Qt::Key_PageUp);
        EXPECT_TRUE(at(1, 1, 4));
        EXPECT_EQ(window->windowTitle(), "Review: Common Nouns");
        QTest::keyClick(Child<QPushButton>(window, "CommandANSWERKey0"), Qt::Key_PageDown);
        EXPECT_TRUE(at(2, 1, 3));
        Answer(window, 'c'); // right, and the last: stays
        EXPECT_TRUE(at(2, 1, 3));

        ExpectScore("2", "1", "66%");
        window->findChild<QAction*>("mnuOptions4")->trigger();
        // Leaving asks nothing; the score of the review follows.
        NoQuestion();
        ExpectScore("2", "1", "66%");
        QTest::mouseClick(Child<platform::PictureBox>(window, "ToolBar5"), Qt::LeftButton);
    });
    RunReviewSitting(nullptr, course.state, course.actions, course.store);
    ASSERT_TRUE(sawWindow);

    // The boxes moved; only the progress file changed, and the lesson tables are as they were.
    EXPECT_EQ(course.Entry(1, 1, 2), (ProgressEntry{course.Entry(1, 1, 2).hash, false, 2, Day(1)}));
    EXPECT_EQ(course.Entry(1, 1, 4).box, 1);
    EXPECT_EQ(course.Entry(1, 1, 4).due, Day(0));
    EXPECT_EQ(course.Entry(2, 1, 3).box, 2);
    EXPECT_EQ(course.Entry(1, 2, 1).box, 2);
    auto after = course.DataFiles();
    EXPECT_NE(after.at("PROGRT2.DAT"), before.at("PROGRT2.DAT"));
    after.erase("PROGRT2.DAT");
    auto unchanged = before;
    unchanged.erase("PROGRT2.DAT");
    EXPECT_EQ(after, unchanged);
    EXPECT_EQ(ProgressStore(course.state, [] { return Day(0); }).Book(), course.store.Book());
    EXPECT_EQ(course.state.CurrentChapter, 7);
    EXPECT_EQ(course.state.CurrentSection, 3);
    EXPECT_EQ(course.state.StudentAnswers[1], "D");
    EXPECT_EQ(course.state.ReviewSection, 1);
}

TEST(ReviewSitting, NothingDueOpensNothingAndLeavingUnansweredWritesNothing) {
    ReviewCourse course;
    RunReviewSitting(nullptr, course.state, course.actions, course.store);
    EXPECT_TRUE(course.DataFiles().empty());

    course.Missed(1, 2, 2);
    WhenModal([](QWidget* window) {
        ASSERT_EQ(window->objectName(), "Problems");
        // Exit at once: no score, no question, no file.
        NoQuestion();
        QTest::mouseClick(Child<platform::PictureBox>(window, "ToolBar5"), Qt::LeftButton);
    });
    RunReviewSitting(nullptr, course.state, course.actions, course.store);
    EXPECT_TRUE(course.DataFiles().empty());
}

TEST(LessonSitting, TheFirstVerdictsAreWrittenWhenTheWindowClosesAfterTheResumeFile) {
    ReviewCourse course;
    course.state.CurrentChapter = 1;
    course.state.CurrentSection = 1;
    bool resumeWrittenFirst = false;
    auto record = course.actions.lessonClosed;
    course.actions.lessonClosed = [&](const ProgramState& lesson, const FirstVerdicts& verdicts) {
        resumeWrittenFirst = fs::exists(course.Data() / "RESUMET2.DAT") &&
                             !fs::exists(course.Data() / "PROGRT2.DAT");
        record(lesson, verdicts);
    };
    WhenModal([&](QWidget* modal) {
        auto* window = static_cast<Problems*>(modal);
        Answer(window, 'c'); // problem 1 (key A): wrong first
        Answer(window, 'a'); // then right: on to problem 2
        Answer(window, 'b'); // right first
        EXPECT_FALSE(fs::exists(course.Data() / "PROGRT2.DAT"));
        WhenModal([](QWidget* prompt) {
            EXPECT_EQ(prompt->objectName(), "Lesson");
            QTest::mouseClick(Child<QPushButton>(prompt, "CommandNo"), Qt::LeftButton);
        });
        QTest::mouseClick(Child<platform::PictureBox>(window, "ToolBar5"), Qt::LeftButton);
    });
    course.actions.openLesson(nullptr, "Section Common Nouns");
    EXPECT_TRUE(resumeWrittenFirst);
    ProgressStore reread(course.state, [] { return Day(0); });
    ASSERT_EQ(reread.Book().size(), 2u);
    EXPECT_FALSE(reread.Book().at({1, 1, 1}).firstRight);
    EXPECT_EQ(reread.Book().at({1, 1, 1}).box, 1);
    EXPECT_TRUE(reread.Book().at({1, 1, 2}).firstRight);
    EXPECT_EQ(reread.Book().at({1, 1, 2}).box, 0);
}
