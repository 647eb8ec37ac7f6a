#include "platform/qt/PictureBox.h"

#include <QAccessibleEvent>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // Picture areas never keep the focus; the window's main button has it.
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::Changed() {
    update();
    // Without a screen reader nothing is told, and nothing is spent on it.
    if (accessibleRole_ != QAccessible::StaticText || announcing_ || !QAccessible::isActive())
        return;
    announcing_ = true;
    QMetaObject::invokeMethod(this, &PictureBox::AnnounceText, Qt::QueuedConnection);
}

void PictureBox::AnnounceText() {
    announcing_ = false;
    const QString& text = Printed().Text();
    if (text == announced_)
        return;
    // The area's name is its text, as a label's is.
    QAccessibleTextUpdateEvent update(this, 0, announced_, text);
    QAccessible::updateAccessibility(&update);
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    announced_ = text;
}

void PictureBox::paintEvent(QPaintEvent*) {
    EnsureImage();
    QPainter p(this);
    p.drawImage(0, 0, Image());
}

void PictureBox::resizeEvent(QResizeEvent*) {
    EnsureImage();
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

} // namespace platform
