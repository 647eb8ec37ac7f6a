#include "platform/qt/BandedPicture.h"

#include "platform/qt/RawPicture.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResource>
#include <algorithm>

namespace platform {

BandedPicture::BandedPicture(const QString& prefix, QWidget* parent)
    : QWidget(parent), prefix_(prefix) {
    while (QResource(prefix_ + QString::number(bands_)).isValid())
        ++bands_;
}

void BandedPicture::paintEvent(QPaintEvent* event) {
    const QRect area = event->rect();
    QPainter painter(this);
    const int last = std::min(bands_ - 1, area.bottom() / RawBandRows);
    for (int band = std::max(0, area.top() / RawBandRows); band <= last; ++band) {
        const QByteArray bytes = QResource(prefix_ + QString::number(band)).uncompressedData();
        const QImage pixels = RawPictureIn(bytes);
        if (!pixels.isNull())
            painter.drawImage(QPoint(0, band * RawBandRows), pixels);
    }
}

} // namespace platform
