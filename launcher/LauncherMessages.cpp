#include "launcher/LauncherMessages.h"

#include "platform/Ansi.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace launcher {
namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

bool HasDisplay() {
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"))
        return true;
    if (!IsSet("QT_QPA_PLATFORM"))
        return false;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return std::strncmp(platform, "offscreen", 9) != 0 && std::strncmp(platform, "minimal", 7) != 0;
}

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
