#include "launcher/LauncherMessages.h"

#include "platform/Ansi.h"

#include <QApplication>
#include <cstdio>

namespace launcher {

QtLauncherMessages::QtLauncherMessages(const char* programName)
    : programName_(programName ? programName : "launcher") {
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

int StandardErrorMessages::Show(const std::string& text, const std::string&, int) {
    std::fprintf(stderr, "%s\n", platform::AnsiToUtf8(text).c_str());
    std::fflush(stderr);
    return platform::IDOK;
}

void StandardErrorMessages::Beep(int) {}

} // namespace launcher
