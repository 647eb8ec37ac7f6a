#include "platform/qt/MousePointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {
namespace {
bool gHourglass = false;
} // namespace

// The pointer is a setting, not a stack: setting it twice needs one reset.
void ShowHourglass() {
    if (!gHourglass)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    gHourglass = true;
}

void ShowArrow() {
    if (gHourglass)
        QGuiApplication::restoreOverrideCursor();
    gHourglass = false;
}

bool HourglassShown() {
    return gHourglass;
}

} // namespace platform
