#include "platform/qt/HelpKey.h"

#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

namespace platform {
namespace {

const char kHelpContext[] = "helpContextId";

} // namespace

void SetHelpContext(QWidget* window, int context) {
    window->setProperty(kHelpContext, context);
}

int HelpContextOf(const QWidget* window) {
    return window->property(kHelpContext).toInt();
}

HelpKey::HelpKey(std::function<void(int)> showHelp) : showHelp_(std::move(showHelp)) {}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return false;
    // Taken here, so the key is not offered again to the widgets it would pass through.
    showHelp_(HelpContextOf(static_cast<QWidget*>(watched)->window()));
    return true;
}

} // namespace platform
