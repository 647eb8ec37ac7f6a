#pragma once
// A window of the tutor's own: created afresh when opened, with the frame its design gives it.
// None of these windows has a control box; a close request that comes all the same (a close
// box the window manager draws whatever the hints say, Alt+F4, WM_DELETE_WINDOW) does what the
// window's own button does, and so does Escape where the window says so. A window without a
// caption draws its own one-pixel frame: no window manager or compositor draws one around a
// window that asks for no title bar, and it would show as a box on a window of its own colour.

#include "platform/qt/WindowFrame.h"

#include <QDialog>
#include <functional>

namespace platform {

class FormDialog : public QDialog {
    Q_OBJECT
  public:
    enum class Frame { Sizable, Fixed, FixedNoCaption };
    enum class Escape { Closes, Ignored };
    FormDialog(QWidget* parent, Frame frame);

    // Closes the window as its own buttons do.
    void CloseForm();

    // What a close request from outside does: the action of the window's own button (OK,
    // Exit, Cancel). It runs from the event loop, after the request has been answered.
    void SetCloseAction(std::function<void()> action, Escape escape);

    // An alert: a screen reader reads the window out as soon as it opens.
    void SetAlert(bool alert) { alert_ = alert; }
    bool IsAlert() const { return alert_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void reject() override;
    void showEvent(QShowEvent* event) override;

  private:
    WindowFrame frame_;
    std::function<void()> closeAction_;
    bool escapeCloses_ = false;
    bool closingByCode_ = false;
    bool closeRequested_ = false;
    bool alert_ = false;
};

} // namespace platform
