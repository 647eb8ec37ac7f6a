/*
 * Keeps a picture area's drawing in an image, so that it can be shown again without repeating the
 * drawing steps. Coordinates arrive in the area's own units and pass through ToPixels; the image's
 * device pixel ratio then spreads each area pixel over the device's pixels. The drawing methods
 * call EnsureImage before they paint and Changed after it. Print also records its text with its
 * pixel position and font, and Cls resets the image, that record and the current position
 * together.
 */
#include "platform/qt/PictureImage.h"

#include "platform/qt/Fonts.h"
#include "platform/qt/Geometry.h"
#include "platform/qt/Palette.h"
#include "platform/qt/QtText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>
#include <cmath>

namespace platform {
namespace {

// Liang-Barsky clipping of the segment a-b to the rectangle; false when nothing is inside.
bool ClipToArea(QPointF& a, QPointF& b, const QRectF& area) {
    // NaN fails every comparison, so without this test it would slip through the clipping below.
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) ||
        !std::isfinite(b.y()))
        return false;
    double t0 = 0, t1 = 1, dx = b.x() - a.x(), dy = b.y() - a.y();
    // One entry for each edge, in the order left, right, top, bottom; a negative p means the
    // segment runs inwards across that edge.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - area.left(), area.right() - a.x(), a.y() - area.top(),
                         area.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // The segment is parallel to this edge: it lies wholly outside it, or the edge does not
        // limit it.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        double t = q[i] / p[i];
        // Entering edges raise t0 and leaving edges lower t1. A level segment from x = -50 to 150
        // in an area from 0 to 100 gives t0 = 50/200 = 0.25 and t1 = 150/200 = 0.75, so x runs
        // from 0 to 100.
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    // Both ends are worked out before a is overwritten, as both depend on its old value.
    QPointF start(a.x() + t0 * dx, a.y() + t0 * dy), end(a.x() + t1 * dx, a.y() + t1 * dy);
    a = start;
    b = end;
    return true;
}

} // namespace

PictureImage::PictureImage(QSize area) : area_(area) {
    font_ = SansSerifFont(8.25);
}

void PictureImage::SetScale(double unitWidthTwips, double unitHeightTwips, double left,
                            double top) {
    // The new scale applies to later drawing; the image and the current position stay as they are
    // until Cls or a drawing step changes them.
    unitWidth_ = unitWidthTwips;
    unitHeight_ = unitHeightTwips;
    left_ = left;
    top_ = top;
}

void PictureImage::SetBackColour(const QColor& colour) {
    backColour_ = colour;
    // Clearing puts the new colour in place, and also discards the drawing and the printed text.
    Cls();
}

void PictureImage::SetBackgroundPicture(const QPixmap& pixmap) {
    background_ = pixmap;
    Cls();
}

void PictureImage::EnsureImage() {
    // At least one pixel each way, so that there is an image to paint on even while the area is
    // empty.
    const QSize area = AreaSize().expandedTo(QSize(1, 1));
    const qreal ratio = DevicePixelRatio();
    // Rounded up so that the area is fully covered: 101 pixels at a ratio of 1.5 need 152.
    const QSize wanted(qCeil(area.width() * ratio), qCeil(area.height() * ratio));
    if (image_.size() == wanted && image_.devicePixelRatio() == ratio)
        return;
    QImage resized(wanted, QImage::Format_ARGB32_Premultiplied);
    resized.setDevicePixelRatio(ratio);
    // Ties point sizes to the twips scale: 15 twips to a pixel is 96 dots an inch, or 3780 a
    // metre. It must be set before any text is measured or drawn on the image.
    resized.setDotsPerMeterX(static_cast<int>(std::lround(1440.0 / TwipsPerPixelX() / 0.0254)));
    resized.setDotsPerMeterY(static_cast<int>(std::lround(1440.0 / TwipsPerPixelY() / 0.0254)));
    // The background picture is drawn at every size, so a picture given before the area had
    // its size is whole once it has; what was drawn so far stays on top of it.
    resized.fill(backColour_);
    QPainter p(&resized);
    DrawBackground(p);
    if (!image_.isNull())
        p.drawImage(0, 0, image_);
    p.end();
    image_ = resized;
}

void PictureImage::DrawBackground(QPainter& painter) const {
    if (background_.isNull())
        return;
    // A picture drawn for another scale (2x artwork at 1.5x) is scaled smoothly, not cut.
    if (background_.devicePixelRatio() != painter.device()->devicePixelRatioF())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, background_);
}

