#pragma once
// The "Print Problem(s)" window: all problems or the one on screen, then the listing.

#include "platform/qt/FormDialog.h"
#include "shared/ProgramState.h"

class QRadioButton;

namespace tolmera {

class PrintIt : public platform::FormDialog {
    Q_OBJECT
  public:
    PrintIt(QWidget* parent, const ProgramState& state);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void PrintAndClose();

    const ProgramState& state_;
    QRadioButton* thisProblem_;
};

} // namespace tolmera
