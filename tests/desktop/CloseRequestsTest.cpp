// The window manager's close (its close box, Alt+F4, wmctrl -c: WM_DELETE_WINDOW) on every
// window does what the window's own button does.
#include "LessonUiFixtures.h"
#include "Recorders.h"
#include "Waits.h"
#include "XWindows.h"
#include "dialogs/AboutBox.h"
#include "dialogs/DialogActions.h"
#include "dialogs/LessonDialogActions.h"
#include "dialogs/LessonPrompt.h"
#include "dialogs/Score.h"
#include "lesson/LessonActions.h"
#include "media/RightWrong.h"
#include "media/Video.h"
#include "media/Video1.h"
#include "media/Video3.h"
#include "panels/PanelActions.h"
#include "platform/qt/MediaControl.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>

using namespace tolmera;
using testsupport::WaitMs;
namespace fs = std::filesystem;

namespace {

// Installs the program's own actions, so the tests open real windows by the calls the program
// uses. The constructor's body runs once the members exist, so actions and both recorders are
// ready by then.
struct LessonWindows : lessonui::LessonCourse {
    LessonWindows() : LessonCourse(lessonui::LessonWithKeys("BC")) {
        InstallPanelActions(actions, state);
        InstallNameAndPrintActions(actions, state);
        InstallLessonActions(actions, state);
        InstallScoreAndPromptActions(actions, state);
    }
    testsupport::MessageRecorder messages;
    testsupport::SoundRecorder sounds;
    Actions actions;
};

// The four extents, one for each side, are there once the window manager has put its frame round
// the window; being viewable alone does not show that it manages the window yet.
bool Framed(QWidget* window) {
    return desktop::Viewable(window) && desktop::FrameExtentsOf(window).size() == 4;
}

// Asks the window manager to close the window once it has framed it; true when it closed
// (a window that deletes itself as it closes may be gone by then).
bool ClosedByWindowManager(QWidget* window) {
    if (!QTest::qWaitFor([window] { return Framed(window); }, WaitMs))
        return false;
    EXPECT_TRUE(desktop::CloseFromWindowManager(window));
    QPointer<QWidget> shown(window);
    // Qt clears a QPointer when its object is deleted, so null counts as closed and isVisible is
    // asked only of a living window.
    return QTest::qWaitFor([&shown] { return !shown || !shown->isVisible(); }, WaitMs);
}

// Opens a modal window with open, closes it from the window manager and says whether it closed;
// a window left open is hidden so that the test goes on.
bool ModalClosesOnRequest(const std::function<void()>& open) {
    bool closed = false;
    // Arranged before open is called, because a modal window keeps open from returning until it
    // has closed.
    testsupport::WhenModal([&](QWidget* window) {
        closed = ClosedByWindowManager(window);
        if (!closed)
            window->hide();
    });
    open();
    return closed;
}

} // namespace

TEST(CloseRequests, PanelsScorePrintAndFeedbackCloseAsTheirButton) {
    LessonWindows lesson;
    fs::path pdf = lesson.drives.Root() / "listing.pdf";
    // Sends any printing to a file in the temporary course, so a print started by the close would
    // leave a trace to check for.
    setenv("TOLMERA_PRINT_TO", pdf.c_str(), 1);
    const std::pair<const char*, std::function<void()>> windows[] = {
        {"Examples", [&] { lesson.actions.showExamples(nullptr); }},
        {"Worked", [&] { lesson.actions.showWorked(nullptr); }},
        {"Details", [&] { lesson.actions.showDetails(nullptr); }},
        {"Score", [&] { ShowScore(lesson.state, nullptr); }},
        {"PrintIt", [&] { lesson.actions.showPrintDialog(nullptr); }},
        {"RightWrong", [&] { ShowAnswerFeedback(nullptr, true, false); }},
    };
    for (const auto& [name, open] : windows)
        EXPECT_TRUE(ModalClosesOnRequest(open)) << name;
    // The variable belongs to the whole process, so it is removed before later tests run.
    unsetenv("TOLMERA_PRINT_TO");
    EXPECT_FALSE(fs::exists(pdf)) << "closing the print window printed";
    EXPECT_TRUE(lesson.messages.shown.empty());
}

