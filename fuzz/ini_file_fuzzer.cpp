// The launcher's install record, an INI file in the Windows directory: the value it reads and
// the marker path it then looks for, and a second look-up whose section and key come from the
// input itself (its first line: section, a tab, key), with a buffer size from its first byte.

#include "FuzzDrive.h"

#include "launcher/Launcher.h"
#include "launcher/LauncherStrings.h"
#include "platform/DosNamespace.h"
#include "platform/IniFile.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::DriveC();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    fuzzing::PutFile("WINDOWS/KES_LOG_.INI", data, size);

    platform::IniFile record(launcher::InstallRecordFile);
    std::string installDir = launcher::Capped(
        record.ReadString(launcher::InstallRecordSection, launcher::InstallRecordKey, ""));
    if (!installDir.empty()) {
        std::string marker = launcher::Capped(launcher::EnsureTrailingBackslash(installDir) +
                                              launcher::InstalledMarker);
        platform::DosNamespace::Instance().FileExists(marker);
    }

    std::string first = bytes.substr(0, bytes.find_first_of("\r\n"));
    size_t tab = first.find('\t');
    std::string section = first.substr(0, tab);
    std::string key = tab == std::string::npos ? std::string() : first.substr(tab + 1);
    size_t bufferSize = size > 0 ? data[0] : 0;
    std::string value = record.ReadString(section, key, " default ", bufferSize);
    if (bufferSize > 0 && value.size() >= bufferSize)
        __builtin_trap();
    return 0;
}
