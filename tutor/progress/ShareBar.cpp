/*
 * Paints a cell as a bar when its item carries a done share, and leaves other cells to the
 * standard delegate. Painting runs from back to front: the row's background, the frame, the track,
 * the done share and the right share.
 */
#include "progress/ShareBar.h"

#include "platform/qt/Palette.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tolmera {
namespace {

// The bar's parts, in colours of the palette.
constexpr QColor kTrack = platform::LightGrey;
constexpr QColor kDone = platform::DarkBlue;
constexpr QColor kRight = platform::DarkGreen;

} // namespace

void ShareBarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QVariant done = index.data(ShareDoneRole);
    if (!done.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyledItemDelegate::paint(painter, option, QModelIndex()); // the row's selection
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->save();
    // Whole device pixels: a line is one logical pixel wide, rounded to the device.
    painter->scale(1 / ratio, 1 / ratio);
    // With the painter's scale undone, coordinates count device pixels: at a ratio of 1.5 a
    // logical 4 becomes 6.
    auto device = [ratio](qreal logical) { return static_cast<int>(std::lround(logical * ratio)); };
    QRect cell = option.rect.adjusted(4, 3, -4, -3);
    QRect box(device(cell.x()), device(cell.y()), device(cell.width()), device(cell.height()));
    int line = std::max(1, device(1));
    // Two overlapping fills make the sunken edge: grey stays visible along the top and left, white
    // along the bottom and right.
    painter->fillRect(box, platform::DarkGrey);
    painter->fillRect(box.adjusted(line, line, 0, 0), Qt::white);
    QRect inner = box.adjusted(line, line, -line, -line);
    painter->fillRect(inner, kTrack);
    auto part = [&](double share) {
        // The clamp keeps the bar inside its frame. An inner width of 200 and a share of 0.25 give
        // 50 pixels.
        share = std::clamp(share, 0.0, 1.0);
        return QRect(inner.x(), inner.y(), static_cast<int>(std::lround(inner.width() * share)),
                     inner.height());
    };
    painter->fillRect(part(done.toDouble()), kDone);
    // Painted last, so only the done share beyond the right share stays visible.
    painter->fillRect(part(index.data(ShareRightRole).toDouble()), kRight);
    painter->restore();
}

} // namespace tolmera
