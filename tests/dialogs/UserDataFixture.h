#pragma once
// A temporary tree whose C:\TOLMERA is the program's data directory, where the user record
// is kept, with the messages shown recorded.

#include "Recorders.h"
#include "TempDrives.h"
#include "shared/ProgramState.h"

#include <filesystem>

namespace dialogsprint {

struct UserDataFixture {
    UserDataFixture() {
        std::filesystem::create_directories(drives.Data());
        state.DataDirectory = testsupport::DataDirectory;
    }
    std::filesystem::path File() const { return drives.Data() / "TOLMERA2.DAT"; }
    testsupport::TempDrives drives;
    testsupport::MessageRecorder messages;
    tolmera::ProgramState state;
};

} // namespace dialogsprint
