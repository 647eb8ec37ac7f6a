/*
 * Builds the three panel windows from a ProgramState and checks how they close, where their
 * controls lie, what they draw and how scrolling changes the picture. A test that runs a window
 * through exec() registers a WhenModal callback first, because exec() holds the test until the
 * window closes. The others construct a window and read its widgets or drawn image directly, often
 * without showing it. The state is filled before construction, since the text and graph are
 * already drawn from it when the constructor returns. Positions are in twips and become pixels
 * where images are read.
 */
#include "panels/Details.h"
#include "panels/Examples.h"
#include "panels/PanelActions.h"
#include "panels/Worked.h"

#include "ChildControl.h"
#include "CloseRequest.h"
#include "ImageColours.h"
#include "ModalDriver.h"
#include "platform/qt/Geometry.h"
#include "platform/qt/MousePointer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using testsupport::Child;
using testsupport::HasColour;
using tolmera::PanelWindow;
using tolmera::ProgramState;

namespace {

using Factory = std::function<std::unique_ptr<PanelWindow>(ProgramState&)>;

struct PanelKind {
    const char* name;
    Factory make;
};

// The order matters: the focus test pairs these entries by index with its own list of window
// titles, so a reordered or added entry needs the same change there.
const PanelKind Panels[] = {
    {"Examples", [](ProgramState& s) { return std::make_unique<tolmera::Examples>(nullptr, s); }},
    {"Worked", [](ProgramState& s) { return std::make_unique<tolmera::Worked>(nullptr, s); }},
    {"Details", [](ProgramState& s) { return std::make_unique<tolmera::Details>(nullptr, s); }},
};

// Whether the window closes after the key, pressed on Exit while the window runs modally; a
// window left open is closed with a click so the test goes on.
bool ClosesOnKey(const PanelKind& kind, std::function<void(QWidget*)> press) {
    ProgramState state;
    std::unique_ptr<PanelWindow> window = kind.make(state);
    bool stillOpen = false;
    // Registered before exec(), which blocks; the callback then runs inside the modal loop, and
    // the captured locals are still alive because exec() has not returned.
    testsupport::WhenModal([&](QWidget* modal) {
        press(modal->findChild<QWidget*>("CommandExit"));
        // Lets a close that was only posted as an event take effect before the visibility is read.
        QApplication::processEvents();
        stillOpen = modal->isVisible();
        // Without this click a window that ignored the key would keep exec() from returning and
        // the test would hang. The answer is already stored, so closing here does not alter it.
        if (stillOpen)
            QTest::mouseClick(modal->findChild<QWidget*>("CommandExit"), Qt::LeftButton);
    });
    window->exec();
    return !stillOpen;
}

// Fills the worked and the detail lines alike, so one state serves either scrolling window. Lines
// count from 1: with a count of 15, slots 1 to 15 are written and slot 0 is left alone.
ProgramState StateWithWorkedLines(int count) {
    ProgramState state;
    for (int i = 1; i <= count; ++i) {
        state.WorkedLines[i] = "Worked line " + std::to_string(i);
        state.DetailLines[i] = "Detail line " + std::to_string(i);
    }
    state.WorkedLineCount = state.DetailLineCount = static_cast<int16_t>(count);
    return state;
}

// Scans downwards and returns the first row holding a pure black pixel, or -1 if there is none.
// Softened edge pixels of a letter do not match, so the row can lie slightly below the faintest
// trace of text.
int FirstInkRow(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(Qt::black))
                return y;
    return -1;
}

} // namespace

TEST(PanelWindows, ExitClosesOnClickEnterEAndEscapeAndACloseRequestDoesTheSame) {
    for (const PanelKind& kind : Panels) {
        SCOPED_TRACE(kind.name);
        EXPECT_TRUE(
            ClosesOnKey(kind, [](QWidget* exit) { QTest::mouseClick(exit, Qt::LeftButton); }));
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
            EXPECT_TRUE(ClosesOnKey(kind, [key](QWidget* exit) { QTest::keyClick(exit, key); }))
                << key;
        // Both cases are typed as text without a modifier, so the plain letter has to work and not
        // just Alt with the underlined one.
        for (const char* letter : {"E", "e"})
            EXPECT_TRUE(ClosesOnKey(kind, [letter](QWidget* exit) {
                QTest::keyClicks(exit, letter);
            })) << letter;
        EXPECT_TRUE(
            ClosesOnKey(kind, [](QWidget* exit) { QTest::keyClick(exit, Qt::Key_Escape); }));
        // The negative cases show that closing depends on the key; without them a window that
        // closed on any key would pass.
        for (Qt::Key key : {Qt::Key_X, Qt::Key_Q})
            EXPECT_FALSE(ClosesOnKey(kind, [key](QWidget* exit) { QTest::keyClick(exit, key); }))
                << key;
        EXPECT_TRUE(ClosesOnKey(kind, [](QWidget* exit) {
            testsupport::RequestClose(exit->window());
        })) << "close request";
    }
}

