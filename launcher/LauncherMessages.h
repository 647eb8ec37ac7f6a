#pragma once
// Where the launcher's boxes and beeps go: Qt when a display is there, standard error when not.

#include "platform/Messages.h"
#include "platform/qt/QtMessages.h"

#include <memory>
#include <string>

class QApplication;

namespace launcher {

// Message boxes with Qt. The application object is made only when the first box or beep
// needs it, so a launcher that shows nothing never connects to the display. It is given the
// program's name alone: the launcher's command line is ignored, Qt's options included.
class QtLauncherMessages : public platform::MessageService {
  public:
    explicit QtLauncherMessages(const char* programName);
    ~QtLauncherMessages() override;

    int Show(const std::string& text, const std::string& title, int style) override;
    void Beep(int type) override;

  private:
    void EnsureApplication();

    std::string programName_;
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> app_;
    platform::QtMessages boxes_;
};

} // namespace launcher
