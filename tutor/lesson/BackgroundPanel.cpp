#include "lesson/BackgroundPanel.h"

#include "platform/qt/Geometry.h"

#include <QPainter>

namespace tolmera {
namespace {

// The white line across the panel, in twips on the panel.
constexpr double kLineTop = 3495, kLineLeft = 60, kLineRight = 9240;

} // namespace

BackgroundPanel::BackgroundPanel(QWidget* parent, std::function<void()> pressed)
    : QWidget(parent), pressed_(std::move(pressed)) {}

void BackgroundPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::white);
    int y = platform::TwipsToPixelsY(kLineTop);
    painter.drawLine(platform::TwipsToPixelsX(kLineLeft), y, platform::TwipsToPixelsX(kLineRight),
                     y);
}

void BackgroundPanel::mousePressEvent(QMouseEvent*) {
    pressed_();
}

} // namespace tolmera