TEST(PanelWindows, OpenWithTheFocusOnExitAndTheArrowBack) {
    const char* captions[] = {"Examples", "Worked", "Detailed Help"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(Panels[i].name);
        ProgramState state;
        // Turned on beforehand so that the check after construction proves the window itself takes
        // the hourglass away.
        platform::ShowHourglass();
        std::unique_ptr<PanelWindow> window = Panels[i].make(state);
        EXPECT_FALSE(platform::HourglassShown());
        window->show();
        QApplication::processEvents();
        EXPECT_EQ(window->windowTitle(), captions[i]);
        EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
        // focusWidget() names the child that holds the focus within its window, whether or not the
        // desktop has made that window active.
        EXPECT_EQ(window->focusWidget(), window->ExitButton());
        // A click on the text area leaves the focus on Exit.
        QTest::mouseClick(window->TextArea(), Qt::LeftButton);
        EXPECT_EQ(window->focusWidget(), window->ExitButton());
        EXPECT_EQ(window->ExitButton()->text(), "&Exit");
        // At 15 twips to the pixel this is a button of 80 x 22 pixels placed 12 pixels from the
        // left and top.
        EXPECT_EQ(window->ExitButton()->geometry(), platform::TwipsRect(180, 180, 1200, 330));
    }
}

