/*
 * Sets QT_QPA_PLATFORM for this process from the session's variables, with the decision itself in
 * a function that depends on its arguments alone.
 */
#include "app/DisplayPlatform.h"

#include <cstdlib>

namespace tolmera {
namespace {

bool IsSet(const char* value) {
    return value && *value;
}

} // namespace

std::string ChosenDisplayPlatform(const char* qpaPlatform, const char* x11Display,
                                  const char* waylandDisplay) {
    if (IsSet(qpaPlatform) || !IsSet(x11Display) || !IsSet(waylandDisplay))
        return {};
    return "xcb;wayland";
}

void ChooseDisplayPlatform() {
    std::string platform = ChosenDisplayPlatform(
        std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    // An empty choice leaves the variable untouched; the final 1 lets the choice replace one that
    // is set but empty.
    if (!platform.empty())
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
}

} // namespace tolmera
