#include "platform/qt/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // Picture areas never keep the focus; the window's main button has it.
    setFocusPolicy(Qt::NoFocus);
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
