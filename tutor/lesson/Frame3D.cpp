/*
 * Paints a one-pixel grey rectangle and a white copy shifted one pixel down and right, then lets
 * the caption interrupt the top edge.
 */
#include "lesson/Frame3D.h"

#include "platform/qt/Fonts.h"
#include "platform/qt/Palette.h"

#include <QPainter>

namespace tolmera {

Frame3D::Frame3D(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {
    setFont(platform::SansSerifFont(8.25));
}

void Frame3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QFontMetrics metrics(font());
    int top = caption_.isEmpty() ? 0 : metrics.height() / 2;
    // drawRect reaches one pixel past the given width and the white copy one more: at width 100
    // its right edge lands on x = 99.
    QRect box(0, top, width() - 2, height() - top - 2);
    painter.setPen(platform::DarkGrey);
    painter.drawRect(box);
    painter.setPen(Qt::white);
    painter.drawRect(box.translated(1, 1));
    if (caption_.isEmpty())
        return;
    QRect text(8, 0, metrics.horizontalAdvance(caption_) + 4, metrics.height());
    painter.fillRect(text, platform::PaleGrey);
    painter.setPen(Qt::black);
    painter.drawText(text, Qt::AlignCenter, caption_);
}

} // namespace tolmera
