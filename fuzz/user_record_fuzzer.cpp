// The user record, read as the main window opens, and written back as the name dialog saves.

#include "FuzzDrive.h"

#include "dialogs/UserRecord.h"
#include "platform/Ansi.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::PutFile("TOLMERA2.DAT", data, size, true);
    tolmera::ProgramState state;
    state.DataDirectory = fuzzing::DataDirectory;
    tolmera::LoadUserRecord(state);
    tolmera::SaveUserRecord(state);
    // The name as the box shows it, saved again without an edit, shows the same.
    std::string shown = platform::AnsiWholeToUtf8(state.StudentName);
    if (platform::AnsiWholeToUtf8(platform::Utf8ToAnsiWhole(shown)) != shown)
        __builtin_trap();
    return 0;
}
