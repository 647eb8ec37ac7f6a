// The runtime's sequential file reader on its own: the input's first byte picks a sequence of
// reads (two bits a read: line, number, 16-bit number, text field), repeated until the file
// ends or a read fails; the rest of the input is the file.

#include "FuzzDrive.h"

#include "platform/RuntimeError.h"
#include "platform/SequentialReader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    fuzzing::PutFile("INPUT.DAT", data + 1, size - 1);
    uint8_t plan = data[0];
    try {
        platform::SequentialReader in("INPUT.DAT");
        // Every read takes at least one byte or fails at the end, so the file's size bounds
        // the reads.
        for (size_t read = 0; read <= size; ++read) {
            switch ((plan >> (2 * (read % 4))) & 3) {
            case 0:
                in.ReadLine();
                break;
            case 1:
                in.ReadNumber();
                break;
            case 2:
                in.ReadInt16();
                break;
            default:
                in.ReadText();
                break;
            }
            if (in.Eof())
                break;
        }
    } catch (const platform::RuntimeError&) {
    }
    return 0;
}
