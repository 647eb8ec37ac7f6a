#pragma once
// The "Name" window: the student enters or changes the name that the listing prints, and
// Save writes it to the user record.

#include "platform/qt/FormDialog.h"
#include "shared/ProgramState.h"

class QLineEdit;
class QPushButton;

namespace tolmera {

class UserName : public platform::FormDialog {
    Q_OBJECT
  public:
    UserName(QWidget* parent, ProgramState& state);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void Save();

    ProgramState& state_;
    QLineEdit* textName_;
};

} // namespace tolmera
