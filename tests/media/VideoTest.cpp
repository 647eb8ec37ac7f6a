/*
 * Exercises the windows that play a chapter's introduction, its application problem and the
 * solution to that problem. The first two are modal, so a test gives WhenModal its checks before
 * the Show call, and those checks must end by closing the window. The solution window is modeless:
 * it outlives the call that opened it and is looked up among the top-level windows.
 * ProgramState::VideoFileName carries the name of the current video between these steps. The
 * fixture supplies a temporary course directory and a recorder that reveals any message box.
 */
#include "media/Video.h"
#include "CloseRequest.h"
#include "ModalDriver.h"
#include "Recorders.h"
#include "TempDrives.h"
#include "TopLevels.h"
#include "media/Video1.h"
#include "media/Video3.h"
#include "media/VideoNames.h"
#include "platform/qt/Geometry.h"
#include "platform/qt/MediaControl.h"
#include "platform/qt/PictureBox.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using namespace tolmera;
using testsupport::TempDrives;

namespace {

// The still picture is what the picture area shows: compare its middle.
bool ShowsStillOf(const VideoWindow* window, const char* resource) {
    // One pixel stands for the whole picture. A still of 320 by 240 is compared at (160, 120), and
    // the size test comes first because a cleared or smaller image has no such pixel.
    QImage still(resource);
    const QImage& shown = window->Picture()->Image();
    QPoint middle(still.width() / 2, still.height() / 2);
    return shown.width() > middle.x() && shown.height() > middle.y() &&
           shown.pixelColor(middle) == still.pixelColor(middle);
}

// Gives null when no solution window is showing, which the tests use to prove that none was
// opened. With several open it returns just the first.
Video* OpenSolutionWindow() {
    std::vector<Video*> shown = testsupport::ShownTopLevels<Video>();
    return shown.empty() ? nullptr : shown.front();
}

// Qt holds back a deferred deletion until control returns to an event loop, and a test body runs
// outside one. Sending these events by hand lets a QPointer checked afterwards show whether the
// window has really gone. The null receiver means the events of all objects.
void DeleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class VideoWindows : public ::testing::Test {
  protected:
    // Puts the three videos of a chapter where the program looks for them; for chapter 10 these
    // are chap10.avi, App10.avi and AppA10.avi. A test that skips this call runs without any video
    // file.
    void CopyVideos(int chapter) {
        for (const std::string& name :
             {ChapterIntroVideoName(chapter), ApplicationProblemVideoName(chapter),
              SolutionVideoName(ApplicationProblemVideoName(chapter))})
            TempDrives::WriteFile(
                drives.Course() / name,
                TempDrives::ReadFile(testsupport::SourcePath("course/videos/" + name)));
    }

    // The temporary directory comes first, so it is there before the other members are built and
    // goes after them.
    TempDrives drives;
    testsupport::MessageRecorder messages;
    ProgramState state;
};

} // namespace

TEST(VideoNames, NamesOfAChaptersVideos) {
    struct Case {
        int chapter;
        const char *intro, *problem, *solution;
    } cases[] = {{1, "chap1.avi", "App1.avi", "AppA1.avi"},
                 {3, "chap3.avi", "App3.avi", "AppA3.avi"},
                 {10, "chap10.avi", "App10.avi", "AppA10.avi"},
                 {11, "chap11.avi", "App11.avi", "AppA11.avi"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ChapterIntroVideoName(c.chapter), c.intro);
        EXPECT_EQ(ApplicationProblemVideoName(c.chapter), c.problem);
        EXPECT_EQ(SolutionVideoName(c.problem), c.solution);
        EXPECT_TRUE(IsSolutionVideoName(c.solution));
        EXPECT_FALSE(IsSolutionVideoName(c.problem));
        EXPECT_FALSE(IsSolutionVideoName(c.intro));
        // Every course video exists under exactly that name.
        for (const char* name : {c.intro, c.problem, c.solution})
            EXPECT_TRUE(std::filesystem::is_regular_file(
                testsupport::SourcePath(std::string("course/videos/") + name)))
                << name;
    }
    EXPECT_TRUE(IsSolutionVideoName("appa3.avi"));
    EXPECT_FALSE(IsSolutionVideoName(" AppA3.avi")); // the blank is one of the four
    // With fewer than three characters the A simply goes at the end.
    EXPECT_EQ(SolutionVideoName("Ap"), "ApA");
}

