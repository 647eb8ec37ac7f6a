#include "ModalDriver.h"

#include <QApplication>
#include <QDateTime>
#include <QTimer>

namespace testsupport {
namespace {

void Poll(std::function<void(QWidget*)> action, qint64 deadline) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
        action(modal);
        return;
    }
    if (QDateTime::currentMSecsSinceEpoch() < deadline)
        QTimer::singleShot(5, [action, deadline] { Poll(action, deadline); });
}

} // namespace

void WhenModal(std::function<void(QWidget*)> action, int timeoutMs) {
    qint64 deadline = QDateTime::currentMSecsSinceEpoch() + timeoutMs;
    QTimer::singleShot(0, [action, deadline] { Poll(action, deadline); });
}

} // namespace testsupport
