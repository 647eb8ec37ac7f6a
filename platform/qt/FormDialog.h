#pragma once
// A window of the tutor's own: created afresh when opened, and, when it has no control box,
// closed only by its own code (Esc, Alt+F4 and close requests from outside are ignored).

#include <QDialog>

namespace platform {

class FormDialog : public QDialog {
    Q_OBJECT
  public:
    enum class Frame { TitleBarWithClose, TitleBarOnly, NoTitleBar };
    FormDialog(QWidget* parent, Frame frame);

    // Closes the window as its own buttons do.
    void CloseForm();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    bool controlBox_;
    bool closingByCode_ = false;
};

} // namespace platform
