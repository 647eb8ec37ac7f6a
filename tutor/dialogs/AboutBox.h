#pragma once
// The about box: the program's name and version, notes on its authors and the running
// system's mode, free memory and co-processor. Modeless; OK discards it.

#include "platform/qt/FormDialog.h"

#include <QPointer>

class QPushButton;

namespace tolmera {

class AboutBox : public platform::FormDialog {
    Q_OBJECT
  public:
    explicit AboutBox(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// Shows the about box without waiting, or brings the one already open to the front.
AboutBox* ShowAboutBox(QPointer<AboutBox>& open);

} // namespace tolmera
