#pragma once
// The panel of the problem window behind the answer and move buttons, with its white line.
// It never keeps the focus: a press on it runs the action it is given.

#include <QWidget>
#include <functional>

namespace tolmera {

class BackgroundPanel : public QWidget {
  public:
    BackgroundPanel(QWidget* parent, std::function<void()> pressed);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    std::function<void()> pressed_;
};

} // namespace tolmera
