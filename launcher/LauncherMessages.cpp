/*
 * Passes boxes and beeps on to the Qt service, after making sure the application object exists.
 */
#include "launcher/LauncherMessages.h"

#include <QApplication>

namespace launcher {

QtLauncherMessages::QtLauncherMessages(const char* programName)
    : programName_(programName ? programName : "launcher") {
    // QApplication needs argc and argv for its whole lifetime, hence the members.
    argv_[0] = programName_.data();
}

QtLauncherMessages::~QtLauncherMessages() = default;

void QtLauncherMessages::EnsureApplication() {
    if (!app_)
        app_ = std::make_unique<QApplication>(argc_, argv_);
}

int QtLauncherMessages::Show(const std::string& text, const std::string& title, int style) {
    EnsureApplication();
    return boxes_.Show(text, title, style);
}

void QtLauncherMessages::Beep(int type) {
    EnsureApplication();
    boxes_.Beep(type);
}

} // namespace launcher
