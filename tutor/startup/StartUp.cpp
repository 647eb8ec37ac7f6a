/*
 * Runs the checks that settle the program state before the main window appears, and ends the
 * process in a fixed order. The Windows version comes first because it picks the help file name
 * that the search needs. Only a screen that is too small stops the start; a missing help file or
 * data directory brings a message and the program goes on.
 */
#include "startup/StartUp.h"

#include "platform/Ansi.h"
#include "platform/Messages.h"
#include "shared/EditionFiles.h"
#include "startup/DataDirectory.h"
#include "startup/ProgramSounds.h"
#include "startup/SoundSetting.h"
#include "startup/WindowsVersion.h"

#include <cstdlib>

namespace tolmera {

std::string HelpMissingText(const std::string& helpFileName) {
    return helpFileName + " not found in your path.\r\n\r\n" +
           "Windows searches your PATH environment variable for help files, " +
           "so you need to copy " + helpFileName + " to a directory included in your " +
           "PATH if you wish to obtain help while running Tolmera 2.";
}

bool RunStartUp(ProgramState& state, const StartUpServices& services) {
    ClassifyWindows(state);
    if (services.screenHeightTwips < MinimumScreenHeight) {
        platform::MsgBox("Tolmera 2 requires VGA or Better.", platform::MB_ICONSTOP, "TOLMERA 2");
        return false;
    }
    bool helpFound = services.locateHelpFile ? services.locateHelpFile(state) : true;
    if (!helpFound)
        platform::MsgBox(HelpMissingText(state.HelpFileName), platform::MB_ICONEXCLAMATION,
                         "TOLMERA help not available");
    if constexpr (SecondEditionFiles) {
        state.DataDirectory = DataDirectoryPath();
        if (!MakeDataDirectory(state.DataDirectory)) {
            // An empty directory makes DataFilePath return no name, so the sound setting is
            // neither read nor written.
            state.DataDirectory.clear();
            platform::MsgBox("Tolmera 2 could not create a subdirectory for data files!  "
                             "Lessons can not be saved!",
                             platform::MB_ICONSTOP, "Data Directory Creation ERROR");
        }
    }
    if (services.showMainWindow)
        services.showMainWindow();
    return true;
}

std::string DataDirectoryPath() {
    // "c:\windows\" becomes "C:" and then "C:\TOLMERA".
    return platform::UpperAnsi(GetWindowsDirectoryPath()).substr(0, 2) + "\\TOLMERA";
}

void ExitProgram(const ProgramState& state, const std::function<void()>& terminate,
                 const std::function<void()>& leaving) {
    if (leaving)
        leaving();
    // The closing sound has to be the waiting kind, since the process ends shortly after.
    if (state.SoundsOn)
        PlayClosingSound();
    // Saved before terminate(), as nothing after that call can be counted on to run.
    SaveSoundSetting(state);
    terminate();
    std::_Exit(0); // terminate() does not return; this keeps the promise if it does
}

} // namespace tolmera
