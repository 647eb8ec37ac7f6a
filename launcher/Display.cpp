/*
 * Judges the display from environment variables alone and opens no connection, so a display that
 * is named but unreachable still counts.
 */
#include "launcher/Display.h"

#include <cstdlib>
#include <string>

namespace launcher {
namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

bool HasDisplay() {
    if (!IsSet("QT_QPA_PLATFORM"))
        return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
    // Not null, as IsSet has just found it set and not empty.
    std::string platform = std::getenv("QT_QPA_PLATFORM");
    platform = platform.substr(0, platform.find_first_of(";:")); // the first, without options
    if (platform == "offscreen" || platform == "minimal")
        return false;
    if (platform == "xcb")
        return IsSet("DISPLAY");
    if (platform.starts_with("wayland"))
        return IsSet("WAYLAND_DISPLAY");
    return true;
}

} // namespace launcher
