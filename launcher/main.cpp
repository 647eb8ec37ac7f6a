// The autoplay launcher: one pass, no window of its own, its command line ignored.
#include "launcher/Display.h"
#include "launcher/Launcher.h"
#include "launcher/LauncherMessages.h"
#include "platform/ProcessStart.h"

int main(int, char** argv) {
    launcher::QtLauncherMessages qtMessages(argv[0]);
    // Without a display the launcher writes each text alone, without its title.
    platform::StandardErrorMessages standardError(platform::StandardErrorMessages::Title::LeftOut);
    platform::SetMessageService(launcher::HasDisplay()
                                    ? static_cast<platform::MessageService*>(&qtMessages)
                                    : &standardError);
    launcher::LauncherState state;
    int code = launcher::RunLauncher(state, platform::ProgramFilePath());
    platform::SetMessageService(nullptr);
    return code;
}
