#include "platform/qt/WaylandWindows.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QMargins>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

constexpr char BlockedProperty[] = "blockedByModalWindow";

// Qt 6.4's own title bar: its margins, and its boxes of 18 pixels, 5 apart, the close box 8
// from the right edge, then the maximise and the minimise box.
const QMargins QtTitleBarMargins(3, 30, 3, 3);
constexpr int BoxSize = 18, BoxSpacing = 5, BoxesRightMargin = 8;

QRect TitleBarBox(int surfaceWidth, const QMargins& titleBar, int fromRight) {
    int right = surfaceWidth - BoxesRightMargin - fromRight * (BoxSize + BoxSpacing);
    return QRect(right - BoxSize, (titleBar.top() - BoxSize) / 2, BoxSize, BoxSize);
}

// Qt 6.4 takes a window's mask, in the coordinates of its whole surface, as the surface's
// input region; later versions lay the title bar out anew and may place the mask otherwise.
bool TitleBarBoxesKnown() {
    static const bool known =
        QLibraryInfo::version().majorVersion() == 6 && QLibraryInfo::version().minorVersion() == 4;
    return known;
}

class WaylandWindowRules : public QObject {
  public:
    explicit WaylandWindowRules(QObject* parent) : QObject(parent) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::WindowBlocked:
        case QEvent::WindowUnblocked:
        case QEvent::Show:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            break;
        default:
            return false;
        }
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow())
            return false;
        switch (event->type()) {
        case QEvent::WindowBlocked:
        case QEvent::WindowUnblocked:
            window->setProperty(BlockedProperty, event->type() == QEvent::WindowBlocked);
            SetInputRegion(window);
            break;
        case QEvent::Show:
            // The title bar exists once the window is on the screen.
            QMetaObject::invokeMethod(
                window, [window] { SetInputRegion(window); }, Qt::QueuedConnection);
            break;
        case QEvent::Resize:
            SetInputRegion(window);
            break;
        default:
            if (window->property(BlockedProperty).toBool())
                QMetaObject::invokeMethod(this, &HandActivationToModalWindow, Qt::QueuedConnection);
            break;
        }
        return false;
    }

  private:
    static void SetInputRegion(QWidget* window) {
        QWindow* handle = window->windowHandle();
        if (!handle)
            return;
        QMargins titleBar = handle->frameMargins();
        bool blocked = window->property(BlockedProperty).toBool();
        bool boxesKnown = titleBar == QtTitleBarMargins && TitleBarBoxesKnown();
        Qt::WindowFlags flags = window->windowFlags();
        handle->setMask(
            WaylandInputRegion(window->size(), titleBar, blocked,
                               !boxesKnown || flags.testFlag(Qt::WindowMinimizeButtonHint),
                               !boxesKnown || flags.testFlag(Qt::WindowMaximizeButtonHint)));
    }

    static void HandActivationToModalWindow() {
        QWidget* active = QApplication::activeWindow();
        QWidget* modal = QApplication::activeModalWidget();
        if (active && modal && active != modal && active->property(BlockedProperty).toBool())
            modal->activateWindow();
    }
};

} // namespace

QRegion WaylandInputRegion(QSize size, const QMargins& titleBar, bool blocked, bool minimizeBox,
                           bool maximizeBox) {
    // A region that lies wholly off the surface, so that none of it takes input.
    if (blocked)
        return QRegion(-1, -1, 1, 1);
    if (minimizeBox && maximizeBox)
        return {};
    QSize surface = size.grownBy(titleBar);
    QRegion region(QRect(QPoint(0, 0), surface));
    if (!maximizeBox)
        region -= TitleBarBox(surface.width(), titleBar, 1);
    if (!minimizeBox)
        region -= TitleBarBox(surface.width(), titleBar, 2);
    return region;
}

void FollowWaylandWindowRules() {
    if (QGuiApplication::platformName().startsWith("wayland"))
        InstallWaylandWindowRules();
}

void InstallWaylandWindowRules() {
    new WaylandWindowRules(qApp);
}

} // namespace platform
