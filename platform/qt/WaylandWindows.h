#pragma once
// Windows natively on Wayland. There the compositor alone decides which window has the
// keyboard and which lies on top, and Qt draws every title bar itself, each with a minimise,
// a maximise and a close box. So that the windows still behave as their frames say:
// - a window blocked by a modal one takes no pointer input, as a disabled window: a click on
//   it neither takes the keyboard from the modal window nor raises it over that window;
// - a blocked window that is activated all the same (from a window switcher) hands the
//   activation to the modal window on top;
// - the minimise and maximise boxes of a window whose frame has none take no clicks.
// Close boxes stay: a close request does what the window's own button does.

#include <QRegion>
#include <QSize>

class QMargins;
class QWidget;

namespace platform {

// What of a window's surface (title bar and border included) takes pointer input, for a
// window of the given size with Qt's title bar of these margins around it; an empty region
// for the whole surface.
QRegion WaylandInputRegion(QSize size, const QMargins& titleBar, bool blocked, bool minimizeBox,
                           bool maximizeBox);

// Follows the rules for every window from now on when the program runs natively on Wayland;
// does nothing on any other platform. Called once the QApplication exists.
void FollowWaylandWindowRules();

// The same whatever the platform.
void InstallWaylandWindowRules();

} // namespace platform