TEST(PanelWindows, LayoutOfTextAreasAndGraphBoxes) {
    ProgramState state;
    state.GraphicExample = 1;
    state.GraphicExampleLine = "GEXAMPLE y > 2X + 1";
    state.GraphicDetails = 1;
    state.GraphicDetailsLine = "GDETAILS y <= -X - 3";

    tolmera::Examples examples(nullptr, state);
    auto* exampleText = Child<QWidget>(&examples, "ExampleTextPicture");
    EXPECT_EQ(exampleText->geometry(), platform::TwipsRect(30, 720, 8835, 1935));
    auto* exampleGraph = Child<platform::PictureBox>(&examples, "GraphPicture");
    // The parent decides what the next geometry is measured from. Here 6060, 360 counts from the
    // text area at 30, 720, which puts the box at 6090, 1080 on the window; in Details the box is
    // placed on the window directly.
    EXPECT_EQ(exampleGraph->parentWidget(), exampleText) << "inside the text area";
    EXPECT_EQ(exampleGraph->geometry(), platform::TwipsRect(6060, 360, 2235, 1275));
    // isVisibleTo() answers whether the box would appear if its window were shown, which suits a
    // window that this test leaves hidden.
    EXPECT_TRUE(exampleGraph->isVisibleTo(&examples));
    EXPECT_TRUE(exampleGraph->isEnabled());
    EXPECT_TRUE(HasColour(exampleGraph->Image(), QColor(255, 0, 0)));
    EXPECT_TRUE(HasColour(exampleGraph->Image(), QColor(0, 0, 128)));
    EXPECT_EQ(examples.findChild<QScrollBar*>("VScroll1"), nullptr);

    tolmera::Details details(nullptr, state);
    EXPECT_EQ(Child<QWidget>(&details, "DetailsTextPicture")->geometry(),
              platform::TwipsRect(30, 720, 9105, 4095));
    auto* detailGraph = Child<platform::PictureBox>(&details, "GraphPicture");
    EXPECT_EQ(detailGraph->parentWidget(), &details) << "on the window";
    EXPECT_EQ(detailGraph->geometry(), platform::TwipsRect(6540, 2400, 2235, 1275));
    EXPECT_TRUE(detailGraph->isVisibleTo(&details));
    EXPECT_TRUE(HasColour(detailGraph->Image(), QColor(255, 0, 0)));
    EXPECT_EQ(Child<QWidget>(&details, "VScroll1")->geometry(),
              platform::TwipsRect(9150, 690, 255, 4105));
    // Direct children only, because a nested widget's geometry is relative to its own parent and
    // could not be compared with the window's rectangle.
    for (QWidget* control : details.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(details.rect().contains(control->geometry())) << "whole in the window";

    tolmera::Worked worked(nullptr, state);
    EXPECT_EQ(Child<QWidget>(&worked, "WorkedTextPicture")->geometry(),
              platform::TwipsRect(30, 720, 9105, 4095));
    // Both graph flags are set in this state, yet Worked has no graph box at all, not merely a
    // hidden one.
    EXPECT_EQ(worked.findChild<QWidget*>("GraphPicture"), nullptr);

    // The graph lines keep their text, so the zero flags alone must hide the boxes. The boxes
    // still exist, which is why Child can look them up.
    state.GraphicExample = state.GraphicDetails = 0;
    tolmera::Examples plainExamples(nullptr, state);
    EXPECT_FALSE(Child<QWidget>(&plainExamples, "GraphPicture")->isVisibleTo(&plainExamples));
    tolmera::Details plainDetails(nullptr, state);
    EXPECT_FALSE(Child<QWidget>(&plainDetails, "GraphPicture")->isVisibleTo(&plainDetails));
}

TEST(PanelWindows, TextAreaAndGraphBoxUseTheirOwnUnits) {
    // One example line starts 20 units down, 16.79 twips each; five lines start at the top.
    ProgramState one;
    one.ExampleLines[4] = "Middle";
    tolmera::Examples single(nullptr, one);
    const int start = FirstInkRow(single.TextArea()->Image());
    // At 15 twips to the pixel, 20 units are 335.8 twips or about 22 pixels, and 30 units about
    // 33. The ten units between leave room for the blank space above the letters.
    EXPECT_GE(start, platform::TwipsToPixelsY(20 * 16.79));
    EXPECT_LT(start, platform::TwipsToPixelsY(30 * 16.79));

    ProgramState five;
    for (int i = 1; i <= 5; ++i)
        five.ExampleLines[i] = "Line";
    five.GraphicExample = 1;
    five.GraphicExampleLine = "GEXAMPLE y = 3"; // no X: the axes alone
    tolmera::Examples many(nullptr, five);
    EXPECT_LT(FirstInkRow(many.TextArea()->Image()), platform::TwipsToPixelsY(10 * 16.79));

    // The x axis lies at 95 and the y axis at 75 in units whose top edge is 53.
    const QImage graph = many.GraphBox()->Image();
    const QColor axis(0, 0, 128);
    // Subtracting 53 moves the unit to the top of the image: 42 units of 15.94 twips are 669.48
    // twips, which is pixel row 44 at 15 twips to the pixel. The column needs no such shift: 75
    // units of 16.42 twips give 82.
    const int axisRow = static_cast<int>((95 - 53) * 15.94 / platform::TwipsPerPixelY());
    const int axisColumn = static_cast<int>(75 * 16.42 / platform::TwipsPerPixelX());
    int onRow = 0, onColumn = 0;
    for (int x = 0; x < graph.width(); ++x)
        onRow += graph.pixelColor(x, axisRow) == axis;
    for (int y = 0; y < graph.height(); ++y)
        onColumn += graph.pixelColor(axisColumn, y) == axis;
    // The 112 units make about 122 pixels across and the 70 units of the y axis about 74 down, so
    // both limits allow some pixels to be missing or covered.
    EXPECT_GT(onRow, 100) << "x axis from 19 to 131 units";
    EXPECT_GT(onColumn, 60) << "y axis from 60 to 130 units";
}

TEST(PanelWindows, GreyBackgroundsAndTheEtchedRule) {
    ProgramState state;
    state.WorkedLines[1] = "Some text";
    tolmera::Worked worked(nullptr, state);
    worked.show();
    QApplication::processEvents();
    const QImage shot = worked.grab().toImage();
    // 660 twips are row 44 at 15 twips to the pixel, between the Exit button's last row and the
    // text area's top at 48. Column 300 is clear of the button, so the samples meet just the rule
    // and the background.
    const int dark = platform::TwipsToPixelsY(660);
    EXPECT_EQ(shot.pixelColor(300, dark), QColor(128, 128, 128));
    EXPECT_EQ(shot.pixelColor(300, dark + 1), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(300, dark - 4), QColor(192, 192, 192));
    EXPECT_EQ(worked.TextArea()->Image().pixelColor(590, 5), QColor(192, 192, 192));
    EXPECT_TRUE(HasColour(worked.TextArea()->Image(), QColor(Qt::black)));
}

TEST(PanelWindows, ScrollBarDisabledUpToFifteenLinesAndRedrawsTheView) {
    for (const char* name : {"Worked", "Details"}) {
        SCOPED_TRACE(name);
        const bool isWorked = std::string(name) == "Worked";
        auto make = [&](ProgramState& s) -> std::unique_ptr<PanelWindow> {
            if (isWorked)
                return std::make_unique<tolmera::Worked>(nullptr, s);
            return std::make_unique<tolmera::Details>(nullptr, s);
        };

        ProgramState fifteen = StateWithWorkedLines(15);
        auto short_ = make(fifteen);
        auto* bar15 = Child<QScrollBar>(short_.get(), "VScroll1");
        EXPECT_FALSE(bar15->isEnabled());
        EXPECT_TRUE(bar15->isVisibleTo(short_.get()));

        ProgramState sixteen = StateWithWorkedLines(16);
        auto window = make(sixteen);
        auto* bar = Child<QScrollBar>(window.get(), "VScroll1");
        EXPECT_TRUE(bar->isEnabled());
        EXPECT_EQ(bar->minimum(), 1);
        EXPECT_EQ(bar->maximum(), 16);
        EXPECT_EQ(bar->value(), 1);
        EXPECT_EQ(bar->singleStep(), 1);
        EXPECT_EQ(bar->pageStep(), 9);
        // QImage shares its data until one side changes, so this copy keeps the first view when
        // the area is redrawn.
        const QImage atOne = window->TextArea()->Image();
        bar->setValue(2);

        // Lines 2 to 16 look exactly as a panel whose lines 1 to 15 hold them.
        ProgramState shifted;
        for (int i = 1; i <= 15; ++i) {
            shifted.WorkedLines[i] = sixteen.WorkedLines[i + 1];
            shifted.DetailLines[i] = sixteen.DetailLines[i + 1];
        }
        shifted.WorkedLineCount = shifted.DetailLineCount = 15;
        auto reference = make(shifted);
        // Rules out a bar that moves without redrawing before the exact comparison with the
        // reference.
        EXPECT_NE(window->TextArea()->Image(), atOne);
        EXPECT_EQ(window->TextArea()->Image(), reference->TextArea()->Image());

        // Going back must give the first picture bit for bit, so a redraw may leave nothing of the
        // previous view behind.
        bar->setValue(1);
        EXPECT_EQ(window->TextArea()->Image(), atOne);
    }
}

TEST(PanelWindows, TenThousandByteLinesAreDrawnWithoutFailing) {
    ProgramState state;
    const std::string longLine(10000, 'm');
    std::string longMarked;
    // Six bytes a round make 12,000 bytes, with 4,000 marker bytes spread through a line that is
    // flagged as marked.
    for (int i = 0; i < 2000; ++i)
        longMarked += std::string("ab") + char(182) + "cd" + char(187);
    state.ExampleLines[1] = longLine;
    state.ExampleLines[2] = longMarked;
    state.ExampleLineMarked[2] = true;
    state.WorkedLines[1] = state.DetailLines[1] = longLine;
    state.WorkedLines[2] = state.DetailLines[2] = longMarked;
    state.WorkedLineMarked[2] = state.DetailLineMarked[2] = true;
    state.GraphicDetails = 1;
    state.GraphicDetailsLine = "GDETAILS y = " + longLine + "X";
    for (const PanelKind& kind : Panels) {
        SCOPED_TRACE(kind.name);
        // Timing construction is enough, since the text is drawn there; the window is not shown.
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<PanelWindow> window = kind.make(state);
        // A guard against a hang, not a speed test: sanitizer builds draw this far slower.
        EXPECT_LT(timer.elapsed(), 60000);
        EXPECT_TRUE(HasColour(window->TextArea()->Image(), QColor(Qt::black)));
    }
}

TEST(PanelActions, EachToolOpensItsWindowAndExamplesCapsTheCount) {
    tolmera::Actions actions;
    ProgramState state;
    state.ExampleLineCount = 9;
    tolmera::InstallPanelActions(actions, state);
    const std::pair<std::function<void(QWidget*)>*, const char*> tools[] = {
        {&actions.showExamples, "Examples"},
        {&actions.showWorked, "Worked"},
        {&actions.showDetails, "Detailed Help"},
    };
    for (const auto& [action, caption] : tools) {
        SCOPED_TRACE(caption);
        // Calling an empty std::function throws, so a tool left uninstalled stops the test here
        // instead.
        ASSERT_TRUE(*action);
        QString seen;
        // Both starting values are wrong on purpose: if the callback did not run, the empty title
        // and the true hourglass would fail the checks below.
        bool hourglass = true;
        testsupport::WhenModal([&](QWidget* modal) {
            seen = modal->windowTitle();
            hourglass = platform::HourglassShown();
            QTest::mouseClick(modal->findChild<QWidget*>("CommandExit"), Qt::LeftButton);
        });
        (*action)(nullptr);
        EXPECT_EQ(seen, caption);
        EXPECT_FALSE(hourglass);
    }
    // The count was 9 before the tools ran, so this also shows that the actions work on the
    // caller's state and not on a copy.
    EXPECT_EQ(state.ExampleLineCount, 7);
}
