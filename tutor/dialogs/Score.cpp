/*
 * Shows the score as a modal window built once from three numbers. ShowScore counts them and hands
 * them to the constructor, which turns them into label texts, so the open window doesn't follow
 * later changes in ProgramState. Positions, captions and object names come from one constant table
 * in twips; the code adds only the figures. Closing by the close action goes through the OK
 * button's click, so both ways out run the same code.
 */
#include "dialogs/Score.h"

#include "platform/qt/Artwork.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Geometry.h"
#include "platform/qt/HelpKey.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/Palette.h"
#include "platform/qt/PictureBox.h"
#include "shared/HelpTopics.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <array>

namespace tolmera {
namespace {

// A line of the score: its text, and the figure beside it.
struct ScoreLine {
    const char* textName;
    const char* text;
    platform::TwipsBox textBox;
    const char* figureName;
    platform::TwipsBox figureBox;
};

// The score window's design, in twips.
struct ScoreDesign {
    platform::TwipsBox window;
    platform::TwipsBox picture;
    platform::TwipsBox sign; // on the picture
    std::array<ScoreLine, 3> lines;
    platform::ButtonDesign ok;
};

constexpr ScoreDesign kDesign{
    // 1815 twips high below the title bar, so that the OK button and the sign fit in.
    {3045, 2925, 3840, 1815 + platform::CaptionTwips},
    {150, 180, 1035, 1455},
    {120, 600, 735, 255},
    {{{"LabelText1", "Number Right: ", {1320, 210, 1515, 195}, "LabelRight", {3060, 210, 615, 255}},
      {"LabelText2", "Number Wrong: ", {1320, 450, 1515, 195}, "LabelWrong", {3060, 450, 615, 255}},
      {"LabelText3",
       "Percentage Correct:",
       {1320, 810, 1755, 195},
       "LabelPercentage",
       {3060, 810, 615, 255}}}},
    {"OKCommand", "OK", {2460, 1320, 1200, 330}}};

// The box is measured from the parent's corner, and the parent owns the label, so nothing here
// deletes it. Callers pass only the horizontal alignment; the top alignment is added here.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& text,
                 const platform::TwipsBox& box, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(platform::SansSerifFont(8.25));
    label->setAlignment(alignment | Qt::AlignTop);
    platform::PlaceControl(label, box);
    return label;
}

} // namespace

Score::Score(QWidget* parent, const ScoreFigures& figures) : FormDialog(parent, Frame::Fixed) {
    setObjectName("Score");
    setWindowTitle("Score");
    platform::SetHelpContext(this, ProblemWindowHelpTopic);
    platform::SetBackColour(this, platform::LightGrey);
    platform::PlaceWindow(this, kDesign.window, true);

    QString percent = QString::number(figures.percent) + "%";

    auto* picture = new platform::PictureBox(this);
    picture->setObjectName("ScorePicture");
    platform::PlaceControl(picture, kDesign.picture);
    picture->SetBackgroundPicture(platform::Artwork(":/art/scoresign.png"));
    picture->setAccessibleName("Score sign");
    // A child of the picture, not of the window, which is why its box in the design is relative to
    // the picture.
    QLabel* sign = AddLabel(picture, "LabelForSign", percent, kDesign.sign, Qt::AlignHCenter);
    sign->setFont(platform::SansSerifFont(9.75, true));
    // Lets the artwork show through behind the percentage.
    sign->setAttribute(Qt::WA_TranslucentBackground);

    // In the order of the rows in kDesign.lines, because the loop pairs the two by index. With 7
    // right and 2 wrong the texts are "7", "2" and "77%".
    const std::array<QString, 3> shown = {QString::number(figures.right),
                                          QString::number(figures.wrong), percent};
    for (size_t i = 0; i < shown.size(); ++i) {
        const ScoreLine& line = kDesign.lines[i];
        AddLabel(this, line.textName, line.text, line.textBox);
        AddLabel(this, line.figureName, shown[i], line.figureBox, Qt::AlignRight);
    }

    QPushButton* ok = platform::MakeButton(this, kDesign.ok);
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, [this] { CloseForm(); });
    // The pointer is captured by value because this action outlives the constructor's local
    // variable.
    SetCloseAction([ok] { ok->click(); }, Escape::Closes);
}

void Score::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    // Ends the hourglass that ShowScore puts up before it counts and builds the window.
    platform::ShowArrow();
}

void ShowScore(const ProgramState& state, QWidget* parent) {
    platform::ShowHourglass();
    // The window lives on the stack: exec blocks until it closes, and its labels and button go
    // with it on return.
    Score window(parent, CountScore(state));
    window.exec();
}

} // namespace tolmera
