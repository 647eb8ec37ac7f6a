// Every window's frame as the window manager gets it: the Motif hints and the size hints each
// window sets, and the frame openbox gives it.
#include "LessonUiFixtures.h"
#include "Recorders.h"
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
#include "media/Video1.h"
#include "media/Video3.h"
#include "panels/Details.h"
#include "panels/Examples.h"
#include "panels/Worked.h"
#include "platform/qt/Geometry.h"
#include "platform/qt/WindowFrame.h"

#include <QTest>
#include <memory>

using namespace tolmera;
using desktop::Motif;
using testsupport::WaitMs;

namespace {

// The first word of the Motif hints says which of the following words count. Both bits are set in
// each design here, so a zero in functions or decorations asks for none rather than leaving the
// choice open.
constexpr uint32_t kBothHints = platform::MWM_HINTS_FUNCTIONS | platform::MWM_HINTS_DECORATIONS;
constexpr uint32_t kMove = platform::MWM_FUNC_MOVE, kResize = platform::MWM_FUNC_RESIZE;
constexpr uint32_t kBorderTitle = platform::MWM_DECOR_BORDER | platform::MWM_DECOR_TITLE;

// The frame rows of the windows' designs.
const Motif kMainWindow{kBothHints,
                        kMove | kResize | platform::MWM_FUNC_MINIMIZE |
                            platform::MWM_FUNC_MAXIMIZE | platform::MWM_FUNC_CLOSE,
                        kBorderTitle | platform::MWM_DECOR_RESIZEH | platform::MWM_DECOR_MENU |
                            platform::MWM_DECOR_MINIMIZE | platform::MWM_DECOR_MAXIMIZE};
// Sizable, no control box: the problem window and the study panels.
const Motif kSizableNoBoxes{kBothHints, kMove | kResize,
                            kBorderTitle | platform::MWM_DECOR_RESIZEH};
// Fixed, with a title bar and no control menu: score, print, name, about, the videos.
const Motif kFixedNoBoxes{kBothHints, kMove, kBorderTitle};
// No caption: the feedback window and the lesson prompt.
const Motif kNoCaption{kBothHints, 0, 0};

// What the windows under test are built on. A test declares it before its window, so the window is
// destroyed first and the state and actions handed to it stay alive as long as it does.
struct Windows {
    Windows() : course(lessonui::LessonWithKeys("BC")) {}
    lessonui::LessonCourse course;
    testsupport::MessageRecorder messages;
    testsupport::SoundRecorder sounds;
    Actions actions;
};

using Make = std::function<std::unique_ptr<QWidget>(Windows&)>;

// One row for each window: motif holds the exact hint words wanted, and fixedSize chooses which of
// the two size-hint checks applies.
struct FrameCase {
    const char* name;
    Make make;
    Motif motif;
    bool fixedSize;
};

// Makes the builder for a window W. The constructor is chosen at compile time: parent and program
// state where W accepts them, otherwise the parent alone, followed in both cases by args. The
// branch not taken is never instantiated, so W needs only one of the two forms.
template <typename W, typename... Args> Make Window(Args... args) {
    // The arguments are captured by value, since the builder is kept in kFrames and runs long
    // after this call has returned.
    return [=](Windows& w) -> std::unique_ptr<QWidget> {
        if constexpr (std::is_constructible_v<W, QWidget*, ProgramState&, Args...>)
            return std::make_unique<W>(nullptr, w.course.state, args...);
        else
            return std::make_unique<W>(nullptr, args...);
    };
}

const FrameCase kFrames[] = {
    {"Problems",
     [](Windows& w) -> std::unique_ptr<QWidget> {
         // Problems also takes the actions, which belong to the Windows of the running case and so
         // cannot be fixed as args in the table.
         return std::make_unique<Problems>(nullptr, w.course.state, w.actions);
     },
     kSizableNoBoxes, false},
    {"Examples", Window<Examples>(), kSizableNoBoxes, false},
    {"Worked", Window<Worked>(), kSizableNoBoxes, false},
    {"Details", Window<Details>(), kSizableNoBoxes, false},
    {"RightWrong", Window<RightWrong>(), kNoCaption, true},
    {"Lesson", Window<Lesson>(), kNoCaption, true},
    {"Score", Window<Score>(ScoreFigures{}), kFixedNoBoxes, true},
    {"PrintIt", Window<PrintIt>(), kFixedNoBoxes, true},
    {"UserName", Window<UserName>(), kFixedNoBoxes, true},
    {"AboutBox", Window<AboutBox>(), kFixedNoBoxes, true},
    {"Video3", Window<Video3>(), kFixedNoBoxes, true},
    {"Video1", Window<Video1>(), kFixedNoBoxes, true},
    {"Video", Window<Video>(), kFixedNoBoxes, true},
};

// Shows the window and waits until openbox has framed it.
void ShowFramed(QWidget* window) {
    window->show();
    // Showing returns before the window manager has answered, so the hints and the frame are read
    // only after this wait. A timeout is recorded as a failure but does not end the calling test.
    EXPECT_TRUE(QTest::qWaitFor(
        [window] {
            return desktop::Viewable(window) && desktop::FrameExtentsOf(window).size() == 4;
        },
        WaitMs))
        << window->objectName().toStdString() << " is not framed";
}

// Compares word by word, so that a failure names the word that differs.
void ExpectMotif(QWidget* window, const Motif& expected) {
    Motif motif = desktop::MotifHintsOf(window);
    EXPECT_EQ(motif.flags, expected.flags);
    EXPECT_EQ(motif.functions, expected.functions);
    EXPECT_EQ(motif.decorations, expected.decorations);
}

} // namespace

