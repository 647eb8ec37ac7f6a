/*
 * Turns the packed Windows version number into text and from it chooses the version name and help
 * file.
 */
#include "startup/WindowsVersion.h"

#include "platform/Ansi.h"
#include "platform/DosNamespace.h"
#include "platform/NumberFormat.h"
#include "platform/SystemInfo.h"

namespace tolmera {

void GetWindowsVersionText(std::string& text) {
    uint32_t v = platform::GetVersion() & 0xFFFF;
    std::string major = platform::NumberText(v & 255);
    // The low byte is the major part, the high byte the minor. For 0x0A03 these are 3 and 10;
    // dropping the sign place of the minor gives " 3.10".
    std::string minor = platform::NumberText((v & 65280) / 256).substr(1);
    text = major + "." + minor;
}

void ClassifyWindows(ProgramState& state) {
    state.WindowsVersion = "95";
    state.HelpFileName = "TOLMERA2.HLP";
    std::string version;
    GetWindowsVersionText(version);
    // Without the trim the leading blank would make both comparisons fail.
    version = platform::TrimBlanks(version);
    if (version == "3.10" || version == "3.11") {
        state.WindowsVersion = "3.1";
        state.HelpFileName = "TOLMERA.HLP";
    }
}

std::string GetWindowsDirectoryPath() {
    // The API fills a 145-character buffer; longer directories are cut as it would cut them.
    return platform::WithTrailingBackslash(platform::GetWindowsDirectory().substr(0, 144));
}

} // namespace tolmera
