#pragma once
// Acts on the next modal window: schedules a step before exec() that waits until a modal
// window is active and then hands it to the action.

#include <QString>
#include <QWidget>
#include <functional>

namespace testsupport {

void WhenModal(std::function<void(QWidget* modal)> action, int timeoutMs = 5000);

// The same for the modal window of that object name, once it is the active one: for a window
// that opens above another modal window.
void WhenModalNamed(const QString& name, std::function<void(QWidget* modal)> action,
                    int timeoutMs = 5000);

} // namespace testsupport
