/*
 * Asks a yes-or-no question in a modal window and hands the answer back through the shared state.
 * The mode is read once, in the constructor, so it must be set before ShowLessonPrompt is called.
 * Each button stores its answer before it closes the window, and the caller reads it once exec has
 * returned.
 */
#include "dialogs/LessonPrompt.h"

#include "platform/qt/Artwork.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Geometry.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/Palette.h"
#include "platform/qt/PictureBox.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace tolmera {
namespace {

// The lesson prompt's design, in twips; the window has no title bar.
struct LessonPromptDesign {
    platform::TwipsBox window;
    platform::TwipsBox picture;
    platform::TwipsBox question;
    platform::ButtonDesign yes, no;
};

// The buttons share one row: Yes spans 180 to 1380 and No 1800 to 3000, within the window's width
// of 3195.
constexpr LessonPromptDesign kDesign{{3420, 2790, 3195, 1470},
                                     {180, 180, 495, 615},
                                     {720, 240, 2295, 315},
                                     {"CommandYes", "Yes", {180, 960, 1200, 330}},
                                     {"CommandNo", "No", {1800, 960, 1200, 330}}};

} // namespace

Lesson::Lesson(QWidget* parent, ProgramState& state)
    : FormDialog(parent, Frame::FixedNoCaption), state_(state) {
    setObjectName("Lesson");
    platform::SetBackColour(this, platform::LightGrey);
    platform::PlaceWindow(this, kDesign.window, false);

    auto* picture = new platform::PictureBox(this);
    picture->setObjectName("PictureLesson2");
    platform::PlaceControl(picture, kDesign.picture);
    picture->SetBackgroundPicture(platform::Artwork(":/art/prompt.png"));
    // The picture only decorates the question, so it is given no role for a screen reader to
    // announce.
    picture->SetAccessibleRole(QAccessible::NoRole);

    auto* label = new QLabel(this);
    label->setObjectName("LabelLesson");
    label->setAlignment(Qt::AlignCenter);
    label->setFont(platform::SansSerifFont(9.75));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setText(state_.LessonPromptMode == 0 ? "Resume Lesson?" : "Save Lesson?");
    // The window has no caption; a screen reader names it by its question.
    setAccessibleName(label->text());
    platform::PlaceControl(label, kDesign.question);

    QPushButton* yes = platform::MakeButton(this, kDesign.yes);
    QPushButton* no = platform::MakeButton(this, kDesign.no);
    setTabOrder(yes, no);
    yes->setFocus();
    connect(yes, &QPushButton::clicked, this, [this] {
        state_.LessonPromptAnswer = 1;
        CloseForm();
    });
    // The close action set below clicks this button, so closing the window stores 0 as well.
    connect(no, &QPushButton::clicked, this, [this] {
        state_.LessonPromptAnswer = 0;
        CloseForm();
    });
    // A close request answers nothing, which the caller reads as No.
    SetCloseAction([no] { no->click(); }, Escape::Ignored);
}

void Lesson::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    // An hourglass left on by earlier work would suggest that the prompt is not ready for a click.
    platform::ShowArrow();
}

void ShowLessonPrompt(ProgramState& state, QWidget* parent) {
    Lesson window(parent, state);
    window.exec();
}

} // namespace tolmera
