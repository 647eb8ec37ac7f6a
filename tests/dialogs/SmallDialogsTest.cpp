/*
 * Drives the score window and the lesson prompt as a user would, with keys, clicks and close
 * requests. Both windows are modal, so each test first hands OnModal the steps to run while the
 * window is up and then calls the function that shows it. The steps check the controls and close
 * the window, after which the test looks at what came back in the ProgramState.
 */
#include "CloseRequest.h"
#include "LessonUiFixtures.h"
#include "dialogs/LessonPrompt.h"
#include "dialogs/Score.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/PictureBox.h"

#include <QLabel>

using namespace tolmera;
using lessonui::Child;
using lessonui::OnModal;

namespace {

// Each of the ways out that stand for OK.
const std::function<void(QWidget*)> kScoreCloses[] = {
    [](QWidget* window) { QTest::keyClick(window->focusWidget(), Qt::Key_Return); },
    [](QWidget* window) { QTest::keyClick(window->focusWidget(), Qt::Key_Escape); },
    testsupport::RequestClose,
};

// One row of the score table. Both strings run over the problems in order, so answers needs at
// least as many characters as keys.
struct ScoreCase {
    std::string answers; // one letter per problem, '-' for none
    std::string keys;
    std::string right, wrong, percent;
    int close; // index into kScoreCloses
};

TEST(Score, ShowsRightWrongAndWholePercentOfThoseAnswered) {
    // With nothing answered the result is 0%, not a division by zero. ABD against ABC is two right
    // and one wrong, and 2 of 3 is 66.6, cut to 66; the seven open problems do not count.
    const ScoreCase cases[] = {
        {"----------", "ABCDABCDAB", "0", "0", "0%", 0},
        {"ABD-------", "ABCDABCDAB", "2", "1", "66%", 1},
        {"ABCD", "ABCD", "4", "0", "100%", 2},
    };
    for (const ScoreCase& c : cases) {
        ProgramState state;
        state.ProblemCount = static_cast<int16_t>(c.keys.size());
        for (size_t i = 0; i < c.keys.size(); ++i) {
            // Problems are numbered from 1, so character i belongs to entry i + 1.
            state.AnswerKey[i + 1] = std::string(1, c.keys[i]);
            // A '-' leaves the entry as a new ProgramState has it, which is how an unanswered
            // problem looks.
            if (c.answers[i] != '-')
                state.StudentAnswers[i + 1] = std::string(1, c.answers[i]);
        }
        // The checks inside the step would be skipped silently if the window did not open; this
        // flag makes that a failure.
        bool shown = false;
        OnModal("Score", [&](QWidget* window) {
            shown = true;
            EXPECT_EQ(window->windowTitle(), "Score");
            EXPECT_TRUE(lessonui::ControlsFitIn(window));
            EXPECT_FALSE(platform::HourglassShown());
            EXPECT_EQ(Child<QLabel>(window, "LabelRight")->text().toStdString(), c.right);
            EXPECT_EQ(Child<QLabel>(window, "LabelWrong")->text().toStdString(), c.wrong);
            EXPECT_EQ(Child<QLabel>(window, "LabelPercentage")->text().toStdString(), c.percent);
            EXPECT_EQ(Child<QLabel>(window, "LabelForSign")->text().toStdString(), c.percent);
            EXPECT_TRUE(
                lessonui::ShowsPicture(Child<platform::PictureBox>(window, "ScorePicture")->Image(),
                                       QImage(":/art/scoresign.png")));
            // An ordinary key must leave the window open, so that the closing below is due to the
            // way out under test.
            QTest::keyClick(window->focusWidget(), Qt::Key_X);
            EXPECT_TRUE(window->isVisible());
            kScoreCloses[c.close](window);
            EXPECT_FALSE(window->isVisible());
        });
        ShowScore(state, nullptr);
        EXPECT_TRUE(shown);
    }
}

// One row of the prompt table: the mode set beforehand, the question it must bring up, the button
// used and how, and the answer expected.
struct PromptCase {
    int16_t mode;
    const char* question;
    const char* button;
    int key; // 0: a click
    int16_t answer;
};

TEST(LessonPrompt, AsksItsQuestionAndReturnsTheAnswer) {
    // Mode 0 asks about resuming and mode 1 about saving. The row with 7 shows that another value
    // also gets the save question.
    const PromptCase cases[] = {
        {0, "Resume Lesson?", "CommandYes", 0, 1},
        {1, "Save Lesson?", "CommandYes", Qt::Key_Return, 1},
        {1, "Save Lesson?", "CommandNo", 0, 0},
        {0, "Resume Lesson?", "CommandNo", Qt::Key_Return, 0},
        {7, "Save Lesson?", "CommandYes", Qt::Key_Space, 1},
    };
    for (const PromptCase& c : cases) {
        ProgramState state;
        state.LessonPromptMode = c.mode;
        // Starts from the opposite answer, 0 where 1 is expected and 1 where 0 is, so a prompt
        // that stored nothing would fail.
        state.LessonPromptAnswer = 1 - c.answer;
        OnModal("Lesson", [&](QWidget* window) {
            EXPECT_EQ(Child<QLabel>(window, "LabelLesson")->text(), c.question);
            EXPECT_TRUE(lessonui::ControlsFitIn(window));
            // Yes has the focus at first in both modes. Escape and the letter Y must then neither
            // answer nor close.
            EXPECT_EQ(window->focusWidget(), Child<QPushButton>(window, "CommandYes"));
            QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
            QTest::keyClick(window->focusWidget(), Qt::Key_Y);
            EXPECT_TRUE(window->isVisible());
            auto* button = Child<QPushButton>(window, c.button);
            if (c.key == 0) {
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                // The key acts on the button that has the focus, so the focus is moved first;
                // without this the row for No would start on Yes.
                button->setFocus();
                QTest::keyClick(button, static_cast<Qt::Key>(c.key));
            }
            EXPECT_FALSE(window->isVisible());
        });
        ShowLessonPrompt(state, nullptr);
        EXPECT_EQ(state.LessonPromptAnswer, c.answer) << c.button << " " << c.key;
    }
}

TEST(LessonPrompt, ACloseRequestAnswersNo) {
    ProgramState state;
    state.LessonPromptMode = 1;
    // Starting at 1 shows that the 0 below is set by the close request and is not left over.
    state.LessonPromptAnswer = 1;
    OnModal("Lesson", [](QWidget* window) {
        testsupport::RequestClose(window);
        EXPECT_FALSE(window->isVisible());
    });
    ShowLessonPrompt(state, nullptr);
    EXPECT_EQ(state.LessonPromptAnswer, 0);
}

} // namespace
