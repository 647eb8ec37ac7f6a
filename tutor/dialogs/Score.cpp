#include "dialogs/Score.h"

#include "platform/qt/Artwork.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Geometry.h"
#include "platform/qt/HelpKey.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/Palette.h"
#include "platform/qt/PictureBox.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace tolmera {
namespace {

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, double left, double top,
                 double width, double height, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(platform::SansSerifFont(8.25));
    label->setAlignment(alignment | Qt::AlignTop);
    platform::PlaceControl(label, left, top, width, height);
    return label;
}

} // namespace

Score::Score(QWidget* parent, const ScoreFigures& figures) : FormDialog(parent, Frame::Fixed) {
    setObjectName("Score");
    setWindowTitle("Score");
    platform::SetHelpContext(this, 1); // the problem window's help topic
    platform::SetBackColour(this, platform::LightGrey);
    // 1815 twips high below the title bar, so that the OK button and the sign fit in.
    platform::PlaceWindow(this, 3045, 2925, 3840, 1815 + platform::CaptionTwips, true);

    QString percent = QString::number(figures.percent) + "%";

    auto* picture = new platform::PictureBox(this);
    picture->setObjectName("ScorePicture");
    platform::PlaceControl(picture, 150, 180, 1035, 1455);
    picture->SetBackgroundPicture(platform::Artwork(":/art/scoresign.png"));
    picture->setAccessibleName("Score sign");
    QLabel* sign = AddLabel(picture, "LabelForSign", percent, 120, 600, 735, 255, Qt::AlignHCenter);
    sign->setFont(platform::SansSerifFont(9.75, true));
    sign->setAttribute(Qt::WA_TranslucentBackground);

    AddLabel(this, "LabelText1", "Number Right: ", 1320, 210, 1515, 195);
    AddLabel(this, "LabelRight", QString::number(figures.right), 3060, 210, 615, 255,
             Qt::AlignRight);
    AddLabel(this, "LabelText2", "Number Wrong: ", 1320, 450, 1515, 195);
    AddLabel(this, "LabelWrong", QString::number(figures.wrong), 3060, 450, 615, 255,
             Qt::AlignRight);
    AddLabel(this, "LabelText3", "Percentage Correct:", 1320, 810, 1755, 195);
    AddLabel(this, "LabelPercentage", percent, 3060, 810, 615, 255, Qt::AlignRight);

    QPushButton* ok = platform::MakeButton(this, "OKCommand", "OK", 2460, 1320, 1200, 330);
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, [this] { CloseForm(); });
    SetCloseAction([ok] { ok->click(); }, Escape::Closes);
}

void Score::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    platform::ShowArrow();
}

void ShowScore(const ProgramState& state, QWidget* parent) {
    platform::ShowHourglass();
    Score window(parent, CountScore(state));
    window.exec();
}

} // namespace tolmera
