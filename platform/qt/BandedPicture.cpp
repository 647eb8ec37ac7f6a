#include "platform/qt/BandedPicture.h"

#include "platform/qt/RawPicture.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResource>
#include <algorithm>

namespace platform {

namespace {

int CountBands(const QString& prefix) {
    int bands = 0;
    while (QResource(prefix + QString::number(bands)).isValid())
        ++bands;
    return bands;
}

} // namespace

BandedPicture::BandedPicture(const QString& prefix, QWidget* parent)
    : QWidget(parent), prefix_(prefix), sharpPrefix_(prefix) {
    sharpPrefix_.insert(std::max<qsizetype>(0, sharpPrefix_.lastIndexOf('/')), "@2x");
    bands_ = CountBands(prefix_);
    sharpBands_ = CountBands(sharpPrefix_);
}

void BandedPicture::paintEvent(QPaintEvent* event) {
    // The screen the window is on now decides; the other bands stay packed.
    const bool sharp = devicePixelRatioF() > 1 && sharpBands_ > 0;
    const int ratio = sharp ? 2 : 1;
    const int rows = RawBandRows / ratio, count = sharp ? sharpBands_ : bands_;
    const QString& prefix = sharp ? sharpPrefix_ : prefix_;
    const QRect area = event->rect();
    QPainter painter(this);
    // Bands drawn for another scale (2x bands at 1.5x) are scaled smoothly, not cut.
    if (sharp && devicePixelRatioF() != ratio)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int last = std::min(count - 1, area.bottom() / rows);
    for (int band = std::max(0, area.top() / rows); band <= last; ++band) {
        const QByteArray bytes = QResource(prefix + QString::number(band)).uncompressedData();
        QImage pixels = RawPictureIn(bytes);
        if (pixels.isNull())
            continue;
        pixels.setDevicePixelRatio(ratio);
        painter.drawImage(QPoint(0, band * rows), pixels);
    }
}

} // namespace platform
