#include "dialogs/PrintIt.h"

#include "dialogs/PrintListing.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Geometry.h"
#include "platform/qt/HelpKey.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/Palette.h"
#include "shared/HelpTopics.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace tolmera {
namespace {

// An option button on the sunken frame.
struct OptionDesign {
    const char* objectName;
    const char* text;
    platform::TwipsBox box;
};

// The print window's design, in twips. Its height is taken as the part below the title bar:
// with the title bar counted in it, the lower controls would be cut off.
struct PrintItDesign {
    platform::TwipsBox window;
    platform::TwipsBox frame;
    OptionDesign all, thisProblem; // on the frame
    platform::ButtonDesign print, cancel;
};

constexpr PrintItDesign kDesign{{3345, 3285, 3390, 1230},
                                {180, 90, 1695, 975},
                                {"Option3D1_1", "All Problems", {120, 180, 1395, 405}},
                                {"Option3D1_0", "This Problem", {120, 480, 1515, 465}},
                                {"Command1", "&Print", {2040, 180, 1200, 330}},
                                {"Command2", "&Cancel", {2040, 570, 1200, 330}}};

QRadioButton* AddOption(QWidget* frame, const OptionDesign& design) {
    auto* option = new QRadioButton(design.text, frame);
    option->setObjectName(design.objectName);
    option->setFont(platform::SansSerifFont(8.25));
    platform::PlaceControl(option, design.box);
    return option;
}

} // namespace

PrintIt::PrintIt(QWidget* parent, const ProgramState& state)
    : FormDialog(parent, Frame::Fixed), state_(state) {
    setObjectName("PrintIt");
    setWindowTitle("Print Problem(s)");
    platform::SetHelpContext(this, ProblemWindowHelpTopic);
    platform::SetBackColour(this, platform::LightGrey);
    platform::PlaceWindow(this, kDesign.window, false);

    auto* frame = new QFrame(this);
    frame->setObjectName("Frame3D1");
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    platform::PlaceControl(frame, kDesign.frame);
    QRadioButton* all = AddOption(frame, kDesign.all);
    thisProblem_ = AddOption(frame, kDesign.thisProblem);

    QPushButton* print = platform::MakeButton(this, kDesign.print);
    QPushButton* cancel = platform::MakeButton(this, kDesign.cancel);
    // Enter acts only on the button that has the focus, never through a default button.
    print->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(print, &QPushButton::clicked, this, [this] { PrintAndClose(); });
    connect(cancel, &QPushButton::clicked, this, [this] { CloseForm(); });
    SetCloseAction([cancel] { cancel->click(); }, Escape::Closes);

    all->setChecked(true);
    print->setFocus();
}

void PrintIt::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    platform::ShowArrow();
}

void PrintIt::PrintAndClose() {
    PrintListing(state_, thisProblem_->isChecked());
    CloseForm();
}

void PrintIt::keyPressEvent(QKeyEvent* event) {
    // The buttons and option buttons pass on the keys they do not use themselves.
    QString key = event->text().toUpper();
    if (key == "P") {
        PrintAndClose();
    } else if (key == "C") {
        CloseForm();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
    } else {
        FormDialog::keyPressEvent(event);
    }
}

} // namespace tolmera
