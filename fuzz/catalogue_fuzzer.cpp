// The chapter's section catalogue, read as the main window opens a chapter.

#include "FuzzDrive.h"

#include "course/SectionCatalogue.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::PutFile("CHAPTER.1", data, size);
    tolmera::ProgramState state;
    bool ok = false;
    int16_t count = 0;
    tolmera::LoadChapterSections(state, 1, ok, count);
    // What the main window then lists must lie inside the table.
    if (ok && (count < 2 || count > tolmera::MaxSections))
        __builtin_trap();
    return 0;
}
