#include "dialogs/AboutBox.h"

#include "dialogs/AboutFigures.h"
#include "platform/qt/Artwork.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Geometry.h"
#include "platform/qt/Palette.h"
#include "platform/qt/PictureBox.h"
#include "platform/qt/QtText.h"
#include "shared/ProgramState.h"
#include "shared/Version.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace tolmera {
namespace {

// A label of the about box: the lines it shows are the design's, or the system's.
struct AboutLabel {
    const char* objectName;
    const char* text;
    platform::TwipsBox box;
};

// The about box's design, in twips. It stands in the middle of the screen; the system lines
// reach 4020 twips down, so the window grows by a title bar's height to keep them from being
// cut off below the title bar that the design's height leaves out.
struct AboutDesign {
    double width, height;
    platform::TwipsBox icon;
    AboutLabel title; // the version is added to its text
    AboutLabel lines[4];
    AboutLabel info, infoValues; // the system's lines, their texts left out
    platform::ButtonDesign ok;
    // The two rules above and below the system lines, 2 pixels wide.
    double ruleLeft, ruleRight;
    double ruleTops[2];
};

constexpr AboutDesign kDesign{
    6615,
    4200 + platform::CaptionTwips,
    {255, 255, 480, 480},
    {"Lbl_IconWorks", "Tolmera 2  version %1", {1020, 240, 4515, 330}},
    {{"Lbl_Version",
      "Tolmera 2 is written and kept up to date by the Tolmera 2 authors.",
      {1050, 660, 5415, 495}},
     {"Label1",
      "The authors wrote the lessons for students who want to use English with care and "
      "confidence.",
      {1140, 1230, 4995, 435}},
     {"Label3",
      "They made the pictures, the sounds and the videos of the course themselves.",
      {1140, 1740, 4995, 435}},
     {"Label2",
      "They wrote the program in C++ with the Qt toolkit, for the Linux desktop.",
      {1140, 2250, 4995, 435}}},
    {"Lbl_Info", "", {990, 3420, 1875, 600}},
    {"Lbl_InfoValues", "", {2910, 3420, 1410, 600}},
    {"Cmd_OK", "OK", {4500, 3540, 1035, 360}, 9.75},
    990,
    6060,
    {2790, 3270}};

QLabel* AddLabel(QWidget* parent, const AboutLabel& design, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(design.objectName);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    platform::PlaceControl(label, design.box);
    return label;
}

QString Lines(const std::string& crlfText) {
    return platform::FromAnsi(crlfText).replace("\r\n", "\n");
}

} // namespace

AboutBox::AboutBox(QWidget* parent) : FormDialog(parent, Frame::Fixed) {
    setObjectName("AboutBox");
    setWindowTitle("About Tolmera 2");
    platform::SetBackColour(this, platform::LightGrey);
    setFont(platform::SansSerifFont(8.25));
    platform::PlaceWindow(this, (platform::ScreenWidthTwips() - kDesign.width) / 2,
                          (platform::ScreenHeightTwips() - kDesign.height) / 2, kDesign.width,
                          kDesign.height, true);

    // The icon never takes the focus, so it stays with OK.
    auto* icon = new platform::PictureBox(this);
    icon->setObjectName("Pic_ApplicationIcon");
    platform::PlaceControl(icon, kDesign.icon);
    icon->SetBackColour(platform::LightGrey);
    icon->SetBackgroundPicture(platform::Artwork(":/art/icon.png"));
    icon->SetAccessibleRole(QAccessible::NoRole);

    QLabel* title = AddLabel(this, kDesign.title, QString(kDesign.title.text).arg(VersionText));
    title->setFont(platform::SansSerifFont(12, true));
    for (const AboutLabel& line : kDesign.lines)
        AddLabel(this, line, line.text);

    // The system is looked at once, as the box opens.
    AboutFigures figures = CurrentSystemFigures();
    AddLabel(this, kDesign.info, Lines(figures.info));
    AddLabel(this, kDesign.infoValues, Lines(figures.values));

    QPushButton* ok = platform::MakeButton(this, kDesign.ok);
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, [this] { CloseForm(); });
    SetCloseAction([ok] { ok->click(); }, Escape::Closes);
}

void AboutBox::paintEvent(QPaintEvent* event) {
    FormDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 2));
    for (double y : kDesign.ruleTops) {
        QRect line =
            platform::TwipsRect(kDesign.ruleLeft, y, kDesign.ruleRight - kDesign.ruleLeft, 0);
        painter.drawLine(line.left(), line.top(), line.left() + line.width(), line.top());
    }
}

AboutBox* ShowAboutBox(QPointer<AboutBox>& open) {
    if (open) {
        open->raise();
        open->activateWindow();
        return open;
    }
    open = new AboutBox(nullptr);
    open->setAttribute(Qt::WA_DeleteOnClose);
    open->show();
    return open;
}

} // namespace tolmera
