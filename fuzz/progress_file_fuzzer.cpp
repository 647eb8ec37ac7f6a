// The progress file's reader, as the tutor reads the student's file and the report reads a
// class's: a file it takes is written back by the writer and must read back to the same book.

#include "progress/ProgressFile.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string reason;
    auto book =
        tolmera::ParseProgress(std::string(reinterpret_cast<const char*>(data), size), reason);
    if (!book)
        return 0;
    std::string written;
    for (const std::string& line : tolmera::ProgressLines(*book))
        written += line + "\r\n";
    auto again = tolmera::ParseProgress(written, reason);
    if (!again || *again != *book)
        __builtin_trap();
    return 0;
}
