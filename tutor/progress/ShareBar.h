#pragma once
// The bar of a chapter in the progress window: the share of its problems answered and, over
// it, the share right on the first try, in a sunken box as the tutor draws its frames. Drawn
// on whole device pixels, so it stays sharp at any scale.

#include <QStyledItemDelegate>

namespace tolmera {

// Item data that holds a bar's two shares, each 0 to 1: done, then right.
inline constexpr int ShareDoneRole = Qt::UserRole + 1;
inline constexpr int ShareRightRole = Qt::UserRole + 2;

class ShareBarDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace tolmera