TEST(WindowFrames, EachWindowAsksForTheFrameOfItsDesign) {
    for (const FrameCase& c : kFrames) {
        SCOPED_TRACE(c.name);
        // Fresh objects for each row keep one window's changes to the state from reaching the
        // next.
        Windows windows;
        std::unique_ptr<QWidget> window = c.make(windows);
        ShowFramed(window.get());
        ExpectMotif(window.get(), c.motif);

        desktop::SizeHints size = desktop::SizeHintsOf(window.get());
        QSize shown = window->size();
        // Equal minimum and maximum sizes are how an X client tells the window manager that a
        // window cannot be resized. Both must also be the size on screen.
        if (c.fixedSize) {
            EXPECT_TRUE(size.hasMinimum && size.hasMaximum);
            EXPECT_EQ(QSize(size.minWidth, size.minHeight), shown);
            EXPECT_EQ(QSize(size.maxWidth, size.maxHeight), shown);
        } else {
            // A maximum is allowed here as long as it does not pin the window: one equal to the
            // shown width but with a greater height still passes.
            EXPECT_FALSE(size.hasMaximum && size.maxWidth == shown.width() &&
                         size.maxHeight == shown.height())
                << "a sizable border with a fixed size";
        }
        // A window without a caption stays without a title bar.
        std::vector<uint32_t> frame = desktop::FrameExtentsOf(window.get());
        // The third extent is the top one, where the title bar is. The count is tested first
        // because ShowFramed goes on after a timeout, when there may be nothing to index.
        if (frame.size() == 4) {
            if (c.motif.decorations == 0)
                EXPECT_EQ(frame[2], 0u) << "a title bar";
            else
                EXPECT_GT(frame[2], 0u) << "no title bar";
        }
        window->hide();
    }
}

TEST(WindowFrames, MainWindowIsMaximisedAndRestoresToItsOwnPlaceAndSize) {
    Windows windows;
    windows.course.state.DataDirectory.clear();
    Tolmera window(windows.course.state, windows.actions, [] {});
    window.Open();
    // An ASSERT, since the geometry checks below mean nothing for a window without a frame.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return desktop::Viewable(&window) && desktop::FrameExtentsOf(&window).size() == 4; },
        WaitMs));
    ExpectMotif(&window, kMainWindow);
    // The available geometry leaves out space reserved by panels; it is the area that a maximised
    // window's frame fills.
    QRect screen = window.screen()->availableGeometry();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window.frameGeometry().size() == screen.size(); }, WaitMs))
        << "maximised: " << window.frameGeometry().width() << "x"
        << window.frameGeometry().height();

    // Restored by the window manager, as its restore box does it.
    ASSERT_TRUE(desktop::Run("wmctrl", {"-i", "-r", QString::number(desktop::XId(&window)), "-b",
                                        "remove,maximized_vert,maximized_horz"}));
    // The size to return to, 8775 by 5430 twips before conversion, is compared with size(), which
    // leaves the frame out.
    const QSize own(platform::TwipsToPixelsX(8895 - 120), platform::TwipsToPixelsY(5880 - 450));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == own; }, WaitMs))
        << "restored: " << window.width() << "x" << window.height();
    // The place is compared by the frame's corner, because the client area lies further in by the
    // left and top extents.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window.frameGeometry().topLeft() == screen.topLeft(); }, WaitMs))
        << "at " << window.frameGeometry().x() << "," << window.frameGeometry().y();
}