TEST_F(VideoWindows, IntroductionOpensModallyOnItsVideoWithTheStillPicture) {
    CopyVideos(10);
    // An ASSERT inside the handler leaves only the handler, and a handler that is not called fails
    // nothing. The flag, set after the checks, catches both cases.
    bool checked = false;
    testsupport::WhenModal([&](QWidget* modal) {
        auto* window = qobject_cast<Video3*>(modal);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), "Chapter Introduction");
        EXPECT_EQ(state.VideoFileName, "chap10.avi");
        EXPECT_TRUE(window->Media()->IsOpen());
        EXPECT_FALSE(window->Media()->IsPlaying());
        EXPECT_TRUE(window->ShowsStill());
        EXPECT_TRUE(ShowsStillOf(window, ":/art/still-intro.png"));
        // Object names are the labels without blanks, so "Rewind Video" is looked up as
        // RewindVideo while "Pause" stays as it is.
        for (const char* label : {"Rewind Video", "Play Video", "Pause", "Stop"})
            EXPECT_NE(window->findChild<QToolButton*>(QString(label).remove(' ')), nullptr)
                << label;
        // An introduction has no solution, so the window offers no answer button.
        EXPECT_EQ(window->AnswerButton(), nullptr);
        checked = true;
        // Has to come last: the click ends the modal loop, and ShowChapterIntroVideo can then
        // return.
        window->ExitButton()->click();
    });
    ShowChapterIntroVideo(state, nullptr, 10);
    EXPECT_TRUE(checked);
    EXPECT_EQ(OpenSolutionWindow(), nullptr);
    EXPECT_TRUE(messages.shown.empty());
}

// Runs the problem window twice, left once by Exit and once by Answer. The file name in the state
// tells the two apart: it stays App10.avi after Exit and becomes AppA10.avi after Answer.
TEST_F(VideoWindows, ExitOpensNoSolutionAnswerOpensItAtOnce) {
    CopyVideos(10);
    testsupport::WhenModal([&](QWidget* modal) {
        auto* window = qobject_cast<Video1*>(modal);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), "Application Problem");
        EXPECT_TRUE(ShowsStillOf(window, ":/art/still-problem.png"));
        window->ExitButton()->click();
    });
    ShowApplicationProblemVideo(state, nullptr, 10);
    EXPECT_EQ(state.VideoFileName, "App10.avi");
    EXPECT_EQ(OpenSolutionWindow(), nullptr);

    // A QPointer turns null when its object is destroyed, so it can be tested after the call, when
    // a plain pointer would dangle.
    QPointer<Video1> problem;
    testsupport::WhenModal([&](QWidget* modal) {
        problem = qobject_cast<Video1*>(modal);
        ASSERT_NE(problem, nullptr);
        EXPECT_TRUE(problem->Media()->IsOpen());
        problem->AnswerButton()->click();
    });
    ShowApplicationProblemVideo(state, nullptr, 10);
    EXPECT_TRUE(problem.isNull()); // the problem window is gone
    EXPECT_EQ(state.VideoFileName, "AppA10.avi");
    QPointer<Video> solution = OpenSolutionWindow();
    ASSERT_NE(solution, nullptr);
    // Not being modal is what lets ShowApplicationProblemVideo return while the solution is still
    // on the screen.
    EXPECT_FALSE(solution->isModal());
    EXPECT_EQ(solution->windowTitle(), "Application Problem Solution");
    // The position is set in twips, 1440 to the inch. At 96 dots per inch 15 twips make one pixel,
    // which puts the window at (210, 102).
    EXPECT_EQ(solution->pos(),
              QPoint(platform::TwipsToPixelsX(3150), platform::TwipsToPixelsY(1530)));
    EXPECT_TRUE(solution->Media()->IsOpen());
    EXPECT_TRUE(ShowsStillOf(solution, ":/art/still-problem.png"));

    // Exit on a modeless window only hides it and schedules its deletion, hence the explicit step
    // that follows.
    solution->ExitButton()->click();
    DeleteClosedWindows();
    EXPECT_TRUE(solution.isNull());
    EXPECT_TRUE(messages.shown.empty());
}

