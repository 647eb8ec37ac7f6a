#pragma once
// What the X server and the window manager hold about the program's windows: their hints,
// the frame the window manager gave them, the stacking order and the active window; and
// requests made as a desktop user makes them (wmctrl, xdotool).

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QWidget;

namespace desktop {

// The five values of _MOTIF_WM_HINTS; all zero when the window has none.
struct Motif {
    uint32_t flags = 0, functions = 0, decorations = 0;
};
Motif MotifHintsOf(QWidget* window);

// WM_NORMAL_HINTS: the minimum and maximum size, where the window gives them.
struct SizeHints {
    bool hasMinimum = false, hasMaximum = false;
    int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
};
SizeHints SizeHintsOf(QWidget* window);

// _NET_FRAME_EXTENTS, the window manager's frame: left, right, top, bottom.
std::vector<uint32_t> FrameExtentsOf(QWidget* window);

// _NET_ACTIVE_WINDOW and _NET_CLIENT_LIST_STACKING (bottom to top) as the window manager
// keeps them.
uint32_t ActiveWindow();
std::vector<uint32_t> StackingOrder();
uint32_t XId(QWidget* window);

// Whether the X server shows the window (mapped and viewable).
bool Viewable(QWidget* window);

// Whether the window has the keys, for the window manager and for the program: keys typed go
// to the window the program knows to have them, which may lag behind the window manager.
bool HasTheKeys(QWidget* window);

// Runs a desktop tool (wmctrl, xdotool) and returns whether it succeeded.
bool Run(const QString& program, const QStringList& arguments);
// wmctrl -c: the window manager's close, as its close box or Alt+F4 gives it.
bool CloseFromWindowManager(QWidget* window);
// xdotool key: keys typed at the keyboard, to whichever window has the X input focus.
bool TypeKeys(const QStringList& keys);

} // namespace desktop
