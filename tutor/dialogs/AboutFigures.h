#pragma once
// The about box's lines of system information: captions and values side by side, each
// line ended by CR LF.

#include <cstdint>
#include <string>

namespace tolmera {

struct AboutFigures {
    std::string info;   // the operating mode, "Free Memory:", "Math Co-processor:"
    std::string values; // a blank first line, the free memory in KB, the co-processor
};

// From the Windows flags (GetWinFlags) and the free memory in bytes (GetFreeSpace).
AboutFigures SystemFigures(uint32_t winFlags, uint64_t freeBytes);

// The figures of the running system.
AboutFigures CurrentSystemFigures();

} // namespace tolmera