TEST(CloseRequests, NameBoxCancelsAndTheLessonPromptAnswersNo) {
    LessonWindows lesson;
    lesson.state.StudentName = "Ann";
    bool typed = false;
    testsupport::WhenModalNamed("UserName", [&](QWidget* window) {
        auto* text = window->findChild<QLineEdit*>("TextName");
        // Gives the cancel something to discard: with the old name still in the box, accepting and
        // cancelling would look the same in the state.
        text->setText("Someone else");
        typed = ClosedByWindowManager(window);
    });
    lesson.actions.enterName(nullptr);
    EXPECT_TRUE(typed);
    EXPECT_EQ(lesson.state.StudentName, "Ann");
    // The new name must not reach the disk either.
    EXPECT_FALSE(fs::exists(lesson.DataFile("TOLMERA2.DAT")));

    lesson.state.LessonPromptMode = 1;
    // Set to 1 beforehand, so the 0 expected below has to come from closing the prompt.
    lesson.state.LessonPromptAnswer = 1;
    EXPECT_TRUE(ModalClosesOnRequest([&] { ShowLessonPrompt(lesson.state, nullptr); }));
    EXPECT_EQ(lesson.state.LessonPromptAnswer, 0);
}

TEST(CloseRequests, ProblemWindowLeavesThroughExitAndAsksSaveLesson) {
    LessonWindows lesson;
    std::string question;
    bool closed = false;
    // The handlers are nested in the order the windows appear, and a handler is set just before
    // the step that brings up its window: feedback before the answer is clicked, the save prompt
    // before the close is asked for.
    testsupport::WhenModalNamed("Problems", [&](QWidget* window) {
        // An answer, so that leaving asks whether to save it.
        testsupport::WhenModalNamed(
            "RightWrong", [](QWidget* feedback) { lessonui::ClickButton(feedback, "CommandOK"); });
        lessonui::ClickButton(window, "CommandANSWERKey0");
        testsupport::WhenModalNamed("Lesson", [&](QWidget* prompt) {
            question = prompt->findChild<QLabel*>("LabelLesson")->text().toStdString();
            lessonui::ClickButton(prompt, "CommandYes");
        });
        // The save prompt comes up while this call is waiting, and its handler answers Yes there;
        // only then can the problem window go.
        closed = ClosedByWindowManager(window);
    });
    lesson.actions.openLesson(nullptr, "Section Test lesson");
    EXPECT_TRUE(closed);
    EXPECT_EQ(question, "Save Lesson?");
    // Yes has to leave both the lesson's own file and the resume file.
    EXPECT_TRUE(fs::exists(lesson.DataFile("LESST21.1")));
    EXPECT_TRUE(fs::exists(lesson.DataFile("RESUMET2.DAT")));
}

TEST(CloseRequests, AboutBoxAndVideoWindowsCloseAsOKAndExit) {
    LessonWindows lesson;
    // The about box is not modal: ShowAboutBox returns with the box open, so it is closed directly
    // and not through a handler.
    QPointer<AboutBox> about;
    ShowAboutBox(about);
    EXPECT_TRUE(ClosedByWindowManager(about));
    // Being hidden is enough for the check above, and the deletion may come later, so it has its
    // own wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return about.isNull(); }, WaitMs))
        << "the about box is left behind";

    EXPECT_TRUE(ModalClosesOnRequest([&] { ShowChapterIntroVideo(lesson.state, nullptr, 1); }));
    // As "Exit", never as "Answer".
    EXPECT_TRUE(
        ModalClosesOnRequest([&] { ShowApplicationProblemVideo(lesson.state, nullptr, 1); }));
    // Still the problem's video; the solution's name, AppA1.avi, is set by hand below.
    EXPECT_EQ(lesson.state.VideoFileName, "App1.avi");

    lesson.state.VideoFileName = "AppA1.avi";
    QPointer<Video> solution = OpenSolutionVideo(lesson.state);
    EXPECT_TRUE(ClosedByWindowManager(solution));
    // The solution window must delete itself as well, since the test holds only a QPointer, which
    // owns nothing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return solution.isNull(); }, WaitMs));
}
