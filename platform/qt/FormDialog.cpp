#include "platform/qt/FormDialog.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QPainter>

namespace platform {

FormDialog::FormDialog(QWidget* parent, Frame frame) : QDialog(parent) {
    frame_.caption = frame != Frame::FixedNoCaption;
    frame_.sizable = frame == Frame::Sizable;
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    flags |= frame_.caption ? Qt::WindowTitleHint : Qt::FramelessWindowHint;
    setWindowFlags(flags);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void FormDialog::CloseForm() {
    closingByCode_ = true;
    done(QDialog::Accepted);
    if (!isModal())
        close();
}

void FormDialog::SetCloseAction(std::function<void()> action, Escape escape) {
    closeAction_ = std::move(action);
    escapeCloses_ = escape == Escape::Closes;
}

void FormDialog::closeEvent(QCloseEvent* event) {
    if (closingByCode_) {
        QDialog::closeEvent(event);
        return;
    }
    // The window closes through its button's own code, which may ask a question first; that
    // runs once the request has been answered, and a second request meanwhile adds nothing.
    event->ignore();
    if (!closeAction_ || closeRequested_)
        return;
    closeRequested_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            closeRequested_ = false;
            if (!closingByCode_ && isVisible())
                closeAction_();
        },
        Qt::QueuedConnection);
}

void FormDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (frame_.caption)
        return;
    // Four strips of whole pixels rather than a drawn outline, so that the line stays sharp at
    // any scale.
    QPainter painter(this);
    QRect edge = rect();
    painter.fillRect(edge.left(), edge.top(), edge.width(), 1, Qt::black);
    painter.fillRect(edge.left(), edge.bottom(), edge.width(), 1, Qt::black);
    painter.fillRect(edge.left(), edge.top(), 1, edge.height(), Qt::black);
    painter.fillRect(edge.right(), edge.top(), 1, edge.height(), Qt::black);
}

void FormDialog::reject() {
    // Escape, by way of QDialog.
    if (closingByCode_)
        QDialog::reject();
    else if (escapeCloses_ && closeAction_)
        closeAction_();
}

void FormDialog::showEvent(QShowEvent* event) {
    closingByCode_ = false;
    QDialog::showEvent(event);
    ApplyWindowFrame(this, frame_);
    if (alert_) {
        QAccessibleEvent shown(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&shown);
    }
}

} // namespace platform
