#include "platform/qt/QtMessages.h"

#include "platform/qt/QtText.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

int QtMessages::Show(const std::string& text, const std::string& title, int style) {
    QMessageBox box(QApplication::activeWindow());
    switch (style & 0x70) {
    case MB_ICONSTOP:
        box.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONEXCLAMATION:
        box.setIcon(QMessageBox::Warning);
        break;
    case MB_ICONINFORMATION:
        box.setIcon(QMessageBox::Information);
        break;
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    box.setWindowTitle(FromAnsi(title));
    box.setText(FromAnsi(text));
    if ((style & 0x0F) == MB_YESNO) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton((style & MB_DEFBUTTON2) ? QMessageBox::No : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? IDYES : IDNO;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return IDOK;
}

void QtMessages::Beep(int) {
    QApplication::beep();
}

} // namespace platform
