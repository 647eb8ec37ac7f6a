#pragma once
// Which Windows the tutor runs on, and the help file name that goes with it.

#include "shared/ProgramState.h"

#include <string>

namespace tolmera {

// The version as major, "." and minor; the major part keeps its sign place (" 3.10").
void GetWindowsVersionText(std::string& text);

// WindowsVersion "3.1" and HelpFileName "TOLMERA.HLP" for 3.10 and 3.11, else "95" and
// "TOLMERA2.HLP".
void ClassifyWindows(ProgramState& state);

// The Windows directory with exactly one trailing backslash.
std::string GetWindowsDirectoryPath();

} // namespace tolmera
