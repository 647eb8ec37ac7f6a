#pragma once
// A picture area on a window: the widget that shows a kept picture image, repaints from it
// and reports clicks. A screen reader reads what was printed into it, and is told each time
// that changes.

#include "platform/qt/PictureImage.h"

#include <QAccessible>
#include <QWidget>

namespace platform {

class PictureBox : public QWidget, public PictureImage {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);

    // What the area is to a screen reader: a picture (Graphic, the default), the text printed
    // into it (StaticText), a button (Button, pressed as by a click), or nothing at all
    // (NoRole: a picture that adds nothing to what its window says, left out of the tree).
    void SetAccessibleRole(QAccessible::Role role) { accessibleRole_ = role; }
    QAccessible::Role AccessibleRole() const { return accessibleRole_; }

    // A click, as with the mouse.
    void Click() { emit clicked(); }

  signals:
    void clicked();

  protected:
    QSize AreaSize() const override { return size(); }
    qreal DevicePixelRatio() const override { return devicePixelRatioF(); }
    void Changed() override;

    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

  private:
    // Tells a screen reader of the text printed since it was last told, once the drawing
    // under way is done.
    void AnnounceText();

    QAccessible::Role accessibleRole_ = QAccessible::Graphic;
    QString announced_;
    bool announcing_ = false;
};

} // namespace platform
