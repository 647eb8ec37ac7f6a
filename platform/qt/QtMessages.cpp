#include "platform/qt/QtMessages.h"

#include "platform/qt/QtText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace platform {
namespace {

// The box is made as wide as its title needs in a window manager's title bar, beside the
// window's icon and buttons: a short text ("Disk full") would otherwise leave the title that
// names the operation cut short. Title bars use a bold face, often larger than the text's.
void KeepTitleWhole(QMessageBox& box) {
    QFont font = box.font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() + 2);
    QFontMetrics metrics(font);
    int width = metrics.horizontalAdvance(box.windowTitle()) + 6 * metrics.height();
    // QMessageBox sizes itself from its layout; a spacer across the grid widens it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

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
    KeepTitleWhole(box);
    box.exec();
    return IDOK;
}

void QtMessages::Beep(int) {
    QApplication::beep();
}

} // namespace platform
