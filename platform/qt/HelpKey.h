#pragma once
// The F1 key: in any window of the program it asks for help on that window's help context
// number, the topic the window's design gives it (0, the help file's contents, when it gives
// none). Installed on the application, so it serves every window without each one knowing.

#include <QObject>
#include <functional>

class QWidget;

namespace platform {

void SetHelpContext(QWidget* window, int context);
int HelpContextOf(const QWidget* window);

class HelpKey : public QObject {
    Q_OBJECT
  public:
    explicit HelpKey(std::function<void(int context)> showHelp);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void(int)> showHelp_;
};

} // namespace platform
