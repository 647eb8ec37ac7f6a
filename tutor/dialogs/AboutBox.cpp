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

constexpr double kWidth = 6615, kHeight = 4200;
// The system lines reach 4020 twips down; the window grows by a title bar's height so that
// they are not cut off below the title bar the design's height leaves out.
constexpr double kShownHeight = kHeight + platform::CaptionTwips;

QString Lines(const std::string& crlfText) {
    return platform::FromAnsi(crlfText).replace("\r\n", "\n");
}

} // namespace

AboutBox::AboutBox(QWidget* parent) : FormDialog(parent, Frame::Fixed) {
    setObjectName("AboutBox");
    setWindowTitle("About Tolmera 2");
    platform::SetBackColour(this, platform::LightGrey);
    setFont(platform::SansSerifFont(8.25));
    platform::PlaceWindow(this, (platform::ScreenWidthTwips() - kWidth) / 2,
                          (platform::ScreenHeightTwips() - kShownHeight) / 2, kWidth, kShownHeight,
                          true);

    // The icon never takes the focus, so it stays with OK.
    auto* icon = new platform::PictureBox(this);
    icon->setObjectName("Pic_ApplicationIcon");
    platform::PlaceControl(icon, 255, 255, 480, 480);
    icon->SetBackColour(platform::LightGrey);
    icon->SetBackgroundPicture(platform::Artwork(":/art/icon.png"));
    icon->SetAccessibleRole(QAccessible::NoRole);

    QLabel* title = AddLabel("Lbl_IconWorks", QString("Tolmera 2  version %1").arg(VersionText),
                             1020, 240, 4515, 330);
    title->setFont(platform::SansSerifFont(12, true));
    AddLabel("Lbl_Version", "Tolmera 2 is written and kept up to date by the Tolmera 2 authors.",
             1050, 660, 5415, 495);
    AddLabel("Label1",
             "The authors wrote the lessons for students who want to use English with care "
             "and confidence.",
             1140, 1230, 4995, 435);
    AddLabel("Label3",
             "They made the pictures, the sounds and the videos of the course themselves.", 1140,
             1740, 4995, 435);
    AddLabel("Label2", "They wrote the program in C++ with the Qt toolkit, for the Linux desktop.",
             1140, 2250, 4995, 435);

    // The system is looked at once, as the box opens.
    AboutFigures figures = CurrentSystemFigures();
    AddLabel("Lbl_Info", Lines(figures.info), 990, 3420, 1875, 600);
    AddLabel("Lbl_InfoValues", Lines(figures.values), 2910, 3420, 1410, 600);

    QPushButton* ok = platform::MakeButton(this, "Cmd_OK", "OK", 4500, 3540, 1035, 360, 9.75);
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, [this] { CloseForm(); });
    SetCloseAction([ok] { ok->click(); }, Escape::Closes);
}

QLabel* AboutBox::AddLabel(const char* name, const QString& text, double left, double top,
                           double width, double height) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    platform::PlaceControl(label, left, top, width, height);
    return label;
}

void AboutBox::paintEvent(QPaintEvent* event) {
    FormDialog::paintEvent(event);
    // The two rules above and below the system information, 2 pixels wide.
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 2));
    for (double y : {2790.0, 3270.0}) {
        QRect line = platform::TwipsRect(990, y, 6060 - 990, 0);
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
