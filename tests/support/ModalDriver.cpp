/*
 * Polls from timers, because exec() blocks its caller and only the event loop it runs can still
 * reach the test's code. The first look waits for that loop, and later ones follow every 5 ms
 * until a window matches.
 */
#include "ModalDriver.h"

#include <QApplication>
#include <QDateTime>
#include <QTimer>

namespace testsupport {
namespace {

using Match = std::function<bool(QWidget*)>;

void Poll(Match match, std::function<void(QWidget*)> action, qint64 deadline) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && match(modal)) {
        action(modal);
        return;
    }
    // A modal window that does not match is passed over. After the deadline polling stops silently
    // and the action never runs.
    if (QDateTime::currentMSecsSinceEpoch() < deadline)
        QTimer::singleShot(5, [match, action, deadline] { Poll(match, action, deadline); });
}

void Schedule(Match match, std::function<void(QWidget*)> action, int timeoutMs) {
    qint64 deadline = QDateTime::currentMSecsSinceEpoch() + timeoutMs;
    QTimer::singleShot(0, [match, action, deadline] { Poll(match, action, deadline); });
}

} // namespace

void WhenModal(std::function<void(QWidget*)> action, int timeoutMs) {
    Schedule([](QWidget*) { return true; }, std::move(action), timeoutMs);
}

void WhenModalNamed(const QString& name, std::function<void(QWidget*)> action, int timeoutMs) {
    Schedule([name](QWidget* modal) { return modal->objectName() == name; }, std::move(action),
             timeoutMs);
}

} // namespace testsupport
