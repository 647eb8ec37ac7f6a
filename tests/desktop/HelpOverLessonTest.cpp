// Help asked for from a lesson, under openbox: in front of the lesson, with the keyboard,
// the keyboard back to the lesson when it closes, and still open when the lesson ends first.
#include "HelpFixture.h"
#include "Waits.h"
#include "XWindows.h"
#include "lesson/Problems.h"

#include <QAction>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <algorithm>

using namespace tolmera;
using desktop::HasTheKeys;
using desktop::LessonWithHelp;
using platform::HelpWindow;
using testsupport::WaitMs;

namespace {

// Whether the window manager shows the window in front of the other, with the keys.
bool InFrontWithTheKeys(QWidget* window, QWidget* behind) {
    if (!desktop::Viewable(window) || !HasTheKeys(window))
        return false;
    std::vector<uint32_t> stack = desktop::StackingOrder();
    auto front = std::find(stack.begin(), stack.end(), desktop::XId(window));
    auto back = std::find(stack.begin(), stack.end(), desktop::XId(behind));
    return front != stack.end() && back != stack.end() && front > back;
}

// Help from the lesson's menu, worked from the keyboard, closed from the window manager; then
// "b" answers in the lesson.
void WorkHelpFromTheLesson(LessonWithHelp& lesson, QWidget* problems, bool& answered) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return HasTheKeys(problems); }, WaitMs));
    // "&Help" of the lesson's menu, from the keyboard.
    ASSERT_TRUE(desktop::TypeKeys({"alt+h"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lesson.viewer.Window() != nullptr; }, WaitMs));
    QPointer<HelpWindow> help = lesson.viewer.Window();
    EXPECT_TRUE(QTest::qWaitFor([&] { return InFrontWithTheKeys(help, problems); }, WaitMs))
        << "help is not in front of the lesson with the keyboard";
    EXPECT_TRUE(problems->isModal() && problems->isVisible());

    // The keys work the help window: Page Down scrolls the topics, Tab and Enter follow the
    // first link.
    QScrollBar* scroll = help->Browser()->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0) << "the topics fit the window";
    ASSERT_TRUE(desktop::TypeKeys({"Next"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return scroll->value() > 0; }, WaitMs)) << "no scrolling";
    ASSERT_TRUE(desktop::TypeKeys({"ctrl+Home", "Tab", "Return"}));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !help->windowTitle().endsWith("Help Topics"); }, WaitMs))
        << "the link was not followed: " << help->windowTitle().toStdString();

    // Closed from the window manager, help hands the keys back to the lesson.
    ASSERT_TRUE(desktop::CloseFromWindowManager(help));
    EXPECT_TRUE(QTest::qWaitFor([&] { return help.isNull(); }, WaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return HasTheKeys(problems); }, WaitMs))
        << "the lesson did not get the keyboard back";
    testsupport::WhenModalNamed("RightWrong", [&](QWidget* feedback) {
        answered = true;
        lessonui::ClickButton(feedback, "CommandOK");
    });
    ASSERT_TRUE(desktop::TypeKeys({"b"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, WaitMs));
}

} // namespace

TEST(HelpOverLesson, InFrontWithTheKeysWhichGoBackToTheLessonWhenItCloses) {
    LessonWithHelp lesson("95");
    bool answered = false;
    testsupport::WhenModalNamed("Problems", [&](QWidget* problems) {
        WorkHelpFromTheLesson(lesson, problems, answered);
        static_cast<Problems*>(problems)->CloseForm();
    });
    lesson.actions.openLesson(nullptr, "Section Test lesson");
    EXPECT_TRUE(answered);
    EXPECT_EQ(lesson.state.StudentAnswers[1], "B");
}

TEST(HelpOverLesson, StaysOpenWhenTheLessonClosesFirst) {
    LessonWithHelp lesson("95");
    QPointer<HelpWindow> help;
    testsupport::WhenModalNamed("Problems", [&](QWidget* problems) {
        problems->findChild<QAction*>("mnuOptions5")->trigger();
        help = lesson.viewer.Window();
        EXPECT_TRUE(help &&
                    QTest::qWaitFor([&] { return InFrontWithTheKeys(help, problems); }, WaitMs));
        static_cast<Problems*>(problems)->CloseForm();
    });
    lesson.actions.openLesson(nullptr, "Section Test lesson");
    ASSERT_FALSE(help.isNull()) << "help went with the lesson";
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop::Viewable(help); }, WaitMs));
    EXPECT_EQ(help->parentWidget(), nullptr);
    // Shown again on its own, it keeps its topic.
    EXPECT_TRUE(help->windowTitle().endsWith("Help Topics"));
}
