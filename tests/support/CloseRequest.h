#pragma once
// A close request from outside, as the window manager's close box or Alt+F4 makes it. The
// window answers it at once and runs its own way out from the event loop, which this lets run.

#include <QApplication>
#include <QWidget>

namespace testsupport {

inline void RequestClose(QWidget* window) {
    window->close();
    QApplication::processEvents();
}

} // namespace testsupport
