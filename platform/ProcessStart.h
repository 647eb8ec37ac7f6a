#pragma once
// Starting another program, and the running program's own file.

#include <string>
#include <vector>

namespace platform {

inline constexpr int SW_SHOWNORMAL = 1;

// Results below 32 that say why a program was not started.
enum ExecError : int {
    EXEC_FILE_NOT_FOUND = 2,
    EXEC_PATH_NOT_FOUND = 3,
    EXEC_OUT_OF_MEMORY = 8,
    EXEC_BAD_FORMAT = 11,
};

// WinExec: starts the program at the DOS path programPath with the given arguments, each handed
// over as it is, with no shell and no command line parsed on the way; the program inherits the
// current directory and the environment, and nobody waits for it. Returns 32 or more when the
// program was started, and a value below 32 when it is missing, not an ordinary executable
// file, or could not be run. The show state has no counterpart for a host program and is
// accepted only so that callers state it.
int WinExec(const std::string& programPath, const std::vector<std::string>& arguments,
            int showState);

// The full DOS path of the running program's own file, drive and directories included.
std::string ProgramFilePath();

} // namespace platform
