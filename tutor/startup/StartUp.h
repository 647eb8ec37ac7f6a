#pragma once
// The tutor's start and end: version and screen checks, the help file, the data directory,
// and the one way the program ends.

#include "shared/ProgramState.h"

#include <functional>

namespace tolmera {

inline constexpr int MinimumScreenHeight = 7200; // twips: 480 rows at 15 twips a pixel

struct StartUpServices {
    int screenHeightTwips = 0;
    std::function<bool(ProgramState&)> locateHelpFile; // empty: the help file counts as found
    std::function<void()> showMainWindow;
};

// Runs the start-up checks and shows the main window. Returns false when the screen is too
// small: the message has been shown and the program must end without saving anything.
bool RunStartUp(ProgramState& state, const StartUpServices& services);

// The text of the "help not available" message for a help file name.
std::string HelpMissingText(const std::string& helpFileName);

// The data directory start-up makes: "\TOLMERA" on the drive of the Windows directory.
std::string DataDirectoryPath();

// leaving() first (the program stops counting as open), the closing sound (when sounds are
// on), the sound setting saved, then terminate() ends the program at once without running any
// window's closing code.
[[noreturn]] void ExitProgram(const ProgramState& state, const std::function<void()>& terminate,
                              const std::function<void()>& leaving = {});

} // namespace tolmera
