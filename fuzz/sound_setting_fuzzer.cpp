// The sound setting file, read as the main window opens.

#include "FuzzDrive.h"

#include "startup/SoundSetting.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::PutFile("T2SOUND.DAT", data, size, true);
    tolmera::ProgramState state;
    state.DataDirectory = fuzzing::DataDirectory;
    tolmera::LoadSoundSetting(state);
    return 0;
}
