#pragma once
// The display platform the tutor asks Qt for. The windows are placed, stacked and framed as
// their designs say only where the window system lets a program do so, as X11 does; a
// Wayland compositor does not. So on a Wayland session with an X server at hand (XWayland)
// the tutor runs through that server, unless the user has named a platform.

#include <string>

namespace tolmera {

// The value for QT_QPA_PLATFORM given the session's variables (null or empty when unset), or
// an empty string to leave Qt its own choice. Through X11 first, natively when the X server
// cannot be reached.
std::string ChosenDisplayPlatform(const char* qpaPlatform, const char* x11Display,
                                  const char* waylandDisplay);

// Makes that choice for this process; called before the QApplication exists.
void ChooseDisplayPlatform();

} // namespace tolmera
