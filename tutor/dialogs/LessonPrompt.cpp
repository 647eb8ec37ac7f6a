#include "dialogs/LessonPrompt.h"

#include "platform/qt/Fonts.h"
#include "platform/qt/Geometry.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/PictureBox.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace tolmera {
namespace {

QPushButton* AddButton(QWidget* parent, const char* name, const char* text, double left) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFont(platform::FaceFont("MS Sans Serif", 8.25));
    platform::PlaceControl(button, left, 960, 1200, 330);
    return button;
}

} // namespace

Lesson::Lesson(QWidget* parent, ProgramState& state)
    : FormDialog(parent, Frame::NoTitleBar), state_(state) {
    setObjectName("Lesson");
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(palette);
    platform::PlaceWindow(this, 3420, 2790, 3195, 1470, false);

    auto* picture = new platform::PictureBox(this);
    picture->setObjectName("PictureLesson2");
    platform::PlaceControl(picture, 180, 180, 495, 615);
    picture->SetBackgroundPicture(QPixmap(":/art/prompt.png"));

    auto* label = new QLabel(this);
    label->setObjectName("LabelLesson");
    label->setAlignment(Qt::AlignCenter);
    label->setFont(platform::FaceFont("MS Sans Serif", 9.75));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setText(state_.LessonPromptMode == 0 ? "Resume Lesson?" : "Save Lesson?");
    platform::PlaceControl(label, 720, 240, 2295, 315);

    QPushButton* yes = AddButton(this, "CommandYes", "Yes", 180);
    QPushButton* no = AddButton(this, "CommandNo", "No", 1800);
    setTabOrder(yes, no);
    yes->setFocus();
    connect(yes, &QPushButton::clicked, this, [this] {
        state_.LessonPromptAnswer = 1;
        CloseForm();
    });
    connect(no, &QPushButton::clicked, this, [this] {
        state_.LessonPromptAnswer = 0;
        CloseForm();
    });
}

void Lesson::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    platform::ShowArrow();
}

void ShowLessonPrompt(ProgramState& state, QWidget* parent) {
    Lesson window(parent, state);
    window.exec();
}

} // namespace tolmera
