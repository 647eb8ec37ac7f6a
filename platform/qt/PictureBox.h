#pragma once
// A picture area on a window: the widget that shows a kept picture image, repaints from it
// and reports clicks.

#include "platform/qt/PictureImage.h"

#include <QWidget>

namespace platform {

class PictureBox : public QWidget, public PictureImage {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    QSize AreaSize() const override { return size(); }
    void Changed() override { update(); }

    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
};

} // namespace platform