// Opens the same introduction twice. Playing replaces the still with an empty picture area, and
// the second opening must start from the still again, stopped, with nothing carried over from the
// first.
TEST_F(VideoWindows, PlayingClearsTheStillAndTheNextOpeningShowsItAgain) {
    CopyVideos(10);
    testsupport::WhenModal([&](QWidget* modal) {
        auto* window = static_cast<VideoWindow*>(modal);
        window->findChild<QToolButton*>("PlayVideo")->click();
        EXPECT_FALSE(window->ShowsStill());
        EXPECT_FALSE(ShowsStillOf(window, ":/art/still-intro.png"));
        EXPECT_TRUE(window->Media()->IsPlaying());
        window->ExitButton()->click();
    });
    ShowChapterIntroVideo(state, nullptr, 10);
    testsupport::WhenModal([&](QWidget* modal) {
        auto* window = static_cast<VideoWindow*>(modal);
        EXPECT_TRUE(window->ShowsStill());
        EXPECT_TRUE(ShowsStillOf(window, ":/art/still-intro.png"));
        EXPECT_FALSE(window->Media()->IsPlaying());
        window->ExitButton()->click();
    });
    ShowChapterIntroVideo(state, nullptr, 10);
}

TEST_F(VideoWindows, MissingOrUnplayableVideoStillOpensTheWindowQuietly) {
    // Chapter 4 gets a file that exists but holds no video, while chapter 3 gets no file at all.
    // Both must end in the same state.
    TempDrives::WriteFile(drives.Course() / "App4.avi", "RIFF this is not a video");
    for (int chapter : {3, 4}) {
        bool opened = false;
        testsupport::WhenModal([&](QWidget* modal) {
            auto* window = qobject_cast<Video1*>(modal);
            ASSERT_NE(window, nullptr);
            opened = true;
            EXPECT_TRUE(window->ShowsStill());
            EXPECT_TRUE(ShowsStillOf(window, ":/art/still-problem.png"));
            // Whatever the device made of the file, the window waits for the student.
            QTest::qWait(300);
            EXPECT_TRUE(window->isVisible());
            EXPECT_FALSE(window->Media()->IsPlaying());
            // Its grey buttons say why, to the eye and to a screen reader.
            const char* cannot = "This video cannot be played on this computer";
            // The buttons are polled because a player reports an unreadable file later, through
            // the event loop. qWaitFor keeps that loop running and gives up after eight seconds
            // for a button.
            for (QToolButton* button : window->Media()->findChildren<QToolButton*>()) {
                // The device may say so after a while on a loaded machine.
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] { return !button->isEnabled() && button->toolTip() == cannot; }, 8000))
                    << button->objectName().toStdString();
                EXPECT_EQ(button->accessibleDescription(), cannot);
            }
            window->ExitButton()->click();
        });
        ShowApplicationProblemVideo(state, nullptr, chapter);
        EXPECT_TRUE(opened) << chapter;
    }
    // An unplayable video is reported on the buttons alone; no message box may come up for either
    // chapter.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(VideoWindows, WithoutItsMediaModuleAVideoIsOneThatCannotBePlayed) {
    CopyVideos(10);
    // The course directory contains videos but no media module, so loading the module fails
    // although chap10.avi itself is in place.
    platform::SetVideoModuleDirectory(QString::fromStdString(drives.Course().string()));
    bool opened = false;
    testsupport::WhenModal([&](QWidget* modal) {
        auto* window = qobject_cast<VideoWindow*>(modal);
        ASSERT_NE(window, nullptr);
        opened = true;
        EXPECT_FALSE(window->Media()->IsOpen());
        EXPECT_TRUE(window->ShowsStill());
        for (QToolButton* button : window->Media()->findChildren<QToolButton*>()) {
            EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
            EXPECT_EQ(button->toolTip(), "This video cannot be played on this computer");
        }
        // click() on a disabled button does nothing, so the video must still be stopped
        // afterwards.
        window->findChild<QToolButton*>("PlayVideo")->click();
        EXPECT_FALSE(window->Media()->IsPlaying());
        window->ExitButton()->click();
    });
    ShowChapterIntroVideo(state, nullptr, 10);
    // The module directory is set for the whole process and not for this fixture. Left as it is,
    // it would make the later video tests fail.
    platform::SetVideoModuleDirectory(TOLMERA_VIDEO_MODULE_DIR);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(messages.shown.empty());
}

