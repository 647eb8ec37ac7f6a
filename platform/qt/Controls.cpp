#include "platform/qt/Controls.h"

#include "platform/qt/Fonts.h"
#include "platform/qt/Geometry.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

namespace platform {
namespace {

constexpr char BackColourProperty[] = "backColour";

// Fills a widget with its back colour before the widget paints itself. The widget keeps the
// application's palette: a palette of its own would be copied afresh into each of its
// controls, and the style's pixmap cache, whose keys hold the palette's identity, would then
// miss for every window opened anew and keep what it drew for each of them.
class BackColourFill : public QObject {
  public:
    explicit BackColourFill(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(watched);
            QPainter painter(widget);
            painter.fillRect(static_cast<QPaintEvent*>(event)->rect(),
                             widget->property(BackColourProperty).value<QColor>());
        }
        return false;
    }
};

} // namespace

void SetBackColour(QWidget* widget, const QColor& colour) {
    if (!widget->property(BackColourProperty).isValid())
        new BackColourFill(widget);
    widget->setProperty(BackColourProperty, colour);
    widget->update();
}

QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& text, double left,
                        double top, double width, double height, double points) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setFont(SansSerifFont(points));
    PlaceControl(button, left, top, width, height);
    return button;
}

QPushButton* MakeButton(QWidget* parent, const ButtonDesign& design) {
    const TwipsBox& box = design.box;
    return MakeButton(parent, design.objectName, design.text, box.left, box.top, box.width,
                      box.height, design.points);
}

} // namespace platform
