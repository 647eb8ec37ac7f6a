#pragma once
// What a window asks of the window manager: a title bar or none, a sizable or a fixed border,
// and the boxes of its control menu. Written as the window's Motif hints (_MOTIF_WM_HINTS) on
// X11, with a fixed border also as a fixed size (WM_NORMAL_HINTS minimum = maximum). Window
// managers that honour the hints offer exactly these functions; a close request that comes
// anyway is the window's own to answer.

#include <cstdint>

class QWidget;

namespace platform {

struct WindowFrame {
    bool caption = true;
    bool sizable = false;
    bool controlMenu = false; // the window menu and the close box
    bool minimizeBox = false;
    bool maximizeBox = false;
};

// The five values of _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
struct MotifHints {
    uint32_t flags = 0, functions = 0, decorations = 0, inputMode = 0, status = 0;
};

inline constexpr uint32_t MWM_HINTS_FUNCTIONS = 1, MWM_HINTS_DECORATIONS = 2;
inline constexpr uint32_t MWM_FUNC_RESIZE = 2, MWM_FUNC_MOVE = 4, MWM_FUNC_MINIMIZE = 8,
                          MWM_FUNC_MAXIMIZE = 16, MWM_FUNC_CLOSE = 32;
inline constexpr uint32_t MWM_DECOR_BORDER = 2, MWM_DECOR_RESIZEH = 4, MWM_DECOR_TITLE = 8,
                          MWM_DECOR_MENU = 16, MWM_DECOR_MINIMIZE = 32, MWM_DECOR_MAXIMIZE = 64;

MotifHints MotifHintsFor(const WindowFrame& frame);

// Asks for the frame: a fixed border fixes the window at its present size, and on X11 the
// Motif hints are written. Called as the window is shown, once its size is final; the native
// window exists then and is not yet mapped.
void ApplyWindowFrame(QWidget* window, const WindowFrame& frame);

// Whether a window manager places and decorates the windows: on X11 one that says so on the
// root window (_NET_SUPPORTING_WM_CHECK); on Wayland always; on the offscreen platform never.
bool WindowManagerPresent();

} // namespace platform