// Works one real video through play, pause, rewind and exit. The positions come from a running
// player, so the test waits for thresholds with generous limits instead of expecting exact values.
TEST_F(VideoWindows, ACourseVideoPlaysPausesAndRewinds) {
    CopyVideos(10);
    testsupport::WhenModal(
        [&](QWidget* modal) {
            auto* window = static_cast<VideoWindow*>(modal);
            platform::MediaControl* media = window->Media();
            auto* play = window->findChild<QToolButton*>("PlayVideo");
            EXPECT_EQ(play->toolTip(), "Play Video");
            EXPECT_EQ(play->accessibleName(), "Play Video");
            EXPECT_EQ(play->accessibleDescription(), "");
            play->click();
            // Playing past 600 also prepares the rewind check: a later position below 300 can then
            // only come from a real move back.
            EXPECT_TRUE(QTest::qWaitFor([&] { return media->Position() > 600; }, 30000))
                << "position " << media->Position();
            window->findChild<QToolButton*>("Pause")->click();
            EXPECT_FALSE(media->IsPlaying());
            // The player reports the position it last polled; it catches up with the pause a
            // moment later, on a loaded machine some hundreds of milliseconds later. From then
            // on, paused, it stays where the video stopped.
            qint64 paused = media->Position();
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    // Each pass waits 200 ms and compares the new position with the previous one,
                    // ending when two in a row agree. Readings of 640, 700 and 700 end the wait
                    // with paused at 700, the value the next check starts from.
                    QTest::qWait(200);
                    qint64 before = paused;
                    paused = media->Position();
                    return paused == before;
                },
                5000))
                << "the position still moves after Pause: " << paused;
            QTest::qWait(400);
            EXPECT_LT(media->Position() - paused, 100);
            window->findChild<QToolButton*>("RewindVideo")->click();
            EXPECT_TRUE(QTest::qWaitFor([&] { return media->Position() < 300; }, 10000))
                << "position " << media->Position();
            window->ExitButton()->click();
            // The video must be closed by the click itself, while the window object still exists,
            // and not only when the window is destroyed.
            EXPECT_FALSE(media->IsOpen());
        },
        30000);
    ShowChapterIntroVideo(state, nullptr, 10);
}

TEST_F(VideoWindows, SolutionWindowDestroyedWhilePlayingLeavesNothingBehind) {
    // The program's end destroys an open solution window without closing it first.
    CopyVideos(10);
    // OpenSolutionVideo takes the file from the state, so the name has to be set before the call.
    state.VideoFileName = "AppA10.avi";
    QPointer<Video> window = OpenSolutionVideo(state);
    window->findChild<QToolButton*>("PlayVideo")->click();
    // Destroying the window must hit a running player, so the test waits until the position has
    // moved.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->Media()->Position() > 0; }, 5000));
    delete window;
    // Gives events still queued by the player a chance to arrive; one that reached the destroyed
    // window would show up here as a crash.
    QTest::qWait(100);
    EXPECT_TRUE(window.isNull());
}

