#pragma once
// Whether a box shown with Qt would reach a screen.

namespace launcher {

// Decided from the environment as Qt itself chooses: QT_QPA_PLATFORM when set (its first
// entry; "offscreen" and "minimal" draw nowhere a person can see, "xcb" needs DISPLAY and
// "wayland" WAYLAND_DISPLAY), else DISPLAY or WAYLAND_DISPLAY.
bool HasDisplay();

} // namespace launcher
