/*
 * Supplies Qt with accessible interfaces for picture boxes and form dialogs. Once installed,
 * PlatformInterface picks the interface by class name. A dialog's interface filters the children
 * Qt finds, and its count, look-up and index all go through the same filtered list, so that they
 * agree with one another.
 */
#include "platform/qt/AccessibleFactory.h"

#include "platform/qt/FormDialog.h"
#include "platform/qt/PictureBox.h"
#include "platform/qt/PictureBoxAccessible.h"

#include <QAccessibleWidget>
#include <vector>

namespace platform {
namespace {

// Other widgets fail the cast and so stay in the tree.
bool LeftOut(const QAccessibleInterface* child) {
    auto* box = qobject_cast<PictureBox*>(child->object());
    return box && box->AccessibleRole() == QAccessible::NoRole;
}

class FormDialogAccessible : public QAccessibleWidget {
  public:
    explicit FormDialogAccessible(FormDialog* dialog) : QAccessibleWidget(dialog) {}

    QAccessible::Role role() const override {
        return static_cast<FormDialog*>(widget())->IsAlert() ? QAccessible::AlertMessage
                                                             : QAccessible::Dialog;
    }
    int childCount() const override { return static_cast<int>(Kept().size()); }
    QAccessibleInterface* child(int index) const override {
        std::vector<QAccessibleInterface*> kept = Kept();
        return index >= 0 && index < static_cast<int>(kept.size()) ? kept[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        std::vector<QAccessibleInterface*> kept = Kept();
        for (size_t i = 0; i < kept.size(); ++i)
            if (kept[i] == child)
                return static_cast<int>(i);
        return -1;
    }

  private:
    // Built afresh for each query, so changes of children or roles show at once. With a button, a
    // picture without a role and a label, the label has index 1, not 2.
    std::vector<QAccessibleInterface*> Kept() const {
        std::vector<QAccessibleInterface*> kept;
        for (int i = 0, n = QAccessibleWidget::childCount(); i < n; ++i)
            if (QAccessibleInterface* c = QAccessibleWidget::child(i); c && !LeftOut(c))
                kept.push_back(c);
        return kept;
    }
};

QAccessibleInterface* PlatformInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("platform::PictureBox"))
        return new PictureBoxAccessible(static_cast<PictureBox*>(object));
    if (className == QLatin1String("platform::FormDialog"))
        return new FormDialogAccessible(static_cast<FormDialog*>(object));
    // Null tells Qt that this factory has no interface for the class, so it can look elsewhere.
    return nullptr;
}

} // namespace

void InstallAccessibleFactory() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(PlatformInterface);
}

} // namespace platform
