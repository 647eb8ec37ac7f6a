/*
 * Answers queries about the system from the environment, DosNamespace, constants and the Linux
 * /proc file system.
 */
#include "platform/SystemInfo.h"

#include "platform/DosNamespace.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {

uint32_t GetVersion() {
    int major = 3, minor = 95;
    // The setting counts only if both numbers parse and fit a byte; otherwise 3.95 stays. The
    // minor part is a whole number, so "3.10" gives 10 and "3.1" gives 1.
    if (const char* setting = std::getenv("TOLMERA_WINVER"); setting && *setting) {
        int a = 0, b = 0;
        char dot = 0;
        std::istringstream in(setting);
        if (in >> a >> dot >> b && dot == '.' && a >= 0 && a < 256 && b >= 0 && b < 256) {
            major = a;
            minor = b;
        }
    }
    // For 3.95 this is 3 + 95 * 256 = 24323.
    return static_cast<uint32_t>(major | (minor << 8));
}

std::string GetWindowsDirectory() {
    return DosNamespace::Instance().WindowsDirectory();
}

uint32_t GetWinFlags() {
    return WF_ENHANCED | WF_80x87;
}

uint64_t GetFreeSpace() {
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    uint64_t kilobytes = 0;
    std::string unit;
    // Entries are read as name, amount and unit; 0 is returned if the file cannot be opened.
    while (meminfo >> key >> kilobytes >> unit) {
        if (key == "MemAvailable:")
            return kilobytes * 1024;
    }
    return 0;
}

} // namespace platform
