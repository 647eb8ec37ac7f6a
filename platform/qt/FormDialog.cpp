#include "platform/qt/FormDialog.h"

#include <QCloseEvent>

namespace platform {

FormDialog::FormDialog(QWidget* parent, Frame frame)
    : QDialog(parent), controlBox_(frame == Frame::TitleBarWithClose) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (frame == Frame::NoTitleBar)
        flags |= Qt::FramelessWindowHint;
    else
        flags |= Qt::WindowTitleHint;
    if (controlBox_)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void FormDialog::CloseForm() {
    closingByCode_ = true;
    done(QDialog::Accepted);
    if (!isModal())
        close();
}

void FormDialog::closeEvent(QCloseEvent* event) {
    if (controlBox_ || closingByCode_)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void FormDialog::reject() {
    if (controlBox_ || closingByCode_)
        QDialog::reject();
}

} // namespace platform