QPointF PictureImage::ToPixels(double x, double y) const {
    // With 15 twips to a pixel, units of 30 twips and left at 10, x = 14 lands on pixel 8.
    return QPointF((x - left_) * unitWidth_ / TwipsPerPixelX(),
                   (y - top_) * unitHeight_ / TwipsPerPixelY());
}

void PictureImage::Cls() {
    // Dropping the old image first keeps EnsureImage from copying the old drawing into the new
    // one.
    image_ = QImage();
    EnsureImage();
    image_.fill(backColour_);
    if (!background_.isNull()) {
        QPainter p(&image_);
        DrawBackground(p);
    }
    currentX_ = left_;
    currentY_ = top_;
    printed_.Clear();
    Changed();
}

void PictureImage::Line(double x1, double y1, double x2, double y2, int colour) {
    EnsureImage();
    QPointF a = ToPixels(x1, y1), b = ToPixels(x2, y2);
    // Parts outside the area are simply not visible; the painter gets the visible part only.
    const QSizeF size = image_.deviceIndependentSize();
    // The margin of two pixels puts the cut ends of a clipped line out of sight.
    if (!ClipToArea(a, b, QRectF(-2, -2, size.width() + 4, size.height() + 4)))
        return;
    QPainter p(&image_);
    QPen pen(PaletteColour(colour));
    pen.setWidth(1);
    pen.setStyle(drawStyle_ == DrawStyle::Dash ? Qt::DashLine : Qt::SolidLine);
    p.setPen(pen);
    p.drawLine(a, b);
    // The current position is the end that was asked for, not the clipped one.
    currentX_ = x2;
    currentY_ = y2;
    Changed();
}

void PictureImage::PSet(double x, double y, int colour) {
    EnsureImage();
    QPointF pt = ToPixels(x, y);
    // Converting a NaN or an infinity to int is undefined, so such points stop here.
    if (!std::isfinite(pt.x()) || !std::isfinite(pt.y()))
        return;
    // Rounding down rather than towards zero keeps -0.5 at pixel -1, outside the area, instead of
    // moving it to pixel 0.
    int px = static_cast<int>(std::floor(pt.x())), py = static_cast<int>(std::floor(pt.y()));
    const QSizeF size = image_.deviceIndependentSize();
    if (px >= 0 && py >= 0 && px < size.width() && py < size.height()) {
        // A point is one pixel of the area, however many of the device's pixels that covers.
        if (image_.devicePixelRatio() == 1) {
            image_.setPixelColor(px, py, PaletteColour(colour));
        } else {
            QPainter p(&image_);
            p.fillRect(QRectF(px, py, 1, 1), PaletteColour(colour));
        }
    }
    currentX_ = x;
    currentY_ = y;
    Changed();
}

void PictureImage::SetAutoRedraw(bool on) {
    // Drawing goes into the image whatever this setting is, so switching it on just asks for a
    // repaint.
    if (on)
        Changed();
}

void PictureImage::SetFont(const std::string& face, double points, bool bold, bool italic,
                           bool underline) {
    font_ = FaceFont(face, points, bold, italic, underline);
}

double PictureImage::TextWidth(const std::string& text) const {
    QFontMetricsF metrics(font_, &image_);
    return metrics.horizontalAdvance(FromAnsi(text)) * TwipsPerPixelX() / unitWidth_;
}

void PictureImage::Print(const std::string& text, bool endLine) {
    EnsureImage();
    QPointF at = ToPixels(currentX_, currentY_);
    QPainter p(&image_);
    p.setFont(font_);
    p.setPen(foreColour_);
    QFontMetricsF metrics(font_, &image_);
    QString shown = FromAnsi(text);
    // The current position is the top of the text, but drawText wants the baseline, hence the
    // ascent.
    p.drawText(QPointF(at.x(), at.y() + metrics.ascent()), shown);
    // Recorded before the position moves on, because currentY_ tells which line the text belongs
    // to.
    printed_.Add(currentY_, at, shown, font_, endLine);
    if (endLine) {
        currentX_ = left_;
        // The font's height in pixels becomes units: 13 pixels at 15 twips each are 13 units of 15
        // twips.
        currentY_ += metrics.height() * TwipsPerPixelY() / unitHeight_;
    } else {
        currentX_ += metrics.horizontalAdvance(shown) * TwipsPerPixelX() / unitWidth_;
    }
    Changed();
}

} // namespace platform
