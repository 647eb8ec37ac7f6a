#include "launcher/Launcher.h"

#include "launcher/LauncherStrings.h"
#include "platform/DosNamespace.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "platform/ProcessStart.h"
#include "platform/RuntimeError.h"

namespace launcher {

void LaunchSetup(const std::string& programFile) {
    int result = platform::EXEC_FILE_NOT_FOUND;
    // A path cut at 255 characters may name a directory above the real one, where another
    // SETUP.EXE could lie, so a launcher whose own path does not fit starts nothing.
    if (programFile.size() <= MaxStringLength) {
        std::string dir = EnsureTrailingBackslash(DirectoryOfPath(programFile));
        platform::DosNamespace::Instance().MakeCurrent(dir);
        std::string setupPath = Capped(EnsureTrailingBackslash(dir) + SetupProgram);
        std::string wholeCommand = setupPath + " " + SetupArgument;
        std::string command = Capped(wholeCommand);
        // The program is started by path and argument, so blanks in the directory's name can
        // never split it; a command line cut short counts as a program not started.
        if (command == wholeCommand)
            result = platform::WinExec(setupPath, {SetupArgument}, platform::SW_SHOWNORMAL);
    }
    if (result < 32) {
        platform::MessageBeep(platform::MB_ICONSTOP);
        platform::MsgBox(std::string("Unable to launch \"") + SetupProgram + "\"", platform::MB_OK,
                         "Error");
    }
}

int RunLauncher(LauncherState& state, const std::string& programFile) {
    try {
        platform::IniFile record(InstallRecordFile);
        state.InstallDir = Capped(record.ReadString(InstallRecordSection, InstallRecordKey, ""));
        if (state.InstallDir.empty()) {
            LaunchSetup(programFile);
            return 0;
        }
        state.MarkerPath = Capped(EnsureTrailingBackslash(state.InstallDir) + InstalledMarker);
        if (!platform::DosNamespace::Instance().FileExists(state.MarkerPath))
            LaunchSetup(programFile);
        return 0;
    } catch (const platform::RuntimeError& error) {
        // An untrapped runtime error: the runtime names it in a box and ends the program.
        platform::MsgBox(error.what(), platform::MB_ICONSTOP, "LAUNCHER");
        return 1;
    }
}

} // namespace launcher
