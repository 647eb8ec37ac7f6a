#include "dialogs/PrintIt.h"

#include "dialogs/PrintListing.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Geometry.h"
#include "platform/qt/HelpKey.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/Palette.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace tolmera {
namespace {

QRadioButton* AddOption(QWidget* frame, const char* name, const char* text, double top,
                        double width, double height) {
    auto* option = new QRadioButton(text, frame);
    option->setObjectName(name);
    option->setFont(platform::SansSerifFont(8.25));
    platform::PlaceControl(option, 120, top, width, height);
    return option;
}

} // namespace

PrintIt::PrintIt(QWidget* parent, const ProgramState& state)
    : FormDialog(parent, Frame::Fixed), state_(state) {
    setObjectName("PrintIt");
    setWindowTitle("Print Problem(s)");
    platform::SetHelpContext(this, 1); // the problem window's help topic
    platform::SetBackColour(this, platform::LightGrey);
    // The height is taken as the part below the title bar: with the title bar counted in it, the
    // lower controls would be cut off.
    platform::PlaceWindow(this, 3345, 3285, 3390, 1230, false);

    auto* frame = new QFrame(this);
    frame->setObjectName("Frame3D1");
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    platform::PlaceControl(frame, 180, 90, 1695, 975);
    QRadioButton* all = AddOption(frame, "Option3D1_1", "All Problems", 180, 1395, 405);
    thisProblem_ = AddOption(frame, "Option3D1_0", "This Problem", 480, 1515, 465);

    QPushButton* print = platform::MakeButton(this, "Command1", "&Print", 2040, 180, 1200, 330);
    QPushButton* cancel = platform::MakeButton(this, "Command2", "&Cancel", 2040, 570, 1200, 330);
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
