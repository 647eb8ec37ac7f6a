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

QByteArray Band(const QString& prefix, int band) {
    return QResource(prefix + QString::number(band)).uncompressedData();
}

std::vector<QByteArray> Bands(const QString& prefix, int count) {
    std::vector<QByteArray> bands;
    for (int band = 0; band < count; ++band)
        bands.push_back(Band(prefix, band));
    return bands;
}

} // namespace

BandedPicture::BandedPicture(const QString& prefix, QWidget* parent)
    : QWidget(parent), prefix_(prefix), sharpPrefix_(prefix) {
    sharpPrefix_.insert(std::max<qsizetype>(0, sharpPrefix_.lastIndexOf('/')), "@2x");
    bands_ = CountBands(prefix_);
    sharpBands_ = CountBands(sharpPrefix_);
    // Not yet shown, the widget reports the scale of the screen it will open on.
    firstSharp_ = Sharp();
    firstBands_ = std::async(std::launch::async, Bands, firstSharp_ ? sharpPrefix_ : prefix_,
                             firstSharp_ ? sharpBands_ : bands_);
}

bool BandedPicture::Sharp() const {
    return devicePixelRatioF() > 1 && sharpBands_ > 0;
}

void BandedPicture::paintEvent(QPaintEvent* event) {
    // The screen the window is on now decides; the other bands stay packed.
    const bool sharp = Sharp();
    // The first paint draws the bands unpacked for it, when they are of this scale.
    std::vector<QByteArray> unpacked;
    if (firstBands_.valid()) {
        unpacked = firstBands_.get();
        if (firstSharp_ != sharp)
            unpacked.clear();
    }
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
        const QByteArray bytes = band < int(unpacked.size()) ? unpacked[band] : Band(prefix, band);
        QImage pixels = RawPictureIn(bytes);
        if (pixels.isNull())
            continue;
        pixels.setDevicePixelRatio(ratio);
        painter.drawImage(QPoint(0, band * rows), pixels);
    }
}

} // namespace platform
