// At twice the scale (run with QT_SCALE_FACTOR=2) the picture areas draw at the screen's own
// pixels: the problem text and a graph are as sharp as Qt's labels, not a 1x picture blown up,
// and stand where the 1x layout puts them.
#include "LessonUiFixtures.h"
#include "dialogs/LessonDialogActions.h"
#include "graphs/GraphDrawing.h"
#include "lesson/LessonActions.h"
#include "lesson/ProblemText.h"
#include "lesson/ProblemTextArea.h"
#include "lesson/Problems.h"
#include "panels/PanelAreas.h"
#include "panels/PanelDesign.h"
#include "platform/qt/Geometry.h"
#include "platform/qt/PictureBox.h"

#include <QGuiApplication>

using namespace tolmera;

namespace {

// The box around what is drawn darker than the light grey back, in the image's pixels.
QRect InkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 150)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The 1x drawing with every pixel doubled, as a blown-up picture would show.
QImage Doubled(const QImage& once, const QImage& like) {
    QImage doubled = once.scaled(once.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                         .convertToFormat(like.format());
    doubled.setDevicePixelRatio(like.devicePixelRatio());
    return doubled;
}

void ExpectSharpAndInPlace(const QImage& sharp, const QImage& once) {
    EXPECT_EQ(sharp.size(), once.size() * 2);
    EXPECT_NE(sharp, Doubled(once, sharp)) << "a 1x picture blown up";
    // The same drawing in the same place, to a pixel of the 1x layout.
    const QRect ink = InkBox(sharp), inkOnce = InkBox(once);
    ASSERT_FALSE(inkOnce.isEmpty());
    EXPECT_NEAR(ink.left(), 2 * inkOnce.left(), 2);
    EXPECT_NEAR(ink.top(), 2 * inkOnce.top(), 2);
    EXPECT_NEAR(ink.right(), 2 * inkOnce.right() + 1, 4);
    EXPECT_NEAR(ink.bottom(), 2 * inkOnce.bottom() + 1, 4);
}

TEST(TwiceTheScale, TheProblemAreaDrawsAtTwiceTheResolutionInItsPlace) {
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    lessonui::LessonCourse course(lessonui::LessonWithKeys("B"));
    Actions actions;
    InstallLessonActions(actions, course.state);
    InstallScoreAndPromptActions(actions, course.state);
    QImage sharp, once;
    QSize logical;
    lessonui::OnModal("Problems", [&](QWidget* window) {
        auto* area = lessonui::Child<platform::PictureBox>(window, "ProblemTextPicture");
        logical = area->size();
        sharp = area->grab().toImage();
        platform::PictureImage reference(logical);
        SetUpProblemTextArea(reference);
        PrintProblemText(course.state, reference, reference, ProblemTextPoints);
        once = reference.Image();
        static_cast<Problems*>(window)->CloseForm();
    });
    actions.openLesson(nullptr, "Section Test lesson");
    // Twips become the same logical pixels as at 1x: 9045 x 2145 twips, 15 to the pixel.
    EXPECT_EQ(logical, QSize(603, 143));
    ExpectSharpAndInPlace(sharp, once);
}

TEST(TwiceTheScale, AGraphDrawsAtTwiceTheResolutionInItsPlace) {
    const QRect place = platform::TwipsRect(DetailsDesign.graph);
    platform::PictureBox box;
    box.resize(place.size());
    SetUpGraphBox(box);
    DrawEquationGraph(box, "GDETAILS y >= 0.5X - 2");
    platform::PictureImage reference(place.size());
    SetUpGraphBox(reference);
    DrawEquationGraph(reference, "GDETAILS y >= 0.5X - 2");
    ExpectSharpAndInPlace(box.grab().toImage(), reference.Image());
}

} // namespace
