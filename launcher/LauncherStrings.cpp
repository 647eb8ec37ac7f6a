/*
 * Builds the launcher's paths by plain text work, cutting input and result alike to the length
 * limit without looking at the disk.
 */
#include "launcher/LauncherStrings.h"

namespace launcher {

std::string Capped(const std::string& text) {
    return text.size() > MaxStringLength ? text.substr(0, MaxStringLength) : text;
}

std::string EnsureTrailingBackslash(const std::string& path) {
    std::string p = Capped(path);
    if (p.empty() || p.back() == '\\' || p.back() == ':')
        return p;
    return Capped(p + "\\");
}

std::string DirectoryOfPath(const std::string& path) {
    std::string p = Capped(path);
    size_t found = p.find_last_of("\\:");
    if (found == std::string::npos)
        return {};
    if (found == 0)
        return p.substr(0, 1);
    // In D:\CD\X.EXE found is 5 and follows a letter, so D:\CD results.
    if (p[found] == '\\' && p[found - 1] != ':')
        return p.substr(0, found); // without the separator
    return p.substr(0, found + 1);
}

} // namespace launcher
