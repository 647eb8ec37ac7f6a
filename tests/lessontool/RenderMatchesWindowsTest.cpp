// render draws each view pixel for pixel as the tutor's own windows draw it: the problem
// window at the problem, and each study panel opened there and scrolled on.
#include "ChildControl.h"
#include "ImageColours.h"
#include "LessonRender.h"
#include "LessonSource.h"
#include "LessonViews.h"
#include "TempDrives.h"
#include "lesson/Problems.h"
#include "panels/Details.h"
#include "panels/Examples.h"
#include "panels/Worked.h"
#include "platform/qt/PictureBox.h"

#include <QScrollBar>
#include <gtest/gtest.h>

#include <map>

namespace {

using testsupport::Child;
using testsupport::HasColour;

std::string Numbered(const std::string& text, int from, int to) {
    std::string lines;
    for (int i = from; i <= to; ++i)
        lines += text + " " + std::to_string(i) + ".\n";
    return lines;
}

// Problem 2 has all there is to draw: style codes in every area, a graph in both panels that
// have one, and worked and details text long enough to scroll.
const std::string Lesson = "SECTION 1: Render\n"
                           "INSTRUCTIONS Choose the best answer.\n"
                           "EXAMPLE  One example.\n"
                           "DETAIL  One detail.\n"
                           "PROBLEM 1.  A first problem.\n"
                           "A) a  B) b  C) c  D) d\n"
                           "WORKED  Because.\n"
                           "ANSWER A\n"
                           "INSTRUCTIONS Look at the graph.\n"
                           "EXAMPLES: y is compared with 2x + 1.\n"
                           "#The dots show values \xC2\xB6greater than\xC2\xBB 2x + 1,\n"
                           "#\xC2\xB7never\xC2\xBB \xC2\xB8"
                           "equal\xC2\xBB to it.\n"
                           "GEXAMPLE y > 2X + 1\n"
                           "DETAILS  Comparing numbers in words:\n"
                           "#  \xC2\xB9less than or equal\xC2\xBB means \"<=\".\n" +
                           Numbered("Detail line", 3, 18) +
                           "GDETAILS y <= -0.5X + 3\n"
                           "PROBLEM 2.  Which words describe the graph?\n"
                           "#The shaded values of y are \xC2\xB6___\xC2\xBB 2x + 1.\n"
                           "A) more than   B) less than   C) greater than   D) fewer than\n"
                           "WORKED  The dots lie above the dashed line,\n"
                           "#so they are \xC2\xB6greater than\xC2\xBB 2x + 1.\n" +
                           Numbered("Worked line", 3, 17) + "ANSWER C\n";

QImage Shown(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return -1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

// The text area as the window shows it, with whatever lies over it (the details' graph).
QImage TextAreaOf(QWidget* window, const char* name) {
    return Shown(window->grab(Child<QWidget>(window, name)->geometry()));
}

// The panel's text area as it opens and after the scroll bar moved to each value.
std::vector<QImage> Scrolled(QWidget* panel, const char* area, std::vector<int> values) {
    std::vector<QImage> shown{TextAreaOf(panel, area)};
    for (int value : values) {
        Child<QScrollBar>(panel, "VScroll1")->setValue(value);
        shown.push_back(TextAreaOf(panel, area));
    }
    return shown;
}

TEST(RenderMatchesWindows, EveryViewIsPixelIdenticalToItsWindow) {
    testsupport::TempDrives drives;
    const lessontool::PackResult packed = lessontool::Pack(Lesson);
    ASSERT_TRUE(packed.errors.empty());
    const std::filesystem::path file = drives.Course() / "CHAPTER1.1T";
    testsupport::TempDrives::WriteFile(file, packed.bytes);

    // The tutor: the problem window moved on to problem 2, then each panel opened from there.
    std::map<std::string, QImage> windows;
    {
        tolmera::ProgramState state;
        state.CurrentChapter = 1;
        state.CurrentSection = 1;
        tolmera::Actions actions;
        tolmera::Problems problems(nullptr, state, actions);
        problems.GoToNextProblem();
        windows["problem"] = Shown(Child<QWidget>(&problems, "ProblemTextPicture")->grab());
        tolmera::Examples examples(nullptr, state);
        windows["examples"] = TextAreaOf(&examples, "ExampleTextPicture");
        tolmera::Worked worked(nullptr, state);
        std::vector<QImage> workedViews = Scrolled(&worked, "WorkedTextPicture", {16});
        windows["worked"] = workedViews[0];
        windows["worked-2"] = workedViews[1];
        tolmera::Details details(nullptr, state);
        std::vector<QImage> detailViews = Scrolled(&details, "DetailsTextPicture", {16});
        windows["details"] = detailViews[0];
        windows["details-2"] = detailViews[1];
    }

    // render, of the same lesson file.
    std::map<std::string, QImage> rendered;
    lessontool::LoadingPlace place;
    const lessontool::LoadedLesson lesson = lessontool::LoadForRendering(file, place);
    ASSERT_TRUE(lesson.state);
    lessontool::DrawLessonViews(*lesson.state, [&](const lessontool::ProblemViews& problem) {
        if (problem.number == 2)
            for (const lessontool::LessonView& view : problem.views)
                rendered[view.name] = view.image;
    });

    ASSERT_EQ(rendered.size(), windows.size());
    for (const auto& [name, shown] : windows) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(rendered.count(name));
        EXPECT_EQ(DifferingPixels(rendered[name], shown), 0);
    }
    // The views hold what the lesson puts there: the graphs in red, scrolled text that differs.
    EXPECT_TRUE(HasColour(rendered["examples"], QColor(255, 0, 0)));
    EXPECT_TRUE(HasColour(rendered["details-2"], QColor(255, 0, 0)));
    EXPECT_NE(rendered["worked"], rendered["worked-2"]);
}

} // namespace
