#include "lesson/BackgroundPanel.h"

#include "platform/qt/Geometry.h"

#include <QPainter>

namespace tolmera {

BackgroundPanel::BackgroundPanel(QWidget* parent, std::function<void()> pressed)
    : QWidget(parent), pressed_(std::move(pressed)) {}

void BackgroundPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::white);
    int y = platform::TwipsToPixelsY(3495);
    painter.drawLine(platform::TwipsToPixelsX(60), y, platform::TwipsToPixelsX(9240), y);
}

void BackgroundPanel::mousePressEvent(QMouseEvent*) {
    pressed_();
}

} // namespace tolmera
