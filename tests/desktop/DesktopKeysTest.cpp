// Keys typed at the keyboard under openbox: F1 opens the help topic of the window it is
// pressed in, over that window; F3 ends the program only from the main window; Escape closes
// the window as its button does.
#include "HelpFixture.h"
#include "Waits.h"
#include "XWindows.h"
#include "course/Tolmera.h"
#include "dialogs/AboutBox.h"
#include "dialogs/LessonPrompt.h"
#include "dialogs/PrintIt.h"
#include "dialogs/Score.h"
#include "dialogs/UserName.h"
#include "lesson/Problems.h"
#include "media/RightWrong.h"
#include "media/Video.h"
#include "media/Video3.h"
#include "panels/Details.h"
#include "panels/Examples.h"
#include "panels/Worked.h"
#include "platform/qt/HelpKey.h"

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstdlib>

using namespace tolmera;
using desktop::HasTheKeys;
using platform::HelpWindow;
using testsupport::WaitMs;

namespace {

// The Windows 3.1 help file, whose context numbers lead to their own topics, and F1 as the
// program sets it up.
struct KeysFixture : desktop::LessonWithHelp {
    KeysFixture()
        : LessonWithHelp("3.1"), helpKey([this](int topic) { ShowHelpTopic(state, topic); }) {
        qApp->installEventFilter(&helpKey);
    }
    ~KeysFixture() { qApp->removeEventFilter(&helpKey); }
    platform::HelpKey helpKey;
};

// F1 typed in the window: the help window that opens, once it has the keys.
HelpWindow* HelpFromF1(KeysFixture& f, QWidget* window) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return HasTheKeys(window); }, WaitMs));
    EXPECT_TRUE(desktop::TypeKeys({"F1"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return HasTheKeys(f.viewer.Window()); }, WaitMs))
        << "no help in front after F1";
    return f.viewer.Window();
}

} // namespace

TEST(DesktopKeys, F1AsksForTheProblemWindowsTopicInTheLessonsWindowsAndTheContentsElsewhere) {
    KeysFixture f;
    std::vector<int> asked;
    platform::HelpKey recorder([&](int topic) { asked.push_back(topic); });
    qApp->removeEventFilter(&f.helpKey);
    qApp->installEventFilter(&recorder);
    ProgramState& s = f.state;
    std::vector<std::pair<std::unique_ptr<QWidget>, int>> windows;
    windows.emplace_back(std::make_unique<Problems>(nullptr, s, f.actions), 1);
    windows.emplace_back(std::make_unique<Examples>(nullptr, s), 1);
    windows.emplace_back(std::make_unique<Worked>(nullptr, s), 1);
    windows.emplace_back(std::make_unique<Details>(nullptr, s), 1);
    windows.emplace_back(std::make_unique<Score>(nullptr, ScoreFigures{}), 1);
    windows.emplace_back(std::make_unique<PrintIt>(nullptr, s), 1);
    windows.emplace_back(std::make_unique<UserName>(nullptr, s), 0);
    windows.emplace_back(std::make_unique<tolmera::Lesson>(nullptr, s), 0);
    windows.emplace_back(std::make_unique<RightWrong>(nullptr), 0);
    windows.emplace_back(std::make_unique<AboutBox>(nullptr), 0);
    windows.emplace_back(std::make_unique<Video3>(nullptr, s), 0);
    for (auto& [window, topic] : windows) {
        asked.clear();
        QWidget* target = window->focusWidget() ? window->focusWidget() : window.get();
        QTest::keyClick(target, Qt::Key_F1);
        EXPECT_EQ(asked, std::vector<int>{topic}) << window->metaObject()->className();
    }
    qApp->removeEventFilter(&recorder);
}

TEST(DesktopKeys, F1InAPanelOpensTheLessonTopicOverItAndEscapeClosesThePanel) {
    KeysFixture f;
    Examples panel(nullptr, f.state);
    bool closedByEscape = false;
    testsupport::WhenModal([&](QWidget* modal) {
        if (HelpWindow* help = HelpFromF1(f, modal)) {
            EXPECT_EQ(help->TopLine(), "The Problem Window");
            EXPECT_EQ(help->parentWidget(), modal);
            EXPECT_TRUE(desktop::CloseFromWindowManager(help));
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return HasTheKeys(modal); }, WaitMs));
        EXPECT_TRUE(desktop::TypeKeys({"Escape"}));
        closedByEscape = QTest::qWaitFor([&] { return !modal->isVisible(); }, WaitMs);
        if (!closedByEscape)
            modal->hide();
    });
    panel.exec();
    EXPECT_TRUE(closedByEscape);
}

TEST(DesktopKeys, F1InTheMainWindowOpensTheContentsAndF3ElsewhereLeavesTheProgramRunning) {
    KeysFixture f;
    f.state.DataDirectory.clear();
    // Ending the program does not return; ended here, the test binary fails.
    Tolmera window(f.state, f.actions, [] {
        std::fputs("F3 ended the program\n", stderr);
        std::_Exit(1);
    });
    window.Open();
    if (HelpWindow* help = HelpFromF1(f, &window)) {
        EXPECT_EQ(help->TopLine(), "Tolmera 2 Help: Contents");
        help->close();
    }

    // F3, then Escape, in the about box and the solution video window: once Escape has
    // closed the window, F3 has been handled before it.
    QPointer<AboutBox> about;
    ShowAboutBox(about);
    f.state.VideoFileName = "AppA1.avi";
    QPointer<Video> solution = OpenSolutionVideo(f.state);
    // Both delete themselves as they close.
    for (QPointer<QWidget> modeless : {QPointer<QWidget>(solution), QPointer<QWidget>(about)}) {
        SCOPED_TRACE(modeless->objectName().toStdString());
        modeless->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return HasTheKeys(modeless); }, WaitMs));
        EXPECT_TRUE(desktop::TypeKeys({"F3", "Escape"}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return modeless.isNull(); }, WaitMs));
    }
}
