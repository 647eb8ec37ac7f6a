#pragma once
// The autoplay launcher: starts setup from its own directory unless the tutor is installed.

#include <string>

namespace launcher {

inline constexpr const char* InstallRecordFile = "KES_LOG_.INI";
inline constexpr const char* InstallRecordSection = "Kestraven";
inline constexpr const char* InstallRecordKey = "58314-6";
inline constexpr const char* InstalledMarker = "ID583146.ID_";
inline constexpr const char* SetupProgram = "SETUP.EXE";
inline constexpr const char* SetupArgument = "AUTOPLAY";

struct LauncherState {
    std::string InstallDir; // where the tutor was installed, empty when not recorded
    std::string MarkerPath; // the installed marker inside InstallDir
};

// The whole program, for a launcher whose own file is programFile (a full DOS path).
// Returns the exit code: 0 on every orderly end, 1 when its own directory could not be made
// current (the box shown then names the error).
int RunLauncher(LauncherState& state, const std::string& programFile);

// Makes the directory of programFile current and starts setup there with "AUTOPLAY"; beeps and
// shows a box when setup cannot be started. Throws platform::RuntimeError when the directory
// cannot be made current.
void LaunchSetup(const std::string& programFile);

} // namespace launcher
