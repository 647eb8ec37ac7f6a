// The user record, read as the main window opens, and written back as the name dialog saves.

#include "FuzzDrive.h"

#include "dialogs/UserRecord.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::PutFile("TOLMERA2.DAT", data, size, true);
    tolmera::ProgramState state;
    state.DataDirectory = fuzzing::DataDirectory;
    tolmera::LoadUserRecord(state);
    tolmera::SaveUserRecord(state);
    return 0;
}