// Answering twice must not pile up solution windows, and the one left must be ready with its still
// and an open video.
TEST_F(VideoWindows, ASecondAnswerLeavesOneSolutionWindow) {
    CopyVideos(10);
    for (int answer = 0; answer < 2; ++answer) {
        testsupport::WhenModal(
            [](QWidget* modal) { static_cast<Video1*>(modal)->AnswerButton()->click(); });
        ShowApplicationProblemVideo(state, nullptr, 10);
    }
    // Deletions still pending are carried out first, so a window already closed does not count as
    // a second one.
    DeleteClosedWindows();
    EXPECT_EQ(testsupport::TopLevels<Video>().size(), 1u);
    QPointer<Video> solution = OpenSolutionWindow();
    ASSERT_NE(solution, nullptr);
    EXPECT_TRUE(solution->ShowsStill());
    EXPECT_TRUE(solution->Media()->IsOpen());
    solution->ExitButton()->click();
    DeleteClosedWindows();
    EXPECT_TRUE(solution.isNull());
}

TEST_F(VideoWindows, TheMediaBarIsWorkedWithTabEnterAndSpace) {
    CopyVideos(10);
    testsupport::WhenModal([&](QWidget* modal) {
        auto* window = static_cast<VideoWindow*>(modal);
        platform::MediaControl* media = window->Media();
        auto* rewind = window->findChild<QToolButton*>("RewindVideo");
        auto* play = window->findChild<QToolButton*>("PlayVideo");
        // QApplication::focusWidget() is null while the application has no active window, and a
        // test run may have no window manager to activate one.
        QApplication::setActiveWindow(window);
        // From Exit, Tab goes round to the bar's first button, then on in the bar's order;
        // pause and stop are grey while nothing plays.
        EXPECT_EQ(QApplication::focusWidget(), window->ExitButton());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), rewind);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), play);
        QTest::keyClick(play, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return media->IsPlaying(); }, 5000));
        EXPECT_FALSE(window->ShowsStill());
        // The focus went on to pause, which Space presses; then it is back on play.
        auto* pause = window->findChild<QToolButton*>("Pause");
        EXPECT_EQ(QApplication::focusWidget(), pause);
        QTest::keyClick(pause, Qt::Key_Space);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !media->IsPlaying(); }, 5000));
        EXPECT_EQ(QApplication::focusWidget(), play);
        window->ExitButton()->click();
    });
    ShowChapterIntroVideo(state, nullptr, 10);
}

TEST_F(VideoWindows, EscapeAndACloseRequestAreExit) {
    CopyVideos(10);
    // Both ways of closing run through the same checks on the introduction, the problem and the
    // solution window.
    const std::function<void(QWidget*)> closes[] = {
        [](QWidget* window) { QTest::keyClick(window->focusWidget(), Qt::Key_Escape); },
        testsupport::RequestClose,
    };
    for (const auto& close : closes) {
        testsupport::WhenModal([&](QWidget* modal) {
            close(modal);
            EXPECT_FALSE(modal->isVisible());
            EXPECT_FALSE(static_cast<VideoWindow*>(modal)->Media()->IsOpen());
        });
        ShowChapterIntroVideo(state, nullptr, 10);
        // Application problem: as Exit, never as Answer.
        testsupport::WhenModal([&](QWidget* modal) { close(modal); });
        // The state still naming App10.avi proves that closing did not go the way of Answer, which
        // would have changed it to AppA10.avi.
        ShowApplicationProblemVideo(state, nullptr, 10);
        EXPECT_EQ(state.VideoFileName, "App10.avi");
        EXPECT_EQ(OpenSolutionWindow(), nullptr);

        // Names the solution by hand, since no answer button was pressed to do it.
        state.VideoFileName = "AppA10.avi";
        QPointer<Video> solution = OpenSolutionVideo(state);
        QApplication::setActiveWindow(solution);
        close(solution);
        DeleteClosedWindows();
        EXPECT_TRUE(solution.isNull());
    }
}
