#pragma once
// A 3-D frame of the problem window: an etched border with its caption standing on the top
// edge, over the window's back colour.

#include <QString>
#include <QWidget>

namespace tolmera {

class Frame3D : public QWidget {
  public:
    Frame3D(const QString& caption, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
};

} // namespace tolmera
